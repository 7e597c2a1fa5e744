/*
 * Builds the two garnishment reports and the partial-retirement report as vectors of text lines.
 * Each report begins with a title line, a 70-character rule and a blank line, then adds amount
 * lines through FormatAbrZeile, which pads so that label and value end in column 44. The net and
 * gross reports share the deduction, self-paid and closing blocks, filled by helpers in the same
 * order. atzSchritte derives the additional pension base and contribution in one place, so the
 * report's lines and ATZZusatzbeitragFuer, which passes no line vector, always give the same B and
 * K.
 */
#include "Berichte.h"

#include <algorithm>

#include "AmountText.h"
#include "Beitragsrundung.h"
#include "DetailZeilen.h"
#include "Detailabrechnung.h"
#include "LxMath.h"
#include "Pfaendung.h"
#include "PlanRundung.h"
#include "Rechengroessen.h"

namespace lx {

namespace {

std::string titelZusatz(const std::string& druckName, const std::string& monat, const std::string& jahr)
{
    // With an empty print name the title gets only month, blank and year, with no leading blank.
    return (druckName.empty() ? std::string() : druckName + " ") + monat + " " + jahr;
}

void kopf(std::vector<std::string>& z, const PfaendungsEingaben& ein)
{
    z.push_back("Pfändungsberechnung (" + ein.methode + ") " + titelZusatz(ein.druckName, ein.monat, ein.jahr));
    z.emplace_back(70, '_');
    z.emplace_back();
}

void abzuege(std::vector<std::string>& z, const TLohnGehalt& lg)
{
    // Each tax sums its current, one-off (EB) and LMJ parts and is printed negated, so deductions
    // show a minus sign.
    z.push_back(FormatAbrZeile("Lohnsteuer", -(lg.FLSt + lg.FLStEB + lg.FLStLMJ)));
    z.push_back(FormatAbrZeile("Solidaritätszuschlag", -(lg.FSolZ + lg.FSolZEB + lg.FSolZLMJ)));
    z.push_back(FormatAbrZeile(
        "Kirchensteuer", -(lg.FKiStEv + lg.FKiStRk + lg.FKiStEvEB + lg.FKiStRkEB + lg.FKiStEvLMJ + lg.FKiStRkLMJ)));
    // KVAbzug and PVAbzug give 0 where the member pays the insurer himself, so these lines match
    // the payslip's main block.
    z.push_back(FormatAbrZeile("Krankenversicherung", KVAbzug(lg)));
    z.push_back(FormatAbrZeile("Rentenversicherung", -(lg.FRVAN + lg.FRVANEB)));
    z.push_back(FormatAbrZeile("Arbeitslosenversicherung", -(lg.FAVAN + lg.FAVANEB)));
    z.push_back(FormatAbrZeile("Pflegeversicherung", PVAbzug(lg)));
    // The chamber line appears only where the engine's federal state has a chamber.
    if (KammerDesGebiets(lg.FBundesland) != Arbeitnehmerkammer::Keine)
        z.push_back(FormatAbrZeile("Kammerbeitrag", -lg.FKammerbeitrag));
}

// What a self-paying member pays his insurer less the subsidy, which the
// garnishable net has lost beside the deductions.
void selbstgezahlt(std::vector<std::string>& z, const TLohnGehalt& lg)
{
    const Currency s = lg.SelbstgezahlteVorsorge();
    // Nothing self-paid: neither the line nor its blank line is added.
    if (s.isZero()) return;
    z.push_back(FormatAbrZeile("KV/PV selbst gez. abzgl. Zuschuss", -s));
    z.emplace_back();
}

void schluss(std::vector<std::string>& z, const TLohnGehalt& lg)
{
    // The count is plain text; `geld` false keeps it from being read as an amount.
    z.push_back(FormatAbrZeile("Unterhaltsber. Personen", std::to_string(lg.FUnterhaltPers), false));
    // The remaining net is printed only when positive.
    if (lg.FPfaendVerbleib > 0_cur) {
        z.emplace_back();
        z.push_back(FormatAbrZeile("Verbleibendes Netto", lg.FPfaendVerbleib));
    }
}

// The partial-retirement steps; `z` gets the lines when given.
ATZZusatzbeitrag atzSchritte(const TLohnGehalt& lg, std::vector<std::string>* z)
{
    // Both helpers do nothing when `z` is null, so the steps below run the same with or without
    // lines.
    auto zeile = [z](std::string_view label, Currency betrag) {
        if (z) z->push_back(FormatAbrZeile(label, betrag));
    };
    auto leer = [z] {
        if (z) z->emplace_back();
    };
    // A pay at or above the caps leaves no base; the engine floors it at 0 too.
    auto nichtNegativ = [](Currency b) { return std::max(b, 0_cur); };

    // Step 1: base B is the top-up percentage of the regular pay, cut to cents.
    Currency b = RundeCentExakt(Prozent(lg.FATZRegelentgelt, lg.FATZAufstRV));
    zeile(shortestText(lg.FATZAufstRV) + "% vom Regelarbeitsentgelt", b);
    leer();
    const Currency c90 = RundeCentExakt(Prozent(lg.FBBGRV, 90_cur));
    // Step 2: B may not exceed the gap between 90 % of the pension cap and the regular pay. With
    // c90 4 500,00 and regular pay 4 000,00, a B of 900,00 is cut to 500,00.
    if (b > c90 - lg.FATZRegelentgelt) {
        zeile("max. Diff. 90% RV-BBG / Regelarb.", c90 - lg.FATZRegelentgelt);
        leer();
        b = nichtNegativ(c90 - lg.FATZRegelentgelt);
    }
    // Step 3: B plus the pension gross may not exceed the cap. With cap 7 000,00, pension gross 6
    // 800,00 and B 500,00, the sum 7 300,00 is over and B becomes 200,00.
    if (lg.FBBGRV < b + lg.FRVBasis) {
        zeile("RV-BBG", lg.FBBGRV);
        leer();
        zeile("RV-Brutto", lg.FRVBasis);
        leer();
        zeile("maximal Diff. RV-BBG / RV-Brutto", lg.FBBGRV - lg.FRVBasis);
        b = nichtNegativ(lg.FBBGRV - lg.FRVBasis);
    }
    // The contribution K is B at the engine's pension rate, cut to cents, after both caps.
    const Currency k = RundeCentExakt(Prozent(b, lg.FRVSatz));
    zeile("RV - Beitrag " + formatAmount(lg.FRVSatz) + "%", k);
    return {b, k};
}

}  // namespace

std::string FormatAbrZeile(std::string_view label, std::string_view wert, bool geld, bool negativ)
{
    return ZeileBisSpalte(44, label, wert, geld, negativ);
}

std::string FormatAbrZeile(std::string_view label, Currency wert)
{
    // The amount is already formatted, so `geld` false keeps it from being parsed and reformatted.
    return FormatAbrZeile(label, formatAmount(wert), false);
}

Currency PfaendbaresNetto(const TLohnGehalt& lg)
{
    return lg.NettoVon(lg.FGesamtbrutto) - lg.SelbstgezahlteVorsorge();
}

std::vector<std::string> NettoPfaendungsabrechnung(const TLohnGehalt& lg2, const PfaendungsEingaben& ein)
{
    std::vector<std::string> z;
    kopf(z, ein);
    z.push_back(FormatAbrZeile("Steuerbrutto lfd.", lg2.FStBrutto));
    if (lg2.FStBruttoEB > 0_cur) z.push_back(FormatAbrZeile("Steuerbrutto EBZ", lg2.FStBruttoEB));
    if (lg2.FStBruttoLMJ > 0_cur) z.push_back(FormatAbrZeile("Steuerbrutto LMJ", lg2.FStBruttoLMJ));
    z.push_back(FormatAbrZeile("KV-Brutto lfd.", lg2.FKVBasis));
    if (lg2.FKVBasisEB > 0_cur) z.push_back(FormatAbrZeile("KV-Brutto EBZ", lg2.FKVBasisEB));
    z.push_back(FormatAbrZeile("RV-Brutto lfd.", lg2.FRVBasis));
    if (lg2.FRVBasisEB > 0_cur) z.push_back(FormatAbrZeile("RV-Brutto EBZ", lg2.FRVBasisEB));
    z.push_back(FormatAbrZeile("Pfändungsbrutto", lg2.FGesamtbrutto));
    z.emplace_back();
    abzuege(z, lg2);
    z.emplace_back();
    selbstgezahlt(z, lg2);

    // The VL rows are summed; only a negative sum is printed and lowers q, a zero or positive sum
    // changes neither q nor the lines.
    Currency q = PfaendbaresNetto(lg2);
    Currency v;
    for (const PfaendungsZeile& p : ein.zeilen) {
        if (p.marke == PfaendungsMarke::VLAbzug) v += p.betrag;
    }
    if (v < 0_cur) {
        q += v;
        z.push_back(FormatAbrZeile("VL-Abzug", v));
        z.emplace_back();
    }
    z.push_back(FormatAbrZeile("Pfändbarer Nettobetrag", q));
    z.emplace_back();
    // The garnished amount is the engine's field; q is only printed beside it.
    z.push_back(FormatAbrZeile("Pfändungsbetrag", lg2.FPfaendBetrag));
    z.emplace_back();
    z.emplace_back();
    schluss(z, lg2);
    return z;
}

std::vector<std::string> BruttoPfaendungsabrechnung(const TLohnGehalt& lg, const PfaendungsEingaben& ein)
{
    std::vector<std::string> z;
    kopf(z, ein);
    z.push_back(FormatAbrZeile("Brutto", lg.FGesamtbrutto));
    z.emplace_back();
    abzuege(z, lg);
    z.emplace_back();
    selbstgezahlt(z, lg);

    Currency q = PfaendbaresNetto(lg);
    // Correction lines appear only when the engine set a correction; q drops by the engine's total
    // FPfaendKorrektur, not by the sum of the printed lines.
    if (!lg.FPfaendKorrektur.isZero()) {
        // The earnings of all rows are computed once, as each Christmas-bonus row needs them for
        // its exempt part.
        const Currency verdienst = PfaendungsVerdienst(ein.zeilen);
        for (const PfaendungsZeile& p : ein.zeilen) {
            if (p.marke == PfaendungsMarke::NichtPfaendbar) {
                z.push_back(FormatAbrZeile(p.bezeichnung, -p.betrag));
            } else if (p.marke == PfaendungsMarke::Ueberstunden) {
                z.push_back(FormatAbrZeile("1/2 Überstunden", -UeberstundenHaelfte(p.betrag)));
            } else if (p.marke == PfaendungsMarke::Weihnachtsgeld) {
                // The exempt part, as the correction below takes it off.
                z.push_back(FormatAbrZeile("Weihnachtsgeld",
                                           -UnpfaendbaresWeihnachtsgeld(p.betrag, lg.FJahr, lg.FMonat, verdienst)));
            }
        }
        q -= lg.FPfaendKorrektur;
        z.emplace_back();
    }
    z.push_back(FormatAbrZeile("Pfändbarer Nettobetrag", q));
    z.emplace_back();
    z.push_back(FormatAbrZeile("Pfändungsbetrag", lg.FPfaendBetrag));
    z.emplace_back();
    z.emplace_back();
    schluss(z, lg);
    return z;
}

ATZZusatzbeitrag ATZZusatzbeitragFuer(const TLohnGehalt& lg)
{
    // A null line vector runs the same steps without building lines.
    return atzSchritte(lg, nullptr);
}

std::vector<std::string> ATZAbrechnung(const TLohnGehalt& lg, const ATZEingaben& ein)
{
    std::vector<std::string> z;
    z.push_back("Altersteilzeitberechnung " + titelZusatz(ein.druckName, ein.monat, ein.jahr));
    z.emplace_back(70, '_');
    z.emplace_back();
    z.emplace_back("Grundlage: ab 01.07.2004 (Regelarbeitsentgelt)");
    z.emplace_back();
    // Without partial retirement the report ends after the heading and the basis note.
    if (lg.FATZ == 0) return z;

    for (const ATZZeile& p : ein.zeilen) {
        std::string zeile = FormatAbrZeile(p.bezeichnung, p.teilzeit);
        // The marker is appended after the 44 columns, so such a line is longer than the others.
        if (!p.aufstocken) zeile += "  nicht aufstocken";
        z.push_back(std::move(zeile));
    }
    z.emplace_back();
    z.push_back(FormatAbrZeile("Regelarbeitsentgelt", lg.FATZRegelentgelt));
    z.emplace_back();
    z.push_back(FormatAbrZeile("Aufstockung " + shortestText(lg.FATZAufstockung) + "%", lg.FATZAufstBetrag));
    z.emplace_back();
    z.emplace_back(70, '_');
    z.emplace_back();
    z.emplace_back("Zusätzlicher AG-Beitrag zur Rentenversicherung:");
    z.emplace_back();
    // Only the lines are wanted here; the returned B and K are discarded.
    atzSchritte(lg, &z);
    return z;
}

}  // namespace lx
