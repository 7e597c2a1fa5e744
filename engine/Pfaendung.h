#pragma once
// Exemption table of wage garnishment, the rounding down to whole tens and
// the pay items garnishable in part.

#include <cstdint>
#include <span>
#include <string>

#include "Currency.h"

namespace lx {

struct Pfaendungsfreigrenzen {
    Currency grundfreibetrag[6];  // by dependants 0, 1, 2, 3, 4, 5 or more
    Currency obergrenze;          // net above it is wholly garnishable
};

// The row of the period (1 July to 30 June) holding the year and month; the
// latest row also serves every later month.
const Pfaendungsfreigrenzen& PfaendungsfreigrenzenFuer(int jahr, int monat);

// Tenths of the amount above the basic exemption that stay free, by dependants.
int FreieZehntel(int unterhaltPers);

// The amount cut to whole tens of euros toward zero.
Currency AbrundeZehn(Currency betrag);

// Pay items garnishable only in part. Overtime pay: half of it, rounded to
// the cent, is garnishable and the same half stays exempt.
Currency UeberstundenHaelfte(Currency betrag);
// Christmas bonus (ZPO § 850a Nr. 4): exempt up to the amount below, the rest
// garnishable. Up to 2021 half of the month's pay `monatsverdienst` (the
// payments beside the bonus), at most 500,00; from 1 January 2022 half of the
// month's basic exemption for no dependant, rounded up to full ten euros.
Currency WeihnachtsgeldFreibetrag(int jahr, int monat, Currency monatsverdienst);
// The part that stays exempt, what the garnishable net is lowered by, and the rest.
Currency UnpfaendbaresWeihnachtsgeld(Currency betrag, int jahr, int monat, Currency monatsverdienst);
Currency PfaendbaresWeihnachtsgeld(Currency betrag, int jahr, int monat, Currency monatsverdienst);

// The mark of a pay item in the garnishment list: how much of it is garnishable.
enum class PfaendungsMarke : std::uint8_t {
    Pfaendbar,       // "x": all of it
    NichtPfaendbar,  // "": none of it
    Weihnachtsgeld,  // "WG": beyond the Christmas bonus's exempt part
    Ueberstunden,    // "ÜbStd.": half of it
    VLAbzug,         // "VL-Abzug": the savings deduction, taken off the garnishable net
    Nettoabzug,      // "Abzug", and any other text: all of it, but not marked plainly
};

// A row of the garnishment list: the pay item's name, amount and mark.
struct PfaendungsZeile {
    std::string bezeichnung;
    Currency betrag;
    PfaendungsMarke marke = PfaendungsMarke::Pfaendbar;
    bool operator==(const PfaendungsZeile&) const = default;
};

// The month's pay beside a Christmas bonus: the positive amounts of the rows
// not marked "WG".
Currency PfaendungsVerdienst(std::span<const PfaendungsZeile> zeilen);

}  // namespace lx
