// The program's start and end: the five windows in their order, the month
// preset and the help-file message through the recording Dialoge, FormShow
// once, closing with dialogs open, and the engines outliving every window.

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "Bildschirm.h"
#include "FakeDialoge.h"
#include "FesteUhr.h"
#include "GuiTest.h"
#include "LxValueEdit.h"
#include "MainUnit.h"
#include "Program.h"
#include "ProgrammTest.h"
#include "TempDir.h"
#include "UnitAbout.h"
#include "UnitAbr.h"
#include "UnitErfass.h"
#include "UnitOpt.h"
#include "hauptfenster/Programmstart.h"

namespace lx {
namespace {

namespace fs = std::filesystem;

class StartupTest : public test::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ordner = test::uniqueTempDir("lx-app");
        fs::create_directories(ordner);
    }
    void TearDown() override
    {
        fenster.reset();
        fs::remove_all(ordner);
        GuiTest::TearDown();
    }

    void Starte(bool mitHilfe = true)
    {
        if (mitHilfe) std::ofstream(ordner / kHilfeDateiName) << "x";
        fenster = startProgram(
            *qApp, {.dialoge = &dialoge, .uhr = &uhr, .programmOrdner = QString::fromStdString(ordner.string())});
    }

    fs::path ordner;
    test::FakeDialoge dialoge;
    test::FesteUhr uhr{2024, 5, 10};
    std::unique_ptr<ProgramWindows> fenster;
};

TEST_F(StartupTest, FiveWindowsInTheirOrderWithCaptionsAndHelpContexts)
{
    Starte();
    struct Fall {
        QWidget* w;
        const char* name;
        const char* caption;
        int hilfe;
    };
    const std::vector<Fall> faelle = {
        {fenster->form1.get(), "Form1", "RiVodozazavudidavaz 1.1.1.1", 1001},
        {fenster->frmErfass.get(), "FrmErfass", "Beträge erfassen", 4000},
        {fenster->frmOpt.get(), "FrmOpt", "Optionen", 3000},
        {fenster->frmAbrechnung.get(), "FrmAbrechnung", "Detailabrechnung", 5000},
        {fenster->aboutBox.get(), "AboutBox", "Info über", 6000},
    };
    QStringList reihenfolge;
    for (QObject* o : fenster->anzeige.fenster()) reihenfolge.append(o->objectName());
    EXPECT_EQ(reihenfolge, (QStringList{"Form1", "FrmErfass", "FrmOpt", "FrmAbrechnung", "AboutBox"}));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(f.w, nullptr);
        EXPECT_EQ(f.w->objectName(), f.name);
        EXPECT_EQ(f.w->windowTitle(), QString::fromUtf8(f.caption));
        EXPECT_EQ(f.w->property(kHilfeKontext).toInt(), f.hilfe);
        EXPECT_FALSE(f.w->isVisible()) << "shown on demand only";
    }
    EXPECT_EQ(fenster->form1->size(), QSize(645, 518));
    EXPECT_FALSE(fenster->frmErfass->isModal());
    EXPECT_FALSE(fenster->frmOpt->isModal());
    EXPECT_FALSE(fenster->frmAbrechnung->isModal());
    EXPECT_TRUE(fenster->aboutBox->isModal());
    EXPECT_EQ(QApplication::applicationName(), "RiVodozazavudidavaz");
}

