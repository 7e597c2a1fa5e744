/*
 * Sets the marks of the options dialog's partial-retirement and garnishment lists: each handler
 * finds the selected row, grows its cells when they are too few and writes one text cell; the
 * partial-retirement handlers then run the entry dialog's recalculation.
 */
#include "OptionenListen.h"

#include "TeilmonatTeilzeit.h"
#include "erfassung/Erfassung.h"
#include "stammdaten/Stammdaten.h"

namespace lx::optionen {

namespace {

Zeile* ausgewaehlt(ProgrammZustand& p, Opt liste)
{
    auto& z = p.opt[liste];
    // A selection of -1 or one beyond the rows yields null, and the callers stop on it.
    if (z.selected < 0 || z.selected >= static_cast<int>(z.rows.size())) return nullptr;
    return &z.rows[static_cast<std::size_t>(z.selected)];
}

}  // namespace

void GrundstellungAltersteilzeit(ProgrammZustand& p)
{
    p.opt[Opt::ATZComboJaNein].colour = Farbe::Red;
}

void GrundstellungPfaendung(ProgrammZustand& p)
{
    p.opt[Opt::PfdComboJaNein].tag = 0;
}

void ATZAnzeigen(ProgrammZustand& p)
{
    auto& liste = p.opt[Opt::ATZComboJaNein];
    const bool ja = liste.text == "ja";
    p.haupt.panel(kPanelATZ) = ja ? "ATZ" : "";
    liste.colour = ja ? Farbe::Green : Farbe::Red;
}

void ATZComboJaNeinChange(ProgrammZustand& p)
{
    ATZAnzeigen(p);
    // Returns unless the list now says "ja" while part time is not "ja"; only then is part time
    // switched on.
    if (p.opt.text(Opt::ATZComboJaNein) != "ja" || p.opt.text(Opt::TZComboJaNein) == "ja") return;
    erfass::ActTZAktiv(p, true);
    p.dialoge.OptionenZeigen(10, "TZVEdiWoStd");
    p.dialoge.Information("Bitte erst Teilzeit-\rsteuerung aktualisieren");
}

void ATZAufstocken(ProgrammZustand& p, bool aufstocken)
{
    Zeile* zeile = ausgewaehlt(p, Opt::ATZLView);
    if (zeile == nullptr) return;
    // A row with fewer than two cells is grown so that the top-up cell exists.
    if (zeile->cells.size() < 2) zeile->cells.resize(2);
    zeile->cells[1] = aufstocken ? "ja" : "nein";
    zeichneATZZeile(*zeile);
    erfass::ActATZAktualis(p);
}

void ATZBtnAktualisClick(ProgrammZustand& p)
{
    if (!p.opt[Opt::ATZLView].rows.empty()) erfass::ActATZAktualis(p);
}

bool PfdMarkeMoeglich(const ProgrammZustand& p, std::size_t eintrag)
{
    const auto& z = p.opt[Opt::PfdLView];
    if (eintrag >= kPfdMarken.size() || z.selected < 0 || z.selected >= static_cast<int>(z.rows.size())) return false;
    // Entries 4 and 5 are "VL-Abzug" and "Abzug", the only ones a deduction row may take; an entry
    // beyond the table is refused.
    return z.rows[static_cast<std::size_t>(z.selected)].image != kAbzug || eintrag >= 4;
}

void PfdMarkeSetzen(ProgrammZustand& p, std::size_t eintrag)
{
    if (!PfdMarkeMoeglich(p, eintrag)) return;
    // Cannot be null: PfdMarkeMoeglich has just checked the same selection.
    Zeile& zeile = *ausgewaehlt(p, Opt::PfdLView);
    if (zeile.cells.size() < 3) zeile.cells.resize(3);
    zeile.cells[2] = kPfdMarken[eintrag].mark;
}

PfaendungsMarke PfdMarkeAus(std::string_view mark)
{
    // The first match wins: an empty mark is entry 1, so it reads as not garnishable; "x" reads as
    // garnishable.
    for (const PfdMarke& m : kPfdMarken) {
        if (m.mark == mark) return m.code;
    }
    return PfaendungsMarke::Nettoabzug;
}

}  // namespace lx::optionen
