// The options dialog in the running program: the toolbar opens it on
// "Lohnsteuer", a check's request shows a page with the focus in a field, the
// first show brings month and year over, "Schließen" hides it.

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "ProgrammTest.h"
#include "UnitOpt.h"

namespace lx {
namespace {

namespace fs = std::filesystem;

class OptionenProgrammTest : public test::ProgrammTest {
protected:
    OptionenProgrammTest() : ProgrammTest(test::Meldungen::Programm) {}

    TFrmOpt* frm() const { return fenster->frmOpt.get(); }
};

TEST_F(OptionenProgrammTest, ToolbarOpensTheDialogOnLohnsteuerWithMonthAndYearOfTheMainWindow)
{
    QTest::mouseClick(fenster->form1->findChild<QToolButton*>("BtnOptionen"), Qt::LeftButton);
    ASSERT_TRUE(frm()->isVisible());
    EXPECT_EQ(frm()->PageCtrl->count(), 12);
    EXPECT_EQ(frm()->PageCtrl->tabText(frm()->PageCtrl->currentIndex()), QStringLiteral("Lohnsteuer"));
    EXPECT_EQ(frm()->findChild<QComboBox*>("ComboMonat")->currentText(), QStringLiteral("Mai"));
    EXPECT_EQ(frm()->findChild<QComboBox*>("ComboJahr")->currentText(), QStringLiteral("2024"));

    QTest::mouseClick(frm()->findChild<QPushButton*>("BtnSchliessen"), Qt::LeftButton);
    EXPECT_FALSE(frm()->isVisible());
    EXPECT_TRUE(fehlerTexte.isEmpty());
}

TEST_F(OptionenProgrammTest, RequestShowsPensionPaymentsWithTheFocusInTheFirstPayment)
{
    fenster->dialogeQt->OptionenZeigen(5, "VBVEdiErsterVers");
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm()));
    EXPECT_EQ(frm()->PageCtrl->currentIndex(), 5);
    EXPECT_EQ(QApplication::focusWidget(), frm()->findChild<QWidget*>("VBVEdiErsterVers"));
}

// Each box of the refresh stands over the dialog, the second one too, which
// comes while no window is active yet; ENTER gives a question's default answer.
TEST_F(OptionenProgrammTest, BoxesStandOverTheDialogAndEnterGivesTheDefault)
{
    for (const char* name : {"Gross1.abr", "Gross2.abr"})
        std::ofstream(fs::path(p().opt.text(Opt::JVEdiPfad)) / name) << std::string(2 * 1024 * 1024, 'a');
    fenster->dialogeQt->OptionenZeigen(11, "AllgBtnAktualisieren");
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm()));
    QStringList eltern;
    QTimer boxen;
    QObject::connect(&boxen, &QTimer::timeout, [&eltern] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            eltern.append(box->parentWidget()->objectName());
            box->reject();
        }
    });
    boxen.start(10);
    frm()->findChild<QPushButton*>("AllgBtnAktualisieren")->click();
    boxen.stop();
    EXPECT_EQ(eltern, (QStringList{"FrmOpt", "FrmOpt"}));

    for (const auto& [vorgabe, ja] : {std::pair{Vorgabe::Ja, true}, std::pair{Vorgabe::Nein, false}}) {
        test::ModalerDialog enter([](QDialog* box) { QTest::keyClick(box, Qt::Key_Return); });
        EXPECT_EQ(fenster->dialogeQt->JaNein("Max wirklich löschen?", vorgabe), ja);
    }
}

}  // namespace
}  // namespace lx
