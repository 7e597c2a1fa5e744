/*
 * Runs the partial-month and part-time pages of the options dialog. Each page has a list mirrored
 * from the entry dialog's pay items: list row i maps to the entry row whose number is
 * TZLiBo.items[i], and each feature has a status in p.erfass that is Aus, An or Uebernommen.
 * Refreshing computes the reduced or part-time amounts into the list cells; applying writes them
 * into the entry rows, the partial-retirement list's "Teilzeit" cells and the garnishment amounts
 * and recalculates the gross figures; switching off writes the full amounts back. Applying part
 * time writes its amounts into the partial month's "voll" cells and reopens the partial month's
 * application.
 */
#include "TeilmonatTeilzeit.h"

#include <algorithm>
#include <string>

#include "AmountText.h"
#include "DatumUnit.h"
#include "LxMath.h"
#include "Teilmonat.h"
#include "Teilzeit.h"
#include "erfassung/Erfassung.h"

namespace lx {

namespace {

// Cells of the mirrored lists.
enum TAZelle { kTAName, kTAKuerzen, kTAVoll, kTAGekuerzt };
// Columns of the part-time list: the mark "x" selects the rows that are scaled, and the rounding
// cell holds the code passed to TeilzeitBetrag.
enum TZZelle { kTZName, kTZMarke, kTZRundung, kTZVollzeit, kTZTeilzeit };
enum ATZZelle { kATZName, kATZAufstockung, kATZTeilzeit, kATZVollzeit };
// Columns of the garnishment list; only the amount column is written here.
enum PfdZelle { kPfdName, kPfdBetrag, kPfdMarke };

constexpr std::size_t kPanelTeilzeitStunden = 2;  // the entry dialog's panel of the hours

std::string& zelle(Zeile& z, std::size_t i)
{
    // Grows the row so that cell i exists; a read of a missing cell then yields an empty text, not
    // an index past the end.
    if (z.cells.size() <= i) z.cells.resize(i + 1);
    return z.cells[i];
}

std::vector<Zeile>& liste(ProgrammZustand& p, Opt id)
{
    return p.opt[id].rows;
}

// An amount cell; an empty one counts as `sonst` (a list rebuilt by the
// mirroring holds no reduced or part-time amount yet).
Currency betrag(const std::string& text, const std::string& sonst)
{
    // Example: an empty "gekürzt" cell with "1.000,00" as `sonst` yields 1.000,00.
    return BetragAusText(text.empty() ? sonst : text);
}

std::string text(Currency c)
{
    return formatAmount(c);
}

// --- status panels: the entry dialog's and the main window's

std::string& erfassPanel(ProgrammZustand& p, std::size_t nummer)
{
    auto& items = p.erfass[Erfass::StatusBar1].items;
    // Grows the status-bar items, like zelle, so that panel `nummer` exists.
    if (items.size() <= nummer) items.resize(nummer + 1);
    return items[nummer];
}

void panelsTeilmonat(ProgrammZustand& p, const std::string& eintritt, const std::string& austritt)
{
    erfassPanel(p, kPanelEintritt) = eintritt;
    erfassPanel(p, kPanelAustritt) = austritt;
    // The same texts go to the main window's panels with the same numbers.
    p.haupt.panel(kPanelEintritt) = eintritt;
    p.haupt.panel(kPanelAustritt) = austritt;
}

void panelsStunden(ProgrammZustand& p, const std::string& stunden)
{
    erfassPanel(p, kPanelTeilzeitStunden) = stunden;
    p.haupt.panel(kPanelStunden) = stunden;
}

// --- entry rows named by the index list

Lohnart* erfassZeile(ProgrammZustand& p, std::size_t listenZeile)
{
    const auto& index = p.opt[Opt::TZLiBo].items;
    if (listenZeile >= index.size()) return nullptr;
    // The index list holds entry row numbers as text; a list row beyond the index, or a negative
    // or too large number, yields null, and the callers then skip the entry row.
    const int i = StrToInt(index[listenZeile]);
    if (i < 0 || static_cast<std::size_t>(i) >= p.erfass.zeilen.size()) return nullptr;
    return &p.erfass.zeilen[static_cast<std::size_t>(i)];
}

// The amount of list row i into its entry row and into the partial-retirement
// list's "Teilzeit".
void eintragen(ProgrammZustand& p, std::size_t i, Currency wert)
{
    if (Lohnart* z = erfassZeile(p, i)) z->betrag = wert;
    auto& atz = liste(p, Opt::ATZLView);
    // Only when the partial-retirement list has a row i; that list is not grown.
    if (i < atz.size()) zelle(atz[i], kATZTeilzeit) = text(wert);
}

// The garnishment rows take the entry rows' amounts, row by row.
void pfaendungAbgleichen(ProgrammZustand& p)
{
    auto& pfd = liste(p, Opt::PfdLView);
    const auto& zeilen = p.erfass.zeilen;
    // Matched by position, not through the index list: garnishment row j takes entry row j's
    // amount.
    for (std::size_t j = 0; j < pfd.size() && j < zeilen.size(); ++j)
        zelle(pfd[j], kPfdBetrag) = text(zeilen[j].betrag);
}

// After amounts were written into the entry rows.
void erfassNachrechnen(ProgrammZustand& p)
{
    pfaendungAbgleichen(p);
    // Garnishment amounts first, then partial retirement, then the gross figures, all after the
    // entry rows hold their new amounts.
    erfass::ActATZAktualis(p);
    erfass::ActBrutti(p);
}

// --- partial month

int monat(const ProgrammZustand& p)
{
    return MonatNr(p.haupt.text(Haupt::ComboMonat));
}

int jahr(const ProgrammZustand& p)
{
    return StrToInt(p.haupt.text(Haupt::ComboJahr));
}

TeilmonatPruefung pruefen(const ProgrammZustand& p)
{
    const auto& o = p.opt;
    const TeilmonatTage tage{.von = o.text(Opt::TBVEdiVon),
                             .bis = o.text(Opt::TBVEdiBis),
                             .ub1Von = o.text(Opt::TBVEdiUB1Von),
                             .ub1Bis = o.text(Opt::TBVEdiUB1Bis),
                             .ub2Von = o.text(Opt::TBVEdiUB2Von),
                             .ub2Bis = o.text(Opt::TBVEdiUB2Bis)};
    return PruefeTeilmonat(tage, monat(p), jahr(p));
}

int regel(const ProgrammZustand& p)
{
    const auto& z = p.opt[Opt::TBComboRegel];
    const auto it = std::find(z.items.begin(), z.items.end(), z.text);
    // The rule number is the chosen text's position plus one; a text not in the list counts as
    // rule 3. Example: the second item gives 2.
    return it == z.items.end() ? 3 : static_cast<int>(it - z.items.begin()) + 1;
}

// The "gekürzt" amounts by a valid check; outside a partial month they are the
// full amounts.
void kuerzen(ProgrammZustand& p, const TeilmonatPruefung& c)
{
    const int r = TeilmonatRegel(regel(p));
    // Rule 1 caps the days at 30: a check with D = 31 stores 30; every other rule keeps D.
    p.opt.teilmonat.tage = r == 1 ? std::min(c.D, 30) : c.D;
    for (Zeile& z : liste(p, Opt::TALView)) {
        const Currency voll = betrag(zelle(z, kTAVoll), "0,00");
        // A row whose "kürzen" cell is "x" is reduced; an empty "voll" cell counts as 0,00.
        zelle(z, kTAGekuerzt) = text(TeilmonatBetrag(c, r, voll, zelle(z, kTAKuerzen) == "x"));
    }
}

// After the "voll" amounts changed under a partial month that is on: the
// reduced amounts anew, without boxes; a check that fails now leaves them
// empty, so that applying cannot write stale reductions.
void stillKuerzen(ProgrammZustand& p)
{
    // Nothing to do while the partial month is off or its list is empty.
    if (p.erfass.taStatus == Status::Aus || liste(p, Opt::TALView).empty()) return;
    const TeilmonatPruefung c = pruefen(p);
    // Unlike ActTAAktualis, a failed check shows no message.
    if (c.gueltig()) {
        panelsTeilmonat(p, c.eintritt, c.austritt);
        kuerzen(p, c);
        return;
    }
    for (Zeile& z : liste(p, Opt::TALView)) zelle(z, kTAGekuerzt).clear();
}

void tageSichern(ProgrammZustand& p)
{
    auto& t = p.opt.teilmonat;
    // Saves only once, so that a second application cannot overwrite the days saved before the
    // first one with days it wrote itself.
    if (t.tageGesichert) return;
    t.steuertage = p.opt.text(Opt::LSTVEdiStTage);
    t.svTage = p.opt.text(Opt::SVVEdiSVTage);
    t.tageGesichert = true;
}

void tageZurueck(ProgrammZustand& p)
{
    auto& t = p.opt.teilmonat;
    // Nothing saved means nothing to restore; clearing the flag lets the next application save
    // again.
    if (!t.tageGesichert) return;
    p.opt.text(Opt::LSTVEdiStTage) = t.steuertage;
    p.opt.text(Opt::SVVEdiSVTage) = t.svTage;
    t.tageGesichert = false;
}

// The entry rows no longer hold the reduced amounts: the partial month counts
// as switched on but not applied.
void teilmonatNichtMehrUebernommen(ProgrammZustand& p)
{
    // Only an applied partial month is demoted; its button is enabled again and the entry rows
    // lose their "ta" marks.
    if (p.erfass.taStatus != Status::Uebernommen) return;
    p.erfass.taStatus = Status::An;
    p.opt[Opt::TABtnUebernehmen].enabled = true;
    for (Lohnart& z : p.erfass.zeilen) z.ta.clear();
    // The tax and SV days saved on applying are restored as well.
    tageZurueck(p);
}

// --- part time

struct Stunden {
    Currency teilzeit;
    Currency vollzeit;
};

Currency stundenWert(const std::string& t)
{
    // An empty hours field gives a default Currency instead of parsing an empty text.
    return t.empty() ? Currency() : BetragAusText(t);
}

// The hours, or nullopt after the box when the full-time hours cannot divide.
std::optional<Stunden> stunden(ProgrammZustand& p)
{
    const Stunden s{stundenWert(p.opt.text(Opt::TZVEdiWoStd)), stundenWert(p.opt.text(Opt::TZVEdiWoVZ))};
    // Only the full-time hours are checked; a message means no scaling and is shown in an error
    // box.
    if (auto meldung = PruefeTeilzeitStunden(s.vollzeit)) {
        p.dialoge.Fehler(*meldung);
        return std::nullopt;
    }
    return s;
}

void teilzeitRechnen(Zeile& z, const Stunden& s)
{
    const Currency voll = betrag(zelle(z, kTZVollzeit), "0,00");
    // An empty full-time cell counts as 0,00; the rounding cell's code goes to TeilzeitBetrag.
    zelle(z, kTZTeilzeit) = text(TeilzeitBetrag(voll, s.teilzeit, s.vollzeit, zelle(z, kTZRundung)));
}

Zeile* gewaehlt(ProgrammZustand& p, Opt id)
{
    auto& z = p.opt[id];
    // Null for no selection or one beyond the rows; every caller stops on null.
    if (z.selected < 0 || static_cast<std::size_t>(z.selected) >= z.rows.size()) return nullptr;
    return &z.rows[static_cast<std::size_t>(z.selected)];
}

void jaNein(ProgrammZustand& p, Opt id, bool ja)
{
    p.opt.text(id) = ja ? "ja" : "nein";
    // Text and colour go together: green for "ja", red for "nein".
    p.opt[id].colour = ja ? Farbe::Green : Farbe::Red;
}

void anzeigenNachUebernahme(ProgrammZustand& p)
{
    // After applying, the entry dialog is shown and this dialog is hidden.
    p.dialoge.Zeigen(Fenster::Erfass);
    p.dialoge.Verbergen(Fenster::Optionen);
}

}  // namespace

namespace optionen {

// Resets the partial month to the whole month in the main window: day 1 to its last day, each of
// the six day edits limited to that day, the stored day count 0 and the panels empty. Example: a
// month of 30 days gives "1" to "30" with maximum 30.
void ActTeilmonatGrund(ProgrammZustand& p)
{
    const int m = monat(p);
    const int j = jahr(p);
    const int tage = TageImMonat(m, j);
    auto& o = p.opt;
    o.text(Opt::TBVEdiVon) = "1";
    o.text(Opt::TBVEdiBis) = std::to_string(tage);
    for (Opt id :
         {Opt::TBVEdiVon, Opt::TBVEdiBis, Opt::TBVEdiUB1Von, Opt::TBVEdiUB1Bis, Opt::TBVEdiUB2Von, Opt::TBVEdiUB2Bis}) {
        o[id].max = Currency::fromUnits(tage);
    }
    o.teilmonat.tage = 0;
    o.text(Opt::TALabCapTage) = TeilmonatCaption(p.haupt.text(Haupt::ComboMonat), j);
    o.text(Opt::TALabKalArb) = TeilmonatKalArb(m, j);
    panelsTeilmonat(p, "", "");
}

void ActTAAktualis(ProgrammZustand& p)
{
    // An empty list leaves nothing to check or reduce.
    if (liste(p, Opt::TALView).empty()) return;
    const TeilmonatPruefung c = pruefen(p);
    if (!c.gueltig()) {
        // Every message of a failed check is shown, and the reduced cells keep their old values.
        for (const std::string& m : c.meldungen) p.dialoge.Fehler(m);
        return;
    }
    panelsTeilmonat(p, c.eintritt, c.austritt);
    kuerzen(p, c);
}

void ActTAUebernehmen(ProgrammZustand& p)
{
    auto& rows = liste(p, Opt::TALView);
    // Applies only while the partial month is on and both the list and the entry rows are not
    // empty.
    if (p.erfass.taStatus == Status::Aus || rows.empty() || p.erfass.zeilen.empty()) return;
    const TeilmonatPruefung c = pruefen(p);
    if (!c.gueltig()) {
        for (const std::string& m : c.meldungen) p.dialoge.Fehler(m);
        return;
    }
    // The days are saved before being overwritten, so that switching off can restore them.
    tageSichern(p);
    const SteuerSVTage tage = TeilmonatSteuerSVTage(c);
    p.opt.text(Opt::LSTVEdiStTage) = std::to_string(tage.steuertage);
    p.opt.text(Opt::SVVEdiSVTage) = std::to_string(tage.svTage);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        Zeile& z = rows[i];
        // Entry rows not named by the index are skipped by both steps; an empty "gekürzt" cell
        // falls back to the full amount.
        if (Lohnart* e = erfassZeile(p, i)) e->ta = zelle(z, kTAKuerzen);
        eintragen(p, i, betrag(zelle(z, kTAGekuerzt), zelle(z, kTAVoll)));
    }
    erfassNachrechnen(p);
    // The button stays disabled until switching off or a part-time change demotes the application.
    p.opt[Opt::TABtnUebernehmen].enabled = false;
    p.erfass.taStatus = Status::Uebernommen;
    anzeigenNachUebernahme(p);
}

TeilmonatStand TeilmonatMerken(ProgrammZustand& p)
{
    // One entry per entry row, left empty unless an applied partial month still shows in that row.
    TeilmonatStand stand(p.erfass.zeilen.size());
    // Without an applied partial month nothing is kept.
    if (p.erfass.taStatus != Status::Uebernommen) return stand;
    auto& rows = liste(p, Opt::TALView);
    const auto& index = p.opt[Opt::TZLiBo].items;
    for (std::size_t i = 0; i < rows.size() && i < index.size(); ++i) {
        const Lohnart* e = erfassZeile(p, i);
        // A row edited since applying holds what was typed.
        if (e != nullptr && e->betrag == betrag(zelle(rows[i], kTAGekuerzt), zelle(rows[i], kTAVoll))) {
            // erfassZeile found the row, so index[i] names an existing entry row and the subscript
            // lies within stand.
            stand[static_cast<std::size_t>(StrToInt(index[i]))] = rows[i];
        }
    }
    return stand;
}

void TeilmonatEinsetzen(ProgrammZustand& p, const TeilmonatStand& stand)
{
    // Only when the partial month counts as applied; otherwise lists and entry rows stay as they
    // are.
    if (p.erfass.taStatus != Status::Uebernommen) return;
    auto& ta = liste(p, Opt::TALView);
    auto& tz = liste(p, Opt::TZLView);
    const auto& index = p.opt[Opt::TZLiBo].items;
    // Every entry row loses its "ta" mark first, so only rows found in stand get one back.
    for (Lohnart& z : p.erfass.zeilen) z.ta.clear();
    for (std::size_t i = 0; i < ta.size() && i < index.size(); ++i) {
        const auto e = static_cast<std::size_t>(StrToInt(index[i]));
        // Entry rows out of range or without a kept row are skipped, and their list rows stay as
        // they are.
        if (e >= stand.size() || !stand[e]) continue;
        ta[i] = *stand[e];
        p.erfass.zeilen[e].ta = zelle(ta[i], kTAKuerzen);
        // The part-time list's full-time cell takes the restored row's "voll", so both lists start
        // from the same amount.
        if (i < tz.size()) zelle(tz[i], kTZVollzeit) = zelle(ta[i], kTAVoll);
    }
}

void ActTZAktualis(ProgrammZustand& p)
{
    auto& rows = liste(p, Opt::TZLView);
    if (rows.empty()) return;
    // With part time switched off, a hint replaces the calculation.
    if (p.erfass.tzStatus == Status::Aus) {
        p.dialoge.Information("Bitte erst Teilzeitrechnung aktivieren");
        return;
    }
    const std::optional<Stunden> s = stunden(p);
    if (!s) return;
    panelsStunden(p, p.opt.text(Opt::TZVEdiWoStd) + " Wo.Std.");
    for (Zeile& z : rows) {
        // Only rows marked "x" are scaled; the others keep their part-time cells.
        if (zelle(z, kTZMarke) == "x") teilzeitRechnen(z, *s);
    }
    // An applied part time whose button is still disabled is applied again at once, so the entry
    // rows follow the new figures without a click.
    if (p.erfass.tzStatus == Status::Uebernommen && !p.opt[Opt::TZBtnUebernehmen].enabled) ActTZUebernehmen(p);
}

void ActTZUebernehmen(ProgrammZustand& p)
{
    auto& rows = liste(p, Opt::TZLView);
    if (p.erfass.tzStatus == Status::Aus || rows.empty() || p.erfass.zeilen.empty()) return;
    auto& ta = liste(p, Opt::TALView);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Zeile& z = rows[i];
        // An empty part-time cell falls back to the full-time amount.
        const Currency wert = betrag(zelle(z, kTZTeilzeit), zelle(z, kTZVollzeit));
        if (Lohnart* e = erfassZeile(p, i)) e->tz = zelle(z, kTZMarke);
        eintragen(p, i, wert);
        // The partial month's "voll" now holds the part-time amount, so its reductions start from
        // it.
        if (i < ta.size()) zelle(ta[i], kTAVoll) = text(wert);
    }
    // The amounts just written replace any applied reductions, so an applied partial month drops
    // back to on but not applied; stillKuerzen then recomputes the reduced cells from the new
    // "voll" amounts.
    teilmonatNichtMehrUebernommen(p);
    stillKuerzen(p);
    erfassNachrechnen(p);
    p.opt[Opt::TZBtnUebernehmen].enabled = false;
    p.erfass.tzStatus = Status::Uebernommen;
    anzeigenNachUebernahme(p);
}

