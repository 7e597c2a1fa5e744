/*
 * Reads and writes a master-data record through an IniDocument, with one stored text per entry of
 * recordKeys() plus three lists of pay-item rows. readRecord starts from Record::defaults,
 * overwrites every key the file holds, then reads the item count and the item, ATZ and Pfd rows.
 * writeRecord checks the rows, writes into a copy and assigns it back only when every write
 * succeeded. loadRecordFile runs both migrations before reading, so the record sees the current
 * texts, and saves the migrated file only after reading and the caller's check have passed.
 */
#include "Record.h"

#include <stdexcept>

#include "DatumUnit.h"
#include "Optionen.h"
#include "Rechengroessen.h"
#include "RecordKeys.h"

namespace lx {

namespace {

constexpr std::string_view kItems = "Beträge";
constexpr std::string_view kAtz = "ATZBeträge";
constexpr std::string_view kPfd = "PfdBeträge";
constexpr std::string_view kCount = "Anzahl";

// Minimum field counts per row, name and image included; the defaults below have exactly these
// counts, for example "Gehalt;2.000,00;x;0" splits into 4 fields.
constexpr std::size_t kItemFields = 10;
constexpr std::size_t kAtzFields = 5;
constexpr std::size_t kPfdFields = 4;

// One list of rows: its section, the key prefix (row 2 of items is "Betrag2") and the defaults
// used when a row's key is missing.
struct RowSection {
    std::string_view section;
    std::string_view prefix;
    std::size_t minFields;
    std::string_view first;    // default of row 0
    std::string_view further;  // default of the rows after it
};

constexpr RowSection kItemRows{kItems, "Betrag", kItemFields, "Gehalt;2.000,00;x;x;;;;;;0",
                               "AT-Zulage;150,00;x;x;;;;;;0"};
constexpr RowSection kAtzRows{kAtz, "ATZBetrag", kAtzFields, "Gehalt;ja;2.000,00;4.000,00;0",
                              "AT-Zulage;ja;75,00;150,00;0"};
constexpr RowSection kPfdRows{kPfd, "PfdBetrag", kPfdFields, "Gehalt;2.000,00;x;0", "AT-Zulage;150,00;x;0"};

// Linear search of the key table; the index is also the position in Record::values, which
// defaults() fills in table order.
std::size_t indexOf(std::string_view control)
{
    auto keys = recordKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].control == control) return i;
    }
    throw std::out_of_range("no record key for control " + std::string(control));
}

[[noreturn]] void malformed(const std::filesystem::path& file, std::string_view key)
{
    throw malformedRecord(file, key);
}

// Reads rows 0 to count-1; a missing key takes the default, while a key present with an empty
// value reads as "" and fails decoding. The first undecodable row aborts the whole read with an
// error naming its key.
std::vector<RecordRow> readRows(const IniDocument& doc, const RowSection& rows, int count,
                                const std::filesystem::path& file)
{
    std::vector<RecordRow> out;
    for (int i = 0; i < count; ++i) {
        std::string key = std::string(rows.prefix) + std::to_string(i);
        std::string text = doc.read(rows.section, key, i == 0 ? rows.first : rows.further);
        auto row = decodeRecordRow(text, rows.minFields);
        if (!row) malformed(file, key);
        out.push_back(std::move(*row));
    }
    return out;
}

// Rejects ";" anywhere in a row because encodeRecordRow joins fields with ";" and decodeRecordRow
// splits on every ";", so one inside a field would shift all later fields.
void checkRows(const std::vector<RecordRow>& rows)
{
    if (rows.size() > static_cast<std::size_t>(kMaxRecordRows)) {
        throw RecordError("Es können höchstens 255 Lohnarten gespeichert werden.");
    }
    for (const RecordRow& row : rows) {
        bool semicolon = row.name.find(';') != std::string::npos;
        for (const std::string& c : row.columns) semicolon = semicolon || c.find(';') != std::string::npos;
        if (semicolon) {
            throw RecordError("Die Lohnart \"" + row.name +
                              "\" kann nicht gespeichert werden: \";\" ist in Lohnarten nicht erlaubt.");
        }
        if (row.image < 0 || row.image > kDeductionImage) {
            throw RecordError("Die Lohnart \"" + row.name + "\" hat keine gültige Art.");
        }
    }
}

// Writes rows 0 to size-1 only; higher-numbered keys already in the file stay, and readRows
// ignores them because it reads only as many rows as the count says.
void writeRows(IniDocument& doc, const RowSection& rows, const std::vector<RecordRow>& list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        doc.write(rows.section, std::string(rows.prefix) + std::to_string(i), encodeRecordRow(list[i]));
    }
}

}  // namespace

