/*
 * Reads, edits and writes INI text while keeping each line's original bytes and line ending, so a
 * save rewrites only what was changed. fromBytes picks the encoding (a BOM means UTF-8 with BOM,
 * high bytes that decode as UTF-8 mean UTF-8, anything else is read as Windows-1252) and stores
 * each line's raw bytes, its ending and its decoded text. Lookups read the decoded text; writes
 * update both raw and text. write and replaceLines check and encode their input before changing
 * any line, so an IniError leaves the document as it was. load adds file checks and a size cap
 * ahead of fromBytes, and save writes bytes() through saveFileReplacing.
 */
#include "IniDocument.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "TextCodec.h"

namespace lx {

namespace {

// When present, this mark decides the encoding and is stripped from the lines; bytes() puts it
// back.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Only space and tab count as blank, so any other whitespace stays part of names and values.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The text as a message shows it: valid UTF-8, control characters as "?".
std::string shown(std::string_view text)
{
    // Bytes below 0x20 become '?', so a line break or tab in refused text cannot split or shift
    // the error message.
    std::string out = sanitizeUtf8(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    }
    return out;
}

[[noreturn]] void refuse(std::string_view text, std::string_view reason)
{
    throw IniError("Der Text \"" + shown(text) + "\" kann nicht gespeichert werden (" + std::string(reason) + ").");
}

void checkCommon(std::string_view text)
{
    // A line break would end the stored line early and turn the rest of the text into a line of
    // its own.
    if (text.find_first_of("\r\n") != std::string_view::npos) refuse(text, "Zeilenumbruch");
    if (text.find('\0') != std::string_view::npos) refuse(text, "Nullzeichen");
    if (!decodeUtf8(text)) refuse(text, "kein gültiges UTF-8");
}

void checkName(std::string_view name)
{
    checkCommon(name);
    if (name.empty()) refuse(name, "leerer Name");
    // Lookups trim names, so a name stored as " key" would be read back as "key" and never match "
    // key" again.
    if (trim(name).size() != name.size()) refuse(name, "Leerzeichen am Rand");
}

// A section header's name, or nullopt.
std::optional<std::string_view> sectionName(std::string_view text)
{
    // Blanks may come before '['; anything after the first ']' is ignored, so "[Main] ; note"
    // names "Main" and "[]" gives an empty name.
    std::string_view t = trim(text);
    if (t.empty() || t.front() != '[') return std::nullopt;
    std::size_t close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(t.substr(1, close - 1));
}

// A key line's key, or nullopt (also for a section header).
std::optional<std::string_view> keyName(std::string_view text)
{
    // A header such as "[a=b]" is never taken for a key line.
    if (sectionName(text)) return std::nullopt;
    // Only the first '=' splits the line, so a value may itself contain '='.
    std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view key = trim(text.substr(0, eq));
    if (key.empty()) return std::nullopt;
    return key;
}

bool isBlankLine(std::string_view text)
{
    return trim(text).empty();
}

bool hasHighBytes(std::string_view bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) > 127) return true;
    }
    return false;
}

// Why a file's bytes are no INI document, or nullptr.
const char* unreadableReason(std::string_view bytes)
{
    if (bytes.size() > IniDocument::kMaxBytes) return "größer als 1 MiB";
    if (bytes.find('\0') != std::string_view::npos) return "enthält ein Nullzeichen";
    // Only BOM-marked bytes must be valid UTF-8; without a BOM, invalid UTF-8 is simply read as
    // Windows-1252.
    if (bytes.starts_with(kBom) && !decodeUtf8(bytes.substr(kBom.size()))) return "kein gültiges UTF-8";
    return nullptr;
}

}  // namespace

std::string fileErrorReason(int errorNumber)
{
    // Common error numbers get a German text; any other number falls back to the generic
    // category's message.
    switch (errorNumber) {
        case ENOENT:
            return "nicht gefunden";
        case EACCES:
        case EPERM:
            return "keine Berechtigung";
        case ENOTDIR:
            return "ein Teil des Pfades ist kein Ordner";
        case EISDIR:
            return "ist ein Ordner";
        case ENOSPC:
            return "kein Platz auf dem Datenträger";
        case EROFS:
            return "schreibgeschützter Datenträger";
        case ENAMETOOLONG:
            return "Name zu lang";
        case EIO:
            return "Ein-/Ausgabefehler";
        case ELOOP:
            return "zu viele symbolische Verknüpfungen";
        case EDQUOT:
            return "Speicherkontingent erschöpft";
        case EFBIG:
            return "Datei zu groß";
        default:
            return std::generic_category().message(errorNumber);
    }
}