void TBComboJaNeinChange(ProgrammZustand& p)
{
    // Any text other than "ja" switches the partial month off.
    erfass::ActTBAktiv(p, p.opt.text(Opt::TBComboJaNein) == "ja");
}

void TZComboJaNeinChange(ProgrammZustand& p)
{
    erfass::ActTZAktiv(p, p.opt.text(Opt::TZComboJaNein) == "ja");
}

void TALohnartKuerzen(ProgrammZustand& p, bool kuerzen)
{
    Zeile* z = gewaehlt(p, Opt::TALView);
    if (z == nullptr) return;
    // Marks or unmarks the selected row, then refreshes, with messages on a failed check.
    zelle(*z, kTAKuerzen) = kuerzen ? "x" : "";
    ActTAAktualis(p);
}

void TZHerunterrechnen(ProgrammZustand& p, bool herunter)
{
    Zeile* z = gewaehlt(p, Opt::TZLView);
    if (z == nullptr) return;
    // Not scaled: the row shows its full-time amount with the rounding code "kfm", and the hours
    // are not checked.
    if (!herunter) {
        zelle(*z, kTZMarke).clear();
        zelle(*z, kTZRundung) = "kfm";
        zelle(*z, kTZTeilzeit) = zelle(*z, kTZVollzeit);
        return;
    }
    const std::optional<Stunden> s = stunden(p);
    // A failed hours check leaves the row unchanged, its mark included.
    if (!s) return;
    zelle(*z, kTZMarke) = "x";
    // An existing rounding code is kept; only an empty one becomes "kfm".
    if (zelle(*z, kTZRundung).empty()) zelle(*z, kTZRundung) = "kfm";
    teilzeitRechnen(*z, *s);
}

