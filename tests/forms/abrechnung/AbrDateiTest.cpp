/*
 * Tests reading and writing of the payslip text file. AbrSpeichern writes lines as bytes, normally
 * Windows-1252 with CRLF, and AbrOeffnen reads such a file or a UTF-8 one back into UTF-8 lines.
 * The byte helpers AbrSpeicherBytes, AbrTextBytes, AbrOeffnenZeilen and AbrTextZeilen carry out
 * the same conversions without files. Failures come as AbrDateiFehler, whose message names the
 * path and the reason. Fixtures come from LX_TEST_DATA_DIR and scratch files from a TempDir.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "abrechnung/AbrDatei.h"

namespace lx {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

const std::filesystem::path kDaten = std::filesystem::path(LX_TEST_DATA_DIR) / "abrechnung";

// Lines with umlauts, euro and section signs, trailing blanks and empty lines; the fixture
// umlaute-crlf.txt holds exactly their saved bytes.
const std::vector<std::string> kUmlaute = {
    "Zudezivudirodeded                                                                Januar 2024",
    "_____",
    "",
    "Gehalt für März nach § 3   ",
    "Zuschläge € 1.234,56",
    "  ",
};

TEST(AbrDatei, SavesByteForByteAndOpensBack)
{
    TempDir dir;
    AbrSpeichern(dir / "a.txt", kUmlaute);
    EXPECT_EQ(readBytes(dir / "a.txt"), readBytes(kDaten / "umlaute-crlf.txt"));
    EXPECT_EQ(AbrOeffnen(kDaten / "umlaute-crlf.txt"), kUmlaute);
    // Only the saved file is in the folder, so the save leaves no side file behind.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"a.txt"});
    // Converted to UTF-8 by an editor, the same lines.
    std::string utf8;
    // Each line ends with a bare LF, so this copy differs from the fixture in both its encoding
    // and its line ends.
    for (const std::string& z : kUmlaute) utf8 += z + "\n";
    writeBytes(dir / "utf8.txt", utf8);
    EXPECT_EQ(AbrOeffnen(dir / "utf8.txt"), kUmlaute);

    // The encoding that opens, and what is saved opens as it was.
    struct Fall {
        std::string bytes;
        std::string zeile;
        std::string gespeichert;
    };
    for (const Fall& f : std::vector<Fall>{
             {"\xEF\xBB\xBFM\xC3\xA4rz\n", "März", "M\xE4rz\r\n"},
             // UTF-8 of a character Windows-1252 lacks: Windows-1252
             {"\xD7\xA6\r\n", "×¦", "\xD7\xA6\r\n"},
             {"\xC3\x97\xC2\xA6\n", "×¦", "\xD7\xA6\r\n"},
             // Windows-1252 bytes that would open as "März", or as U+0085: saved in UTF-8
             {"M\xC3\x83\xC2\xA4rz\n", "MÃ¤rz", "M\xC3\x83\xC2\xA4rz\r\n"},
             {"\xC3\x82\xE2\x80\xA6\n", "Â…", "\xC3\x82\xE2\x80\xA6\r\n"},
         }) {
        // Each case checks three steps: the bytes open to one line, that line saves to the
        // expected bytes, and those bytes open back to the same line.
        EXPECT_EQ(AbrOeffnenZeilen(f.bytes), std::vector<std::string>{f.zeile}) << f.zeile;
        EXPECT_EQ(AbrSpeicherBytes({f.zeile}), f.gespeichert) << f.zeile;
        EXPECT_EQ(AbrOeffnenZeilen(f.gespeichert), std::vector<std::string>{f.zeile}) << f.zeile;
    }
}

TEST(AbrDatei, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // The arrow and Ł have no Windows-1252 byte, and the lone byte 0xFF is not UTF-8, so each
    // becomes one question mark. Every line, the last included, ends with CRLF.
    EXPECT_EQ(AbrTextBytes({"a→b Ł", "x\xff"}), "a?b ?\r\nx?\r\n");
    // No lines give no bytes, while one empty line still gives its CRLF.
    EXPECT_EQ(AbrTextBytes({}), "");
    EXPECT_EQ(AbrTextBytes({""}), "\r\n");
}

TEST(AbrDatei, LineEndsOfEveryKind)
{
    const std::vector<std::string> erwartet = {"erste", "zweite ä", "", "dritte"};
    // The LF-only and CR-only fixtures open to the same four lines, the empty third one included.
    EXPECT_EQ(AbrOeffnen(kDaten / "nur-lf.txt"), erwartet);
    EXPECT_EQ(AbrOeffnen(kDaten / "nur-cr.txt"), erwartet);
    struct Fall {
        std::string bytes;
        std::vector<std::string> zeilen;
    };
    // A final line end adds no empty line. LF followed by CR counts as two ends, and so does CR
    // before CRLF, so each of those yields an empty line in between.
    for (const Fall& f : std::vector<Fall>{
             {"", {}},
             {"\r\n", {""}},
             {"a\r\n\r\n", {"a", ""}},
             {"a\n\rb", {"a", "", "b"}},
             {"a\r\r\nb", {"a", "", "b"}},
         }) {
        EXPECT_EQ(AbrTextZeilen(f.bytes), f.zeilen) << testing::PrintToString(f.bytes);
    }
}

TEST(AbrDatei, FailedSaveKeepsTheOldFileAndNamesPathAndReason)
{
    TempDir dir;
    writeBytes(dir / "datei", "keine Mappe");
    // The target lies under a regular file, so no folder can exist for it; the message gives the
    // full path and the reason.
    const auto ziel = dir / "datei" / "a.txt";
    try {
        AbrSpeichern(ziel, kUmlaute);
        FAIL() << "saved under a regular file";
    } catch (const AbrDateiFehler& e) {
        EXPECT_EQ(std::string(e.what()), "Die Datei " + ziel.string() +
                                             " kann nicht gespeichert werden (ein Teil des Pfades ist kein Ordner).");
    }

    // A save over an existing file that fails half way leaves it whole: a folder in its place cannot be replaced.
    std::filesystem::create_directory(dir / "mappe.txt");
    // The folder holds a file, so replacing it with the saved file has to fail.
    writeBytes(dir / "mappe.txt" / "drin", "x");
    EXPECT_THROW(AbrSpeichern(dir / "mappe.txt", kUmlaute), AbrDateiFehler);
    EXPECT_EQ(readBytes(dir / "mappe.txt" / "drin"), "x");
    // The failed save leaves no temporary file beside the two entries.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"datei", "mappe.txt"}));
}

TEST(AbrDatei, OpeningRefusesLargeAndUnreadableFiles)
{
    TempDir dir;
    // 2 MB is refused as too large, while grenze.txt has exactly kAbrDateiMaxBytes bytes, its CRLF
    // included, and still opens.
    writeBytes(dir / "gross.txt", std::string(2 * 1024 * 1024, 'a'));
    writeBytes(dir / "grenze.txt", std::string(kAbrDateiMaxBytes - 2, 'a') + "\r\n");
    // The explicit length of 16 keeps the embedded NUL bytes, where a plain C string would end.
    writeBytes(dir / "bild.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // The bytes 0x81 and 0x8D, which the file name calls unused, are enough to make the file count
    // as no text.
    writeBytes(dir / "ungenutzt.txt", "Lohn \x81\x8D\r\n");
    writeBytes(dir / "c1-8f.txt", "Lohn \xC2\x8F\r\n");  // C1 control characters in UTF-8
    // A valid umlaut in the same line does not rescue a file that holds a C1 control character.
    writeBytes(dir / "c1-85.txt", "M\xC3\xA4rz \xC2\x85\r\n");
    struct Fall {
        std::filesystem::path datei;
        std::string meldung;
    };
    const auto gross = dir / "gross.txt";
    const auto fehlt = dir / "fehlt.txt";
    // Each file has to throw, and the message gives its reason: the size, a missing file, a
    // folder, or not a text payslip.
    for (const Fall& f : std::vector<Fall>{
             {gross, "Die Datei " + gross.string() + " ist größer als 1 MB und wird nicht geöffnet."},
             {fehlt, "Die Datei " + fehlt.string() + " kann nicht gelesen werden (nicht gefunden)."},
             {dir.path(), "Die Datei " + dir.path().string() + " kann nicht gelesen werden (ist ein Ordner)."},
             {dir / "bild.png", "Die Datei " + (dir / "bild.png").string() +
                                    " ist keine Abrechnung als Textdatei und wird nicht geöffnet."},
             {dir / "ungenutzt.txt", "Die Datei " + (dir / "ungenutzt.txt").string() +
                                         " ist keine Abrechnung als Textdatei und wird nicht geöffnet."},
             {dir / "c1-8f.txt", "Die Datei " + (dir / "c1-8f.txt").string() +
                                     " ist keine Abrechnung als Textdatei und wird nicht geöffnet."},
             {dir / "c1-85.txt", "Die Datei " + (dir / "c1-85.txt").string() +
                                     " ist keine Abrechnung als Textdatei und wird nicht geöffnet."},
         }) {
        try {
            AbrOeffnen(f.datei);
            ADD_FAILURE() << f.datei << " opened";
        } catch (const AbrDateiFehler& e) {
            EXPECT_EQ(std::string(e.what()), f.meldung);
        }
    }
    EXPECT_EQ(AbrOeffnen(dir / "grenze.txt").size(), 1u);
}

}  // namespace
}  // namespace lx
