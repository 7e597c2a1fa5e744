/*
 * Handles the main window's fields over the shared program state: the main window's controls, the
 * options dialog's controls, and the working engine. A change of year or month checks the typed
 * year and gives the engine its legal area, year and month. It then brings the rate fields, the
 * options' rate panels, the pension-insurance list and the deferred-compensation tax list in line
 * with that year. The field handlers copy the main window's values into the options dialog. The
 * reset writes every reset text back and then runs those handlers so their followers match.
 * Several handlers take the last accepted year, jahrAngenommen, rather than the year list's text.
 */
#include "Hauptfenster.h"

#include <optional>

#include "AmountText.h"
#include "DatumUnit.h"
#include "LxMath.h"
#include "NeueAbrechnung.h"
#include "Rechengroessen.h"
#include "erfassung/Erfassung.h"
#include "optionen/OptionenDialog.h"
#include "optionen/PVKinderliste.h"
#include "optionen/TeilmonatTeilzeit.h"
#include "stammdaten/Stammdaten.h"

namespace lx {

namespace {

using enum Haupt;

// A year the program computes, written with four digits, else nullopt.
std::optional<int> jahrAusText(std::string_view text)
{
    // Exactly four characters: "209" and "20240" give nullopt.
    if (text.size() != 4) return std::nullopt;
    int jahr = 0;
    for (char c : text) {
        // Signs, spaces and commas are all refused here.
        if (c < '0' || c > '9') return std::nullopt;
        jahr = jahr * 10 + (c - '0');
    }
    // For example, "2019" yields 2019 only if it lies within kErstesRechenjahr to
    // kLetztesRechenjahr.
    if (jahr < kErstesRechenjahr || jahr > kLetztesRechenjahr) return std::nullopt;
    return jahr;
}

int angenommenesJahr(const ProgrammZustand& p)
{
    // jahrAngenommen is only overwritten after jahrAusText accepts a year, so the fallback to
    // kLetztesRechenjahr covers just an unparsable stored text.
    return jahrAusText(p.haupt.jahrAngenommen).value_or(kLetztesRechenjahr);
}

int monatDerListe(const ProgrammZustand& p)
{
    return MonatNr(p.haupt.text(ComboMonat));
}

std::string prozent(Currency satz)
{
    return formatAmount(satz) + "%";
}

void setzeKVZus(ProgrammZustand& p, const std::string& text)
{
    p.haupt.text(MEdiKVZus) = text;
    // Calling MEdiKVChange after writing the text makes the options dialog's panels show the new
    // extra rate too.
    MEdiKVChange(p);
}

// The health rate, the extra rate's field and the options dialog's rate
// panels for the engine's year and month. The panels show the rates the engine
// computes with.
void SatzAnzeigen(ProgrammZustand& p)
{
    const TLohnGehalt& lg = p.LohnGehalt;
    const int jahr = lg.FJahr;
    const int monat = lg.FMonat;
    auto& opt = p.opt;
    const std::string& code = p.haupt.text(LxEdiBGR);
    // Until the law set the health rate in 2009 it is typed.
    const std::string satz = KVSatzText(jahr, monat, code.empty() ? '1' : code[0]);
    if (satz.empty()) {
        p.haupt[MEdiKV].enabled = true;
    } else if (code.size() == 4) {
        p.haupt[MEdiKV].enabled = false;
        p.haupt.text(MEdiKV) = satz;
        MEdiKVChange(p);
        // In years with a per-fund extra rate, the extra field is reopened (ActMMJJChange closed
        // it) and mirrored into PnlZaehne.
        if (KVZusatzJeKasse(jahr)) {
            p.haupt[MEdiKVZus].enabled = true;
            opt.text(Opt::PnlZaehne) = p.haupt.text(MEdiKVZus);
        }
        if (!BAVZusatzMoeglich(jahr)) {
            opt.text(Opt::AVCombo1ZStFrei) = "nichts zusätzlich";
            opt[Opt::AVCombo1ZStFrei].enabled = false;
        } else if (jahr >= 2010) {  // the window leaves the list of 2009 as it is
            opt.text(Opt::AVCombo1ZStFrei) = "zusätzlich 1800 Euro";
            opt[Opt::AVCombo1ZStFrei].enabled = true;
        }
    }
    opt.text(Opt::PnlAVSatz) = prozent(lg.FAVSatz);
    opt.text(Opt::PnlRVSatz) = prozent(lg.FRVSatz);
    opt.text(Opt::PnlPVSatz) = prozent(lg.FPVSatz);
    // Before kErstesListenjahr, PnlPVKinder keeps whatever text it had.
    if (jahr >= kErstesListenjahr) opt.text(Opt::PnlPVKinder) = "+ " + prozent(PVZuschlagFuer(jahr, monat));
    const bool kinderListe = PVKinderAbschlagGilt(jahr, monat);
    opt[Opt::SVComboPVKi].visible = kinderListe;
    opt[Opt::SVLabPVAnzKi].visible = kinderListe;
}

void SteuerfreiheitZV(ProgrammZustand& p)
{
    // The options dialog's year is taken if it parses; otherwise the engine's year is used.
    optionen::ZVSteuerfreiheitListe(p, jahrAusText(p.opt.text(Opt::ComboJahr)).value_or(p.LohnGehalt.FJahr));
}

void RVVoll(ProgrammZustand& p)
{
    auto& liste = p.opt[Opt::SVComboRVVoll];
    const int jahr = p.LohnGehalt.FJahr;
    // Checking December tests whether the choice exists at any point in the year. If it does, the
    // list stays enabled and keeps its value.
    if (RVVollWaehlbar(jahr, 12)) {
        liste.enabled = true;
        return;
    }
    // Otherwise the list is set back to "nein", and it is enabled only if the choice is open in
    // the engine's month.
    liste.text = "nein";
    liste.enabled = RVVollWaehlbar(jahr, p.LohnGehalt.FMonat);
}

// The children list locked at "0 Kinder", as for the childless.
void KinderlosSperren(ProgrammZustand& p)
{
    p.opt[Opt::PnlPVKinder].visible = true;
    p.opt.text(Opt::SVComboPVKi) = "0 Kinder";
    p.opt[Opt::SVComboPVKi].enabled = false;
}

// The number of children the allowances stand for: 0,5 and 1,0 one child,
// each further full allowance one more, above 4,0 five.
int kinderAusFreibetrag(Currency freibetrag)
{
    // Traces: 0 or a negative allowance gives 0; 0,5 and 1,0 give 1; 1,5 gives 2; 4,0 gives 4; 4,5
    // gives 5.
    if (freibetrag <= 0_cur) return 0;
    for (int kinder = 1; kinder <= 4; ++kinder) {
        if (freibetrag <= Currency::fromUnits(kinder)) return kinder;
    }
    return 5;
}

}  // namespace

std::string KVSatzText(int jahr, int monat, char kvZiffer)
{
    // The character '1' becomes 1, for example. An empty string means KVSatzFuer returned no rate.
    const auto satz = KVSatzFuer(jahr, monat, kvZiffer - '0');
    return satz ? prozent(*satz) : std::string();
}

void ActMMJJChange(ProgrammZustand& p)
{
    auto& h = p.haupt;
    const std::optional<int> jahr = jahrAusText(h.text(ComboJahr));
    // A refused year shows the error and puts the last accepted year back into the list. Nothing
    // in the engine or the options changes.
    if (!jahr) {
        p.dialoge.Fehler(kJahrUngueltig);
        h.text(ComboJahr) = h.jahrAngenommen;
        return;
    }
    // This is stored before the steps below, because LEdiStKlChange and the other handlers read
    // the year through angenommenesJahr.
    h.jahrAngenommen = h.text(ComboJahr);
    TLohnGehalt& lg = p.LohnGehalt;
    // The options dialog's year is already the new one when the change comes
    // from there; the engine still holds the year before.
    const int vorher = lg.FJahr;
    const bool neuesJahr = vorher != *jahr;
    const int monat = monatDerListe(p);

    // "West" in the options' legal-area list gives 1; any other text gives 0.
    lg.SetRechtskreis(p.opt.text(Opt::SVComboRechtskreis) == "West" ? 1 : 0);
    lg.SetJahr(*jahr);
    lg.SetMonat(monat);
    // The extra-rate field is closed here; SatzAnzeigen reopens it only in years with a per-fund
    // extra rate.
    h[MEdiKVZus].enabled = false;
    // Another year brings its own average rate; a rate typed or loaded for
    // this year stays while only the month changes.
    if (neuesJahr) setzeKVZus(p, KVZusatzVorgabeText(*jahr));
    p.opt.text(Opt::ComboMonat) = h.text(ComboMonat);
    p.opt.text(Opt::ComboJahr) = h.text(ComboJahr);
    // ActSetSVVorTage reads the engine month that was set just above.
    ActSetSVVorTage(p);
    optionen::ActTeilmonatGrund(p);
    if (neuesJahr) optionen::ActZVAktualis(p);
    // Year and month are given to the engine again after the option handlers, so RVVoll,
    // SteuerfreiheitZV and SatzAnzeigen read this year and month.
    lg.SetJahr(*jahr);
    lg.SetMonat(monat);
    RVVoll(p);
    SteuerfreiheitZV(p);
    SatzAnzeigen(p);
    LEdiStKlChange(p);
}

void LxEdiBGRChange(ProgrammZustand& p)
{
    const std::string& code = p.haupt.text(LxEdiBGR);
    if (code.size() == 4) {
        // The rate is taken for the accepted year and the chosen month. A group digit with no
        // legal rate leaves a typed rate as it was.
        const std::string satz = KVSatzText(angenommenesJahr(p), monatDerListe(p), code[0]);
        if (!satz.empty()) {
            p.haupt.text(MEdiKV) = satz;
            MEdiKVChange(p);
        }
    }
    // Only the exact group "6100" sets the options' RV-waiver list; any other group leaves the
    // list as it is.
    if (code == "6100") p.opt.text(Opt::SVComboGfERV) = "kein Verzicht auf RV-Pflicht";
}

bool LxEdiBGRKeyPress(char32_t taste)
{
    // Returns true for keys the field accepts: the digits and backspace. Every other key is
    // refused.
    return (taste >= U'0' && taste <= U'9') || taste == U'\b';
}

void MEdiKVChange(ProgrammZustand& p)
{
    p.opt.text(Opt::PnlKVSatz) = p.haupt.text(MEdiKV);
    p.opt.text(Opt::PnlZaehne) = p.haupt.text(MEdiKVZus);
}

void LEdiStKlChange(ProgrammZustand& p)
{
    // The factor is shown only for the exact text "4", so "04" keeps it hidden.
    p.haupt[LEdiFaktor].visible = p.haupt.text(LEdiStKl) == "4" && VorsorgepauschaleAb2010(angenommenesJahr(p));
}

void LEdiStFBChange(ProgrammZustand& p)
{
    const std::string& monatlich = p.haupt.text(LEdiStFB);
    // The annual field is filled only while its checkbox is ticked.
    if (monatlich.empty() || !p.opt[Opt::LSTChkFBJahr].checked) return;
    const std::optional<Currency> wert = BetragAusTextOderNichts(monatlich);
    // "100,00" per month gives the formatted 1200. Text that does not parse leaves the annual
    // field as it was.
    if (wert) p.opt.text(Opt::LSTVEdiFBJahr) = formatAmount(*wert * 12);
}

void ComboZVChange(ProgrammZustand& p)
{
    p.opt.text(Opt::ZVComboArt) = p.haupt.text(ComboZV);
    optionen::ActZVAktualis(p);
}

void ComboPVerhChange(ProgrammZustand& p)
{
    // Any setting that goes through this handler forgets the age rule, as the header states.
    p.haupt.pvAltersregel = false;
    if (p.haupt.text(ComboPVerh) == "ja") {
        KinderlosSperren(p);
    } else {
        p.opt[Opt::PnlPVKinder].visible = false;
        p.opt[Opt::SVComboPVKi].enabled = true;
    }
}

void ActPVKinder(ProgrammZustand& p)
{
    auto& h = p.haupt;
    TLohnGehalt& lg = p.LohnGehalt;
    // An allowance that does not parse counts as 0.
    const Currency freibetrag = BetragAusTextOderNichts(h.text(LEdiKiFB)).value_or(0_cur);
    // the birth year as the driver passes it on
    const int gebJahr = GebJahrDesFelds(h.text(LEdiGebJahr));
    // under 23 in the calculation year, or born before 1940: no surcharge
    const bool altersregel = gebJahr > angenommenesJahr(p) - 23 || gebJahr < 1940;
    // The rule had switched the surcharge off but no longer applies, so the surcharge comes back
    // locked to "0 Kinder". This runs before the checks below so they can switch it off again in
    // the same call.
    if (h.pvAltersregel && !altersregel && h.text(ComboPVerh) == "nein") {
        h.text(ComboPVerh) = "ja";
        KinderlosSperren(p);
    }
    // The flag is kept only while the rule still applies and the list still reads "nein".
    h.pvAltersregel = h.pvAltersregel && altersregel && h.text(ComboPVerh) == "nein";
    // Any child allowance turns the surcharge off and unlocks the children list. Example: birth
    // year 1999 with calculation year 2020 gives 1999 > 1997, so the rule applies.
    if (freibetrag != 0_cur && h.text(ComboPVerh) == "ja") {
        h.text(ComboPVerh) = "nein";
        p.opt[Opt::PnlPVKinder].visible = false;
        p.opt[Opt::SVComboPVKi].enabled = true;
    }
    if (altersregel && h.text(ComboPVerh) == "ja") {
        h.text(ComboPVerh) = "nein";
        p.opt[Opt::PnlPVKinder].visible = false;
        p.opt.text(Opt::SVComboPVKi) = "0 Kinder";
        p.opt[Opt::SVComboPVKi].enabled = false;
        h.pvAltersregel = true;
    }
    if (!PVKinderAbschlagGilt(lg.FJahr, lg.FMonat)) return;
    const int e = kinderAusFreibetrag(freibetrag);
    const int gezeigt = PVKinderAnzahl(p.opt.text(Opt::SVComboPVKi));
    // If the allowance gives at least as many children as the list shows, the engine takes the
    // allowance's count and the list keeps its text.
    if (e >= gezeigt) {
        lg.SetPVKinder(static_cast<Byte>(e));
        return;
    }
    // Example: allowance 1,5 gives 2 against a shown "3 Kinder", so the list becomes 2 and the
    // engine and panel follow. With allowance 0, the user's list count is kept.
    if (e >= 1) p.opt.text(Opt::SVComboPVKi) = PVKinderText(e);
    const int kinder = PVKinderAnzahl(p.opt.text(Opt::SVComboPVKi));
    lg.SetPVKinder(static_cast<Byte>(kinder));
    p.opt.text(Opt::PnlPVSatz) = PnlPVSatz(GetPVSatz(p), kinder);
}

void ActSetSVVorTage(ProgrammZustand& p)
{
    // Thirty days per preceding month: January gives 0 and March gives 60. A month below 1 is
    // clamped to 0.
    const int tage = 30 * (p.LohnGehalt.FMonat - 1);
    p.opt.text(Opt::EBVEdiTgVor) = std::to_string(tage < 0 ? 0 : tage);
}

void ActMainGrund(ProgrammZustand& p)
{
    auto& h = p.haupt;
    for (const auto& eintrag : h.tabelle()) {
        // Only entries with a reset text are written; the year, month and rate fields keep their
        // values.
        if (eintrag.e.reset) h.text(eintrag.id) = *eintrag.e.reset;
    }
    h[BtnBruttoNeu].visible = false;
    h[BtnNettoNeu].visible = false;
    // With the net "0,00" no net to gross is left to repeat: the next
    // calculation of entered rows goes from gross to net.
    h[LEdiNetto].tag = 0;
    // The entry dialog and the options dialog return to their own starting states before the lists
    // and panels below are emptied.
    erfass::ActGrundstellung(p);
    optionen::ActGrundstellung(p);
    auto& opt = p.opt;
    for (Opt liste : {Opt::TZLView, Opt::ATZLView, Opt::PfdLView}) opt[liste].rows.clear();
    opt[Opt::TZLiBo].items.clear();
    for (Opt feld : {Opt::ATZLabAufst, Opt::ATZLabRegEnt, Opt::ATZmanReg}) opt.text(feld) = "0,00";
    h[PnlVB].visible = false;
    h[PnlVB].tag = 0;
    // MEdiKVZus has no reset text, so the year's default extra rate is set here.
    KVZusatzVorgabe(p);
    // Empty panel texts switch every status panel off.
    for (auto& panel : h[StatusBar].items) panel.clear();
    // Each field handler runs on the reset values so its followers match them. LxEdiBGRChange may
    // set the rate field, and MEdiKVChange then mirrors it.
    LxEdiBGRChange(p);
    LEdiStKlChange(p);
    LEdiStFBChange(p);
    MEdiKVChange(p);
    ComboPVerhChange(p);
    ComboZVChange(p);
}

void KVZusatzVorgabe(ProgrammZustand& p)
{
    const int jahr = angenommenesJahr(p);
    // Only years with a per-fund extra rate change the field.
    if (KVZusatzJeKasse(jahr)) p.haupt.text(MEdiKVZus) = KVZusatzVorgabeText(jahr);
}

void BtnNeuClick(ProgrammZustand& p)
{
    ActNeuGrund(p);
    // Runs after the reset, so whatever LadeStandard writes overrides the reset values.
    LadeStandard(p);
}

}  // namespace lx
