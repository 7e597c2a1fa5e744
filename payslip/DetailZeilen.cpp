/*
 * Character-counted text cells for the fixed-width payslip and its reports. byteVon maps a
 * character index to a byte offset by skipping UTF-8 continuation bytes, and Zeichen,
 * OhneErsteZeichen and the width checks of ZeileBisSpalte and Zusammenfuehren all rely on it or on
 * Zeichenzahl. Value lines are a 24-character label cell and a 12-character amount cell; mark
 * cells of five characters follow them.
 */
#include "DetailZeilen.h"

#include <algorithm>

#include "AmountText.h"
#include "DatumUnit.h"
#include "LxMath.h"

namespace lx {

namespace {

bool istFolgebyte(char c)
{
    // Continuation bytes have the bit pattern 10xxxxxx; every other byte starts a character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset of the character with 0-based index `index` (text size when beyond).
std::size_t byteVon(std::string_view text, std::size_t index)
{
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (istFolgebyte(text[i])) continue;
        // The index-th lead byte is where that character starts.
        if (zeichen == index) return i;
        ++zeichen;
    }
    // An index past the last character gives the text size, so a following substr yields the rest
    // or nothing.
    return text.size();
}

constexpr std::size_t kRechtsBreite = 43;
constexpr std::size_t kLinksBreite = 45;

}  // namespace

std::size_t Zeichenzahl(std::string_view text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return !istFolgebyte(c); }));
}

std::string Zeichen(std::string_view text, std::size_t von, std::size_t anzahl)
{
    // Positions are 1-based; position 0 or a count of 0 gives an empty text.
    if (von == 0 || anzahl == 0) return "";
    const std::size_t anfang = byteVon(text, von - 1);
    const std::size_t ende = byteVon(text, von - 1 + anzahl);
    return std::string(text.substr(anfang, ende - anfang));
}

std::string OhneErsteZeichen(std::string_view text, std::size_t anzahl)
{
    return std::string(text.substr(byteVon(text, anzahl)));
}

std::string LabelZelle(std::string_view text)
{
    return AuffuellenLeer(text, 24, false);
}

std::string BetragZelle(std::string_view text)
{
    return AuffuellenLeer(text, 12, true);
}

std::string WertZeile(std::string_view label, std::string_view betrag)
{
    return LabelZelle(label) + BetragZelle(betrag);
}

std::string WertZeile(std::string_view label, Currency betrag)
{
    return WertZeile(label, formatAmount(betrag));
}

std::string MarkZelle(bool markiert)
{
    return markiert ? "    x" : "     ";
}

std::string MarkZellen(unsigned marken, bool alle)
{
    int letzte = 7;
    if (!alle) {
        // -1 stands for no mark set, which yields an empty string.
        letzte = -1;
        for (int i = 0; i < 8; ++i) {
            if (marken & (1u << i)) letzte = i;
        }
    }
    std::string s;
    for (int i = 0; i <= letzte; ++i) s += MarkZelle((marken & (1u << i)) != 0);
    return s;
}

std::string SatzText(Currency satz, int dezimalen)
{
    return formatAmount(satz, dezimalen) + "%";
}

std::string SatzNachLuecke(Currency satz)
{
    return (satz >= 10_cur ? "   " : "    ") + SatzText(satz);
}

std::string ZeileBisSpalte(std::size_t breite, std::string_view label, std::string_view wert, bool geld, bool negativ)
{
    // An empty value prints as "0" and, with `geld`, is parsed as zero.
    std::string text = wert.empty() ? std::string("0") : std::string(wert);
    if (geld) {
        const Currency betrag = BetragAusText(text);
        text = formatAmount(negativ ? -betrag : betrag);
    }
    const std::size_t belegt = Zeichenzahl(label) + Zeichenzahl(text);
    // When label and value fill the width, they are joined with no blank and the line exceeds
    // `breite`.
    if (belegt >= breite) return std::string(label) + text;
    return std::string(label) + std::string(breite - belegt, ' ') + text;
}

std::string FormatDetailZeile(std::string_view label, std::string_view wert, bool geld, bool negativ)
{
    return ZeileBisSpalte(kRechtsBreite, label, wert, geld, negativ);
}

std::string FormatDetailZeile(std::string_view label, Currency wert)
{
    return FormatDetailZeile(label, formatAmount(wert), false);
}

std::string DatumString(std::string_view tag, std::string_view monatsname, std::string_view jahr)
{
    // A one-character day gets a leading zero; a month number below 10 gets one too.
    std::string s = Zeichenzahl(tag) == 1 ? "0" + std::string(tag) : std::string(tag);
    const int monat = MonatNr(monatsname);
    s += monat < 10 ? ".0" : ".";
    s += std::to_string(monat) + "." + std::string(jahr);
    return s;
}

std::vector<std::string> Zusammenfuehren(const std::vector<std::string>& links, const std::vector<std::string>& rechts)
{
    const std::size_t zeilen = std::max(links.size(), rechts.size());
    std::vector<std::string> ergebnis;
    ergebnis.reserve(zeilen);
    for (std::size_t i = 0; i < zeilen; ++i) {
        std::string zeile = i < links.size() ? links[i] : std::string(kLinksBreite, ' ');
        // A left line wider than 45 characters gets a single blank, so its right part starts
        // further right than on other lines.
        zeile += Zeichenzahl(zeile) <= kLinksBreite ? "       " : " ";
        if (i < rechts.size()) zeile += rechts[i];
        ergebnis.push_back(std::move(zeile));
    }
    return ergebnis;
}

}  // namespace lx
