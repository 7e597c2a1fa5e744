/*
 * Pins the column layout of the detail-line helpers. Labels and values are padded to fixed widths
 * counted in characters, not bytes. The tests also cover German money and rate texts, dates built
 * from a month name, and the merging of a left and a right column of lines. Each test compares
 * exact strings, so a change to any width or separator shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmountText.h"
#include "DetailZeilen.h"

using namespace lx;
using namespace lx::literals;

TEST(DetailZeilen, FormatDetailZeileFuelltVerbindetUndNormalisiert)
{
    struct Fall {
        const char* label;
        const char* wert;
        bool geld;
        bool negativ;
        std::string soll;
    };
    // Every expected line is 43 characters with the value right-aligned: 12 + 30 + 1 for
    // "Steuerklasse", and 10 + 21 + 12 for the seven-digit amount rounded to two places. With
    // negativ set the sign is dropped, so -50 prints as 50,00.
    const Fall faelle[] = {
        {"Steuerklasse", "1", false, false, "Steuerklasse" + std::string(30, ' ') + "1"},
        {"Freibetrag", "1.234,5", true, false, "Freibetrag" + std::string(25, ' ') + "1.234,50"},
        {"Freibetrag", "1234567,891", true, false, "Freibetrag" + std::string(21, ' ') + "1.234.567,89"},
        {"Hinzurechnungsbetrag", "-50", true, true, "Hinzurechnungsbetrag" + std::string(18, ' ') + "50,00"},
        // an empty value is "0" before the money reading, so it never raises
        {"Pfändung: Verbl. Netto", "", true, false, "Pfändung: Verbl. Netto" + std::string(17, ' ') + "0,00"},
        {"Vor-SV-Tage", "", false, false, "Vor-SV-Tage" + std::string(31, ' ') + "0"},
        // characters, not bytes: "§" and "ü" take one column each
        {"Anzahl Kinder für PV", "3", false, false, "Anzahl Kinder für PV" + std::string(22, ' ') + "3"},
        // label and value of 42 characters get one blank, of 43 and more are joined
        {"Status Steuerber.", "wwwwwwwwwwwwwwwwwwwwwwwww", false, false, "Status Steuerber. wwwwwwwwwwwwwwwwwwwwwwwww"},
        {"Status Steuerber.", "wwwwwwwwwwwwwwwwwwwwwwwwww", false, false,
         "Status Steuerber.wwwwwwwwwwwwwwwwwwwwwwwwww"},
        {"Status Steuerber.", "wwwwwwwwwwwwwwwwwwwwwwwwwww", false, false,
         "Status Steuerber.wwwwwwwwwwwwwwwwwwwwwwwwwww"},
    };
    for (const Fall& f : faelle) {
        const std::string ist = FormatDetailZeile(f.label, f.wert, f.geld, f.negativ);
        EXPECT_EQ(ist, f.soll) << f.label << " / " << f.wert;
    }
    // 20 characters, 22 blanks and one digit make 43, although ü takes two bytes.
    EXPECT_EQ(Zeichenzahl(FormatDetailZeile("Anzahl Kinder für PV", "3", false)), 43u);
    // A money value that is not a number throws ConversionError instead of becoming zero.
    EXPECT_THROW(FormatDetailZeile("Freibetrag", "12a", true), ConversionError);
}

TEST(DetailZeilen, ZellenUndMarken)
{
    // Label cells are 24 characters wide. The second check compares byte sizes, which differ from
    // the character count by ä's extra byte, so the padding must count characters. A longer label
    // comes back whole, not cut.
    EXPECT_EQ(LabelZelle("Gehalt"), "Gehalt" + std::string(18, ' '));
    EXPECT_EQ(LabelZelle("Solidaritätszuschlag").size(), std::string("Solidaritätszuschlag").size() + 4);
    EXPECT_EQ(LabelZelle("Arbeitgeber-Höchstzuschuss PKV"), "Arbeitgeber-Höchstzuschuss PKV");
    // Amount cells right-align to 12 characters. WertZeile is a label cell followed by an amount
    // cell, and a negative cent keeps its sign.
    EXPECT_EQ(BetragZelle("-1.234,56"), "   -1.234,56");
    EXPECT_EQ(WertZeile("Netto", -0.01_cur), "Netto" + std::string(19, ' ') + "       -0,01");
    // Each flag puts its x at a fixed column: 10 for kLSt, 15 for kSoV, 5 for kGBr, and 40 for
    // kVBz with the second argument true. No flag gives an empty string, and both calls with true
    // produce 40 characters.
    EXPECT_EQ(MarkZellen(kLSt, false), std::string(9, ' ') + "x");
    EXPECT_EQ(MarkZellen(kSoV, false), std::string(14, ' ') + "x");
    EXPECT_EQ(MarkZellen(kGBr, false), "    x");
    EXPECT_EQ(MarkZellen(0, false), "");
    EXPECT_EQ(MarkZellen(kVBz, true), std::string(39, ' ') + "x");
    EXPECT_EQ(MarkZellen(kGBr | kLSt, true).size(), 40u);
    // Zeichen takes up to 4 characters from 1-based position 3, returns what remains of shorter
    // input, and returns empty for empty input. OhneErsteZeichen drops the first 9 characters
    // ("Eintritt " is exactly 9) and returns empty when the text is shorter.
    EXPECT_EQ(Zeichen("+ 1,70%", 3, 4), "1,70");
    EXPECT_EQ(Zeichen("+ 1,7", 3, 4), "1,7");
    EXPECT_EQ(Zeichen("", 3, 4), "");
    EXPECT_EQ(OhneErsteZeichen("Eintritt 06.05.2024", 9), "06.05.2024");
    EXPECT_EQ(OhneErsteZeichen("kurz", 9), "");
}

TEST(DetailZeilen, SatzTexte)
{
    // Rates print with two decimals unless a count is given. SatzNachLuecke right-aligns the rate
    // in 9 columns: 3 blanks before "10,00%" and 4 before "9,99%".
    EXPECT_EQ(SatzText(14.6_cur), "14,60%");
    EXPECT_EQ(SatzText(1.7_cur, 3), "1,700%");
    EXPECT_EQ(SatzText(0.15_cur), "0,15%");
    EXPECT_EQ(SatzNachLuecke(10_cur), "   10,00%");
    EXPECT_EQ(SatzNachLuecke(9.99_cur), "    9,99%");
}

TEST(DetailZeilen, DatumString)
{
    // The day is padded to two digits and the month name becomes its two-digit number.
    EXPECT_EQ(DatumString("5", "März", "2024"), "05.03.2024");
    EXPECT_EQ(DatumString("15", "Dezember", "2023"), "15.12.2023");
    EXPECT_EQ(DatumString("31", "Oktober", "2024"), "31.10.2024");
}

TEST(DetailZeilen, ZusammenfuehrenLinksUndRechts)
{
    const std::string l45(45, 'l');
    const std::string r44(44, 'r');
    // a rate line of 51 characters is followed by one blank, so its right line starts where the others do
    const std::string lang = std::string(24, 'K') + std::string(12, '9') + "   14,60%+1,70%";
    ASSERT_EQ(lang.size(), 51u);
    struct Fall {
        std::vector<std::string> links;
        std::vector<std::string> rechts;
        std::vector<std::string> soll;
    };
    // Left lines are padded to 45 characters and followed by 7 blanks, so right lines start at
    // column 53. The 51-character rate line would run past that and gets only one blank. Two empty
    // columns merge to nothing.
    const Fall faelle[] = {
        // left longer: its extra rows stand alone, with the seven blanks
        {{l45, l45}, {r44}, {l45 + "       " + r44, l45 + "       "}},
        // right longer: its extra rows start after 45 + 7 blanks
        {{l45}, {r44, r44}, {l45 + "       " + r44, std::string(52, ' ') + r44}},
        {{lang}, {r44}, {lang + " " + r44}},
        {{}, {}, {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Zusammenfuehren(f.links, f.rechts), f.soll);
}
