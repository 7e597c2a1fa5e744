/*
 * Turns the payslip window's lines into file bytes and back. Saving runs the lines through
 * AbrSpeicherBytes, which encodes them with AbrTextBytes, reads the result back with AbrTextZeilen
 * and AbrOeffnenZeilen, and keeps the encoding that reopens to the same lines. Opening checks the
 * path, reads at most kAbrDateiMaxBytes, and lets AbrOeffnenZeilen choose UTF-8 or Windows-1252 or
 * reject the bytes. Every failure surfaces as AbrDateiFehler.
 */
#include "AbrDatei.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "IniDocument.h"
#include "TextCodec.h"

namespace lx {

// Characters below 0x80 are copied as they are. Any other character is converted on its own, so a
// character that Windows-1252 lacks costs one "?" and not the whole line. A line that fails to
// decode as UTF-8 contributes only its CR LF.
std::string AbrTextBytes(const std::vector<std::string>& zeilen)
{
    std::string out;
    std::string zeichen;
    for (const std::string& zeile : zeilen) {
        auto cps = decodeUtf8(sanitizeUtf8(zeile));
        for (char32_t cp : cps.value_or(std::vector<char32_t>{})) {
            if (cp < 0x80) {
                out += static_cast<char>(cp);
                continue;
            }
            zeichen.clear();
            appendUtf8(zeichen, cp);
            auto b = utf8ToCp1252(zeichen);
            out += b ? *b : std::string("?");
        }
        out += "\r\n";
    }
    return out;
}

namespace {

// Splits at CR, LF or CR LF, passing each line through text. For example, "a\r\nb\n" yields
// {"a","b"}: the CR LF is skipped as one end, and the final LF ends the loop without adding an
// empty line. "\r\r" yields two empty lines, and empty bytes yield no line.
std::vector<std::string> zeilenAus(std::string_view bytes, std::string (*text)(std::string_view))
{
    std::vector<std::string> zeilen;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            zeilen.push_back(text(bytes.substr(start)));
            break;
        }
        zeilen.push_back(text(bytes.substr(start, stop - start)));
        // The bounds check keeps a lone CR at the very end from reading past the bytes.
        start = stop + ((bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n') ? 2 : 1);
    }
    return zeilen;
}

// Used when the bytes are already UTF-8, so the lines need no conversion.
std::string alsUtf8(std::string_view bytes)
{
    return std::string(bytes);
}

// Pure ASCII reads alike in both encodings, so the UTF-8 attempt is only made when this is true.
bool mitHohenBytes(std::string_view bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) > 127) return true;
    }
    return false;
}

// A payslip text holds printable characters, tabs, form feeds and line ends:
// no other control character, C1 ones (where Windows-1252 puts its five unused
// bytes) included.
bool istText(const std::vector<char32_t>& zeichen)
{
    for (char32_t c : zeichen) {
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') return false;
        if (c >= 0x7F && c <= 0x9F) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> AbrTextZeilen(std::string_view bytes)
{
    return zeilenAus(bytes, cp1252ToUtf8);
}

std::optional<std::vector<std::string>> AbrOeffnenZeilen(std::string_view bytes)
{
    // A leading byte order mark is dropped before decoding. Bytes that decode as UTF-8 but hold a
    // control character are rejected outright. Bytes that decode but hold a character outside
    // Windows-1252 fall through and are read as Windows-1252, mark included.
    if (mitHohenBytes(bytes)) {
        const std::string_view text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
        if (auto zeichen = decodeUtf8(text)) {
            if (!istText(*zeichen)) return std::nullopt;
            if (utf8ToCp1252(text)) return zeilenAus(text, alsUtf8);
        }
    }
    // This is the Windows-1252 reading: the converted text must pass the same character check.
    if (!istText(decodeUtf8(cp1252ToUtf8(bytes)).value_or(std::vector<char32_t>{}))) return std::nullopt;
    return AbrTextZeilen(bytes);
}

// gemeint holds the lines after the Windows-1252 round trip, so "?" substitutions are already in
// them. If the Windows-1252 bytes would reopen as other lines, UTF-8 of those same lines is tried.
// If that also fails, the Windows-1252 bytes are written anyway.
std::string AbrSpeicherBytes(const std::vector<std::string>& zeilen)
{
    const std::string bytes = AbrTextBytes(zeilen);
    const std::vector<std::string> gemeint = AbrTextZeilen(bytes);
    if (AbrOeffnenZeilen(bytes) == gemeint) return bytes;
    std::string utf8;
    for (const std::string& zeile : gemeint) utf8 += zeile + "\r\n";
    return AbrOeffnenZeilen(utf8) == gemeint ? utf8 : bytes;
}

void AbrSpeichern(const std::filesystem::path& datei, const std::vector<std::string>& zeilen)
{
    try {
        // The error from replacing the file keeps its message and changes only its type.
        saveFileReplacing(datei, AbrSpeicherBytes(zeilen));
    } catch (const IniError& e) {
        throw AbrDateiFehler(e.what());
    }
}

std::vector<std::string> AbrOeffnen(const std::filesystem::path& datei)
{
    auto fehler = [&](std::string_view grund) {
        return AbrDateiFehler("Die Datei " + pathText(datei) + " kann nicht gelesen werden (" + std::string(grund) +
                              ").");
    };
    auto zuGross = [&] {
        return AbrDateiFehler("Die Datei " + pathText(datei) + " ist größer als 1 MB und wird nicht geöffnet.");
    };
    std::error_code ec;
    auto status = std::filesystem::status(datei, ec);
    if (ec) throw fehler(fileErrorReason(ec.value()));
    if (std::filesystem::is_directory(status)) throw fehler(fileErrorReason(EISDIR));
    // A pipe or device could block or never end.
    if (!std::filesystem::is_regular_file(status)) throw fehler("keine gewöhnliche Datei");
    auto groesse = std::filesystem::file_size(datei, ec);
    // A size that cannot be read is not an error here, because the read loop below enforces the
    // limit again.
    if (!ec && groesse > kAbrDateiMaxBytes) throw zuGross();
    // errno is cleared so that a stale value is not reported. EACCES stands in when the failed
    // open sets none.
    errno = 0;
    std::ifstream in(datei, std::ios::binary);
    if (!in) throw fehler(fileErrorReason(errno ? errno : EACCES));
    std::string bytes;
    char puffer[65536];
    // The file may grow while it is read.
    while (in.read(puffer, sizeof puffer) || in.gcount() > 0) {
        bytes.append(puffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kAbrDateiMaxBytes) throw zuGross();
    }
    // Only bad() marks a real read error; the eof and fail flags at the end are expected.
    if (in.bad()) throw fehler("Lesefehler");
    auto zeilen = AbrOeffnenZeilen(bytes);
    if (!zeilen) {
        throw AbrDateiFehler("Die Datei " + pathText(datei) +
                             " ist keine Abrechnung als Textdatei und wird nicht geöffnet.");
    }
    return std::move(*zeilen);
}

}  // namespace lx