std::string pathText(const std::filesystem::path& path)
{
    // Going through u8string makes the path text UTF-8 on every platform.
    std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

std::filesystem::path pathFromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string quoteIniValue(std::string_view value)
{
    // Quotes are added only where unquoteIniValue would otherwise alter the value: blanks at the
    // edges would be trimmed and a matching outer pair stripped. For example 'a' is stored as
    // "'a'" and reads back as 'a', while a lone or mismatched quote is stored as it is.
    bool edges = !value.empty() && (isBlank(value.front()) || isBlank(value.back()));
    bool enclosed =
        value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    if (edges || enclosed) return "\"" + std::string(value) + "\"";
    return std::string(value);
}

std::string unquoteIniValue(std::string_view raw)
{
    std::string_view v = trim(raw);
    // After trimming, a single matching pair is removed: "x" gives x, and ""x"" gives "x".
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\'')) {
        v = v.substr(1, v.size() - 2);
    }
    return std::string(v);
}

IniDocument::IniDocument(Encoding encoding) : encoding_(encoding) {}

std::string IniDocument::decode(std::string_view raw) const
{
    return encoding_ == Encoding::Cp1252 ? cp1252ToUtf8(raw) : sanitizeUtf8(raw);
}

std::string IniDocument::encode(std::string_view text, std::string_view what) const
{
    // UTF-8 documents store text unchanged; Windows-1252 refuses characters it cannot hold, and
    // `what` names the refused text in the message.
    if (encoding_ != Encoding::Cp1252) return std::string(text);
    auto bytes = utf8ToCp1252(text);
    if (!bytes) refuse(what, "Zeichen außerhalb von Windows-1252");
    return *bytes;
}

IniDocument IniDocument::fromBytes(std::string_view bytes)
{
    if (const char* reason = unreadableReason(bytes)) {
        throw IniError("Die Datei kann nicht gelesen werden (" + std::string(reason) + ").");
    }
    IniDocument doc(Encoding::Cp1252);
    if (bytes.starts_with(kBom)) {
        doc.encoding_ = Encoding::Utf8Bom;
        bytes.remove_prefix(kBom.size());
    } else if (hasHighBytes(bytes) && decodeUtf8(bytes)) {
        doc.encoding_ = Encoding::Utf8;
    }
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t stop = bytes.find_first_of("\r\n", start);
        Line line;
        if (stop == std::string_view::npos) {
            line.raw = std::string(bytes.substr(start));
            start = bytes.size();
        } else {
            line.raw = std::string(bytes.substr(start, stop - start));
            // CRLF counts as one ending and a lone CR or LF as another, so mixed endings come out
            // unchanged on save; a final line without an ending keeps an empty end.
            std::size_t endLen = (bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n') ? 2 : 1;
            line.end = std::string(bytes.substr(stop, endLen));
            start = stop + endLen;
        }
        line.text = doc.decode(line.raw);
        doc.lines_.push_back(std::move(line));
    }
    return doc;
}

IniDocument IniDocument::load(const std::filesystem::path& file)
{
    auto fail = [&](std::string_view reason) -> IniError {
        return IniError("Die Datei " + pathText(file) + " kann nicht gelesen werden (" + std::string(reason) + ").");
    };
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec) throw fail(fileErrorReason(ec.value()));
    if (std::filesystem::is_directory(status)) throw fail(fileErrorReason(EISDIR));
    // A pipe or device could block or never end.
    if (!std::filesystem::is_regular_file(status)) throw fail("keine gewöhnliche Datei");
    std::ifstream in(file, std::ios::binary);
    // If the failed open leaves errno at 0, the message reports a missing permission.
    if (!in) throw fail(fileErrorReason(errno ? errno : EACCES));
    std::string bytes;
    char buffer[65536];
    // The last partial chunk sets failbit but still has a gcount, so it is appended too; checking
    // the size after each chunk stops an oversized file early.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxBytes) throw fail("größer als 1 MiB");
    }
    if (in.bad()) throw fail("Lesefehler");
    if (const char* reason = unreadableReason(bytes)) throw fail(reason);
    return fromBytes(bytes);
}

std::string IniDocument::bytes() const
{
    std::string out;
    if (encoding_ == Encoding::Utf8Bom) out += kBom;
    for (const Line& line : lines_) out += line.raw + line.end;
    return out;
}

void IniDocument::save(const std::filesystem::path& file) const
{
    saveFileReplacing(file, bytes());
}