void TZRunden(ProgrammZustand& p, const char* code)
{
    Zeile* z = gewaehlt(p, Opt::TZLView);
    // Rounding applies only to scaled rows, and the code is written only after the hours pass the
    // check.
    if (z == nullptr || zelle(*z, kTZMarke) != "x") return;
    const std::optional<Stunden> s = stunden(p);
    if (!s) return;
    zelle(*z, kTZRundung) = code;
    teilzeitRechnen(*z, *s);
}

void TeilErzeugen(ProgrammZustand& p)
{
    // Partial-month defaults for the current month, then the preset weekly hours: 20 of 37.
    ActTeilmonatGrund(p);
    p.opt.text(Opt::TZVEdiWoStd) = "20,00";
    p.opt.text(Opt::TZVEdiWoVZ) = "37,00";
}

void GrundstellungTeilmonat(ProgrammZustand& p)
{
    // Clearing the flag first means that switching off below restores no saved days over the
    // reset's values.
    p.opt.teilmonat.tageGesichert = false;
    erfass::ActTBAktiv(p, false);
}

void GrundstellungTeilzeit(ProgrammZustand& p)
{
    // Switching part time off can demote an applied partial month, whose day restore would
    // otherwise run; the cleared flag stops it.
    p.opt.teilmonat.tageGesichert = false;
    erfass::ActTZAktiv(p, false);
}

}  // namespace optionen

