#pragma once
// The options dialog's pages of pay-item lists: "Altersteilzeit" (the
// partial-retirement rows `ATZLView`, topped up or not) and "Pfändung" (the
// garnishment mark of each row of `PfdLView`). The rows come from the entry
// dialog; these handlers change only their marks.

#include <array>
#include <string_view>

#include "Pfaendung.h"
#include "ProgrammZustand.h"

namespace lx::optionen {

// The pages' shares of the options reset beyond their tables: partial
// retirement's list red; the garnishment switch's tag (the last calculation
// needed the special calculation) 0.
void GrundstellungAltersteilzeit(ProgrammZustand& p);
void GrundstellungPfaendung(ProgrammZustand& p);

// What the yes/no list of partial retirement shows: "ATZ" in the main status
// panel 6 and green for "ja", else an empty panel and red (also after a load).
void ATZAnzeigen(ProgrammZustand& p);

// The yes/no list of partial retirement: ATZAnzeigen; switching it on while part time is off switches part time on,
// shows the part-time page and asks to update it.
void ATZComboJaNeinChange(ProgrammZustand& p);

// The pop-up "aufstocken" / "nicht aufstocken" on the selected row (nothing
// without one); the figures are computed again.
void ATZAufstocken(ProgrammZustand& p, bool aufstocken);
// The button "Berechnung aktualisieren": the figures, when the list has rows.
void ATZBtnAktualisClick(ProgrammZustand& p);

// The garnishment pop-up: its entries' captions, the marks they write and
// what the calculation takes them for, in menu order.
struct PfdMarke {
    std::string_view caption;
    std::string_view mark;
    PfaendungsMarke code;
};
inline constexpr std::array<PfdMarke, 6> kPfdMarken = {{
    {"Lohnart ist pfändbar", "x", PfaendungsMarke::Pfaendbar},
    {"Lohnart ist nicht pfändbar", "", PfaendungsMarke::NichtPfaendbar},
    {"Lohnart ist Weihnachtsgeld", "WG", PfaendungsMarke::Weihnachtsgeld},
    {"Lohnart sind Überstunden", "ÜbStd.", PfaendungsMarke::Ueberstunden},
    {"Lohnart ist VL-Abzug", "VL-Abzug", PfaendungsMarke::VLAbzug},
    {"Lohnart ist ein Nettoabzug", "Abzug", PfaendungsMarke::Nettoabzug},
}};

// The code of a mark as the list shows it; a text no entry writes counts as a
// net deduction, garnishable as it stands.
PfaendungsMarke PfdMarkeAus(std::string_view mark);

// Whether entry `eintrag` of kPfdMarken applies to the selected row: not
// without a selected row; for a deduction only the last two.
bool PfdMarkeMoeglich(const ProgrammZustand& p, std::size_t eintrag);
// Sets the selected row's mark when PfdMarkeMoeglich.
void PfdMarkeSetzen(ProgrammZustand& p, std::size_t eintrag);

}  // namespace lx::optionen