void IniDocument::setEncoding(Encoding encoding)
{
    if (encoding == encoding_) return;
    // Each line is converted from a copy of its decoded text, and encode reads encoding_, so
    // encoding_ is switched first and restored if any character cannot be represented; the lines
    // stay untouched in that case.
    std::vector<Line> converted = lines_;
    Encoding old = encoding_;
    encoding_ = encoding;
    try {
        for (Line& line : converted) line.raw = encode(line.text, line.text);
    } catch (...) {
        encoding_ = old;
        throw;
    }
    lines_ = std::move(converted);
}

std::optional<std::size_t> IniDocument::findSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto name = sectionName(lines_[i].text);
        // Matching ignores case and the first header wins, so keys under a later duplicate section
        // are never found.
        if (name && equalsIgnoreCase(*name, section)) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(std::string_view section, std::string_view key) const
{
    auto head = findSection(section);
    if (!head) return std::nullopt;
    for (std::size_t i = *head + 1; i < lines_.size(); ++i) {
        // The key search ends at the next header, so only the section's own lines are looked at.
        if (sectionName(lines_[i].text)) break;
        auto name = keyName(lines_[i].text);
        if (name && equalsIgnoreCase(*name, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    auto at = findKey(section, key);
    if (!at) return std::nullopt;
    const std::string& text = lines_[*at].text;
    // findKey only returns lines that contain '=', so find never yields npos here.
    return unquoteIniValue(std::string_view(text).substr(text.find('=') + 1));
}

std::string IniDocument::read(std::string_view section, std::string_view key, std::string_view fallback) const
{
    auto v = value(section, key);
    return v ? *v : std::string(fallback);
}

std::string IniDocument::lineEnd() const
{
    // New lines take the document's first line ending; an empty document, or one whose only line
    // has no ending, gets CRLF.
    for (const Line& line : lines_) {
        if (!line.end.empty()) return line.end;
    }
    return "\r\n";
}

void IniDocument::write(std::string_view section, std::string_view key, std::string_view value)
{
    checkName(section);
    if (section.find(']') != std::string_view::npos) refuse(section, "\"]\" im Abschnittsnamen");
    checkName(key);
    if (key.find('=') != std::string_view::npos) refuse(key, "\"=\" im Schlüssel");
    // A key starting with '[' could be read back as a section header.
    if (key.front() == '[') refuse(key, "\"[\" am Anfang des Schlüssels");
    checkCommon(value);
    const std::string quoted = quoteIniValue(value);
    // Encode everything before the first change, so a refusal leaves the document as it was.
    const std::string rawValue = encode(quoted, value);

    if (auto at = findKey(section, key)) {
        // When the unquoted value is already equal, nothing is touched, so the raw bytes and the
        // quoting keep their existing form.
        if (this->value(section, key) == value) return;
        Line& line = lines_[*at];
        std::size_t eq = line.raw.find('=');
        // Everything up to '=' is kept byte for byte, including the key's spelling and its blanks;
        // blanks after '=' are replaced along with the old value.
        line.raw = line.raw.substr(0, eq + 1) + rawValue;
        line.text = decode(line.raw);
        return;
    }
    const std::string rawKey = encode(key, key);
    const std::string end = lineEnd();
    Line keyLine{rawKey + "=" + rawValue, std::string(key) + "=" + quoted, end};

    if (auto head = findSection(section)) {
        std::size_t last = *head;
        // The new key goes after the section's last non-blank line, so blank lines that separate
        // it from the next section stay below it.
        for (std::size_t i = *head + 1; i < lines_.size(); ++i) {
            if (sectionName(lines_[i].text)) break;
            if (!isBlankLine(lines_[i].text)) last = i;
        }
        // A last line without an ending sits at the end of the file and gets one here, so the
        // inserted line does not join it.
        if (lines_[last].end.empty()) lines_[last].end = end;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last + 1), std::move(keyLine));
        return;
    }
    const std::string rawSection = encode(section, section);
    // The same rule applies before a new section is appended at the end of the document.
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = end;
    lines_.push_back(Line{"[" + rawSection + "]", "[" + std::string(section) + "]", end});
    lines_.push_back(std::move(keyLine));
}

std::vector<std::string> IniDocument::lines() const
{
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const Line& line : lines_) out.push_back(line.text);
    return out;
}

bool IniDocument::replaceLines(std::string_view from, std::string_view to)
{
    // Only the general checks apply to `to`, and encoding happens first, so a refusal leaves every
    // line unchanged.
    checkCommon(to);
    const std::string raw = encode(to, to);
    bool changed = false;
    for (Line& line : lines_) {
        // Matching compares whole decoded lines exactly, and every equal line is replaced; the
        // result tells whether any line was.
        if (line.text == from) {
            line.raw = raw;
            line.text = std::string(to);
            changed = true;
        }
    }
    return changed;
}

}  // namespace lx