namespace erfass {

void ActTZAktiv(ProgrammZustand& p, bool ein)
{
    ErfassZustand& e = p.erfass;
    // Nothing happens when the state already matches; An and Uebernommen both count as on.
    if (ein == (e.tzStatus != Status::Aus)) return;
    auto& rows = liste(p, Opt::TZLView);
    jaNein(p, Opt::TZComboJaNein, ein);
    if (ein) {
        e.tzStatus = Status::An;
        panelsStunden(p, p.opt.text(Opt::TZVEdiWoStd) + " Wo.Std.");
        p.haupt.panel(kPanelTZ) = "TZ";
        for (Zeile& z : rows) {
            // Switching on marks every row for scaling with rounding "kfm" and computes them at
            // once when there are rows.
            zelle(z, kTZMarke) = "x";
            zelle(z, kTZRundung) = "kfm";
        }
        if (!rows.empty()) optionen::ActTZAktualis(p);
        return;
    }
    // Only an applied part time has amounts in the entry rows to undo.
    if (e.tzStatus == Status::Uebernommen) {
        // The full-time amounts go back wherever applying put the part-time ones.
        auto& ta = liste(p, Opt::TALView);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Currency voll = betrag(zelle(rows[i], kTZVollzeit), "0,00");
            eintragen(p, i, voll);
            if (i < ta.size()) zelle(ta[i], kTAVoll) = text(voll);
        }
        teilmonatNichtMehrUebernommen(p);
        // The reductions are recomputed from the restored full amounts, without messages.
        stillKuerzen(p);
        erfassNachrechnen(p);
    }
    p.opt[Opt::TZBtnUebernehmen].enabled = true;
    panelsStunden(p, "");
    p.haupt.panel(kPanelTZ).clear();
    e.tzStatus = Status::Aus;
    // Switching off clears the entry rows' "tz" marks and the list's mark, rounding and part-time
    // cells.
    for (Lohnart& z : e.zeilen) z.tz.clear();
    for (Zeile& z : rows) {
        zelle(z, kTZMarke).clear();
        zelle(z, kTZRundung).clear();
        zelle(z, kTZTeilzeit).clear();
    }
}