RecordError malformedRecord(const std::filesystem::path& file, std::string_view key)
{
    return RecordError("Die Stammdaten-Datei " + pathText(file) + " ist fehlerhaft (" + std::string(key) + ").");
}

// The Text and CheckBox keys take the table's fallback; the two computed kinds ignore it.
Record Record::defaults(int month, int year)
{
    Record r;
    for (const RecordKey& k : recordKeys()) {
        switch (k.kind) {
            case RecordValueKind::DaysInMonth:
                r.values.push_back(std::to_string(TageImMonat(month, year)));
                break;
            case RecordValueKind::KVZusatz:
                r.values.push_back(KVZusatzVorgabeText(kLetztesRechenjahr));
                break;
            case RecordValueKind::Text:
            case RecordValueKind::CheckBox:
                r.values.emplace_back(k.fallback);
                break;
        }
    }
    return r;
}

// at() throws out_of_range when values is shorter than the key table, for example in a Record that
// defaults() did not build.
const std::string& Record::value(std::string_view control) const
{
    return values.at(indexOf(control));
}

void Record::setValue(std::string_view control, std::string text)
{
    values.at(indexOf(control)) = std::move(text);
}

// Trims blanks and tabs, allows one sign, and is false only for a number made of zeros: "0", " -00
// " and "+0" are unchecked, while "1", "", "-" and "ja" count as checked.
bool isCheckedText(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return true;
    return digits.find_first_not_of('0') != std::string_view::npos;
}

// Joins name, columns and image with ";": name "A", columns {"x", ""} and image 3 give "A;x;;3".
std::string encodeRecordRow(const RecordRow& row)
{
    std::string out = row.name;
    for (const std::string& c : row.columns) out += ";" + c;
    out += ";" + std::to_string(row.image);
    return out;
}

// Splits on every ";", keeping empty fields, so a trailing ";" leaves an empty last field that
// fails the image test. More fields than minFields are accepted and become extra columns:
// "Gehalt;ja;2.000,00;4.000,00;0" with minimum 5 gives name "Gehalt", three columns and image 0.
std::optional<RecordRow> decodeRecordRow(std::string_view text, std::size_t minFields)
{
    if (text.empty()) return std::nullopt;
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t semi = text.find(';', start);
        fields.emplace_back(text.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    if (fields.size() < minFields || minFields < 2) return std::nullopt;
    const std::string& last = fields.back();
    if (last.size() != 1 || last[0] < '0' || last[0] > '0' + kDeductionImage) return std::nullopt;
    RecordRow row;
    row.image = last[0] - '0';
    row.name = std::move(fields.front());
    row.columns.assign(std::make_move_iterator(fields.begin() + 1), std::make_move_iterator(fields.end() - 1));
    return row;
}

// A key present with an empty value replaces the default with "", because value() returns the text
// rather than nothing.
Record readRecord(const IniDocument& doc, int month, int year, const std::filesystem::path& file)
{
    Record r = Record::defaults(month, year);
    auto keys = recordKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (auto v = doc.value(keys[i].section, keys[i].key)) r.values[i] = *v;
    }
    const std::string countText = doc.read(kItems, kCount, "0");
    // A missing count reads as "0"; an empty or non-digit count is malformed.
    if (countText.empty() || countText.find_first_not_of("0123456789") != std::string::npos) malformed(file, kCount);
    int count = 0;
    // Checking the limit after each digit stops long digit strings before they can overflow, while
    // leading zeros still pass ("007" is 7).
    for (char c : countText) {
        count = count * 10 + (c - '0');
        if (count > kMaxRecordRows) malformed(file, kCount);
    }
    r.items = readRows(doc, kItemRows, count, file);
    int atzCount = 0;
    // Only items other than deductions have ATZ rows: three items with one deduction read
    // ATZBetrag0 and ATZBetrag1.
    for (const RecordRow& item : r.items) atzCount += item.image != kDeductionImage ? 1 : 0;
    r.atzRows = readRows(doc, kAtzRows, atzCount, file);
    r.pfdRows = readRows(doc, kPfdRows, count, file);
    return r;
}

