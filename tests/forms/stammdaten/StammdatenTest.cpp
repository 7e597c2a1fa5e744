// Master-data records in the windows' state: loading, saving, the record list
// and the start-up steps, with files in a fresh folder and the recording Dialoge.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "AmountText.h"
#include "FakeDialoge.h"
#include "FesteUhr.h"
#include "ProgrammZustand.h"
#include "RecordKeys.h"
#include "TempDir.h"
#include "berechnung/Berechnungslauf.h"
#include "erfassung/Erfassung.h"
#include "hauptfenster/Hauptfenster.h"
#include "hauptfenster/Programmstart.h"
#include "optionen/OptionenDialog.h"
#include "optionen/TeilmonatTeilzeit.h"
#include "stammdaten/Stammdaten.h"

namespace lx {
namespace {

namespace fs = std::filesystem;

// Tests drive master-data record handling through the program state, never through real windows.
// Each fixture gets a fresh temporary root with a "Stamm" folder beneath it and points the
// options' folder field at that folder. A recording dialog fake answers file choices from a queue
// and keeps every message. Loads are checked for what they fill and, on refusal, for leaving
// earlier state and the file untouched. Saves are checked for the bytes written and for the name
// lists. The later tests round-trip every mapped field and compare a snapshot of all four windows
// before a save and after a reload.
const fs::path kAltform = fs::path(LX_TEST_DATA_DIR) / "stamm" / "Altform.abr";
// The same older record as kAltform converted to UTF-8; the migration test expects the rewrite to
// keep whichever encoding the file had.
const fs::path kAltformUtf8 = fs::path(LX_TEST_DATA_DIR) / "stamm" / "Altform-utf8.abr";

// Binary mode keeps "\r\n" intact for byte-exact comparisons; a file that cannot be opened reads
// as an empty string, because the stream yields no characters.
std::string lies(const fs::path& datei)
{
    std::ifstream in(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The unnamed stream is flushed and closed at the end of this statement, so the file is complete
// before the next line loads or reads it.
void schreibe(const fs::path& datei, const std::string& bytes)
{
    std::ofstream(datei, std::ios::binary) << bytes;
}

// Written by hand in Windows-1252 ("\xe4" is "ä"): a payment, a deduction and
// a benefit in kind, a stale partial-retirement row of an older save.
const std::string kMax =
    "[HauptForm]\r\nSteuerklasse=3\r\n"
    "[OptPfd]\r\nMethode=Bruttomethode\r\nPersonen=2\r\n"
    "[OptATZ]\r\nJaNein=ja\r\n"
    "[DetailAbr]\r\nName=Max M\xfcller\r\n"
    "[Betr\xe4ge]\r\nAnzahl=3\r\n"
    "Betrag0=Gehalt;2.000,00;x;x;;;;;;0\r\n"
    "Betrag1=VL-Abzug;-40,00;;;;;;;;2\r\n"
    "Betrag2=Dienstwagen;350,00;x;x;;;;;;1\r\n"
    "[ATZBetr\xe4ge]\r\n"
    "ATZBetrag0=Gehalt;ja;2.000,00;4.000,00;0\r\n"
    "ATZBetrag1=Dienstwagen;nein;350,00;0,00;1\r\n"
    "ATZBetrag2=Alt;ja;1,00;2,00;0\r\n"
    "[PfdBetr\xe4ge]\r\n"
    "PfdBetrag0=Gehalt;2.000,00;x;0\r\n"
    "PfdBetrag1=VL-Abzug;-40,00;VL-Abzug;2\r\n"
    "PfdBetrag2=Dienstwagen;350,00;x;1\r\n";

// The members are declared so that dialoge and uhr exist before p, which is built from both.
class StammdatenTest : public ::testing::Test {
protected:
    // The record folder is a subfolder of the root, so tests can put files beside it (x.abr in the
    // root) and check that names climbing out with ".." never reach them.
    void SetUp() override
    {
        wurzel = tmp.path();
        ordner = wurzel / "Stamm";
        fs::create_directories(ordner);
        // Start-up reads its stored folder setting from this program folder, as the start-up tests
        // show with Stammpfad.ini.
        p.programmOrdner = wurzel.string();
        p.haupt.text(Haupt::ComboMonat) = "Februar";
        p.haupt.text(Haupt::ComboJahr) = "2024";
        // Record names are resolved in this folder: error messages carry paths under ordner.
        p.opt.text(Opt::JVEdiPfad) = ordner.string();
    }

    // What a reset or a load would change, set to values no record holds.
    void Merken()
    {
        // A load replaces the rows, so a single "Vorher" row surviving shows that no load or reset
        // ran.
        p.erfass.zeilen = {Lohnart{.name = "Vorher", .betrag = Currency::fromUnits(1)}};
        p.opt.text(Opt::PfdComboMethode) = "vorher";
        // A successful load fills this mirrored list with the file's lines, so "vorher" still here
        // shows the file was never taken over.
        p.opt[Opt::AllgLiBoDatenStamm].items = {"vorher"};
    }
    // ASSERT_EQ returns only from this helper on failure; the calling test records the fatal
    // failure and goes on with its next statement.
    void ErwarteUnveraendert()
    {
        ASSERT_EQ(p.erfass.zeilen.size(), 1u);
        EXPECT_EQ(p.erfass.zeilen[0].name, "Vorher");
        EXPECT_EQ(p.opt.text(Opt::PfdComboMethode), "vorher");
        EXPECT_EQ(p.opt[Opt::AllgLiBoDatenStamm].items, std::vector<std::string>{"vorher"});
    }
    // This imitates a pick from the drop-down: the text is set and then the change handler runs,
    // which loads whatever the text names.
    void Waehle(const std::string& name)
    {
        p.haupt.text(Haupt::ComboStamm) = name;
        ComboStammChange(p);
    }

    test::TempDir tmp;
    fs::path wurzel;
    fs::path ordner;
    test::FakeDialoge dialoge;
    test::FesteUhr uhr{2024, 2, 10};
    ProgrammZustand p{dialoge, uhr};
};

// A row shorter than the column yields "<fehlt>", so a missing cell shows as a mismatch rather
// than an out-of-range access.
std::vector<std::string> zellen(const std::vector<Zeile>& zeilen, std::size_t spalte)
{
    std::vector<std::string> out;
    for (const Zeile& z : zeilen) out.push_back(spalte < z.cells.size() ? z.cells[spalte] : "<fehlt>");
    return out;
}

TEST_F(StammdatenTest, MissingOrUnsafeRecordIsReportedOnceAndResetsNothing)
{
    // This file in the root is the target that "../x" and "Stamm/../../x" would reach if names
    // escaped the record folder.
    schreibe(wurzel / "x.abr", kMax);
    // The empty name must be refused like the others: its message reads "Fehler: .abr nicht
    // gefunden!".
    for (const std::string name : {"Nix", "../x", "Stamm/../../x", ""}) {
        Merken();
        // Clearing the recorded calls per name makes the count below cover only this pass.
        dialoge.leeren();
        Waehle(name);
        EXPECT_EQ(dialoge.protokoll(), std::vector<std::string>{"Fehler: " + name + ".abr nicht gefunden!"}) << name;
        ErwarteUnveraendert();
        // Leaving the field with the same text asks nothing again.
        ComboStammEingabe(p);
        EXPECT_EQ(dialoge.aufrufe.size(), 1u) << name;
    }
    // The climbing names must not have read or rewritten the file outside the folder.
    EXPECT_EQ(lies(wurzel / "x.abr"), kMax);
}

// Each case holds exactly one bad key, and the message must name that key along with the record's
// full path.
TEST_F(StammdatenTest, MalformedRecordNamesItsKeyAndResetsNothing)
{
    struct Fall {
        std::string inhalt;
        const char* schluessel;
    };
    const std::string kopf = "[Betr\xe4ge]\r\n";
    // A row's last field is its type: 0, 1 and 2 load as pay, benefit in kind and deduction in the
    // next test, so a type of 3 is refused. The partial-retirement row with four fields lacks one
    // field that kMax's rows have.
    for (const Fall& f :
         {Fall{kopf + "Anzahl=2\r\nBetrag0=Gehalt;1,00;x;x;;;;;;0\r\nBetrag1=\r\n", "Betrag1"},
          Fall{kopf + "Anzahl=1\r\nBetrag0=Gehalt;viel;x;x;;;;;;0\r\n", "Betrag0"},
          Fall{kopf + "Anzahl=1\r\nBetrag0=Gehalt;1,00;x;x;;;;;;3\r\n", "Betrag0"},
          Fall{kopf + "Anzahl=256\r\n", "Anzahl"},
          Fall{kopf + "Anzahl=1\r\n[ATZBetr\xe4ge]\r\nATZBetrag0=Gehalt;ja;1,00;0\r\n", "ATZBetrag0"},
          // Texts their controls cannot hold: beyond the range, too many
          // decimals or characters, not digits, off the mask.
          Fall{"[HauptForm]\r\nGeburtsjahr=2147483647\r\n", "Geburtsjahr"},
          // Refused before an older form would be written back.
          Fall{"[OptAV]\r\nSteuerfreiheit=4 Prozent der RV-BBG\r\n[HauptForm]\r\nGeburtsjahr=12345\r\n", "Geburtsjahr"},
          Fall{"[HauptForm]\r\nSteuerfreibetrag=800000000000\r\n", "Steuerfreibetrag"},
          Fall{"[HauptForm]\r\nSteuerfreibetrag=-1.000.000,01\r\n", "Steuerfreibetrag"},
          Fall{"[HauptForm]\r\nSteuerklasse=7\r\n", "Steuerklasse"}, Fall{"[HauptForm]\r\nFaktor=0,9995\r\n", "Faktor"},
          Fall{"[HauptForm]\r\nGeburtsjahr=19a0\r\n", "Geburtsjahr"},
          Fall{"[HauptForm]\r\nBeitragsgruppe=11111\r\n", "Beitragsgruppe"},
          Fall{"[HauptForm]\r\nKVSatz=146%\r\n", "KVSatz"},
          Fall{"[HauptForm]\r\nKVZusatzbeitrag=+ 12,00%\r\n", "KVZusatzbeitrag"},
          Fall{"[OptEBZ]\r\nTageBisVormonat=2147483647\r\n", "TageBisVormonat"},
          Fall{"[OptLSt]\r\nSteuertage=3,0\r\n", "Steuertage"}, Fall{"[OptSV]\r\nU1Satz=1,555\r\n", "U1Satz"},
          Fall{"[OptSV]\r\nKrankenkasse=" + std::string(23, 'K') + "\r\n", "Krankenkasse"},
          Fall{"[OptPfd]\r\nPersonen=-1\r\n", "Personen"}, Fall{"[OptVB]\r\nStartJahr=2004\r\n", "StartJahr"},
          Fall{"[OptATZ]\r\nNeuAufstockungProz=viel\r\n", "NeuAufstockungProz"},
          Fall{"[OptZV]\r\nZVindivName=ind.ZV7\r\n", "ZVindivName"},
          Fall{"[DetailAbr]\r\nName=" + std::string(31, 'n') + "\r\n", "Name"},
          // Texts their lists do not hold: no church tax, no state, no method would follow.
          Fall{"[HauptForm]\r\nKirchensteuer=foo\r\n", "Kirchensteuer"},
          Fall{"[OptSV]\r\nRechtskreis=Mitte\r\n", "Rechtskreis"},
          Fall{"[OptLSt]\r\nKiStBundesland=Atlantis\r\n", "KiStBundesland"},
          Fall{"[OptPfd]\r\nMethode=Quatsch\r\n", "Methode"}, Fall{"[OptSV]\r\nPVKinder=21\r\n", "PVKinder"},
          Fall{"[OptZV]\r\nSteuerfreiheit=4 Prozent der RV-BBG\r\n", "Steuerfreiheit"},
          Fall{"[HauptForm]\r\nZusatzversicherung=\r\n", "Zusatzversicherung"}}) {
        schreibe(ordner / "Kaputt.abr", f.inhalt);
        Merken();
        dialoge.leeren();
        Waehle("Kaputt");
        EXPECT_EQ(dialoge.texte(test::Art::Fehler),
                  std::vector<std::string>{"Die Stammdaten-Datei " + (ordner / "Kaputt.abr").string() +
                                           " ist fehlerhaft (" + f.schluessel + ")."});
        ErwarteUnveraendert();
        EXPECT_EQ(lies(ordner / "Kaputt.abr"), f.inhalt);
        // No record is loaded, so the list names none.
        EXPECT_EQ(p.haupt.text(Haupt::ComboStamm), "") << f.schluessel;
    }
    // After a loaded record the list names that one again.
    schreibe(ordner / "Gut.abr", kMax);
    Waehle("Gut");
    Waehle("Kaputt");
    EXPECT_EQ(p.haupt.text(Haupt::ComboStamm), "Gut");
    EXPECT_EQ(p.opt.text(Opt::PfdComboMethode), "Bruttomethode");
}

// Values exactly at a limit, empty texts and older list texts must load without any dialog, and
// the control must show the listed text.
TEST_F(StammdatenTest, TextsAtTheirControlsLimitsLoad)
{
    struct Fall {
        const char* abschnitt;
        const char* wert;  // Windows-1252
        Opt optionen;      // the options' control, or kAnzahl for the main window's
        Haupt haupt;
        std::string gezeigt;
    };
    // Opt::kAnzahl is used as a marker meaning "compare the main window's control instead".
    constexpr Opt kHaupt = Opt::kAnzahl;
    for (const Fall& f : {
             Fall{"HauptForm", "Steuerfreibetrag=-1.000.000,00", kHaupt, Haupt::LEdiStFB, "-1.000.000,00"},
             Fall{"HauptForm", "Steuerfreibetrag=", kHaupt, Haupt::LEdiStFB, ""},
             Fall{"HauptForm", "Faktor=1,000", kHaupt, Haupt::LEdiFaktor, "1,000"},
             Fall{"HauptForm", "Geburtsjahr=", kHaupt, Haupt::LEdiGebJahr, ""},
             Fall{"HauptForm", "KVSatz=", kHaupt, Haupt::MEdiKV, ""},
             Fall{"HauptForm", "KVSatz=14,6%", kHaupt, Haupt::MEdiKV, "14,6%"},
             Fall{"HauptForm", "KVZusatzbeitrag=+ ,%", kHaupt, Haupt::MEdiKVZus, "+ ,%"},
             // The yearly allowance is twelve times a monthly one, which may be negative.
             Fall{"OptLSt", "StFBJahr=-12.000.000,00", Opt::LSTVEdiFBJahr, Haupt::kAnzahl, "-12.000.000,00"},
             Fall{"OptLSt", "Steuertage=30", Opt::LSTVEdiStTage, Haupt::kAnzahl, "30"},
             Fall{"OptEBZ", "TageBisVormonat=330", Opt::EBVEdiTgVor, Haupt::kAnzahl, "330"},
             Fall{"OptSV", "U1Satz=20", Opt::SVVEdiU1Satz, Haupt::kAnzahl, "20"},
             Fall{"OptVB", "StartJahr=2023", Opt::VBVEdiJahr, Haupt::kAnzahl, "2023"},
             Fall{"OptVB", "StartJahr=2024", Opt::VBVEdiJahr, Haupt::kAnzahl, "2024"},
             Fall{"OptZV", "ZVindivName=\xc4\xd6\xdc\xe4\xf6\xfc", Opt::ZVEdiNameIndZV, Haupt::kAnzahl, "ÄÖÜäöü"},
             // The list's text of another year.
             Fall{"OptZV", "Steuerfreiheit=1 Prozent der RV-BBG", Opt::ZVComboStFrei, Haupt::kAnzahl,
                  "1 Prozent der RV-BBG"},
             Fall{"OptSV", "PVKinder=5 oder mehr Kinder", Opt::SVComboPVKi, Haupt::kAnzahl, "5 oder mehr Kinder"},
             Fall{"OptSV", "PVKinder=4", Opt::SVComboPVKi, Haupt::kAnzahl, "4 Kinder"},
             Fall{"OptSV", "PVKinder=7", Opt::SVComboPVKi, Haupt::kAnzahl, "5 oder mehr Kinder"},
             Fall{"HauptForm", "Kirchensteuer=ev/rk", kHaupt, Haupt::ComboKiJaNein, "ev/rk"},
         }) {
        // Each case is a one-section, one-key file, so any dialog can only come from that key.
        schreibe(ordner / "Grenze.abr", std::string("[") + f.abschnitt + "]\r\n" + f.wert + "\r\n");
        dialoge.leeren();
        Waehle("Grenze");
        // The streamed text is evaluated only when the expectation fails, so front() is reached
        // only after at least one dialog was recorded.
        EXPECT_TRUE(dialoge.aufrufe.empty()) << f.wert << ": " << dialoge.protokoll().front();
        const std::string& text = f.optionen == kHaupt ? p.haupt.text(f.haupt) : p.opt.text(f.optionen);
        EXPECT_EQ(text, f.gezeigt) << f.wert;
    }
    // Thirty characters, umlauts counting once.
    schreibe(ordner / "Name.abr", "[DetailAbr]\r\nName=" + std::string(30, '\xfc') + "\r\n");
    Waehle("Name");
    EXPECT_TRUE(dialoge.aufrufe.empty());
}

// The load runs the "Neue Abrechnung" reset first, fills controls and rows from kMax, and mirrors
// the lists that part time, partial month and the options use.
TEST_F(StammdatenTest, LoadFillsControlsRowsAndMirroredLists)
{
    schreibe(ordner / "Max.abr", kMax);
    p.opt[Opt::AllgLiBoNameStamm].items = {"Anna", "Max"};
    Merken();
    // Both are set away from their reset state so the reset before the load becomes visible:
    // status back to Aus and eight rows in LVAbz.
    p.erfass.tzStatus = Status::Uebernommen;
    p.haupt[Haupt::LVAbz].rows.clear();
    Waehle("Max");
    // The reset of "Neue Abrechnung" ran first.
    EXPECT_EQ(p.erfass.tzStatus, Status::Aus);
    EXPECT_EQ(p.haupt[Haupt::LVAbz].rows.size(), 8u);
    EXPECT_TRUE(dialoge.aufrufe.empty()) << dialoge.protokoll().front();

    EXPECT_EQ(p.opt.text(Opt::PfdComboMethode), "Bruttomethode");
    EXPECT_EQ(p.opt.text(Opt::PfdVEdiUntPers), "2");
    EXPECT_EQ(p.opt.text(Opt::ATZComboJaNein), "ja");
    EXPECT_EQ(p.opt[Opt::ATZComboJaNein].colour, Farbe::Green);
    EXPECT_EQ(p.haupt.panel(kPanelATZ), "ATZ");
    EXPECT_TRUE(dialoge.aufrufe.empty());                // part time stays as the record has it
    EXPECT_EQ(p.opt.text(Opt::PfdComboJaNein), "nein");  // missing key: its fallback
    EXPECT_EQ(p.abr.text(Abr::LEdiDruckName), "Max Müller");
    // The folder field is not part of a record, so loading keeps the folder the file came from.
    EXPECT_EQ(p.opt.text(Opt::JVEdiPfad), ordner.string());  // not stored

    // Anzahl=3 gives three rows in file order; the type field maps to kBezug, kAbzug and
    // kSachbezug.
    ASSERT_EQ(p.erfass.zeilen.size(), 3u);
    EXPECT_EQ(p.erfass.zeilen[0],
              (Lohnart{.name = "Gehalt", .betrag = 2000_cur, .flags = {true, true}, .typ = kBezug}));
    EXPECT_EQ(p.erfass.zeilen[1], (Lohnart{.name = "VL-Abzug", .betrag = -(40_cur), .typ = kAbzug}));
    EXPECT_EQ(p.erfass.zeilen[2].typ, kSachbezug);

    // One partial-retirement row per pay item that is not a deduction: the
    // stale third row of the file is not read.
    const auto& atz = p.opt[Opt::ATZLView].rows;
    EXPECT_EQ(zellen(atz, 0), (std::vector<std::string>{"Gehalt", "Dienstwagen"}));
    EXPECT_EQ(zellen(atz, 1), (std::vector<std::string>{"ja", "nein"}));
    ASSERT_EQ(atz.size(), 2u);
    EXPECT_FALSE(atz[0].strikeOut);
    EXPECT_TRUE(atz[1].strikeOut);
    EXPECT_EQ(atz[1].colour, Farbe::Red);
    // 20 % of the regular pay, without the stale row's 1,00 (and a deduction's).
    EXPECT_EQ(p.opt.text(Opt::ATZLabRegEnt), "2.000,00");
    EXPECT_EQ(p.opt.text(Opt::ATZLabAufst), "400,00");
    // Column 2 keeps the deduction's own text "VL-Abzug", which the save test writes back in the
    // same field.
    EXPECT_EQ(zellen(p.opt[Opt::PfdLView].rows, 2), (std::vector<std::string>{"x", "VL-Abzug", "x"}));

    // Part time and partial month can be applied to the loaded items.
    EXPECT_EQ(zellen(p.opt[Opt::TZLView].rows, 0), (std::vector<std::string>{"Gehalt", "Dienstwagen"}));
    EXPECT_EQ(zellen(p.opt[Opt::TZLView].rows, 3), (std::vector<std::string>{"2.000,00", "350,00"}));
    EXPECT_EQ(zellen(p.opt[Opt::TALView].rows, 2), (std::vector<std::string>{"2.000,00", "350,00"}));
    // The items are indices into erfass.zeilen of the listed items: Gehalt at 0 and Dienstwagen at
    // 2, with the deduction at 1 skipped.
    EXPECT_EQ(p.opt[Opt::TZLiBo].items, (std::vector<std::string>{"0", "2"}));

    const auto& zeilen = p.opt[Opt::AllgLiBoDatenStamm].items;
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.front(), "[HauptForm]");
    // Index 1 because "Max" is the second name in {"Anna", "Max"} set above.
    EXPECT_EQ(p.opt[Opt::AllgLiBoNameStamm].selected, 1);
}

TEST_F(StammdatenTest, OldRecordLoadsMigratedAndIsRewritten)
{
    // The record as the older program wrote it, and the same converted to UTF-8
    // as an editor on Linux saves it: everything loads, and the rewrite keeps
    // the file's own encoding.
    struct Fall {
        fs::path datei;
        const char* paragraf;  // "§"
    };
    for (const Fall& f : {Fall{kAltform, "\xa7"}, Fall{kAltformUtf8, "\xc2\xa7"}}) {
        // copy_file with default options fails on an existing target, so the previous case's copy
        // is removed first.
        fs::remove(ordner / "Alt.abr");
        fs::copy_file(f.datei, ordner / "Alt.abr");
        dialoge.leeren();
        Waehle("Alt");
        EXPECT_TRUE(dialoge.aufrufe.empty()) << f.datei << ": " << dialoge.protokoll().front();
        // The expected bytes are the original file with the three migrated values replaced in
        // place; everything else must stay byte for byte.
        std::string erwartet = lies(f.datei);
        for (const auto& [vorher, nachher] :
             {std::pair<std::string, std::string>{
                  "Steuerfreiheit=4 Prozent der RV-BBG",
                  std::string("Steuerfreiheit=stfrei nach ") + f.paragraf + " 3 Nr. 63 EStG"},
              {"Zusatzversicherung=VBL-West", "Zusatzversicherung=VBL"},
              {"PVKinder=2\r", "PVKinder=2 Kinder\r"}}) {
            // Asserting first keeps replace from being called with npos when a fixture text is
            // missing.
            ASSERT_NE(erwartet.find(vorher), std::string::npos) << vorher;
            erwartet.replace(erwartet.find(vorher), vorher.size(), nachher);
        }
        EXPECT_EQ(lies(ordner / "Alt.abr"), erwartet) << f.datei;
        // Four rows in the file, one of them a deduction.
        EXPECT_EQ(p.erfass.zeilen.size(), 3u) << f.datei;
        EXPECT_EQ(p.opt[Opt::ATZLView].rows.size(), 2u) << f.datei;
        EXPECT_EQ(zellen(p.opt[Opt::PfdLView].rows, 2), (std::vector<std::string>{"x", "VL-Abzug", "ÜbStd."}));
        // The leading space in the stored name is kept as it is.
        EXPECT_EQ(p.abr.text(Abr::LEdiDruckName), " Jürgen Müller") << f.datei;
        EXPECT_EQ(p.opt.text(Opt::ZVEdiNameIndZV), "ZVK §1") << f.datei;
        EXPECT_EQ(p.opt.text(Opt::ZVComboArt), "VBL") << f.datei;
        EXPECT_EQ(p.opt.text(Opt::SVComboPVKi), "2 Kinder") << f.datei;
    }
}

// Leaving the field loads only when its text differs from the last one handled, while a pick from
// the list always loads.
TEST_F(StammdatenTest, TypedTextLoadsOnlyWhenChangedSinceLastHandled)
{
    schreibe(ordner / "Max.abr", kMax);
    p.haupt.text(Haupt::ComboStamm) = "Max";
    ComboStammEingabe(p);
    EXPECT_EQ(p.opt.text(Opt::PfdComboMethode), "Bruttomethode");
    p.opt.text(Opt::PfdComboMethode) = "geändert";
    // Nothing reloads, so the hand-made change to the method survives.
    ComboStammEingabe(p);  // leaving again: unchanged text
    EXPECT_EQ(p.opt.text(Opt::PfdComboMethode), "geändert");
    // Text set by the program counts as handled, so leaving the field right after does nothing
    // even though Nix.abr does not exist.
    setzeStammText(p, "Nix");  // set by the program
    ComboStammEingabe(p);
    EXPECT_TRUE(dialoge.aufrufe.empty());
    ComboStammChange(p);  // chosen from the list: always
    // texte gives the bare message, while protokoll prefixes it with its kind, as in "Fehler:
    // Nix.abr nicht gefunden!" in the first test.
    EXPECT_EQ(dialoge.texte(test::Art::Fehler), std::vector<std::string>{"Nix.abr nicht gefunden!"});
}

class StammSpeichernTest : public StammdatenTest {
protected:
    // The inputs give a pay row, a deduction and a benefit in kind with a seventh flag set. The
    // partial-retirement list covers only the two non-deductions, and the print name contains "€"
    // and umlauts to test the encoding.
    void Eingaben()
    {
        p.erfass.zeilen = {
            Lohnart{.name = "Gehalt", .betrag = 2000_cur, .flags = {true, true}},
            Lohnart{.name = "VL-Abzug", .betrag = -(40_cur), .typ = kAbzug},
            Lohnart{
                .name = "Essen", .betrag = 50_cur, .flags = {true, true, false, false, false, false, true}, .typ = 1},
        };
        p.opt[Opt::ATZLView].rows = {Zeile{.cells = {"Gehalt", "ja", "2.000,00", "4.000,00"}},
                                     Zeile{.cells = {"Essen", "nein", "50,00", "0,00"}, .image = 1}};
        p.opt[Opt::PfdLView].rows = {Zeile{.cells = {"Gehalt", "2.000,00", "x"}},
                                     Zeile{.cells = {"VL-Abzug", "-40,00", "VL-Abzug"}, .image = 2},
                                     Zeile{.cells = {"Essen", "50,00", ""}, .image = 1}};
        p.opt.text(Opt::PfdVEdiVerbleib) = "1.234,56";
        p.opt.text(Opt::TZComboJaNein) = "ja";
        p.abr.text(Abr::LEdiDruckName) = " Jürgen € Müller";
    }
};

TEST_F(StammSpeichernTest, SaveWritesTheRecordAndListsANewNameOnce)
{
    Eingaben();
    setzeStammText(p, "Max");
    // The queued path answers the next file dialog.
    dialoge.dateien.push_back((ordner / "Max.abr").string());
    ActStammSaveExecute(p);
    // The save asks exactly once, for the file, and shows no message.
    ASSERT_EQ(dialoge.aufrufe.size(), 1u);
    const DateiAuswahl& a = dialoge.aufrufe[0].auswahl;
    EXPECT_EQ(a.titel, "Stammdaten speichern");
    EXPECT_EQ(a.ordner, ordner.string());
    EXPECT_EQ(a.dateiname, "Max.abr");
    EXPECT_EQ(a.filter, "Stammdaten|*.abr|Alle Dateien|*.*");
    EXPECT_EQ(a.endung, "abr");

    const std::string datei = lies(ordner / "Max.abr");
    for (const char* zeile :
         {"Anzahl=3\r\n", "Betrag0=Gehalt;2.000,00;x;x;;;;;;0\r\n", "Betrag1=VL-Abzug;-40,00;;;;;;;;2\r\n",
          "Betrag2=Essen;50,00;x;x;;;;;x;1\r\n", "ATZBetrag1=Essen;nein;50,00;0,00;1\r\n",
          "PfdBetrag2=Essen;50,00;;1\r\n", "VerbleibNetto=1.234,56\r\n", "Name=\" J\xfcrgen \x80 M\xfcller\"\r\n"}) {
        EXPECT_NE(datei.find(zeile), std::string::npos) << zeile;
    }
    EXPECT_EQ(p.haupt[Haupt::ComboStamm].items, std::vector<std::string>{"Max"});
    EXPECT_EQ(p.opt[Opt::AllgLiBoNameStamm].items, std::vector<std::string>{"Max"});
    EXPECT_EQ(p.opt[Opt::AllgLiBoNameStamm].selected, 0);
    EXPECT_FALSE(p.opt[Opt::AllgLiBoDatenStamm].items.empty());

    // Saved again under the same name: listed once, the same bytes.
    dialoge.dateien.push_back((ordner / "Max.abr").string());
    ActStammSaveExecute(p);
    EXPECT_EQ(p.haupt[Haupt::ComboStamm].items, std::vector<std::string>{"Max"});
    EXPECT_EQ(lies(ordner / "Max.abr"), datei);

    // Loaded back into changed inputs, everything returns.
    const Record gespeichert = stammSatz(p);
    p.erfass.zeilen.clear();
    p.opt[Opt::ATZLView].rows.clear();
    p.opt.text(Opt::PfdVEdiVerbleib) = "0,00";
    p.abr.text(Abr::LEdiDruckName).clear();
    Waehle("Max");
    EXPECT_EQ(stammSatz(p), gespeichert);
    EXPECT_EQ(p.opt[Opt::ATZLView].rows[1].strikeOut, true);
}

// Every whole-number value field is set one unit past its maximum. The save must be refused with a
// message quoting the text, leaving the field should clamp the text to the maximum, and that value
// must survive a save and a reload.
TEST_F(StammSpeichernTest, WholeNumbersBeyondTheirRangeAreNotSavedAndLeavingPullsThemIn)
{
    // "Steuertage" 45, "SV-Tage" 45, 12 dependants, 400 days, a year after the last:
    // every field without decimals, one past its maximum.
    Eingaben();
    int felder = 0;
    for (const RecordKey& k : recordKeys()) {
        StammFeld f = stammFeld(p, k.control);
        // Fields without a control, with decimals, or of another kind are skipped.
        if (f.element == nullptr || f.element->decimals != 0 ||
            (f.element->kind != SteuerArt::ValueEdit && f.element->kind != SteuerArt::ValueLabEdit)) {
            continue;
        }
        ++felder;
        const std::string vorher = f.zustand->text;
        const std::string zuViel = shortestText(f.element->max + 1_cur);
        f.zustand->text = zuViel;
        dialoge.leeren();
        fs::remove(ordner / "Ganz.abr");
        dialoge.dateien.push_back((ordner / "Ganz.abr").string());
        ActStammSaveExecute(p);
        const auto fehler = dialoge.texte(test::Art::Fehler);
        ASSERT_EQ(fehler.size(), 1u) << k.control;
        EXPECT_NE(fehler[0].find("\"" + zuViel + "\" ist kein gültiger Wert für"), std::string::npos) << fehler[0];
        if (k.control == "LSTVEdiStTage") {
            EXPECT_EQ(fehler[0],
                      "Die Stammdaten wurden nicht gespeichert: \"31\" ist kein gültiger Wert für \"Steuertage\".");
        }
        EXPECT_FALSE(fs::exists(ordner / "Ganz.abr")) << k.control;

        // Left, the field holds its maximum; saved and loaded, it comes back.
        BereichAnwenden(*f.zustand, *f.element);
        const std::string grenze = shortestText(f.zustand->max);
        EXPECT_EQ(f.zustand->text, grenze) << k.control;
        dialoge.leeren();
        ActStammSaveExecute(p);
        ASSERT_TRUE(dialoge.texte(test::Art::Fehler).empty()) << k.control << ": " << dialoge.protokoll().front();
        // The text is put back before the reload, so a matching value can only come from the file.
        f.zustand->text = vorher;
        Waehle("Ganz");
        EXPECT_TRUE(dialoge.texte(test::Art::Fehler).empty()) << k.control << ": " << dialoge.protokoll().back();
        EXPECT_EQ(stammFeld(p, k.control).zustand->text, grenze) << k.control;
        f.zustand->text = vorher;
    }
    // The lower bound keeps the test from passing vacuously if the filter above stopped matching.
    EXPECT_GE(felder, 10);
}

TEST_F(StammSpeichernTest, FailedOrForeignSavesAreNotListed)
{
    Eingaben();
    // A regular file named "Datei" makes "Datei/Max.abr" impossible to create, so that save must
    // fail with one error.
    schreibe(wurzel / "Datei", "x");
    struct Fall {
        fs::path ziel;
        bool geschrieben;
    };
    // The other three targets are written but must not be listed: outside the record folder, a
    // different extension, and a name starting with a dot.
    for (const Fall& f : {Fall{wurzel / "Datei" / "Max.abr", false}, Fall{wurzel / "Anderswo.abr", true},
                          Fall{ordner / "Ohne.txt", true}, Fall{ordner / ".versteckt.abr", true}}) {
        dialoge.leeren();
        dialoge.dateien.push_back(f.ziel.string());
        ActStammSaveExecute(p);
        EXPECT_EQ(fs::exists(f.ziel), f.geschrieben) << f.ziel;
        EXPECT_EQ(dialoge.texte(test::Art::Fehler).size(), f.geschrieben ? 0u : 1u) << f.ziel;
        EXPECT_TRUE(p.haupt[Haupt::ComboStamm].items.empty()) << f.ziel;
        EXPECT_TRUE(p.opt[Opt::AllgLiBoNameStamm].items.empty()) << f.ziel;
    }

    // A ";" in a row's field would load back as another field.
    p.erfass.zeilen[0].name = "A;B";
    dialoge.leeren();
    dialoge.dateien.push_back((ordner / "Semi.abr").string());
    ActStammSaveExecute(p);
    EXPECT_FALSE(fs::exists(ordner / "Semi.abr"));
    ASSERT_EQ(dialoge.texte(test::Art::Fehler).size(), 1u);
    EXPECT_NE(dialoge.texte(test::Art::Fehler)[0].find("\"A;B\""), std::string::npos);
    EXPECT_TRUE(p.haupt[Haupt::ComboStamm].items.empty());

    // Cancelled: nothing.
    dialoge.leeren();
    // An empty answer cancels the file dialog: only that one call is recorded and nothing else
    // happens.
    dialoge.dateien.push_back(std::nullopt);
    ActStammSaveExecute(p);
    EXPECT_EQ(dialoge.aufrufe.size(), 1u);
}

// The three cases cover the folder from Stammpfad.ini, the default folder when no setting exists,
// and the program folder when neither exists.
TEST_F(StammdatenTest, StartUpReadsTheFolderListsTheRecordsAndLoadsStandard)
{
    struct Fall {
        bool einstellung;
        bool vorgabe;
        fs::path erwartet;
    };
    for (const Fall& f :
         {Fall{true, true, ordner}, Fall{false, true, wurzel / "Vorgabe"}, Fall{false, false, wurzel}}) {
        // A fresh state per case keeps a folder read in one case from leaking into the next.
        test::FakeDialoge d;
        ProgrammZustand z(d, uhr);
        z.programmOrdner = wurzel.string();
        z.haupt.text(Haupt::ComboMonat) = "Februar";
        fs::remove(wurzel / "Stammpfad.ini");
        if (f.einstellung)
            schreibe(wurzel / "Stammpfad.ini", "\xef\xbb\xbf[StammPfad]\r\nPfad=" + ordner.string() + "\r\n");
        if (f.vorgabe) z.stammOrdnerVorgabe = (wurzel / "Vorgabe").string();
        StammPfadLesen(z);
        EXPECT_EQ(z.opt.text(Opt::JVEdiPfad), f.erwartet.string());
    }

    schreibe(ordner / "Standard.abr", "[OptPfd]\r\nMethode=Bruttomethode\r\n[OptTA]\r\nJaNein=nein\r\n");
    // An upper-case extension is listed as "anna", a directory named Ordner.abr is not listed, and
    // "anna" comes first even though 'S' precedes 'a' in byte order.
    schreibe(ordner / "anna.ABR", "");
    fs::create_directory(ordner / "Ordner.abr");
    schreibe(wurzel / "Stammpfad.ini", "[StammPfad]\r\nPfad=" + ordner.string() + "\r\n");
    StammPfadLesen(p);
    StammdatenAuflisten(p);
    StammlistenKopieren(p);
    StandardLaden(p);
    EXPECT_TRUE(dialoge.aufrufe.empty());
    EXPECT_EQ(p.haupt[Haupt::ComboStamm].items, (std::vector<std::string>{"anna", "Standard"}));
    EXPECT_EQ(p.opt[Opt::AllgLiBoNameStamm].items, p.haupt[Haupt::ComboStamm].items);
    EXPECT_EQ(p.haupt.text(Haupt::ComboStamm), "Standard");
    // Index 1 is "Standard" in the list {"anna", "Standard"}.
    EXPECT_EQ(p.opt[Opt::AllgLiBoNameStamm].selected, 1);
    EXPECT_EQ(p.opt.text(Opt::PfdComboMethode), "Bruttomethode");

    // "Neue Abrechnung" ends with Standard, else an empty record text.
    p.opt.text(Opt::PfdComboMethode) = "Nettomethode";
    LadeStandard(p);
    EXPECT_EQ(p.opt.text(Opt::PfdComboMethode), "Bruttomethode");
    // Without Standard.abr the record text becomes empty, and no dialog reports the missing file.
    fs::remove(ordner / "Standard.abr");
    LadeStandard(p);
    EXPECT_EQ(p.haupt.text(Haupt::ComboStamm), "");
    EXPECT_TRUE(dialoge.aufrufe.empty());
}

TEST_F(StammdatenTest, PartTimeAppliesToLoadedItems)
{
    // Part time is off in the file but carries 20 of 40 weekly hours for the loaded pay.
    schreibe(ordner / "Teil.abr",
             "[OptTZ]\r\nJaNein=nein\r\nTZWoStd=20\r\nVZWoStd=40\r\n"
             "[Betr\xe4ge]\r\nAnzahl=1\r\nBetrag0=Gehalt;2.000,00;x;x;;;;;;0\r\n");
    Waehle("Teil");
    ASSERT_TRUE(dialoge.aufrufe.empty());
    p.opt.text(Opt::TZComboJaNein) = "ja";
    optionen::TZComboJaNeinChange(p);
    optionen::ActTZUebernehmen(p);
    ASSERT_EQ(p.erfass.zeilen.size(), 1u);
    // 2.000,00 × 20 / 40 = 1.000,00, and the gross total follows the changed row.
    EXPECT_EQ(p.erfass.zeilen[0].betrag, 1000_cur);
    EXPECT_EQ(p.erfass.brutto[kGesamtbrutto], 1000_cur);
}

TEST_F(StammdatenTest, EveryStoredControlHasOneOfItsKind)
{
    // Every record key must have a control in some window; the check below also requires check
    // boxes to be stored as check-box values and nothing else.
    EXPECT_EQ(stammFelderOhneFenster(p), std::vector<std::string_view>{});
    for (const RecordKey& k : recordKeys()) {
        StammFeld f = stammFeld(p, k.control);
        if (f.element == nullptr) continue;
        const bool check = f.element->kind == SteuerArt::Check;
        EXPECT_EQ(check, k.kind == RecordValueKind::CheckBox) << k.control;
    }
}

}  // namespace
}  // namespace lx

namespace lx {
namespace {

TEST_F(StammdatenTest, UnwritableOldRecordLoadsMigratedAndSaysSo)
{
    // Root may write anywhere; a path just short of the limit leaves no room
    // for the temporary file beside it.
    fs::path tief = ordner;
    while (tief.string().size() < 4096 - 260) tief /= std::string(200, 'd');
    // The padding tops the folder up to 4080 characters: the old length s, plus a separator, plus
    // 4079 - s characters.
    tief /= std::string(4079 - tief.string().size(), 'e');
    fs::create_directories(tief);
    fs::copy_file(kAltform, tief / "Alt.abr");
    p.opt.text(Opt::JVEdiPfad) = tief.string();
    Waehle("Alt");
    const auto fehler = dialoge.texte(test::Art::Fehler);
    ASSERT_EQ(fehler.size(), 1u);
    const std::string erwartet =
        "Die Stammdaten-Datei " + (tief / "Alt.abr").string() + " konnte nicht aktualisiert werden.\r";
    EXPECT_EQ(fehler[0].substr(0, erwartet.size()), erwartet);
    // The rewrite failed, yet the file on disk is exactly the original.
    EXPECT_EQ(lies(tief / "Alt.abr"), lies(kAltform));
    EXPECT_EQ(p.erfass.zeilen.size(), 3u);  // loaded all the same
}

// Unlike a bad pay row, which refuses the whole record, a partial-retirement amount that is not a
// number is reported after everything has loaded.
TEST_F(StammdatenTest, PartialRetirementAmountThatIsNoNumberIsReportedAfterTheLoad)
{
    schreibe(ordner / "Prozent.abr",
             "[Betr\xe4ge]\r\nAnzahl=1\r\nBetrag0=Gehalt;1.000,00;x;x;;;;;;0\r\n"
             "[ATZBetr\xe4ge]\r\nATZBetrag0=Gehalt;ja;viel;0,00;0\r\n");
    Waehle("Prozent");
    EXPECT_EQ(dialoge.texte(test::Art::Fehler), std::vector<std::string>{"'viel' ist kein gültiger Gleitkommawert"});
    // The cell keeps the unreadable text as it was in the file.
    EXPECT_EQ(zellen(p.opt[Opt::ATZLView].rows, 2), std::vector<std::string>{"viel"});
    ASSERT_EQ(p.erfass.zeilen.size(), 1u);
    EXPECT_EQ(p.erfass.brutto[kGesamtbrutto], 1000_cur);
    EXPECT_FALSE(p.opt[Opt::AllgLiBoDatenStamm].items.empty());
}

TEST_F(StammdatenTest, FirstShowLoadsStandardFromTheStoredFolder)
{
    schreibe(ordner / "Standard.abr", "[OptPfd]\r\nMethode=Bruttomethode\r\n");
    schreibe(wurzel / "Stammpfad.ini", "[StammPfad]\r\nPfad=" + ordner.string() + "\r\n");
    // The first show reads the stored folder, lists the records and loads Standard in one step.
    FormShow(p);
    EXPECT_EQ(p.opt.text(Opt::JVEdiPfad), ordner.string());
    EXPECT_EQ(p.haupt.text(Haupt::ComboStamm), "Standard");
    EXPECT_EQ(p.opt.text(Opt::PfdComboMethode), "Bruttomethode");
    EXPECT_EQ(p.opt[Opt::AllgLiBoNameStamm].items, std::vector<std::string>{"Standard"});
    EXPECT_EQ(p.opt.text(Opt::PnlPVSatz), "3,40%");
}

}  // namespace
}  // namespace lx

namespace lx {
namespace {

// A text off the default that the control can hold, different per key.
std::string passenderText(const Steuerelement& e, std::size_t i)
{
    // Each kind of control gets a text it can hold that differs from its default. i varies the
    // text per key, so values taken from the wrong key would not compare equal.
    switch (e.kind) {
        case SteuerArt::ValueEdit:
        case SteuerArt::ValueLabEdit: {
            // Between the limits, a step in from the lower one.
            const Currency spanne = e.max - e.min;
            // A third of the span is rounded down to a multiple of 10000 raw units (for example, a
            // span of 310000 raw gives 100000). 5000 raw is added when the field has decimals, so
            // the text is not a whole value.
            const Currency wert = e.min + Currency::fromRaw(spanne.raw() / 3 / 10000 * 10000) +
                                  (e.decimals > 0 ? Currency::fromRaw(5000) : Currency());
            return formatAmount(wert, e.decimals, e.decimals > 0);
        }
        case SteuerArt::MaskEdit: {
            std::string text;
            // Only the mask part before the first ';' is used; each '9' or '0' becomes the digit i
            // % 10, and other characters are kept: "99,9" with i = 13 gives "33,3".
            for (char c : e.mask.substr(0, e.mask.find(';'))) text += c == '9' || c == '0' ? char('0' + i % 10) : c;
            return text;
        }
        case SteuerArt::Combo:
            // A combo with no items falls through to the free-text case.
            if (!e.items.empty()) return e.items[i % e.items.size()];
            [[fallthrough]];
        default: {
            // Digits-only fields get their full length of one repeated digit.
            if (e.digitsOnly) return std::string(static_cast<std::size_t>(e.length), char('0' + i % 10));
            const std::string text = "Wert " + std::to_string(i) + " äöü €";
            return e.length > 0 ? text.substr(0, static_cast<std::size_t>(e.length)) : text;
        }
    }
}

// Every mapped field is set off its default, saved, overwritten with the opposite state, and
// loaded back; each value must return at its key's position, along with the pay rows and the
// garnishment rows.
TEST_F(StammSpeichernTest, EveryMappedFieldOffItsDefaultComesBack)
{
    Eingaben();
    auto keys = recordKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        StammFeld f = stammFeld(p, keys[i].control);
        if (f.zustand == nullptr) continue;
        if (keys[i].kind == RecordValueKind::CheckBox) {
            // Check boxes are cleared here and set again before the load, so a check box that was
            // not restored would show as true.
            f.zustand->checked = false;
        } else {
            f.zustand->text = passenderText(*f.element, i);
            // The text must fit its control, or the save would refuse it.
            ASSERT_TRUE(passtInSteuerelement(*f.element, f.zustand->text)) << keys[i].control << " " << f.zustand->text;
        }
    }
    const Record vorher = stammSatz(p);
    dialoge.dateien.push_back((ordner / "Alles.abr").string());
    ActStammSaveExecute(p);
    ASSERT_TRUE(dialoge.texte(test::Art::Fehler).empty()) << dialoge.texte(test::Art::Fehler).front();

