/*
 * Handles the options dialog's events over the shared program state, mostly by writing control
 * texts and enabled flags in p.opt and by copying choices into the main window's controls in
 * p.haupt. Month, year and scheme changes go into the main window before its own handlers run, and
 * the scheme presets are recomputed from the dialog's year. The deferred-compensation page presets
 * its lists from the chosen kind; ActAVGrundlage then derives the two legal-basis lines from a
 * rule table. The reset runs the table reset, each page's share and last Gleichlauf, so that
 * dependent controls follow the reset values.
 */
#include "OptionenDialog.h"

#include <optional>
#include <string_view>
#include <vector>

#include "AmountText.h"
#include "LxMath.h"
#include "Optionen.h"
#include "OptionenListen.h"
#include "PVKinderliste.h"
#include "ProgrammZustand.h"
#include "Rechengroessen.h"
#include "TeilmonatTeilzeit.h"
#include "hauptfenster/Gleichlauf.h"
#include "hauptfenster/Hauptfenster.h"
#include "stammdaten/OptionenStammdaten.h"

namespace lx::optionen {

namespace {

using enum Opt;

constexpr std::string_view kVBAbfuehren = "Beitr. unter 1/20 der Bezugsgr. abführen";
constexpr std::string_view kVBNichtAbf = "Beitr. unter 1/20 der Bezugsgr. nicht abf.";

constexpr std::string_view kZus1800 = "zusätzlich 1800 Euro";
constexpr std::string_view kNichtsZus = "nichts zusätzlich";

// Reads the year from the dialog's own year list, not from the engine; ComboMonatJahrChange
// compares the two to see whether the year moved.
int dialogJahr(const ProgrammZustand& p)
{
    return StrToInt(p.opt.text(ComboJahr));
}

// Sets a control's text and whether the user may change it, in one step.
void setze(ProgrammZustand& p, Opt id, std::string_view text, bool aktiv)
{
    p.opt.text(id) = text;
    p.opt[id].enabled = aktiv;
}

// --- scheme presets

// The percentages of VBL and of an individual scheme can be typed over the
// presets; an individual scheme also names itself and its tax exemption.
bool saetzeFrei(std::string_view art)
{
    // Only for these two kinds does ActZVAktualis leave the three rate edits enabled; every other
    // kind shows its presets read-only.
    return art == "VBL" || art == "individuell";
}

// --- legal basis of deferred compensation

struct Grundlage {
    // Kinds the rule covers; a kind matches when it equals any of them.
    std::vector<BAVArt> arten;
    std::optional<BAVSteuer> steuerfrei;  // nullopt: any
    std::optional<std::string_view> zusaetzlich;
    std::optional<bool> pauschal;  // P: the flat-tax limit is not zero
    // The two legal-basis lines written when this rule is the last one that matches; an empty
    // second line clears the second label.
    std::string_view zeile1;
    std::string_view zeile2;
};

const std::vector<BAVArt> kDVPK = {BAVArt::Pensionskasse, BAVArt::Direktversicherung};
const std::vector<BAVArt> kPF = {BAVArt::Pensionsfonds};

// In order: a later match overwrites an earlier one.
const std::vector<Grundlage>& grundlagen()
{
    // Example: Direktversicherung, § 3 Nr. 63, nothing additional and a non-zero flat-tax limit
    // match only the fourth row (the second needs no flat-tax limit, the third needs nothing
    // tax-free), giving the "Altzusage" lines. Unterstützungskasse matches the last row whatever
    // the other three controls hold.
    static const std::vector<Grundlage> tabelle = {
        {kDVPK, BAVSteuer::Nr63, kZus1800, false, "Neuzusage nach § 3 Nr. 63", ""},
        {kDVPK, BAVSteuer::Nr63, kNichtsZus, false, "Neuzusage nach § 3 Nr. 63 ohne 1800 Euro", ""},
        {kDVPK, BAVSteuer::NichtsSteuerfrei, kNichtsZus, true, "Neuzusage nach § 40 b n.F.", ""},
        {kDVPK, BAVSteuer::Nr63, kNichtsZus, true, "Altzusage nach § 3 Nr. 63", "bzw. Altzusage nach § 40 b a.F."},
        {kPF, BAVSteuer::Nr63, kZus1800, false, "Neuzusage nach § 3 Nr. 63", ""},
        {kPF, BAVSteuer::Nr63, kNichtsZus, false, "Neuzusage nach § 3 Nr. 63 ohne 1800 Euro",
         "bzw. Altzusage nach § 3 Nr. 63"},
        {{BAVArt::Unterstuetzungskasse},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         "Beiträge unbegrenzt steuerfrei",
         "ANA bis 4 % der BBG beitragsfrei"},
    };
    return tabelle;
}

template <class T>
bool passt(const std::optional<T>& regel, const T& wert)
{
    // A rule left empty matches every value; a set rule needs equality.
    return !regel || *regel == wert;
}

}  // namespace

void FormCreate(ProgrammZustand& p)
{
    // The partial-month and part-time pages get their presets first.
    TeilErzeugen(p);
    p.opt.text(BtnErfassung) = "Erfassungsmaske\nöffnen";
}

void ActGrundstellung(ProgrammZustand& p)
{
    // The table's reset comes first, so that each page's share and the mirrors below see the reset
    // values.
    p.opt.grundstellung();
    GrundstellungAltersteilzeit(p);
    GrundstellungPfaendung(p);
    GrundstellungTeilmonat(p);
    GrundstellungTeilzeit(p);
    GrundstellungStammpfad(p);
    p.haupt.panel(kPanelMfB).clear();
    p.haupt.panel(kPanelATZ).clear();
    // The reset's scheme reaches the main window's mirror as a user's choice
    // would; the calculation reads it there.
    p.haupt.text(Haupt::ComboZV) = p.opt.text(ZVComboArt);
    // The partial-month dates are set anew for the month now in the main window.
    ActTeilmonatGrund(p);
    // What follows the reset values (the pension mode's marker, the care rate
    // of "0 Kinder", the scheme's year) and the main window's fields.
    Gleichlauf(p);
}

void ComboMonatJahrChange(ProgrammZustand& p)
{
    // Taken before ActMMJJChange runs, so it is the year the engine held before this change.
    const int vorher = p.LohnGehalt.FJahr;
    p.haupt.text(Haupt::ComboMonat) = p.opt.text(ComboMonat);
    p.haupt.text(Haupt::ComboJahr) = p.opt.text(ComboJahr);
    ActMMJJChange(p);
    ActTeilmonatGrund(p);
    // The presets depend on scheme and year only: a new month keeps typed rates.
    if (dialogJahr(p) != vorher) ActZVAktualis(p);
}

void ZVComboArtChange(ProgrammZustand& p)
{
    // The main window's scheme list gets the same text before the presets are written.
    p.haupt.text(Haupt::ComboZV) = p.opt.text(ZVComboArt);
    ActZVAktualis(p);
}

void ZVSteuerfreiheitListe(ProgrammZustand& p, int jahr)
{
    auto& stFrei = p.opt[ZVComboStFrei];
    // Two entries: the year's percentage of the pension ceiling, or none. Choosing the first one
    // drops any earlier choice whenever the presets run.
    stFrei.items = {std::to_string(ZVSteuerfreiProzent(jahr)) + " Prozent der RV-BBG", "keine Steuerfreiheit"};
    stFrei.text = stFrei.items.front();
}

void ActZVAktualis(ProgrammZustand& p)
{
    const int jahr = dialogJahr(p);
    const std::string& art = p.opt.text(ZVComboArt);
    // s holds the employer, employee and restructuring rates for this kind and year.
    const ZVVorgabe s = ZVVorgabeFuer(art, jahr);
    const bool frei = saetzeFrei(art);

    ZVSteuerfreiheitListe(p, jahr);
    // The flat-tax amount gets this fixed text on every run, whatever the kind.
    p.opt.text(ZVVEdiPSt) = "146,00";

    setze(p, ZVVEdiPAGA, formatAmount(s.ag), frei);
    setze(p, ZVVEdiPANA, formatAmount(s.an), frei);
    setze(p, ZVVEdiSanGeld, formatAmount(s.sanierung), frei);
    const bool individuell = art == "individuell";
    // These four controls belong only to an individual scheme; for VBL the rates stay editable,
    // but the tax-exemption list and the name stay disabled.
    for (Opt id : {ZVComboStFrei, ZVLabStFrei, ZVEdiNameIndZV, ZVLabNameIndZV}) p.opt[id].enabled = individuell;
}

void AVChange(ProgrammZustand& p, Opt liste)
{
    // Only a change of the kind presets the other controls; a change of another list or of the
    // flat-tax limit only recomputes the legal basis.
    if (liste == AVCombo1Art) {
        const auto art = OptionCode(kBAVArtListe, p.opt.text(AVCombo1Art));
        if (art == Code(BAVArt::Unterstuetzungskasse)) {
            setze(p, AVCombo1StFrei, OptionText(kBAVStFreiListe, Code(BAVSteuer::AllesSteuerfrei)), false);
            setze(p, AVCombo1ZStFrei, kNichtsZus, false);
            setze(p, AVVEdi1Pst, "0,00", false);
        } else {
            setze(p, AVCombo1StFrei, OptionText(kBAVStFreiListe, Code(BAVSteuer::Nr63)), true);
            setze(p, AVCombo1ZStFrei, kZus1800, true);
            setze(p, AVVEdi1Pst, "1.752,00", true);
        }
        // A year in which the addition is not possible forces "nichts zusätzlich" and locks the
        // list, after either preset.
        if (!BAVZusatzMoeglich(dialogJahr(p))) setze(p, AVCombo1ZStFrei, kNichtsZus, false);
        // For these three kinds the flat-tax limit ends at 0,00 yet stays editable, so "1.752,00"
        // survives only for the remaining kinds other than Unterstützungskasse. Example:
        // Direktversicherung in a year that allows the addition gives § 3 Nr. 63, 1800 Euro
        // additional and 0,00, and so the first rule's line "Neuzusage nach § 3 Nr. 63".
        if (art == Code(BAVArt::Direktversicherung) || art == Code(BAVArt::Pensionskasse) ||
            art == Code(BAVArt::Pensionsfonds)) {
            p.opt.text(AVVEdi1Pst) = "0,00";
        }
    }
    ActAVGrundlage(p);
}

void ActAVGrundlage(ProgrammZustand& p)
{
    const auto art = OptionCode(kBAVArtListe, p.opt.text(AVCombo1Art));
    // A text the lists do not hold matches no rule.
    const auto steuerfrei = OptionCode(kBAVStFreiListe, p.opt.text(AVCombo1StFrei));
    const std::string_view zusaetzlich = p.opt.text(AVCombo1ZStFrei);
    // Any non-zero limit counts as flat tax.
    const bool pauschal = !IstNullText(p.opt.text(AVVEdi1Pst));

    // The default lines when no rule matches; the kind "Keine" gets its own text.
    std::string_view zeile1 =
        art == Code(BAVArt::Keine) ? "keine Gesetzesgrundlage" : "Gesetzesgrundlage nicht ermittelbar";
    std::string_view zeile2;
    for (const Grundlage& g : grundlagen()) {
        bool artPasst = false;
        // No early exit: the last matching rule wins, so the table's order decides between
        // overlapping rows.
        for (BAVArt a : g.arten) artPasst = artPasst || art == Code(a);
        const bool steuerfreiPasst = !g.steuerfrei || steuerfrei == Code(*g.steuerfrei);
        if (artPasst && steuerfreiPasst && passt(g.zusaetzlich, zusaetzlich) && passt(g.pauschal, pauschal)) {
            zeile1 = g.zeile1;
            zeile2 = g.zeile2;
        }
    }
    p.opt.text(AVLabGesetzgrundlage) = zeile1;
    p.opt.text(AVLab2Gesetz) = zeile2;
}

void SVComboVBChange(ProgrammZustand& p)
{
    const std::string& modus = p.opt.text(SVComboVB);
    auto& marke = p.haupt[Haupt::PnlVB];
    // Hidden and coded as none first, so any text other than the two modes leaves the marker in
    // that state.
    marke.visible = false;
    marke.tag = Code(VBModus::Keiner);
    if (modus == kVBAbfuehren || modus == kVBNichtAbf) {
        marke.visible = true;
        marke.tag = Code(modus == kVBAbfuehren ? VBModus::Abfuehren : VBModus::NichtAbfuehren);
        // Both modes set the code "1001" and run its change handler, so the main window reacts as
        // it would to a typed code.
        p.haupt.text(Haupt::LxEdiBGR) = "1001";
        LxEdiBGRChange(p);
    }
}

void SVComboPVKiChange(ProgrammZustand& p)
{
    // The panel's text comes from the current care rate and the child count parsed from the list's
    // text.
    p.opt.text(PnlPVSatz) = lx::PnlPVSatz(GetPVSatz(p), PVKinderAnzahl(p.opt.text(SVComboPVKi)));
}

void MfBComboJaNeinChange(ProgrammZustand& p)
{
    p.haupt.panel(kPanelMfB) = IstJa(p.opt.text(MfBComboJaNein)) ? "MfB" : "";
}

void VBBtnErfassungClick(ProgrammZustand& p)
{
    // Copies the entry dialog's two gross amounts, formatted as amount texts.
    p.opt.text(VBVEdiErsterVers) = formatAmount(p.erfass.brutto[kVBBrutto]);
    p.opt.text(VBVEdiEB) = formatAmount(p.erfass.brutto[kVBBruttoEB]);
}

void BtnSchliessenClick(ProgrammZustand& p)
{
    p.dialoge.Verbergen(Fenster::Optionen);
}

void BtnErfassungClick(ProgrammZustand& p)
{
    p.dialoge.Zeigen(Fenster::Erfass);
}

void BtnHilfeClick(ProgrammZustand& p)
{
    p.dialoge.Hilfe(3000);
}

}  // namespace lx::optionen