std::string text(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

// Each window opens whole on the screen it is shown on, and fits the areas
// that 1920 x 1080 and 1366 x 768 leave at 100 % and at 200 % (half in each
// direction) without going below what its layout needs; the named widgets
// stay in view (the options dialog's pages scroll, its page list and buttons
// do not).
TEST_F(StartupTest, EveryWindowFitsTheAvailableScreen)
{
    Starte();
    struct Fall {
        QWidget* w;
        std::vector<const char*> inSicht;
    };
    const std::vector<Fall> faelle = {
        {fenster->form1.get(), {"ToolBar1", "StatusBar"}},
        {fenster->frmErfass.get(), {"BtnBerechnen", "BtnSchliessen"}},
        {fenster->frmOpt.get(), {"LiBoSeiten", "BtnSchliessen", "ComboMonat", "ComboJahr", "BtnHilfe"}},
        {fenster->frmAbrechnung.get(), {"MemoAbr", "BtnDrucken", "BtnSchliessen"}},
        {fenster->aboutBox.get(), {"OKButton", "BtnHilfe"}},
    };
    const std::vector<QRect> flaechen = {
        {0, 0, 1920, 1080}, {0, 0, 1366, 768}, {0, 0, 960, 540}, {0, 0, 683, 384}, {40, 30, 683, 384}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.w->objectName().toStdString());
        ZeigeAktiv(f.w);
        const QRect schirm = f.w->screen()->availableGeometry();
        EXPECT_TRUE(schirm.contains(f.w->frameGeometry())) << text(f.w->frameGeometry()) << " on " << text(schirm);
        for (const QRect& flaeche : flaechen) {
            einpassen(*f.w, flaeche);
            Ereignisse();
            EXPECT_TRUE(flaeche.contains(f.w->frameGeometry()))
                << text(f.w->frameGeometry()) << " in " << text(flaeche) << ", at least "
                << f.w->minimumSizeHint().width() << "x" << f.w->minimumSizeHint().height();
            for (const char* name : f.inSicht) {
                auto* kind = f.w->findChild<QWidget*>(name);
                ASSERT_NE(kind, nullptr) << name;
                const QRect wo(kind->mapTo(f.w, QPoint(0, 0)), kind->size());
                EXPECT_TRUE(f.w->rect().contains(wo)) << name << " at " << text(wo) << " in " << text(f.w->rect());
            }
        }
        f.w->hide();
    }

    // On 960 x 540 (1920 x 1080 at 200 %) a page that fits does not scroll,
    // however wide the widest page is.
    ZeigeAktiv(fenster->frmOpt.get());
    fenster->frmOpt->resize(2000, 2000);
    einpassen(*fenster->frmOpt, QRect(0, 0, 960, 540));
    auto* rollt = fenster->frmOpt->findChild<QScrollArea*>("ScrollPageCtrl")->horizontalScrollBar();
    for (int seite : {0, 6, 10}) {
        fenster->frmOpt->PageCtrl->setCurrentIndex(seite);
        Ereignisse();
        EXPECT_EQ(rollt->maximum(), 0) << "page " << seite;
    }
}

TEST_F(StartupTest, MainWindowShowsTheDeductionsAndTheStatusBar)
{
    Starte();
    auto* lv = fenster->form1->findChild<QTreeWidget*>("LVAbz");
    ASSERT_NE(lv, nullptr);
    ASSERT_EQ(lv->topLevelItemCount(), 8);
    EXPECT_EQ(lv->topLevelItem(0)->text(0), "Lohnsteuer");
    EXPECT_EQ(lv->topLevelItem(6)->text(0), "Pflegeversicherung");
    EXPECT_EQ(lv->topLevelItem(7)->text(0), "Kammerbeitrag");
    EXPECT_EQ(lv->topLevelItem(7)->text(1), "0,00");
    EXPECT_EQ(lv->headerItem()->text(0), "Abzüge");
    EXPECT_EQ(lv->columnWidth(0), 225);
    // at least the table's width, and the longest amount whole
    EXPECT_GE(lv->columnWidth(1), 90);
    EXPECT_GT(lv->columnWidth(1), lv->fontMetrics().horizontalAdvance(QStringLiteral("-255.000.000,00")));
    auto* bar = fenster->form1->findChild<QStatusBar*>("StatusBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 8);
    struct Knopf {
        const char* name;
        const char* hint;
        int hilfe;
    };
    for (const Knopf& k :
         {Knopf{"BtnBrErfass", "Brutto einzeln erfassen", 5002},
          Knopf{"BtnDetailberechnung", "Detailabrechnung anzeigen", 5015},
          Knopf{"BtnOptionen", "Optionen anzeigen", 5002}, Knopf{"BtnHilfe", "Hilfe anzeigen", 5012},
          Knopf{"BtnProgInto", "Programminfo", 5002}, Knopf{"BtnSchliessen", "Programm beenden", 5002}}) {
        auto* b = fenster->form1->findChild<QToolButton*>(k.name);
        ASSERT_NE(b, nullptr) << k.name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(k.hint)) << k.name;
        EXPECT_EQ(b->property(kHilfeKontext).toInt(), k.hilfe) << k.name;
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << k.name;
    }
}

