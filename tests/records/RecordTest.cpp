/*
 * Tests the record layer: the key table, per-month defaults, loading an older file that is
 * migrated in place, the save/load round trip of the items, atzRows and pfdRows lists, refusal of
 * malformed files and unsaveable records, and the checkbox text rules. The helpers row and item
 * build expected RecordRow values, and replaced predicts file bytes after one text swap. Each test
 * works on files inside a TempDir folder and checks both the returned record and the exact bytes
 * left on disk.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AmountText.h"
#include "LxMath.h"
#include "Record.h"
#include "RecordKeys.h"
#include "TempDir.h"
#include "TextCodec.h"

namespace lx {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Fixture in the older format; tests copy it into a TempDir first because loading rewrites a file
// it migrates.
const std::filesystem::path kAltform = std::filesystem::path(LX_TEST_DATA_DIR) / "stamm" / "Altform.abr";

RecordRow row(std::string name, std::vector<std::string> columns, int image)
{
    return RecordRow{std::move(name), std::move(columns), image};
}

// Builds an item with eight columns: the amount, two marks that are "x" when taxed and empty
// otherwise, then five empty columns; kind becomes the row's image, e.g. item("VL-Abzug",
// "-40,00", 2, false) gives {"-40,00", "", "", "", "", "", "", ""} with image 2.
RecordRow item(std::string name, std::string amount, int kind, bool taxed = true)
{
    std::string m = taxed ? "x" : "";
    return row(std::move(name), {std::move(amount), m, m, "", "", "", "", ""}, kind);
}

// Replaces only the first match; if from is absent the text comes back unchanged, which is why the
// migration test asserts the prediction differs from the original.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Each control name and each folded section/key pair must occur once, LxEdiBGR must precede MEdiKV
// in the table, and exactly four checkbox keys exist, each with fallback "1".
TEST(RecordKeys, ControlsAndKeysAreUniqueAndInLoadingOrder)
{
    std::set<std::string_view> controls;
    std::set<std::string> keys;
    std::size_t group = 0, rate = 0, checkBoxes = 0;
    auto table = recordKeys();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const RecordKey& k = table[i];
        EXPECT_TRUE(controls.insert(k.control).second) << k.control;
        // Section and key are compared after foldKey, so two entries that differ only in what
        // foldKey folds count as duplicates.
        EXPECT_TRUE(keys.insert(foldKey(k.section) + "/" + foldKey(k.key)).second) << k.section << "/" << k.key;
        if (k.control == "LxEdiBGR") group = i;
        if (k.control == "MEdiKV") rate = i;
        if (k.kind == RecordValueKind::CheckBox) {
            ++checkBoxes;
            EXPECT_EQ(k.fallback, "1") << k.control << " starts checked";
        }
    }
    EXPECT_LT(group, rate);
    EXPECT_EQ(checkBoxes, 4u);
    EXPECT_FALSE(controls.contains("SVComboRVVoll"));  // not stored
}

// TBVEdiBis defaults to the number of days in the given month: February 2024 (a leap year) gives
// 29, February 2023 gives 28, January 31. An unknown control throws out_of_range instead of
// yielding an empty text.
TEST(Record, DefaultsTakeTheDaysOfTheMonth)
{
    EXPECT_EQ(Record::defaults(2, 2024).value("TBVEdiBis"), "29");
    EXPECT_EQ(Record::defaults(1, 2024).value("TBVEdiBis"), "31");
    EXPECT_EQ(Record::defaults(2, 2023).value("TBVEdiBis"), "28");
    Record r = Record::defaults(1, 2024);
    EXPECT_EQ(r.value("MEdiKVZus"), "+ 1,70%");
    EXPECT_EQ(r.value("SVLabEdiKKasse"), "");
    EXPECT_EQ(r.value("AVCombo1StFrei"), "stfrei nach § 3 Nr. 63 EStG");
    EXPECT_THROW(r.value("Unbekannt"), std::out_of_range);
}

TEST(Record, OldFormLoadsFieldByFieldAndOnlyTheMigratedLineChanges)
{
    TempDir dir;
    const auto file = dir / "Altform.abr";
    std::filesystem::copy_file(kAltform, file);
    const std::string original = readBytes(file);

    LoadedRecord loaded = loadRecordFile(file, 2, 2024);

    // Expected values are the February 2024 defaults overlaid with the fixture's stored values, so
    // every key the file lacks must keep its default.
    Record expected = Record::defaults(2, 2024);
    const std::pair<const char*, const char*> stored[] = {
        {"LEdiStKl", "3"},
        {"LEdiFaktor", "0"},
        {"LEdiStFB", "125,50"},
        {"ComboKiJaNein", "rk"},
        {"LxEdiBGR", "1111"},
        {"MEdiKV", "14,60%"},
        {"MEdiKVZus", "+ 1,30%"},
        {"ComboPVerh", "nein"},
        {"LEdiGebJahr", "1961"},
        {"ComboZV", "VBL"},
        {"LSTComboStTab", "Allgemeine Steuertabelle"},
        {"LSTChkFBJahr", "0"},
        {"LSTComboBundesland", "Bayern"},
        {"LSTComboErmKiSt", "nein"},
        {"LSTChkPKV", "1"},
        {"SVComboRechtskreis", "Ost"},
        {"SVComboPVKi", "2 Kinder"},
        {"SVLabEdiKKasse", "AOK Baden-Württemberg"},
        {"ZVComboArt", "VBL"},
        {"ZVEdiNameIndZV", "ZVK §1"},
        {"ZVComboStFrei", "3 Prozent der RV-BBG"},
        {"AVCombo1Art", "Direktversicherung"},
        {"AVVEdiAG1", "100,00"},
        {"AVCombo1StFrei", "stfrei nach § 3 Nr. 63 EStG"},
        {"TZComboJaNein", "nein"},
        {"LEdiDruckName", " Jürgen Müller"},
    };
    for (const auto& [control, text] : stored) expected.setValue(control, text);
    auto keys = recordKeys();
    // Compared index by index in recordKeys order so a failure names the section and key.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(loaded.record.values[i], expected.values[i]) << keys[i].section << "/" << keys[i].key;
    }
    EXPECT_EQ(loaded.record.value("TBVEdiBis"), "29");  // no "OptTA": the days of 02/2024
    EXPECT_FALSE(isCheckedText(loaded.record.value("LSTChkFBJahr")));
    EXPECT_TRUE(isCheckedText(loaded.record.value("EBChkSVAuto")));

    // The kind-2 deduction is untaxed, so its two mark columns are empty.
    EXPECT_EQ(loaded.record.items,
              (std::vector<RecordRow>{item("Gehalt", "2.500,00", 0), item("VL-Abzug", "-40,00", 2, false),
                                      item("Überstunden", "300,00", 0)}));
    // Two rows for the two non-deductions; the stale third key stays unread.
    EXPECT_EQ(loaded.record.atzRows, (std::vector<RecordRow>{row("Gehalt", {"ja", "2.500,00", "5.000,00"}, 0),
                                                             row("Überstunden", {"nein", "300,00", "0,00"}, 0)}));
    // Unlike atzRows, pfdRows keep one row per item, the deduction included, with its own second
    // column.
    EXPECT_EQ(loaded.record.pfdRows,
              (std::vector<RecordRow>{row("Gehalt", {"2.500,00", "x"}, 0), row("VL-Abzug", {"-40,00", "VL-Abzug"}, 2),
                                      row("Überstunden", {"300,00", "ÜbStd."}, 0)}));

    // Migration succeeded and was written; the file must equal the original with exactly three
    // texts swapped, the section sign written as the single byte \xA7.
    EXPECT_TRUE(loaded.migrated);
    EXPECT_EQ(loaded.updateError, "");
    std::string migrated = replaced(original, "\r\nSteuerfreiheit=4 Prozent der RV-BBG\r\n",
                                    "\r\nSteuerfreiheit=stfrei nach \xA7 3 Nr. 63 EStG\r\n");
    // The older list texts in today's wording.
    migrated = replaced(replaced(migrated, "PVKinder=2\r", "PVKinder=2 Kinder\r"), "=VBL-West", "=VBL");
    ASSERT_NE(migrated, original);
    EXPECT_EQ(readBytes(file), migrated);
    // Only the record file remains, so no temporary or backup file is left beside it.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Altform.abr"});
    ASSERT_FALSE(loaded.lines.empty());
    EXPECT_EQ(loaded.lines.front(), "; Stammdaten einer älteren Programmfassung");
    // lines holds the parsed document's lines, 56 for this fixture, starting with its comment
    // line.
    EXPECT_EQ(loaded.lines.size(), 56u);

    // A second load with January finds nothing to migrate, leaves the bytes alone, and takes
    // TBVEdiBis from the month given at load.
    LoadedRecord again = loadRecordFile(file, 1, 2024);
    EXPECT_FALSE(again.migrated);
    EXPECT_EQ(again.record.value("TBVEdiBis"), "31");
    EXPECT_EQ(readBytes(file), migrated);
}

// Only the exact line "Steuerfreiheit=4 Prozent der RV-BBG" is rewritten, whether it ends in CRLF,
// LF, CR or the end of data, under OptAV or OptZV; a leading space, spaces around "=", a
// lower-case key, a trailing space or quotes leave the bytes untouched and make MigrateStFreiheit
// return false.
TEST(Record, MigrationRewritesExactlyTheOldLine)
{
    const std::pair<std::string, bool> cases[] = {
        {"[OptAV]\r\nSteuerfreiheit=4 Prozent der RV-BBG\r\n", true},
        {"[OptAV]\nSteuerfreiheit=4 Prozent der RV-BBG", true},
        {"[OptZV]\rSteuerfreiheit=4 Prozent der RV-BBG\r", true},
        {"[OptAV]\r\n Steuerfreiheit=4 Prozent der RV-BBG\r\n", false},
        {"[OptAV]\r\nSteuerfreiheit = 4 Prozent der RV-BBG\r\n", false},
        {"[OptAV]\r\nsteuerfreiheit=4 Prozent der RV-BBG\r\n", false},
        {"[OptAV]\r\nSteuerfreiheit=4 Prozent der RV-BBG \r\n", false},
        {"[OptAV]\r\nSteuerfreiheit=\"4 Prozent der RV-BBG\"\r\n", false},
    };
    for (const auto& [bytes, changes] : cases) {
        IniDocument doc = IniDocument::fromBytes(bytes);
        EXPECT_EQ(MigrateStFreiheit(doc), changes) << bytes;
        std::string expected =
            changes ? replaced(bytes, "=4 Prozent der RV-BBG", "=stfrei nach \xA7 3 Nr. 63 EStG") : bytes;
        EXPECT_EQ(doc.bytes(), expected) << bytes;
    }
}

// Gives every non-checkbox field a distinct text with umlauts, ß and the euro sign to exercise the
// file encoding, and sets checkboxes to "0", the opposite of their "1" fallback; the print name
// starts with a space.
Record fullRecord()
{
    Record r = Record::defaults(3, 2024);
    auto keys = recordKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        r.values[i] = keys[i].kind == RecordValueKind::CheckBox ? "0" : "Wert " + std::to_string(i) + " äÖß €";
    }
    r.setValue("LEdiDruckName", " Jürgen Müller");
    r.items = {item("Gehalt", "2.000,00", 0), item("Dienstwagen", "450,00", 1), item("Urlaubsgeld", "300,00", 0)};
    r.atzRows = {row("Gehalt", {"ja", "2.000,00", "4.000,00"}, 0), row("Dienstwagen", {"nein", "450,00", "0,00"}, 1),
                 row("Urlaubsgeld", {"ja", "300,00", "600,00"}, 0)};
    r.pfdRows = {row("Gehalt", {"2.000,00", "x"}, 0), row("Dienstwagen", {"450,00", "x"}, 1),
                 row("Urlaubsgeld", {"300,00", ""}, 0)};
    return r;
}

TEST(Record, RoundTripKeepsEveryFieldAndAnUnchangedRecordSavesTheSameBytes)
{
    TempDir dir;
    const auto file = dir / "Voll.abr";
    const Record r = fullRecord();
    std::vector<std::string> lines = saveRecordFile(file, r);
    const std::string bytes = readBytes(file);

    // Fragments the saved bytes must contain: counted item rows with kind last, ATZ and Pfd rows
    // in their sections, the print name quoted so its leading space survives, and field 0's text
    // in single-byte form.
    for (const char* line :
         {"\r\n[Betr\xE4ge]\r\nAnzahl=3\r\nBetrag0=Gehalt;2.000,00;x;x;;;;;;0\r\n"
          "Betrag1=Dienstwagen;450,00;x;x;;;;;;1\r\nBetrag2=Urlaubsgeld;300,00;x;x;;;;;;0\r\n",
          "\r\n[ATZBetr\xE4ge]\r\nATZBetrag0=Gehalt;ja;2.000,00;4.000,00;0\r\n",
          "\r\nATZBetrag2=Urlaubsgeld;ja;300,00;600,00;0\r\n[PfdBetr\xE4ge]\r\n",
          "\r\nPfdBetrag2=Urlaubsgeld;300,00;;0\r\n", "\r\n[DetailAbr]\r\nName=\" J\xFCrgen M\xFCller\"\r\n",
          "[HauptForm]\r\nSteuerklasse=Wert 0 \xE4\xD6\xDF \x80\r\n"}) {
        EXPECT_NE(bytes.find(line), std::string::npos) << line;
    }
    // Only Anzahl item rows are written, here Betrag0 to Betrag2.
    EXPECT_EQ(bytes.find("Betrag3"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("PfdBetrag2=Urlaubsgeld;300,00;;0\r\n"));
    // The returned lines equal those parsed back from the written bytes.
    EXPECT_EQ(lines, IniDocument::fromBytes(bytes).lines());

    LoadedRecord loaded = loadRecordFile(file, 3, 2024);
    EXPECT_EQ(loaded.record, r);
    EXPECT_FALSE(loaded.migrated);

    // Saving the loaded, unchanged record reproduces the file byte for byte.
    saveRecordFile(file, loaded.record);
    EXPECT_EQ(readBytes(file), bytes);
}

// Shrinking the lists leaves stale higher-numbered rows in the file, yet loading reads only Anzahl
// rows, so the record round-trips; clearing writes Anzahl=0.
TEST(Record, FewerItemsLeaveTheOldRowsUnread)
{
    TempDir dir;
    const auto file = dir / "Kurz.abr";
    Record r = fullRecord();
    saveRecordFile(file, r);
    r.items.resize(1);
    r.atzRows.resize(1);
    r.pfdRows.resize(1);
    saveRecordFile(file, r);
    EXPECT_NE(readBytes(file).find("Betrag2=Urlaubsgeld"), std::string::npos);
    EXPECT_EQ(loadRecordFile(file, 3, 2024).record, r);

    r.items.clear();
    r.atzRows.clear();
    r.pfdRows.clear();
    saveRecordFile(file, r);
    EXPECT_NE(readBytes(file).find("Anzahl=0\r\n"), std::string::npos);
    EXPECT_EQ(loadRecordFile(file, 3, 2024).record, r);
}

// Mend: the partial-retirement list has no deduction rows, so it takes one row
// per non-deduction, not "Anzahl" rows (which read a default or stale row).
TEST(Record, PartialRetirementRowsFollowTheNonDeductions)
{
    // Two items, one a kind-2 deduction, and a single ATZ row: readRecord yields one ATZ row per
    // non-deduction, while pfd rows follow every item.
    IniDocument doc = IniDocument::fromBytes(
        "[OptATZ]\r\nJaNein=ja\r\nNeuAufstockungProz=20\r\n"
        "[Betr\xE4ge]\r\nAnzahl=2\r\nBetrag0=Gehalt;2.000,00;x;x;;;;;;0\r\nBetrag1=VL-Abzug;-40,00;;;;;;;;2\r\n"
        "[ATZBetr\xE4ge]\r\nATZBetrag0=Gehalt;ja;2.000,00;4.000,00;0\r\n"
        "[PfdBetr\xE4ge]\r\nPfdBetrag0=Gehalt;2.000,00;x;0\r\nPfdBetrag1=VL-Abzug;-40,00;VL-Abzug;2\r\n");
    Record r = readRecord(doc, 1, 2024, "x.abr");
    ASSERT_EQ(r.atzRows.size(), 1u);
    EXPECT_EQ(r.pfdRows.size(), 2u);

    // The figures the partial-retirement page then shows: 2.000,00 and 400,00 (not 2.075,00 and 415,00).
    Currency regular;
    // Sums the ATZ amounts not marked "nein" and takes NeuAufstockungProz of it in raw units:
    // 2.000,00 * 20 / 100 = 400,00, rounded to the cent by RundeCent.
    for (const RecordRow& a : r.atzRows) {
        if (a.columns[0] != "nein") regular += StrToCurr(OhnePunkte(a.columns[1]));
    }
    EXPECT_EQ(formatAmount(regular), "2.000,00");
    EXPECT_EQ(formatAmount(RundeCent(Currency::fromRaw(regular.raw() * 20 / 100))), "400,00");
}

// Mend: a malformed row or count refuses the whole record and touches nothing.
TEST(Record, MalformedRowsRefuseTheRecord)
{
    const std::string good0 = "Gehalt;2.000,00;x;x;;;;;;0";
    struct Case {
        std::string count, item0, item1, atz0, pfd0, key;
    };
    // Each case names the key expected in the message: an empty row, nine fields instead of ten,
    // kind 3, text after the kind, kind "00", an ATZ row with four fields, a Pfd row with three,
    // and counts 256, -1, non-numeric, empty and too large to parse.
    const Case cases[] = {
        {"2", "", good0, "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;x;0", "Betrag0"},
        {"2", "Gehalt;2.000,00;x;x;;;;;0", good0, "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;x;0", "Betrag0"},
        {"2", good0, "Gehalt;2.000,00;x;x;;;;;;3", "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;x;0", "Betrag1"},
        {"2", good0 + "x", good0, "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;x;0", "Betrag0"},
        {"2", "Gehalt;2.000,00;x;x;;;;;;00", good0, "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;x;0", "Betrag0"},
        {"2", good0, good0, "Gehalt;ja;1,00;0", "Gehalt;1,00;x;0", "ATZBetrag0"},
        {"2", good0, good0, "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;0", "PfdBetrag0"},
        {"256", good0, good0, "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;x;0", "Anzahl"},
        {"-1", good0, good0, "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;x;0", "Anzahl"},
        {"zwei", good0, good0, "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;x;0", "Anzahl"},
        {"", good0, good0, "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;x;0", "Anzahl"},
        {"99999999999999999999", good0, good0, "Gehalt;ja;1,00;2,00;0", "Gehalt;1,00;x;0", "Anzahl"},
    };
    TempDir dir;
    const auto file = dir / "Kaputt.abr";
    for (const Case& c : cases) {
        // Every file also carries the old Steuerfreiheit line, so the byte check below shows a
        // refused load migrates nothing.
        const std::string bytes =
            "[OptAV]\r\nSteuerfreiheit=4 Prozent der RV-BBG\r\n[Betr\xE4ge]\r\nAnzahl=" + c.count +
            "\r\nBetrag0=" + c.item0 + "\r\nBetrag1=" + c.item1 + "\r\n[ATZBetr\xE4ge]\r\nATZBetrag0=" + c.atz0 +
            "\r\n[PfdBetr\xE4ge]\r\nPfdBetrag0=" + c.pfd0 + "\r\n";
        writeBytes(file, bytes);
        try {
            loadRecordFile(file, 1, 2024);
            ADD_FAILURE() << c.key << ": loaded";
        } catch (const RecordError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Die Stammdaten-Datei " + pathText(file) + " ist fehlerhaft (" + c.key + ").");
        }
        EXPECT_EQ(readBytes(file), bytes) << c.key << ": not migrated";
    }
}

// The first field is the name, the last the image, the rest columns; with count 10 an eleven-field
// row keeps the extra "TZ", and with count 4 the row ";;;0" gives an empty name and two empty
// columns.
TEST(Record, RowDecodingKeepsExtraColumnsAndTheFullCount)
{
    EXPECT_EQ(decodeRecordRow("Gehalt;2.000,00;x;x;;;;;;TZ;1", 10),
              row("Gehalt", {"2.000,00", "x", "x", "", "", "", "", "", "TZ"}, 1));
    EXPECT_EQ(decodeRecordRow(";;;0", 4), row("", {"", ""}, 0));
    EXPECT_EQ(decodeRecordRow("Gehalt;2.000,00;x;2", 4), row("Gehalt", {"2.000,00", "x"}, 2));

    // Anzahl=255 is accepted (256 is refused above), and absent rows take the default rows, as do
    // the ATZ and Pfd lists.
    IniDocument doc = IniDocument::fromBytes("[Betr\xE4ge]\nAnzahl=255\n");
    Record r = readRecord(doc, 1, 2024, "x.abr");
    ASSERT_EQ(r.items.size(), 255u);  // missing rows take the default rows
    EXPECT_EQ(r.items[0], item("Gehalt", "2.000,00", 0));
    EXPECT_EQ(r.items[254], item("AT-Zulage", "150,00", 0));
    EXPECT_EQ(r.atzRows[1], row("AT-Zulage", {"ja", "75,00", "150,00"}, 0));
    EXPECT_EQ(r.pfdRows[0], row("Gehalt", {"2.000,00", "x"}, 0));
}

// Mend: a ";" in a row would load back split; the save is refused, naming the pay item.
TEST(Record, RefusedSavesLeaveTheFile)
{
    // A ";" in an item name refuses the save before the file is created, with a message naming the
    // item.
    TempDir dir;
    const auto file = dir / "Neu.abr";
    Record r = fullRecord();
    r.items[1].name = "A;B";
    try {
        saveRecordFile(file, r);
        ADD_FAILURE() << "saved";
    } catch (const RecordError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Lohnart \"A;B\" kann nicht gespeichert werden: \";\" ist in Lohnarten nicht erlaubt.");
    }
    EXPECT_FALSE(std::filesystem::exists(file));

    saveRecordFile(file, fullRecord());
    const std::string saved = readBytes(file);
    // Text the file encoding cannot hold and a line break in a value raise IniError and keep the
    // previous bytes.
    const std::pair<std::string, std::string> refusals[] = {
        {"LEdiDruckName", "Łukasz"},       // not in Windows-1252
        {"SVLabEdiKKasse", "AOK\r\nBad"},  // line break
    };
    for (const auto& [control, text] : refusals) {
        Record bad = fullRecord();
        bad.setValue(control, text);
        EXPECT_THROW(saveRecordFile(file, bad), IniError) << control;
        EXPECT_EQ(readBytes(file), saved) << control;
    }
    // A ";" in a Pfd column and 256 items both raise RecordError, and the file stays as saved.
    r = fullRecord();
    r.pfdRows[0].columns[1] = "x;y";
    EXPECT_THROW(saveRecordFile(file, r), RecordError);
    r = fullRecord();
    r.items.resize(256, item("Zulage", "1,00", 0));
    EXPECT_THROW(saveRecordFile(file, r), RecordError);
    EXPECT_EQ(readBytes(file), saved);
}

// Mend: a migrated record whose file cannot be written back still loads and says so.
TEST(Record, UnwritableOldRecordLoadsMigrated)
{
    // Builds a 4088-character path: the loop adds 200-character folders until near the limit,
    // padding brings the folder to 4080 characters, and "/Alt.abr" adds eight more.
    TempDir dir;
    // Root may write anywhere; a path just short of the limit leaves no room for the temporary file's.
    std::filesystem::path deep = dir.path();
    while (pathText(deep).size() < 4096 - 260) deep /= std::string(200, 'd');
    deep /= std::string(4079 - pathText(deep).size(), 'e');
    std::filesystem::create_directories(deep);
    const auto file = deep / "Alt.abr";
    ASSERT_EQ(pathText(file).size(), 4088u);
    std::filesystem::copy_file(kAltform, file);

    // The load still returns the migrated values but reports updateError and the reason, leaves
    // the file unchanged, and a direct migrateRecordFile throws IniError.
    LoadedRecord loaded = loadRecordFile(file, 2, 2024);
    EXPECT_TRUE(loaded.migrated);
    EXPECT_EQ(loaded.record.value("AVCombo1StFrei"), "stfrei nach § 3 Nr. 63 EStG");
    EXPECT_EQ(loaded.updateError, "Die Stammdaten-Datei " + pathText(file) + " konnte nicht aktualisiert werden.");
    EXPECT_NE(loaded.updateReason.find("Name zu lang"), std::string::npos) << loaded.updateReason;
    EXPECT_EQ(readBytes(file), readBytes(kAltform));
    EXPECT_THROW(migrateRecordFile(file), IniError);
}

// Only texts that read as numeric zero ("0", "00", " 0 ", "-0") are unchecked; empty text, other
// numbers and "ja" count as checked, and false is written as "0".
TEST(Record, CheckBoxTexts)
{
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"0", false}, {"00", false}, {" 0 ", false}, {"-0", false},
        {"2", true}, {"-1", true}, {"", true},    {"ja", true},
    };
    for (const auto& [text, checked] : cases) EXPECT_EQ(isCheckedText(text), checked) << '"' << text << '"';
    EXPECT_EQ(checkedText(false), "0");
}

}  // namespace
}  // namespace lx
