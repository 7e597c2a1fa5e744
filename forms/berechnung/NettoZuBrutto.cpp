/*
 * Net to gross as a search over trial grosses: each entry point wraps one trial computation on the
 * engine in a callable and hands it to the shared search, so the engine ends holding the trial the
 * search computed last.
 */
#include "NettoZuBrutto.h"

#include "Hochrechnung.h"
#include "Nettobetrag.h"
#include "erfassung/Erfassung.h"

namespace lx {

NettoIterationErgebnis NettoZuBrutto(TLohnGehalt& lg, Currency wunschNetto, bool zv, bool steuerklasse6)
{
    lg.Berechnen();
    // Computation 1 is the engine as the caller set it, counted as the net of the wanted net taken
    // as the starting gross.
    const Currency erstesNetto = NettoLaufend(lg, wunschNetto);
    auto netto = [&lg, zv](Currency G) { return NettoBeiBrutto(lg, G, zv); };
    NettoIterationRegeln regeln;
    regeln.steuerklasse6 = steuerklasse6;
    return NettoSucheNachErster(wunschNetto, erstesNetto, wunschNetto, netto, regeln);
}

Currency NettoBeiBrutto(TLohnGehalt& lg, Currency G, bool zv)
{
    lg.SetStBrutto(G);
    lg.SetSVBrutto(G);
    if (zv) lg.SetZVBrutto(G);
    // The garnishable net and the payslip take the trial as the total gross.
    lg.SetGesamtbrutto(G);
    lg.Berechnen();
    return NettoLaufend(lg, G);
}

NettoIterationErgebnis NettoZuBruttoZeilen(TLohnGehalt& lg, const std::vector<Lohnart>& zeilen, Currency wunschNetto,
                                           bool steuerklasse6, std::optional<ATZSuche> atz)
{
    std::vector<Lohnart> versuch = zeilen;
    // The first row's mark only tells that it held the wanted net.
    versuch.front().flags[kNT] = false;
    std::vector<NTZeile> andere = NTZeilen(versuch);
    // The other net-marked rows do not move with the trial, so their net sum is taken once.
    const Currency ntNetto = SummeNTBetraege(0_cur, andere);
    auto netto = [&](Currency G) {
        versuch.front().betrag = G;
        const Bruttosummen b = BerechneBrutto(versuch, true);
        SetzeBruttosummen(lg, b);
        if (atz) lg.SetATZRegelentgelt(atz->ersteZaehlt ? atz->andere + G : atz->andere);
        lg.Berechnen();
        return NettoBrutto(lg, b[kGesamtbrutto]) + ntNetto + lg.FATZAufstBetrag;
    };
    NettoIterationRegeln regeln;
    regeln.steuerklasse6 = steuerklasse6;
    return NettoSuche(wunschNetto, wunschNetto, netto, regeln);
}

}  // namespace lx