    for (std::size_t i = 0; i < keys.size(); ++i) {
        StammFeld f = stammFeld(p, keys[i].control);
        if (f.zustand == nullptr) continue;
        f.zustand->checked = true;
        f.zustand->text.clear();
    }
    Waehle("Alles");
    const Record nachher = stammSatz(p);
    // Keys and record values share one order, so index i names the failing control.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(nachher.values[i], vorher.values[i]) << keys[i].control;
    EXPECT_EQ(nachher.items, vorher.items);
    EXPECT_EQ(nachher.pfdRows, vorher.pfdRows);
}

// What every control of the four windows shows, by window and name.
using Bild = std::map<std::string, std::string>;

// The entry window's display is refreshed first, so its controls reflect its current rows. Keys
// take the form "Window.control", which the exclusion filters in the last test rely on.
Bild bild(ProgrammZustand& p)
{
    ErfassAnzeigen(p.erfass);
    Bild b;
    auto abbilden = [&b](const auto& fenster, const std::string& name) {
        for (const auto& e : fenster.tabelle()) {
            const SteuerZustand& z = fenster[e.id];
            std::ostringstream s;
            s << z.text << " enabled " << z.enabled << " visible " << z.visible << " checked " << z.checked << " tag "
              << z.tag << " colour " << int(z.colour) << " selected " << z.selected;
            for (const std::string& i : z.items) s << " | " << i;
            for (const Spalte& c : z.columns) s << " # " << c.caption;
            for (const Zeile& r : z.rows) {
                s << " / " << int(r.colour) << int(r.background) << r.strikeOut;
                for (const std::string& c : r.cells) s << " " << c;
            }
            b[name + "." + std::string(e.e.name)] = s.str();
        }
    };
    abbilden(p.haupt, "Haupt");
    abbilden(p.opt, "Opt");
    abbilden(p.erfass, "Erfass");
    abbilden(p.abr, "Abr");
    return b;
}

// ist.at throws when a control in soll is missing from ist, which fails the test instead of
// comparing against an empty text.
template <class Ohne>
void vergleiche(const Bild& soll, const Bild& ist, Ohne ohne, const std::string& fall)
{
    for (const auto& [name, wert] : soll) {
        if (ohne(name)) continue;
        EXPECT_EQ(ist.at(name), wert) << name << ", " << fall;
    }
}

// This imitates a user choice: the text is set and then the control's handler runs.
void waehle(ProgrammZustand& p, Opt id, const std::string& text, void (*handler)(ProgrammZustand&))
{
    p.opt.text(id) = text;
    handler(p);
}

// A configuration made through the windows' handlers, each choice drawn from `z`: the main window's, saved,
// "Neue Abrechnung", loaded; the options' reset after a calculation.
TEST_F(StammdatenTest, LoadedRecordShowsEveryWindowAsBeforeItsSaveAndTheResetAsAFreshProgram)
{
    // The fixed seed makes the 60 drawn configurations the same on every run.
    std::mt19937 z(45);
    for (int fall = 0; fall < 60; ++fall) {
        const std::string name = "Fall" + std::to_string(fall);
        test::FakeDialoge d;
        ProgrammZustand q{d, uhr};
        q.programmOrdner = wurzel.string();
        q.stammOrdnerVorgabe = ordner.string();
        FormCreate(q);
        optionen::FormCreate(q);
        FormShow(q);
        auto& h = q.haupt;
        h.text(Haupt::ComboMonat) = h[Haupt::ComboMonat].items.at(z() % 12);
        // The years are drawn from this list, so each case uses one of nine fixed years.
        const int jahr = std::array{2008, 2009, 2012, 2013, 2016, 2019, 2020, 2023, 2024}[z() % 9];
        h.text(Haupt::ComboJahr) = std::to_string(jahr);
        ActMMJJChange(q);
        h.text(Haupt::LEdiStKl) = std::to_string(z() % 6 + 1);
        LEdiStKlChange(q);
        // Tax class 4 gets a factor, and years before 2009 and after 2014 get their rate texts;
        // these are the values the following handlers read.
        if (h.text(Haupt::LEdiStKl) == "4") h.text(Haupt::LEdiFaktor) = "0,500";
        if (jahr < 2009) h.text(Haupt::MEdiKV) = "14,90%";
        if (jahr > 2014) h.text(Haupt::MEdiKVZus) = "+ 2,10%";
        MEdiKVChange(q);
        h.text(Haupt::LEdiGebJahr) = "1975";  // past the age rule, whose lock of the children list is not stored
        h.text(Haupt::ComboPVerh) = z() % 2 == 0 ? "ja" : "nein";
        ComboPVerhChange(q);
        // In half the cases each step ends with a change of the year and back.
        const bool hinUndZurueck = z() % 2 == 0;
        auto jahre = [&q, jahr, hinUndZurueck] {
            // The year switches to 2014 (or to 2024 when the year is 2014) and back; without
            // hinUndZurueck only the text changes and no handler runs.
            for (int j : {jahr == 2014 ? 2024 : 2014, jahr}) {
                q.haupt.text(Haupt::ComboJahr) = std::to_string(j);
                if (hinUndZurueck) ActMMJJChange(q);
            }
        };
        jahre();
        // This is the snapshot before any option is touched, which the reset at the end must
        // reproduce.
        const Bild frisch = bild(q);

        const auto& kinder = q.opt[Opt::SVComboPVKi];
        // The child count is chosen only when its control is enabled and visible.
        if (kinder.enabled && kinder.visible) waehle(q, Opt::SVComboPVKi, "3 Kinder", optionen::SVComboPVKiChange);
        waehle(q, Opt::ZVComboArt, q.opt[Opt::ZVComboArt].items.at(z() % 5), optionen::ZVComboArtChange);
        if (q.opt[Opt::ZVVEdiPAGA].enabled) q.opt.text(Opt::ZVVEdiPAGA) = "3,33";
        waehle(q, Opt::AVCombo1Art, q.opt[Opt::AVCombo1Art].items.at(z() % 5),
               [](ProgrammZustand& r) { optionen::AVChange(r, Opt::AVCombo1Art); });
        if (z() % 4 == 0)
            waehle(q, Opt::SVComboVB, "Beitr. unter 1/20 der Bezugsgr. abführen", optionen::SVComboVBChange);
        if (z() % 2 == 0) waehle(q, Opt::MfBComboJaNein, "ja", optionen::MfBComboJaNeinChange);
        q.erfass.zeilen = {Lohnart{.name = "Gehalt", .betrag = 5400_cur, .flags = {true, true}}};
        erfass::ActTZUebernehmen(q);
        // Part time and partial month off, on or applied.
        if (const auto tz = z() % 3; tz > 0) {
            waehle(q, Opt::TZComboJaNein, "ja", optionen::TZComboJaNeinChange);
            waehle(q, Opt::TZVEdiWoVZ, "40,00", optionen::ActTZAktualis);
            if (tz == 2) optionen::ActTZUebernehmen(q);
        }
        if (const auto ta = z() % 3; ta > 0) {
            waehle(q, Opt::TBComboJaNein, "ja", optionen::TBComboJaNeinChange);
            waehle(q, Opt::TBVEdiVon, "16", optionen::ActTAAktualis);
            if (ta == 2) optionen::ActTAUebernehmen(q);
        }
        ErfassBerechnen(q);
        d.dateien.push_back((ordner / (name + ".abr")).string());
        ActStammSaveExecute(q);
        // The year round trip is repeated after the save, so the snapshot matches the state the
        // reload ends in.
        jahre();
        const Bild vorher = bild(q);

        BtnNeuClick(q);
        // A record is loaded before the wanted one (Fall0, or the case itself), so the final load
        // must overwrite state another record left behind.
        for (const std::string& satz : {z() % 2 == 0 ? name : "Fall0", name}) {  // another record first
            q.haupt.text(Haupt::ComboStamm) = satz;
            ComboStammChange(q);
        }
        ErfassBerechnen(q);
        jahre();
        // The full-time and unreduced amounts of applied part time and partial month are not stored.
        vergleiche(
            vorher, bild(q), [](const std::string& n) { return n == "Opt.TZLView" || n == "Opt.TALView"; }, name);

        // The reset shows the options as before they were set, but for the lists it leaves with their figures,
        // the texts it writes otherwise than the start, and the extra exemption, which takes its state from the
        // years the program went through.
        ErfassBerechnen(q);
        // The reset after a calculation is compared with the fresh snapshot; every non-option
        // control is compared except the status bar.
        optionen::ActGrundstellung(q);
        vergleiche(
            frisch, bild(q),
            [&q, jahr](const std::string& n) {
                if (!n.starts_with("Opt.")) return n != "Haupt.StatusBar";
                // The four characters of "Opt." are stripped to get the control name for looking
                // up its element.
                const Steuerelement& e = *stammFeld(q, n.substr(4)).element;
                return e.kind == SteuerArt::ListView || e.kind == SteuerArt::ListBox || n.starts_with("Opt.ATZLab") ||
                       (e.reset && *e.reset != e.preset) || (n == "Opt.AVCombo1ZStFrei" && jahr < 2010);
            },
            name + " Grundstellung");
    }
}

}  // namespace
}  // namespace lx
