// The help in the running program: the main window's creation makes the hook
// on the help file beside the program, F1 shows the focused window's context
// in the viewer, and the program's end closes the viewer it started.

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>

#include "FakeDialoge.h"
#include "FesteUhr.h"
#include "GuiTest.h"
#include "HelpStart.h"
#include "MainUnit.h"
#include "Program.h"
#include "TempDir.h"
#include "UnitAbout.h"

namespace lx {
namespace {

namespace fs = std::filesystem;

class AufzeichnenderStarter : public ProcessStarter {
public:
    qint64 Start(const QString& program, const QStringList& arguments, int&) override
    {
        gestartet.push_back(program + u' ' + arguments.join(u' '));
        return static_cast<qint64>(gestartet.size());
    }
    void Stop(qint64 id) override { beendet.push_back(id); }

    QStringList gestartet;
    std::vector<qint64> beendet;
};

class HilfeTest : public test::GuiTest {
protected:
    // `eigeneDialoge`: the program's own message boxes instead of the fake.
    void Starten(bool mitViewer, bool eigeneDialoge = false)
    {
        ordner = test::uniqueTempDir("lx-hilfe");
        fs::create_directories(ordner);
        // The help file has to exist beside the program before the hook is built, because the
        // expected command lines name it; its content does not matter, only its name and place.
        std::ofstream(ordner / "LxRarivizezoderizu.chm") << "x";
        LogPlaces orte;
        orte.programDir = QString::fromStdString(ordner.string());
        orte.cacheDir = orte.programDir + QStringLiteral("/cache");
        // The lambda stands in for looking up the viewer: with `mitViewer` it yields a fixed path,
        // otherwise an empty string, which the third test expects to lead to the start's error and
        // F1's warning.
        hilfe = std::make_unique<HelpStart>(
            QStringList{QStringLiteral("prog")}, QStringLiteral("1.1.1.1"), &starter, orte,
            [mitViewer] { return mitViewer ? QStringLiteral("/usr/bin/xchm") : QString(); });
        // Warnings from the hook go to the fake dialogs, so even with `eigeneDialoge` set they can
        // be read from `dialoge`.
        hilfe->SetWarningBox([this](const QString& t) { dialoge.Warnung(t.toStdString()); });
        // The hook is built first because the program gets it by pointer; passing nullptr for
        // `dialoge` makes the program use its own message boxes.
        fenster = startProgram(*qApp, {.dialoge = eigeneDialoge ? nullptr : &dialoge,
                                       .uhr = &uhr,
                                       .programmOrdner = orte.programDir,
                                       .hilfe = hilfe.get()});
    }
    void TearDown() override
    {
        // The windows go first, because their end stops the viewer through `hilfe` and `starter`;
        // the hook goes next and the folder last.
        fenster.reset();
        hilfe.reset();
        fs::remove_all(ordner);
        GuiTest::TearDown();
    }
    // The full path of the help file, as it ends each expected command line.
    QString Datei() const { return QString::fromStdString((ordner / "LxRarivizezoderizu.chm").string()); }

    fs::path ordner;
    test::FakeDialoge dialoge;
    test::FesteUhr uhr{2024, 5, 10};
    AufzeichnenderStarter starter;
    std::unique_ptr<HelpStart> hilfe;
    std::unique_ptr<ProgramWindows> fenster;
};

TEST_F(HilfeTest, F1ShowsTheWindowsContextAndTheEndClosesTheViewer)
{
    Starten(true);
    // With a viewer found, the start shows no message at all.
    EXPECT_TRUE(dialoge.aufrufe.empty()) << ::testing::PrintToString(dialoge.protokoll());
    // The deductions list has its own context; the about box's buttons have
    // none, so the window's counts.
    ZeigeAktiv(fenster->form1.get());
    QWidget* liste = fenster->form1->findChild<QWidget*>(QStringLiteral("LVAbz"));
    ASSERT_NE(liste, nullptr);
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_F1);
    ZeigeAktiv(fenster->aboutBox.get());
    QWidget* ok = fenster->aboutBox->findChild<QWidget*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_F1);
    // The list's own context is 2000; the OK button has none, so the about box's 6000 is used;
    // each F1 is a new start with ids 1 and 2.
    EXPECT_EQ(starter.gestartet,
              (QStringList{"/usr/bin/xchm --contextid=2000 " + Datei(), "/usr/bin/xchm --contextid=6000 " + Datei()}));
    // The second start stopped the first viewer (id 1) but left its own running.
    EXPECT_EQ(starter.beendet, std::vector<qint64>{1});
    fenster.reset();
    // Destroying the windows stops the viewer that is still open, id 2.
    EXPECT_EQ(starter.beendet, (std::vector<qint64>{1, 2}));
}

TEST_F(HilfeTest, TheToolbarsHelpButtonShowsTheMainWindowsContext)
{
    // The program's own Dialoge hand the request to the hook.
    Starten(true, true);
    ZeigeAktiv(fenster->form1.get());
    auto* knopf = fenster->form1->findChild<QToolButton*>(QStringLiteral("BtnHilfe"));
    ASSERT_NE(knopf, nullptr);
    // The click goes through the program's own dialogs to the hook and uses the main window's
    // context 1001.
    knopf->click();
    EXPECT_EQ(starter.gestartet, QStringList{"/usr/bin/xchm --contextid=1001 " + Datei()});
}

TEST_F(HilfeTest, WithoutTheViewerTheStartSaysSoAndF1Warns)
{
    Starten(false);
    // The start reports the missing viewer once as an error, whose two lines are joined by a
    // carriage return.
    EXPECT_EQ(dialoge.texte(test::Art::Fehler),
              std::vector<std::string>{"Diese Anwendung erfordert die Installation der MS HTML Help 1.2 oder höher\r"
                                       "Für die Hilfe bitte das Programm xchm installieren."});
    ZeigeAktiv(fenster->form1.get());
    // F1 without a viewer only warns, so nothing is recorded as started.
    QTest::keyClick(fenster->form1.get(), Qt::Key_F1);
    EXPECT_EQ(dialoge.texte(test::Art::Warnung), std::vector<std::string>{"MS Html Help is not installed on this PC."});
    EXPECT_TRUE(starter.gestartet.isEmpty());
}

}  // namespace
}  // namespace lx