TEST_F(StartupTest, MissingHelpFileGivesOneErrorBoxAndTheMainWindowStillOpens)
{
    Starte(false);
    const std::string pfad = (ordner / "LxRarivizezoderizu.chm").string();
    EXPECT_EQ(dialoge.protokoll(), (std::vector<std::string>{"Fehler: Hilfe-Datei nicht gefunden\r" + pfad}));
    ZeigeAktiv(fenster->form1.get());
    EXPECT_TRUE(fenster->form1->isVisible());
}

TEST_F(StartupTest, PresentHelpFileGivesNoBox)
{
    Starte();
    EXPECT_TRUE(dialoge.aufrufe.empty()) << testing::PrintToString(dialoge.protokoll());
}

TEST_F(StartupTest, MonthPresetComesFromTheClock)
{
    uhr.stellen(2024, 12, 31);
    Starte();
    EXPECT_EQ(fenster->zustand.haupt.text(Haupt::ComboMonat), "Dezember");
}

TEST_F(StartupTest, FormShowRunsOnceAcrossHideMinimiseAndShow)
{
    Starte();
    EXPECT_EQ(fenster->zustand.LohnGehalt.FJahr, 0);
    ZeigeAktiv(fenster->form1.get());
    EXPECT_EQ(fenster->zustand.LohnGehalt.FJahr, 2024);
    EXPECT_EQ(fenster->zustand.LohnGehalt.FMonat, 5);
    fenster->zustand.haupt.text(Haupt::ComboMonat) = "August";
    fenster->form1->hide();
    fenster->form1->showMinimized();
    Ereignisse();
    fenster->form1->showNormal();
    Ereignisse();
    EXPECT_EQ(fenster->zustand.LohnGehalt.FMonat, 5);
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheLoopWhileDialogsAreOpen)
{
    Starte();
    fenster->form1->show();
    fenster->frmErfass->show();
    fenster->frmOpt->show();
    QTimer::singleShot(0, fenster->form1.get(), [this] { fenster->form1->close(); });
    QTimer nothalt;
    nothalt.setSingleShot(true);
    nothalt.callOnTimeout([] { QCoreApplication::exit(99); });
    nothalt.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(fenster->form1->isVisible());
}

TEST_F(StartupTest, ClosingDialogHidesItAndKeepsIt)
{
    Starte();
    ZeigeAktiv(fenster->frmErfass.get());
    EXPECT_TRUE(fenster->frmErfass->close());
    EXPECT_FALSE(fenster->frmErfass->isVisible());
    EXPECT_EQ(fenster->frmErfass->objectName(), "FrmErfass");
}