void writeRecord(IniDocument& doc, const Record& record)
{
    auto keys = recordKeys();
    if (record.values.size() != keys.size()) throw std::invalid_argument("record values do not match the key table");
    checkRows(record.items);
    checkRows(record.atzRows);
    checkRows(record.pfdRows);
    // A write that refuses a text throws IniError midway; working on a copy leaves the caller's
    // document untouched in that case.
    IniDocument work = doc;
    for (std::size_t i = 0; i < keys.size(); ++i) work.write(keys[i].section, keys[i].key, record.values[i]);
    work.write(kItems, kCount, std::to_string(record.items.size()));
    // The count is written even when it is 0, but then no rows are written; the ATZ and Pfd lists
    // are written at whatever length they have.
    if (!record.items.empty()) {
        writeRows(work, kItemRows, record.items);
        writeRows(work, kAtzRows, record.atzRows);
        writeRows(work, kPfdRows, record.pfdRows);
    }
    doc = std::move(work);
}

// replaceLines matches whole line texts in every section, so this rewrites the exact line in both
// the OptZV and OptAV sections, but not a spelling with blanks around "=".
bool MigrateStFreiheit(IniDocument& doc)
{
    const std::string neu = "Steuerfreiheit=" + std::string(OptionText(kBAVStFreiListe, Code(BAVSteuer::Nr63)));
    return doc.replaceLines("Steuerfreiheit=4 Prozent der RV-BBG", neu);
}

bool migrateOlderTexts(IniDocument& doc)
{
    struct OlderText {
        std::string_view section;
        std::string_view key;
        std::string_view older;
        std::string_view now;
    };
    // The scheme's and the children's list texts of older saves.
    static constexpr OlderText kOlder[] = {
        {"OptZV", "Zusatzversicherung", "VBL-West", "VBL"},
        {"HauptForm", "Zusatzversicherung", "VBL-West", "VBL"},
        {"OptSV", "PVKinder", "0", "0 Kinder"},
        {"OptSV", "PVKinder", "1", "1 Kind"},
        {"OptSV", "PVKinder", "2", "2 Kinder"},
        {"OptSV", "PVKinder", "3", "3 Kinder"},
        {"OptSV", "PVKinder", "4", "4 Kinder"},
    };
    bool changed = false;
    for (const OlderText& o : kOlder) {
        // A missing key compares unequal and is skipped. After "0" becomes "0 Kinder", the later
        // PVKinder entries no longer match, so each key changes at most once.
        if (doc.value(o.section, o.key) != o.older) continue;
        doc.write(o.section, o.key, o.now);
        changed = true;
    }
    // Five children and more take the same discount.
    for (int kinder = 5; kinder <= 20; ++kinder) {
        if (doc.value("OptSV", "PVKinder") != std::to_string(kinder)) continue;
        doc.write("OptSV", "PVKinder", "5 oder mehr Kinder");
        changed = true;
    }
    return changed;
}

LoadedRecord loadRecordFile(const std::filesystem::path& file, int month, int year, const RecordCheck& check)
{
    IniDocument doc = IniDocument::load(file);
    LoadedRecord out;
    out.migrated = MigrateStFreiheit(doc);
    // The call stands before "||" so that this migration runs even when the first one already
    // changed something.
    out.migrated = migrateOlderTexts(doc) || out.migrated;
    out.record = readRecord(doc, month, year, file);
    // readRecord and the check can throw, and both run before the save, so a file that fails them
    // is never rewritten.
    if (check) check(out.record);
    if (out.migrated) {
        try {
            doc.save(file);
        } catch (const IniError& e) {
            out.updateError = "Die Stammdaten-Datei " + pathText(file) + " konnte nicht aktualisiert werden.";
            out.updateReason = e.what();
        }
    }
    out.lines = doc.lines();
    return out;
}

std::vector<std::string> saveRecordFile(const std::filesystem::path& file, const Record& record)
{
    std::error_code ec;
    bool exists = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
    // A new file starts in Windows-1252 without a byte-order mark; an existing file keeps its
    // encoding.
    IniDocument doc = exists ? IniDocument::load(file) : IniDocument(IniDocument::Encoding::Cp1252);
    // A Windows-1252 record never reads as UTF-8: its "[Beträge]" is no UTF-8.
    writeRecord(doc, record);
    doc.save(file);
    return doc.lines();
}

bool migrateRecordFile(const std::filesystem::path& file)
{
    IniDocument doc = IniDocument::load(file);
    const bool stFreiheit = MigrateStFreiheit(doc);
    // migrateOlderTexts is called first in the condition so it always runs; the file is saved only
    // when either migration changed it, and a failed save throws IniError.
    if (!migrateOlderTexts(doc) && !stFreiheit) return false;
    doc.save(file);
    return true;
}

}  // namespace lx
