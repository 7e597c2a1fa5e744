/*
 * Checks read inputs in a fixed order and returns the first broken rule as a Stopp. The Stopp
 * holds the message, the page to show (an options page number or kHauptfenster) and the field to
 * focus. It returns std::nullopt when every rule holds.
 */
#include "EingabenPruefen.h"

#include <string_view>

#include "Kennzeichen.h"
#include "Optionen.h"
#include "optionen/OptionenZustand.h"

namespace lx {

namespace {

// Bounds are inclusive. StKl 7 against 0 to 6 gives "Steuerklasse: "7" ist kein gültiger Wert (0
// bis 6)", shown on the main window when no options page is given.
std::optional<Stopp> bereich(std::string_view name, int wert, int von, int bis, std::optional<OptionenSeite> seite,
                             std::string_view fokus)
{
    if (wert >= von && wert <= bis) return std::nullopt;
    return Stopp{std::string(name) + ": \"" + std::to_string(wert) + "\" ist kein gültiger Wert (" +
                     std::to_string(von) + " bis " + std::to_string(bis) + ")",
                 seite ? SeitenNr(*seite) : kHauptfenster, std::string(fokus)};
}

}  // namespace

std::optional<Stopp> PruefeEingaben(const BerechnungsEingaben& w)
{
    if (w.vbBlock() && w.VBErsterVers == 0_cur) {
        return Stopp{"Bitte Grundlagen für Versor-\rgungsfreibetrag eingeben",
                     SeitenNr(OptionenSeite::Versorgungsbezuege), "VBVEdiErsterVers"};
    }
    // The code's second character (index 1); a code read by LeseEingaben has four digits, so it
    // exists.
    if (ZeichenAn(w.BGR, 1) != "0" && w.RVBes != RVBesonderheit::Keine) {
        return Stopp{"RV Versorgungswerk nur bei RV-BGR 0 möglich", kHauptfenster, ""};
    }
    if (w.ZVArt == "individuell" && w.ZVSatzAG == 0_cur && w.ZVSatzAN == 0_cur) {
        return Stopp{"Bitte-ZV-Umlagesätze eingeben", SeitenNr(OptionenSeite::Zusatzversicherung), "ZVVEdiPAGA"};
    }
    if (auto s = bereich("Steuerklasse", w.StKl, 0, 6, std::nullopt, "LEdiStKl")) return s;
    if (auto s = bereich("Steuertage", w.StTage, 1, 30, OptionenSeite::Lohnsteuer, "LSTVEdiStTage")) return s;
    if (auto s = bereich("SV-Tage", w.SVTage, 1, 30, OptionenSeite::Sozialversicherung, "SVVEdiSVTage")) return s;
    if (auto s = bereich("SV-Tage bis einschl. Vormonat", w.SVTageVorher, 0, 330, OptionenSeite::Einmalbezuege,
                         "EBVEdiTgVor"))
        return s;
    // The months are checked only where the pension block counts, the same condition under which
    // LeseEingaben reads them.
    if (w.vbBlock()) {
        if (auto s = bereich("Zahl der Monate, für die Versorgungsbezug gezahlt wird", w.VBMonate, 1, 12,
                             OptionenSeite::Versorgungsbezuege, "VBVEdiMonate")) {
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace lx