void ActTBAktiv(ProgrammZustand& p, bool ein)
{
    ErfassZustand& e = p.erfass;
    // The same guard as in ActTZAktiv: An and Uebernommen both count as on.
    if (ein == (e.taStatus != Status::Aus)) return;
    auto& rows = liste(p, Opt::TALView);
    jaNein(p, Opt::TBComboJaNein, ein);
    if (ein) {
        e.taStatus = Status::An;
        p.haupt.panel(kPanelTA) = "TA";
        for (Zeile& z : rows) {
            zelle(z, kTAKuerzen) = "x";
            // Each row starts marked, with its "gekürzt" cell equal to "voll"; the refresh then
            // reduces it, and a failed check keeps these full amounts and shows its messages.
            zelle(z, kTAGekuerzt) = zelle(z, kTAVoll);
        }
        optionen::ActTAAktualis(p);
        return;
    }
    if (e.taStatus == Status::Uebernommen) {
        // The full amounts and the days go back, as before applying.
        for (std::size_t i = 0; i < rows.size(); ++i) eintragen(p, i, betrag(zelle(rows[i], kTAVoll), "0,00"));
        tageZurueck(p);
        erfassNachrechnen(p);
    }
    p.opt[Opt::TABtnUebernehmen].enabled = true;
    panelsTeilmonat(p, "", "");
    p.haupt.panel(kPanelTA).clear();
    e.taStatus = Status::Aus;
    for (Lohnart& z : e.zeilen) z.ta.clear();
    for (Zeile& z : rows) {
        zelle(z, kTAKuerzen).clear();
        zelle(z, kTAGekuerzt).clear();
    }
}

void ActTZAktualis(ProgrammZustand& p)
{
    // The entry dialog's part-time refresh; it runs the options dialog's one unchanged.
    optionen::ActTZAktualis(p);
}

}  // namespace erfass

}  // namespace lx