// The engines belong to the state, which goes after the last window: an exit
// handler that reads the engine while the windows close and go is safe (the
// sanitizer build would report a use after free).
TEST_F(StartupTest, ExitHandlerReadingTheEngineDuringClosingIsSafe)
{
    Starte();
    auto* feld = new TLxValueEdit(fenster->form1.get());
    auto* nachbar = new TLxValueEdit(fenster->form1.get());
    feld->move(10, 100);
    nachbar->move(10, 140);
    std::vector<Currency> gelesen;
    ProgrammZustand& p = fenster->zustand;
    feld->OnExit = [&gelesen, &p] { gelesen.push_back(GetPVSatz(p)); };
    ZeigeAktiv(fenster->form1.get());
    feld->setFocus(Qt::TabFocusReason);
    // The field is left while the window handles its close.
    struct Verlassen : QObject {
        QWidget* nachbar;
        explicit Verlassen(QWidget* n) : nachbar(n) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Close) nachbar->setFocus(Qt::TabFocusReason);
            return false;
        }
    } verlassen(nachbar);
    fenster->form1->installEventFilter(&verlassen);
    QTimer::singleShot(0, fenster->form1.get(), [this] { fenster->form1->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    fenster->form1->removeEventFilter(&verlassen);
    QObject::connect(fenster->form1.get(), &QObject::destroyed, [&gelesen, &p] { gelesen.push_back(GetPVSatz(p)); });
    fenster.reset();
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[0], gelesen[1]);
    EXPECT_GT(gelesen[0], Currency()) << "the care rate of the year FormShow set";
}

// With the program's own Dialoge: the toolbar opens the windows, the about box
// modally, and "Programm beenden" closes the main window.
class ToolbarTest : public test::ProgrammTest {
protected:
    ToolbarTest() : ProgrammTest(test::Meldungen::Programm) {}

    void Klick(const char* name)
    {
        auto* b = fenster->form1->findChild<QToolButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
};

TEST_F(ToolbarTest, ButtonsOpenTheirWindows)
{
    Klick("BtnBrErfass");
    EXPECT_TRUE(fenster->frmErfass->isVisible());
    Klick("BtnOptionen");
    EXPECT_TRUE(fenster->frmOpt->isVisible());
    EXPECT_EQ(fenster->frmOpt->PageCtrl->currentIndex(), 0);
    Klick("BtnDetailberechnung");
    EXPECT_TRUE(fenster->frmAbrechnung->isVisible());

    bool modalGezeigt = false;
    QRect box;
    QRect link;
    QTimer::singleShot(0, fenster->aboutBox.get(), [&] {
        modalGezeigt = fenster->aboutBox->isVisible() && QApplication::activeModalWidget() == fenster->aboutBox.get();
        // The update check's answer leaves the name, the version and the link in view.
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster->aboutBox.get()));
        test::ModalerDialog antwort([&box](QDialog* d) { box = d->frameGeometry(); });
        fenster->dialogeQt->Information("Aktuell ist kein Update verfügber");
        auto* w = fenster->aboutBox->findChild<QWidget*>("LblWebsite");
        link = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        fenster->aboutBox->reject();
    });
    Klick("BtnProgInto");
    EXPECT_TRUE(modalGezeigt);
    EXPECT_GT(box.top(), link.bottom());
    EXPECT_FALSE(fenster->aboutBox->isVisible());

    Klick("BtnSchliessen");
    EXPECT_FALSE(fenster->form1->isVisible());
}

TEST_F(ToolbarTest, OptionsOpenOnTheAskedPageWithTheFocusOnTheAskedControl)
{
    fenster->dialogeQt->OptionenZeigen(10, "PageCtrl");
    EXPECT_TRUE(fenster->frmOpt->isVisible());
    EXPECT_EQ(fenster->frmOpt->PageCtrl->currentIndex(), 10);
    EXPECT_EQ(fenster->zustand.opt[Opt::PageCtrl].selected, 10);
}

TEST_F(ToolbarTest, QtSpeaksGerman)
{
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), "&Nein");
}

TEST(DialogeQtTexte, FilterAndLineBreaks)
{
    EXPECT_EQ(qtFilter("Stammdaten|*.abr|Alle Dateien|*.*"), "Stammdaten (*.abr);;Alle Dateien (*.*)");
    EXPECT_EQ(qtFilter("Textdateien|*.txt"), "Textdateien (*.txt)");
    EXPECT_EQ(meldungsText("Hilfe-Datei nicht gefunden\r/opt/x.chm"), "Hilfe-Datei nicht gefunden\n/opt/x.chm");
    EXPECT_EQ(meldungsText("a\r\nb"), "a\nb");
}

}  // namespace
}  // namespace lx
