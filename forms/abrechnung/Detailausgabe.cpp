/*
 * Collects the detailed payslip's inputs from the entry rows, the main window, the options dialog,
 * its status bar and the engines into plain input structs. ActDetailabrechnung passes those inputs
 * with the working engine to BaueDetailabrechnung. It then shows the lines, sets the report
 * buttons, and writes back only the field texts the result carries. Writing back the allowance
 * fires LEdiStFBChange, and a requested partial-retirement report is filled last.
 */
#include "Detailausgabe.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Abrechnungsfenster.h"
#include "AmountText.h"
#include "Berichte.h"
#include "Detailabrechnung.h"
#include "LxMath.h"
#include "Optionen.h"
#include "ProgrammZustand.h"
#include "hauptfenster/Hauptfenster.h"

namespace lx {

namespace {

// The options' supplementary scheme, where there is one, by the names the
// payslip prints: an individual scheme's own name for both.
std::optional<ZVNamen> zvNamen(const ProgrammZustand& p)
{
    // "keine" means no scheme, and "individuell" takes the individual name twice. Any other kind
    // pairs itself with the main window's scheme selection.
    const std::string& art = p.opt.text(Opt::ZVComboArt);
    if (art == "keine") return std::nullopt;
    if (art == "individuell") return ZVNamen{p.opt.text(Opt::ZVEdiNameIndZV), p.opt.text(Opt::ZVEdiNameIndZV)};
    return ZVNamen{art, p.haupt.text(Haupt::ComboZV)};
}

// The two interruptions of pay continuation with both days other than "0".
std::vector<Unterbrechung> unterbrechungen(const OptionenZustand& o)
{
    // A day text of "0" marks an unused interruption, so one "0" in either day drops it.
    std::vector<Unterbrechung> u;
    const Unterbrechung beide[] = {
        {o.text(Opt::TBVEdiUB1Von), o.text(Opt::TBVEdiUB1Bis), o.text(Opt::TBLEdiGrund1)},
        {o.text(Opt::TBVEdiUB2Von), o.text(Opt::TBVEdiUB2Bis), o.text(Opt::TBLEdiGrund2)},
    };
    for (const Unterbrechung& b : beide) {
        if (b.von != "0" && b.bis != "0") u.push_back(b);
    }
    return u;
}

// A list cell's amount, an empty cell counting as 0.
Currency zellenBetrag(const std::string& text)
{
    // An empty cell gives 0 without conversion; any other text goes through BetragAusText.
    return text.empty() ? 0_cur : BetragAusText(text);
}

}  // namespace

DetailEingaben DetailEingabenLesen(const ProgrammZustand& p)
{
    const HauptZustand& h = p.haupt;
    const OptionenZustand& o = p.opt;
    DetailEingaben ein;
    // Each entry row becomes one item in the same order, with its flags read by index.
    for (const Lohnart& z : p.erfass.zeilen) {
        const auto& f = z.flags;
        ein.posten.push_back({.bezeichnung = z.name,
                              .betrag = z.betrag,
                              .lst = f[kLST],
                              .sv = f[kSV],
                              .zv = f[kZV],
                              .eb = f[kEB],
                              .lmj = f[kLMJ],
                              .nt = f[kNT],
                              .vb = f[kVB],
                              .art = Postenart(z.typ)});
    }
    ein.gesamtbrutto = p.erfass.brutto[kGesamtbrutto];
    ein.steuerbrutto = p.erfass.brutto[kSteuerbrutto];
    ein.steuerbruttoEB = p.erfass.brutto[kSteuerbruttoEB];

    // The run sets tag 1 on the net field for net to gross.
    ein.nettoModus = h[Haupt::LEdiNetto].tag == 1;
    ein.hochgerechnet = p.FNTHochrechnung == 1;
    ein.ntSummeEBZ = p.NTSummeEBZ;
    ein.ntSummeLMJ = p.NTSummeLMJ;
    // The gross field holds the gross that net to gross or the gross-up found.
    if (ein.nettoModus || ein.hochgerechnet) ein.brutto = BetragAusText(h.text(Haupt::LEdiBrutto));
    ein.netto = BetragAusText(h.text(Haupt::LEdiNetto));

    ein.pfaendung = IstJa(o.text(Opt::PfdComboJaNein));
    // The run sets this tag from the garnishment plan's special flag, so it reflects the last run
    // rather than the combo text.
    ein.sonderberechnung = o[Opt::PfdComboJaNein].tag == 1;
    ein.pfaendBetragZweit = p.LohnGehalt2.FPfaendBetrag;
    // A text not found in the levy list falls back to code 0.
    ein.umlagen = static_cast<Umlagen>(OptionCode(kUmlagenListe, o.text(Opt::SVComboUmlage)).value_or(0));
    // An empty allowance field leaves the member at its default instead of raising
    // ConversionError.
    if (const std::string& freibetrag = h.text(Haupt::LEdiStFB); !freibetrag.empty()) {
        ein.freibetrag = BetragAusText(freibetrag);
    }
    ein.zv = zvNamen(p);
    if (IstJa(o.text(Opt::TZComboJaNein))) {
        ein.teilzeit = Teilzeitstunden{zellenBetrag(o.text(Opt::TZVEdiWoStd)), zellenBetrag(o.text(Opt::TZVEdiWoVZ))};
    }
    ein.unterbrechungen = unterbrechungen(o);

    ein.monat = h.text(Haupt::ComboMonat);
    ein.jahr = h.text(Haupt::ComboJahr);
    ein.kinderfreibetrag = h.text(Haupt::LEdiKiFB);
    ein.geburtsjahr = h.text(Haupt::LEdiGebJahr);
    ein.bundesland = o.text(Opt::LSTComboBundesland);
    ein.steuertabelle = o.text(Opt::LSTComboStTab);
    ein.krankenkasse = o.text(Opt::SVLabEdiKKasse);
    ein.bavArt = o.text(Opt::AVCombo1Art);
    ein.atzAufstockung = o.text(Opt::ATZLxVEdiAufst);
    // The status bar may hold fewer panels than these indices, and a missing panel reads as empty
    // text.
    const auto& panels = h[Haupt::StatusBar].items;
    auto panel = [&panels](int n) {
        const auto i = static_cast<std::size_t>(n);
        return i < panels.size() ? panels[i] : std::string();
    };
    ein.eintritt = panel(kPanelEintritt);
    ein.austritt = panel(kPanelAustritt);
    return ein;
}

ATZEingaben ATZEingabenLesen(const ProgrammZustand& p)
{
    ATZEingaben ein{.druckName = p.abr.text(Abr::LEdiDruckName),
                    .monat = p.haupt.text(Haupt::ComboMonat),
                    .jahr = p.haupt.text(Haupt::ComboJahr),
                    .zeilen = {}};
    for (const Zeile& z : p.opt[Opt::ATZLView].rows) {
        auto zelle = [&z](std::size_t i) { return i < z.cells.size() ? z.cells[i] : std::string(); };
        // Missing cells read as empty, so a row with only a name counts as topped up ("" is not
        // "nein") with amount 0.
        ein.zeilen.push_back({zelle(0), zelle(1) != "nein", zellenBetrag(zelle(2))});
    }
    return ein;
}

PfaendungsEingaben PfaendungsEingabenLesen(const ProgrammZustand& p, std::vector<PfaendungsZeile> zeilen)
{
    return {.methode = p.opt.text(Opt::PfdComboMethode),
            .druckName = p.abr.text(Abr::LEdiDruckName),
            .monat = p.haupt.text(Haupt::ComboMonat),
            .jahr = p.haupt.text(Haupt::ComboJahr),
            .zeilen = std::move(zeilen)};
}

void ActDetailabrechnung(ProgrammZustand& p)
{
    DetailAbrechnung abr;
    try {
        // abr is assigned only if building succeeds, so a conversion error leaves nothing to write
        // back.
        abr = BaueDetailabrechnung(p.LohnGehalt, DetailEingabenLesen(p));
    } catch (const ConversionError&) {
        // The last payslip no longer matches the fields: none is shown.
        AbrechnungZeigen(p, {});
        throw;
    }
    // The lines and button visibility always come from the result just built.
    AbrechnungZeigen(p, abr.zeilen);
    p.abr[Abr::BtnAbr].visible = abr.BtnAbrSichtbar;
    p.abr[Abr::BtnPfd].visible = abr.BtnPfdSichtbar;
    p.abr[Abr::BtnATZ].visible = abr.BtnATZSichtbar;

    // Each field is written only when the payslip supplies a value, and the others keep their
    // text.
    if (abr.LEdiBrutto) p.haupt.text(Haupt::LEdiBrutto) = *abr.LEdiBrutto;
    if (abr.LEdiNetto) p.haupt.text(Haupt::LEdiNetto) = *abr.LEdiNetto;
    if (abr.EBVEdiStJahr) p.opt.text(Opt::EBVEdiStJahr) = *abr.EBVEdiStJahr;
    if (abr.EBVEdiKVBrVor) p.opt.text(Opt::EBVEdiKVBrVor) = *abr.EBVEdiKVBrVor;
    if (abr.EBVEdiRVBrVor) p.opt.text(Opt::EBVEdiRVBrVor) = *abr.EBVEdiRVBrVor;
    if (abr.LEdiStFB) {
        // As if typed: the annual allowance follows.
        p.haupt.text(Haupt::LEdiStFB) = *abr.LEdiStFB;
        LEdiStFBChange(p);
    }
    // This runs after the write-back, and it fills only when the payslip asks for the report.
    if (abr.atzAbrechnung) ActATZAbrechnung(p);
}

void ActATZAbrechnung(ProgrammZustand& p)
{
    // The list's items are replaced whole on every call.
    p.abr[Abr::LiBoATZ].items = ATZAbrechnung(p.LohnGehalt, ATZEingabenLesen(p));
}

}  // namespace lx
