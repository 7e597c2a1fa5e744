#include "Gleichlauf.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Hauptfenster.h"
#include "optionen/OptionenDialog.h"
#include "optionen/OptionenListen.h"
#include "optionen/TeilmonatTeilzeit.h"

namespace lx {

namespace {

// What the age rule did to the surcharge stays known: the list is not chosen anew.
void pvErhoeht(ProgrammZustand& p)
{
    const bool altersregel = p.haupt.pvAltersregel;
    ComboPVerhChange(p);
    p.haupt.pvAltersregel = altersregel;
}

// The marker and its mode; the code "1001" that choosing the mode sets is the
// user's to change afterwards, so the code and rate held stay.
void versorgungsbezug(ProgrammZustand& p)
{
    const std::string code = p.haupt.text(Haupt::LxEdiBGR);
    const std::string satz = p.haupt.text(Haupt::MEdiKV);
    optionen::SVComboVBChange(p);
    p.haupt.text(Haupt::LxEdiBGR) = code;
    p.haupt.text(Haupt::MEdiKV) = satz;
    MEdiKVChange(p);
}

// A feature switched on as its "ja" says. Rows that carry its marks were saved
// after "Übernehmen": it counts as applied. Their full amounts are not stored,
// so the feature's list keeps the rows' own amounts unmarked, and updating it
// cannot scale them a second time.
void schalter(ProgrammZustand& p, Opt jaNein, Opt liste, Opt uebernehmen, std::string Lohnart::*marke,
              Status ErfassZustand::*status, void (*aktiv)(ProgrammZustand&, bool))
{
    const bool ein = p.opt.text(jaNein) == "ja";
    const std::vector<Zeile> zeilen = p.opt[liste].rows;
    aktiv(p, ein);
    const auto& rows = p.erfass.zeilen;
    if (!ein || std::none_of(rows.begin(), rows.end(), [marke](const Lohnart& l) { return !(l.*marke).empty(); })) {
        return;
    }
    p.opt[liste].rows = zeilen;
    p.erfass.*status = Status::Uebernommen;
    p.opt[uebernehmen].enabled = false;
}

void teilmonat(ProgrammZustand& p)
{
    schalter(p, Opt::TBComboJaNein, Opt::TALView, Opt::TABtnUebernehmen, &Lohnart::ta, &ErfassZustand::taStatus,
             erfass::ActTBAktiv);
}

void teilzeit(ProgrammZustand& p)
{
    schalter(p, Opt::TZComboJaNein, Opt::TZLView, Opt::TZBtnUebernehmen, &Lohnart::tz, &ErfassZustand::tzStatus,
             erfass::ActTZAktiv);
}

// A control and the handler its followers take their state from, in the order
// of the record's keys. The switches follow once their page's last stored
// value is in: their hours and days.
struct Folge {
    std::string_view steuerelement;
    void (*nachziehen)(ProgrammZustand&);
};

constexpr Folge kFolgen[] = {
    {"LEdiStKl", LEdiStKlChange},
    {"LEdiStFB", LEdiStFBChange},
    {"MEdiKV", MEdiKVChange},
    {"MEdiKVZus", MEdiKVChange},
    {"ComboPVerh", pvErhoeht},
    {"SVComboPVKi", optionen::SVComboPVKiChange},
    {"ZVComboArt", optionen::ActZVAktualis},
    {"AVCombo1Art", [](ProgrammZustand& p) { optionen::AVChange(p, Opt::AVCombo1Art); }},
    {"AVCombo1StFrei", optionen::ActAVGrundlage},
    {"AVCombo1ZStFrei", optionen::ActAVGrundlage},
    {"AVVEdi1Pst", optionen::ActAVGrundlage},
    {"SVComboVB", versorgungsbezug},
    {"ATZComboJaNein", optionen::ATZAnzeigen},
    {"MfBComboJaNein", optionen::MfBComboJaNeinChange},
    {"TBComboRegel", teilmonat},
    {"TZVEdiWoVZ", teilzeit},
};

}  // namespace

void Nachziehen(ProgrammZustand& p, std::string_view steuerelement)
{
    for (const Folge& f : kFolgen) {
        if (f.steuerelement == steuerelement) f.nachziehen(p);
    }
}

void Gleichlauf(ProgrammZustand& p)
{
    for (const Folge& f : kFolgen) f.nachziehen(p);
}

}  // namespace lx
