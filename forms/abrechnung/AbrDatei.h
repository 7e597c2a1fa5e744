#pragma once
// The text shown in the payslip window as a text file: Windows-1252, every line
// ended by CR LF. Saving replaces the file whole or leaves it as it was;
// opening reads at most 1 MiB (a payslip file is a few KB, so a larger file is a
// wrong choice that would only fill the memory).
//
// Opening also reads UTF-8, as editors on Linux save a text. Where a file's
// bytes read in both encodings, UTF-8 wins, unless a character of it is one
// that Windows-1252 lacks: this program saves no such character (it becomes
// "?"), so such bytes are Windows-1252 ("\xD7\xA6" opens as "×¦", not as
// "צ"). What "Speichern" writes opens as it was: Windows-1252, or UTF-8 where
// those bytes would read as other text (lines holding "Ã¤", whose Windows-1252
// bytes are the UTF-8 of "ä"). A payslip of this program holds
// "Solidaritätszuschlag", whose Windows-1252 bytes are no UTF-8, so it is saved
// and opened as Windows-1252.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lx {

// A file that cannot be saved or opened; the German message names the path
// and the reason.
class AbrDateiFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kAbrDateiMaxBytes = 1024 * 1024;

// The file's bytes: each line in Windows-1252 ("?" for a character it lacks,
// and for invalid UTF-8) followed by CR LF.
std::string AbrTextBytes(const std::vector<std::string>& zeilen);

// The lines of a file's bytes: Windows-1252 to UTF-8, split at CR LF, LF or CR;
// a final line end adds no empty line.
std::vector<std::string> AbrTextZeilen(std::string_view bytes);

// What "Speichern" writes: AbrTextBytes, or the same lines in UTF-8 where
// AbrOeffnenZeilen would read those bytes as other lines.
std::string AbrSpeicherBytes(const std::vector<std::string>& zeilen);

// The lines "Öffnen" shows for a file's bytes: UTF-8 (without a leading byte
// order mark) when the bytes hold bytes above 127, are valid UTF-8 and hold
// only characters of Windows-1252, else Windows-1252. nullopt when the
// characters of the encoding read are no text: a control character other
// than tab and form feed (C1 ones in UTF-8 included), or in Windows-1252 one
// of its five unused bytes.
std::optional<std::vector<std::string>> AbrOeffnenZeilen(std::string_view bytes);

// Throws AbrDateiFehler "Die Datei <Pfad> kann nicht gespeichert werden (<Grund>)."
void AbrSpeichern(const std::filesystem::path& datei, const std::vector<std::string>& zeilen);

// The file's lines by AbrOeffnenZeilen. Throws AbrDateiFehler "Die Datei
// <Pfad> ist größer als 1 MB und wird nicht geöffnet.", "Die Datei <Pfad> ist
// keine Abrechnung als Textdatei und wird nicht geöffnet." or "Die Datei
// <Pfad> kann nicht gelesen werden (<Grund>)."
std::vector<std::string> AbrOeffnen(const std::filesystem::path& datei);

}  // namespace lx
