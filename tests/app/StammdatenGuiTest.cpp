// The master-data pages of the options dialog and the record list of the main
// window as widgets: names, labels and presets; real key presses in
// `ComboStamm`; the save button; where the settings file lies.

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "FakeDialoge.h"
#include "FesteUhr.h"
#include "GuiTest.h"
#include "MainUnit.h"
#include "Program.h"
#include "StammOrte.h"
#include "TempDir.h"
#include "UnitOpt.h"
#include "hauptfenster/Programmstart.h"
#include "stammdaten/OptionenStammdaten.h"

namespace lx {
namespace {

namespace fs = std::filesystem;

// Each test starts the whole program in a new temporary folder with fake dialogs and a clock fixed
// at 10 May 2024; the help file is placed there so the start finds it.
class StammdatenGuiTest : public test::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ordner = test::uniqueTempDir("lx-stammgui");
        // Any folder already there under that name is cleared first, so files from an earlier run
        // cannot show up in the lists.
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        std::ofstream(ordner / kHilfeDateiName) << "x";
        fenster = startProgram(
            *qApp, {.dialoge = &dialoge, .uhr = &uhr, .programmOrdner = QString::fromStdString(ordner.string())});
    }
    void TearDown() override
    {
        fenster.reset();
        fs::remove_all(ordner);
        GuiTest::TearDown();
    }
    // Looks up a child of the options dialog by object name; a missing one fails the test without
    // stopping it and returns null, so callers assert before they dereference it.
    template <class W = QWidget>
    W* opt(const char* name)
    {
        auto* w = fenster->frmOpt->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Labels are found as "Lab" plus the control's name, so "ATZLabRegEnt" looks up
    // "LabATZLabRegEnt"; a missing label yields a placeholder text, which then fails the
    // comparison instead of crashing.
    QString label(const char* name)
    {
        auto* l = fenster->frmOpt->findChild<QLabel*>(QStringLiteral("Lab") + QString::fromUtf8(name));
        return l != nullptr ? l->text() : QStringLiteral("<kein Label>");
    }
    // Returns the header texts in column order.
    static QStringList spalten(QTreeWidget* liste)
    {
        QStringList titel;
        for (int i = 0; i < liste->columnCount(); ++i) titel.append(liste->headerItem()->text(i));
        return titel;
    }

    fs::path ordner;
    test::FakeDialoge dialoge;
    test::FesteUhr uhr{2024, 5, 10};
    std::unique_ptr<ProgramWindows> fenster;
};

TEST_F(StammdatenGuiTest, ListPagesHaveTheirControlsWithLabelsAndPresets)
{
    auto* seiten = fenster->frmOpt->PageCtrl;
    // Each control must lie somewhere inside the tab page with the given index; isAncestorOf
    // checks at any depth, not only direct children.
    for (const auto& [name, seite] : std::vector<std::pair<const char*, int>>{{"ATZComboJaNein", 6},
                                                                              {"ATZLView", 6},
                                                                              {"ATZBtnAktualis", 6},
                                                                              {"PfdLView", 7},
                                                                              {"PfdComboEntUmw", 7},
                                                                              {"JVEdiPfad", 11},
                                                                              {"AllgLiBoNameStamm", 11},
                                                                              {"AllgLiBoDatenStamm", 11}}) {
        auto* w = opt(name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(seiten->widget(seite)->isAncestorOf(w)) << name;
    }

    struct Feld {
        const char* name;
        const char* beschriftung;
        const char* vorgabe;
    };
    // Each edit field must have its caption and its preset; an empty preset expects an empty
    // field.
    for (const Feld& f :
         {Feld{"ATZLxVEdiAufst", "Aufstockung:", "20"}, Feld{"ATZneuAufstRV", "Aufst. Rentenvers.:", "80"},
          Feld{"ATZmanReg", "Regelarbeitsentgelt manuell:", ""},
          Feld{"PfdVEdiUntPers", "Anzahl unterhaltsber. Personen:", "0"},
          Feld{"PfdVEdiVerbleib", "Zu verbleibendes Netto:", "0,00"},
          Feld{"JVEdiPfad", "Pfad für gespeicherte Stammdaten:", "Programmpfad"}}) {
        auto* e = opt<QLineEdit>(f.name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(label(f.name), QString::fromUtf8(f.beschriftung)) << f.name;
        EXPECT_EQ(e->text(), QString::fromUtf8(f.vorgabe)) << f.name;
    }
    for (const Feld& f :
         {Feld{"ATZComboJaNein", "Altersteilzeit:", "nein"}, Feld{"PfdComboJaNein", "Pfändung rechnen:", "nein"},
          Feld{"PfdComboMethode", "Berechnungsmethode:", "Nettomethode"},
          Feld{"PfdComboEntUmw", "ZV und AV berücksichtigen:", "nein"}}) {
        auto* c = opt<QComboBox>(f.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(label(f.name), QString::fromUtf8(f.beschriftung)) << f.name;
        EXPECT_EQ(c->currentText(), QString::fromUtf8(f.vorgabe)) << f.name;
    }
    // Here the value is itself a label: `opt<QLabel>(f.name)` holds the amount, and
    // `label(f.name)` holds its caption.
    for (const Feld& f : {Feld{"ATZLabRegEnt", "Regelarbeitsentgelt autom.:", "0,00"},
                          Feld{"ATZLabAufst", "Aufstockungsbetrag:", "0,00"}}) {
        EXPECT_EQ(label(f.name), QString::fromUtf8(f.beschriftung)) << f.name;
        EXPECT_EQ(opt<QLabel>(f.name)->text(), QString::fromUtf8(f.vorgabe)) << f.name;
    }
    EXPECT_EQ(spalten(opt<QTreeWidget>("ATZLView")), (QStringList{"Lohnart", "Aufstockung", "Teilzeit", "Vollzeit"}));
    EXPECT_EQ(spalten(opt<QTreeWidget>("PfdLView")), (QStringList{"Lohnart", "Betrag", "pfändbar"}));
    EXPECT_EQ(opt<QPushButton>("AllgBtnPfadSpeichern")->text(), "Stammdatenpfad speichern");
    EXPECT_EQ(opt<QPushButton>("AllgBtnAktualisieren")->text(), "Stammdatenanzeige aktualisieren");
    EXPECT_EQ(opt<QPushButton>("ATZBtnAktualis")->toolTip(), "Berechnung aktualisieren");
    // With the preset "nein", the part-time choice shows a red button colour.
    EXPECT_EQ(opt<QComboBox>("ATZComboJaNein")->palette().color(QPalette::Button), QColor(Qt::red));
}

TEST_F(StammdatenGuiTest, TypedRecordNameLoadsOnEnterOnlyAndOnce)
{
    ZeigeAktiv(fenster->form1.get());
    // The program's folder is the master-data folder; the record comes after the start.
    EXPECT_EQ(opt<QLineEdit>("JVEdiPfad")->text(), QString::fromStdString(ordner.string()));
    // It is written in binary mode so the CRLF line ends stay as given; it is written after the
    // start so that only typing can load it.
    std::ofstream(ordner / "Standard.abr", std::ios::binary)
        << "[HauptForm]\r\nSteuerklasse=3\r\nGeburtsjahr=1961\r\n[OptPfd]\r\nMethode=Bruttomethode\r\n";

    auto* stamm = fenster->form1->findChild<QComboBox*>(QStringLiteral("ComboStamm"));
    ASSERT_NE(stamm, nullptr);
    stamm->setFocus();
    // Part of the name only updates the state, so the record is not loaded and the method keeps
    // its preset.
    Tippe(stamm->lineEdit(), "Sta");
    EXPECT_EQ(fenster->zustand.haupt.text(Haupt::ComboStamm), "Sta");
    EXPECT_TRUE(dialoge.aufrufe.empty()) << dialoge.protokoll().front();
    EXPECT_EQ(opt<QComboBox>("PfdComboMethode")->currentText(), "Nettomethode");

    // ENTER completes the name to "Standard" and loads the file: its method and the main window's
    // tax class and birth year take the file's values.
    Tippe(stamm->lineEdit(), "ndard\r");
    EXPECT_TRUE(dialoge.aufrufe.empty()) << dialoge.protokoll().front();
    EXPECT_EQ(opt<QComboBox>("PfdComboMethode")->currentText(), "Bruttomethode");
    EXPECT_EQ(stamm->currentText(), "Standard");
    EXPECT_EQ(fenster->form1->findChild<QLineEdit*>(QStringLiteral("LEdiStKl"))->text(), "3");
    EXPECT_EQ(fenster->form1->findChild<QLineEdit*>(QStringLiteral("LEdiGebJahr"))->text(), "1961");
    // The loaded record also fills the list of stored data on the general page.
    EXPECT_EQ(opt<QListWidget>("AllgLiBoDatenStamm")->count(), 5);

    // Once: neither a second ENTER nor leaving the field loads it again.
    fenster->zustand.opt.text(Opt::PfdComboMethode) = "Nettomethode";
    Tippe(stamm->lineEdit(), "\r");
    fenster->form1->findChild<QTreeWidget*>(QStringLiteral("LVAbz"))->setFocus();
    // Pending events are processed so that the focus change is handled before the check.
    Ereignisse();
    EXPECT_EQ(fenster->zustand.opt.text(Opt::PfdComboMethode), "Nettomethode");
    EXPECT_TRUE(dialoge.aufrufe.empty());
}

TEST_F(StammdatenGuiTest, SaveButtonWritesTheChosenFile)
{
    ZeigeAktiv(fenster->form1.get());
    const fs::path datei = ordner / "Max.abr";
    // The fake file dialog returns this queued path when it is asked where to save.
    dialoge.dateien.push_back(datei.string());
    auto* knopf = fenster->form1->findChild<QToolButton*>(QStringLiteral("BtnStammSpeichern"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->toolTip(), "Stammdaten speichern");
    knopf->click();
    EXPECT_TRUE(fs::is_regular_file(datei));
    auto* stamm = fenster->form1->findChild<QComboBox*>(QStringLiteral("ComboStamm"));
    // The file name without ".abr" becomes the record's name and the only entry in the list.
    EXPECT_EQ(stamm->currentText(), "Max");
    EXPECT_EQ(stamm->count(), 1);
    EXPECT_EQ(opt<QListWidget>("AllgLiBoNameStamm")->count(), 1);
    EXPECT_TRUE(fehlerTexte.isEmpty()) << fehlerTexte.join(u'\n').toStdString();

    // A second record deleted: the view stays empty when the list gets the
    // focus back from the pop-up menu.
    dialoge.dateien.push_back((ordner / "Anna.abr").string());
    // The second click saves "Anna.abr", so there are two records before one is deleted.
    knopf->click();
    fenster->frmOpt->ZeigeSeite(11, {});
    ZeigeAktiv(fenster->frmOpt.get());
    // The queued Yes answers the question that the deletion asks.
    dialoge.jaNein.push_back(true);
    // The deletion is called on the state directly, and anzeige.alles() then brings the widgets up
    // to date.
    optionen::AllgDateiLoeschen(fenster->zustand);
    fenster->anzeige.alles();
    // The focus reason imitates the return from the pop-up menu; this must not select a row, and
    // so must not fill the data list.
    opt<QListWidget>("AllgLiBoNameStamm")->setFocus(Qt::PopupFocusReason);
    EXPECT_EQ(opt<QListWidget>("AllgLiBoNameStamm")->currentRow(), -1);
    EXPECT_EQ(opt<QListWidget>("AllgLiBoDatenStamm")->count(), 0);
}

TEST(StammOrteTest, BesideTheProgramElseTheUsersFolders)
{
    // Test mode points the standard locations at test folders, so the user's real settings are not
    // touched.
    QStandardPaths::setTestModeEnabled(true);
    const fs::path wurzel = test::uniqueTempDir("lx-stammorte");
    fs::create_directories(wurzel / "Programm Ł");
    std::ofstream(wurzel / "Datei") << "x";

    const QString programm = QString::fromStdString((wurzel / "Programm Ł").string());
    // For a writable program folder, both the settings file and the master-data folder lie beside
    // the program, and choosing them creates nothing there, as the empty entry list shows.
    StammOrte beim = waehleStammOrte(programm);
    EXPECT_EQ(beim.einstellungsDatei, (wurzel / "Programm Ł" / "Stammpfad.ini").string());
    EXPECT_EQ(beim.stammOrdner, (wurzel / "Programm Ł").string());
    EXPECT_EQ(QDir(programm).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // Beneath a regular file nothing can be created.
    StammOrte aus = waehleStammOrte(QString::fromStdString((wurzel / "Datei" / "Programm").string()));
    // When the program's folder cannot be made, the settings file falls back to the config
    // location and the data to the data location, and the data folder is created.
    EXPECT_EQ(
        aus.einstellungsDatei,
        (fs::path(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString()) / "Stammpfad.ini")
            .string());
    EXPECT_EQ(aus.stammOrdner, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    EXPECT_TRUE(fs::is_directory(aus.stammOrdner));
    // Only EXPECT checks come before this point, so the cleanup and the reset of test mode always
    // run.
    fs::remove_all(wurzel);
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
}  // namespace lx
