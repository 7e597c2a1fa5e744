/*
 * Decides how a month's garnishment is calculated: PlanePfaendung sets the special-calculation
 * flag from the row marks and the pension and ZV settings, and only then asks PfaendungsKorrektur
 * for the sum of exempt amounts.
 */
#include "Pfaendungsplan.h"

#include "Kennzeichen.h"
#include "Pfaendung.h"

namespace lx {

// Non-garnishable rows count in full, overtime and Christmas bonus by their exempt parts, VL
// deductions negatively; e.g. 100,00 not garnishable and 40,00 VL give 60,00.
Currency PfaendungsKorrektur(const std::vector<PfaendungsZeile>& zeilen, int jahr, int monat)
{
    const Currency verdienst = PfaendungsVerdienst(zeilen);
    Currency summe;
    for (const PfaendungsZeile& z : zeilen) {
        const Currency x = z.betrag;
        switch (z.marke) {
            case PfaendungsMarke::NichtPfaendbar:
                summe += x;
                break;
            case PfaendungsMarke::Ueberstunden:
                summe += UeberstundenHaelfte(x);
                break;
            case PfaendungsMarke::Weihnachtsgeld:
                summe += UnpfaendbaresWeihnachtsgeld(x, jahr, monat, verdienst);
                break;
            case PfaendungsMarke::VLAbzug:
                summe -= x;
                break;
            case PfaendungsMarke::Pfaendbar:
            case PfaendungsMarke::Nettoabzug:
                break;
        }
    }
    return summe;
}

PfaendungsPlan PlanePfaendung(const BerechnungsEingaben& w)
{
    PfaendungsPlan plan;
    const bool an = w.Pfaendung == 1;
    for (const PfaendungsZeile& z : w.pfdZeilen) {
        // Any row not marked garnishable sets the flag even with garnishment off; the results
        // below still need it on.
        if (z.marke != PfaendungsMarke::Pfaendbar) plan.sonderflag = true;
    }
    if (an && w.pfdEntUmwNein && w.BAVAN != 0_cur && w.BAVArt != BAVArt::Keine) plan.sonderflag = true;
    if (an && w.ZVArt != "keine") plan.sonderflag = true;
    // A sum of zero is passed as it is: nothing of the pay is exempt then.
    if (an && plan.sonderflag) plan.korrektur = PfaendungsKorrektur(w.pfdZeilen, w.Jahr, w.Monat);
    plan.sonderberechnung = an && plan.sonderflag;
    // With the flag set, the ordinary garnishment runs only under the gross method.
    plan.berechnePfaendung = an && (!plan.sonderflag || w.pfdBruttomethode);
    return plan;
}

}  // namespace lx
