/*
 * Builds the detailed payslip as text lines for the payslip window. BaueDetailabrechnung calls
 * laufwerte once for the gross and difference values several blocks share, then appends in order
 * the heading, the item rows, the extra items, the main block from gross to net, the deductions,
 * the garnishment and the payout. Below that it merges the employer-share list and the parameter
 * list side by side and appends the interruption lines. rechteListe also fills result fields, and
 * the last steps set the report and button flags. Reordering the calls moves rows on the printed
 * slip.
 */
#include "Detailabrechnung.h"

#include <algorithm>
#include <utility>

#include "AmountText.h"
#include "Beitragsrundung.h"
#include "DetailZeilen.h"
#include "LxMath.h"
#include "Nettobetrag.h"
#include "Optionen.h"
#include "PlanRundung.h"
#include "Rechengroessen.h"

namespace lx {

namespace {

// Nine blanks after a 36-character value line fill the left list's 45 columns where a rate would
// stand.
constexpr const char* kNeunLeer = "         ";

bool mitEinmalbezug(const TLohnGehalt& lg)
{
    // Any one-off or LMJ gross switches both lists to their EBZ variants.
    return lg.FStBruttoEB > 0_cur || lg.FStBruttoLMJ > 0_cur || lg.FSVBruttoEB > 0_cur;
}

std::string jaNein(bool ja)
{
    return ja ? "ja" : "nein";
}

// Values of one run that several blocks share.
struct Laufwerte {
    Currency e;  // "Gesamtbrutto" total
    Currency m;  // gross the net starts from
    Currency d;  // net-wage difference after a gross-up
    bool differenz = false;
    std::string g;  // gross shown
};

Laufwerte laufwerte(const TLohnGehalt& lg, const DetailEingaben& ein)
{
    Laufwerte w;
    w.e = ein.gesamtbrutto;
    const bool netto = ein.nettoModus;
    const bool hoch = ein.hochgerechnet;
    // The gross field counts only where the run found the gross.
    const Currency b = (netto || hoch) ? ein.brutto : 0_cur;
    if (hoch) {
        // What the grossed-up gross holds beyond the payments listed (the
        // net-marked ones at their net amounts): so the items marked "GBr"
        // add up to the gross shown.
        Currency gelistet;
        for (const Posten& p : ein.posten) {
            if (p.art == Postenart::Zahlung) gelistet += p.betrag;
        }
        // The difference is what the grossed-up gross holds beyond the listed payments. With a
        // gross of 3 000,00 and payments of 2 800,00, d is 200,00 and becomes the
        // "Nettolohndifferenz" row.
        w.d = b - gelistet;
        w.differenz = !w.d.isZero();
    }
    // The top-up is paid in every mode and counts once, as without a gross-up.
    w.m = ((netto || hoch) ? b : w.e) + lg.FATZAufstBetrag;
    // The shown gross is m after a gross-up, in net mode with a non-zero gross field, or under
    // partial retirement; otherwise it is the total e.
    w.g = formatAmount((hoch || (netto && !b.isZero()) || lg.FATZ == 1) ? w.m : w.e);
    return w;
}

void kopf(std::vector<std::string>& z, const DetailEingaben& ein)
{
    const std::string datum = ein.monat + " " + ein.jahr;
    const std::size_t laenge = Zeichenzahl(datum);
    // The date is padded on the left to 78 characters after the title; a date of 78 characters or
    // more gets no padding.
    z.push_back(std::string(kAbrechnungsTitel) + std::string(laenge < 78 ? 78 - laenge : 0, ' ') + datum);
    z.push_back(std::string(95, '_'));
    z.emplace_back();
    // The heading's columns match a 36-character value line followed by eight five-character mark
    // cells.
    z.emplace_back("Lohnart                       Betrag   GBr  LSt  SoV  ZuV  EBZ  LMJ  Net  VBz");
    z.emplace_back();
}

void postenZeilen(std::vector<std::string>& z, const DetailEingaben& ein)
{
    for (const Posten& p : ein.posten) {
        // Deductions are left out here; abzugsZeilen lists them below the net.
        if (p.art == Postenart::Abzug) continue;
        unsigned marken = p.art == Postenart::Zahlung ? kGBr : 0u;
        const std::pair<bool, Markierung> spalten[] = {{p.lst, kLSt}, {p.sv, kSoV}, {p.zv, kZuV}, {p.eb, kEBZ},
                                                       {p.lmj, kLMJ}, {p.nt, kNet}, {p.vb, kVBz}};
        for (const auto& [markiert, spalte] : spalten) {
            if (markiert) marken |= spalte;
        }
        // All eight cells are written so every item row has the same length.
        z.push_back(WertZeile(p.bezeichnung, p.betrag) + MarkZellen(marken, true));
    }
}

// The extra health rate the engine computed with, as the field writes it ("1,70").
std::string kvZusatz(const TLohnGehalt& lg)
{
    return formatAmount(lg.FKVZusatz);
}

// The employer's rates: a mini-job's flat rates where the engine takes them.
Currency kvSatzAG(const TLohnGehalt& lg)
{
    // Under the mini-job flat health digit the flat rate of that year and month is shown, not the
    // engine's rate.
    return lg.FBGRKV == KVZiffer::MinijobPauschal ? MinijobKVPauschalsatz(lg.FJahr, lg.FMonat) : lg.FKVSatz;
}

Currency rvSatzAG(const TLohnGehalt& lg)
{
    return lg.RVAGPauschal() ? MinijobRVPauschalsatz(lg.FJahr, lg.FMonat) : lg.FRVSatz;
}

// Rows 6 to 21: gross, deductions of the engine, net and the subsidies.
void hauptblock(std::vector<std::string>& z, const TLohnGehalt& lg, const Laufwerte& w, Currency netto)
{
    z.emplace_back();
    z.push_back(WertZeile("Gesamtbrutto", w.g));
    z.emplace_back();
    z.push_back(WertZeile("Lohnsteuer", -(lg.FLSt + lg.FLStEB + lg.FLStLMJ)));
    z.push_back(WertZeile("Solidaritätszuschlag", -(lg.FSolZ + lg.FSolZEB + lg.FSolZLMJ)));
    z.push_back(WertZeile("Kirchensteuer",
                          -(lg.FKiStEv + lg.FKiStRk + lg.FKiStEvEB + lg.FKiStRkEB + lg.FKiStEvLMJ + lg.FKiStRkLMJ)));
    z.push_back(WertZeile("Krankenversicherung", KVAbzug(lg)) + "   " + SatzText(lg.FKVSatz) + " + " + kvZusatz(lg) +
                "%");
    // With a pension special case the employee share is not shown as deducted; NettoBetrag adds it
    // back to the net.
    const Currency rv = lg.FRVBes != RVBesonderheit::Keine ? 0_cur : -(lg.FRVAN + lg.FRVANEB);
    z.push_back(WertZeile("Rentenversicherung", rv) + "   " + SatzText(lg.FRVSatz));
    z.push_back(WertZeile("Arbeitslosenversicherung", -(lg.FAVAN + lg.FAVANEB)) + "    " + SatzText(lg.FAVSatz));
    std::string pvZeile = WertZeile("Pflegeversicherung", PVAbzug(lg)) + "    " + PVSatzText(lg);
    if (lg.FPVZuschlag == 1) pvZeile += PVZuschlagText(lg.FJahr, lg.FMonat);
    z.push_back(pvZeile);
    // The chamber levy is the employee's, withheld with the wage tax.
    if (const Currency kammer = KammerbeitragSatz(lg.FBundesland, lg.FJahr); kammer > 0_cur) {
        z.push_back(WertZeile("Kammerbeitrag", -lg.FKammerbeitrag) + "    " + SatzText(kammer));
    }
    z.emplace_back();
    z.push_back(WertZeile("Netto", netto));

    // Subsidy lines for voluntary members and private self-payers; which lines follow depends on
    // the health and care special cases.
    if (lg.KVFreiwillig() || lg.FKVBes == Besonderheit::PrivatSelbstzahler) {
        z.emplace_back();
        if (lg.FKVBes != Besonderheit::FreiwilligSelbstzahler) {
            z.push_back(lg.FKVBes == Besonderheit::PrivatSelbstzahler ? WertZeile("Private KV AG-Anteil", lg.FKVAG)
                                                                      : WertZeile("Freiw. KV Gesamt", -lg.FKVAN));
        }
        if (lg.FKVBes != Besonderheit::PrivatSelbstzahler) z.push_back(WertZeile("Freiw. KV AG-Anteil", lg.FKVAG));
        // Care cases 2 and 4 show their subsidy below, once.
        if (lg.FBGRPV == PVZiffer::Voll && lg.FPVBes != Besonderheit::FreiwilligSelbstzahler &&
            lg.FPVBes != Besonderheit::PrivatSelbstzahler) {
            z.push_back(WertZeile("Freiw. PV Gesamt", -lg.FPVAN));
            z.push_back(WertZeile("Freiw. PV AG-Anteil", lg.FPVAG));
        }
    }
    if (lg.FPVBes == Besonderheit::FreiwilligSelbstzahler) z.push_back(WertZeile("Freiw. PV AG-Anteil", lg.FPVAG));
    if (lg.FPVBes == Besonderheit::PrivatSelbstzahler) z.push_back(WertZeile("Private PV AG-Anteil", lg.FPVAG));
    if (lg.FRVBes != RVBesonderheit::Keine) {
        // The blank line before the pension-fund lines is added only for this one group
        // combination.
        if (lg.FBGRKV == KVZiffer::Allgemein && lg.FBGRRV == RVZiffer::Keine && lg.FBGRAV == AVZiffer::Voll &&
            lg.FBGRPV == PVZiffer::Voll)
            z.emplace_back();
        if (lg.FRVBes == RVBesonderheit::VersorgungswerkFirmenzahler)
            z.push_back(WertZeile("RV Vers.werk Gesamt", -(lg.FRVAN + lg.FRVAG)));
        z.push_back(WertZeile("RV Vers.werk AG-Anteil", lg.FRVAG));
    }
}

// Rows 22 to 24: the deductions; returns their total T.
Currency abzugsZeilen(std::vector<std::string>& z, const TLohnGehalt& lg, const DetailEingaben& ein)
{
    Currency t;
    for (const Posten& p : ein.posten) {
        if (p.art != Postenart::Abzug) continue;
        // A blank line precedes the first deduction, while the running total is still zero.
        if (t.isZero()) z.emplace_back();
        z.push_back(WertZeile(p.bezeichnung, p.betrag));
        // t collects the negated entry amounts and the positive supplementary and company-pension
        // employee shares; Auszahlungsbetrag subtracts it.
        t -= p.betrag;
    }
    if (lg.FZVAN > 0_cur && ein.zv) {
        z.push_back(WertZeile(ein.zv->optionen + " - AN-Anteil", -lg.FZVAN) + SatzNachLuecke(lg.FZVSatzAN));
        t += lg.FZVAN;
    }
    if (lg.FBAVAN > 0_cur) {
        z.push_back(WertZeile(ein.bavArt, -lg.FBAVAN));
        t += lg.FBAVAN;
    }
    return t;
}

// Rows 1 to 5: what the gross holds besides the entry rows.
void zusatzPosten(std::vector<std::string>& z, const TLohnGehalt& lg, const DetailEingaben& ein, const Laufwerte& w)
{
    if (w.differenz) {
        // The difference row is marked for gross, wage tax and social insurance, plus EBZ or LMJ
        // where their net sums are positive.
        unsigned marken = kGBr | kLSt | kSoV;
        if (ein.ntSummeEBZ > 0_cur) marken |= kEBZ;
        if (ein.ntSummeLMJ > 0_cur) marken |= kLMJ;
        z.push_back(WertZeile("Nettolohndifferenz", w.d) + MarkZellen(marken, false));
    }
    if (ein.zv) {
        const std::string& n = ein.zv->haupt;
        if (lg.FZVStPfl > 0_cur) z.push_back(WertZeile(n + "-steuerpflichtig", lg.FZVStPfl) + MarkZellen(kLSt, false));
        z.push_back(WertZeile(n + "-sozialvers.pfl.", lg.FZVSVPfl) + MarkZellen(kSoV, false));
    }
    if (lg.FBAVArt != BAVArt::Keine) {
        // Company-pension rows, split by whether the tax and social-insurance amounts differ.
        for (auto& zeile : BAVPostenZeilen(lg, ein.bavArt)) z.push_back(std::move(zeile));
    }
    if (lg.FATZ == 1) {
        // The top-up row counts only toward the gross.
        z.push_back(WertZeile("ATZ-Aufst. " + ein.atzAufstockung + " %", lg.FATZAufstBetrag) + MarkZellen(kGBr, false));
    }
}

std::string linksZeile(std::string_view label, Currency betrag, const std::string& rest)
{
    return WertZeile(label, betrag) + rest;
}

std::vector<std::string> linkeListe(const TLohnGehalt& lg, const DetailEingaben& ein, const Laufwerte& w)
{
    std::vector<std::string> l;
    // s starts from the employer shares of the four insurance branches, current and one-off; later
    // rows add their own amounts.
    Currency s = lg.FKVAG + lg.FRVAG + lg.FAVAG + lg.FPVAG + lg.FKVAGEB + lg.FRVAGEB + lg.FAVAGEB + lg.FPVAGEB;
    l.push_back(AuffuellenLeer("Arbeitgeberanteile:", 45, false));

    std::string kvSatz = SatzText(kvSatzAG(lg));
    // The extra health rate is shown beside the employer rate only in years with equal sharing and
    // for the general or voluntary digit.
    if (KVZusatzParitaetisch(lg.FJahr) && (lg.FBGRKV == KVZiffer::Allgemein || lg.FBGRKV == KVZiffer::Freiwillig))
        kvSatz += "+" + kvZusatz(lg) + "%";
    l.push_back(linksZeile("Krankenversicherung", lg.FKVAG + lg.FKVAGEB, "   " + kvSatz));

    l.push_back(linksZeile("Rentenversicherung", lg.FRVAG + lg.FRVAGEB, "   " + SatzText(rvSatzAG(lg))));
    if (lg.FATZ == 1) {
        l.push_back(linksZeile("ATZ-Rentenversicherung", lg.FATZRVBeitrag, "   " + SatzText(lg.FRVSatz)));
        s += lg.FATZRVBeitrag;
    }
    l.push_back(linksZeile("Arbeitslosenversicherung", lg.FAVAG + lg.FAVAGEB, "    " + SatzText(lg.FAVSatz)));
    l.push_back(linksZeile("Pflegeversicherung", lg.FPVAG + lg.FPVAGEB, "    " + PVSatzText(lg)));
    if (ein.umlagen != Umlagen::Keine) {
        if (ein.umlagen == Umlagen::U1UndU2) {
            l.push_back(linksZeile("Umlage 1", lg.FU1, "    " + SatzText(lg.FU1Satz)));
            s += lg.FU1;
        }
        l.push_back(linksZeile("Umlage 2", lg.FU2, "    " + SatzText(lg.FU2Satz)));
        s += lg.FU2;
    }
    // The insolvency line is listed only in some years, but its amount is added to s in every
    // case.
    if (InsolvenzgeldumlageMitBeitraegen(lg.FJahr)) {
        l.push_back(linksZeile("Insolvenzgeldumlage", lg.FInsolvenz, "    " + SatzText(lg.FInsolvenzSatz)));
    }
    s += lg.FInsolvenz;
    if (lg.FBAVBetrag > 0_cur) {
        l.push_back(linksZeile(ein.bavArt + " AG", lg.FBAVBetrag, kNeunLeer));
        s += lg.FBAVBetrag;
    }
    if (ein.zv) {
        const std::string p = ein.zv->optionen + " - ";
        l.push_back(linksZeile(p + "Umlage", lg.FZVAG, SatzNachLuecke(lg.FZVUmlageSatz)));
        if (lg.FZVZusatzumlage > 0_cur) {
            l.push_back(linksZeile(p + "Zusatzumlage", lg.FZVZusatzumlage, "    " + SatzText(kZVZusatzumlageSatz)));
        }
        l.push_back(linksZeile(p + "Sanierungsgeld", lg.FSanierungsgeld, SatzNachLuecke(lg.FSanierungsgeldSatz)));
        s += lg.FZVAG + lg.FZVZusatzumlage + lg.FSanierungsgeld;
        // PauschalsteuerZeilen adds its three flat taxes to s through the reference.
        if (lg.FZVPauschal > 0_cur) {
            for (auto& zeile : PauschalsteuerZeilen(
                     lg, lg.FZVPauschal,
                     {"ZV Pauschale Lohnsteuer", "ZV Pausch.Solid.zuschlag", "ZV Pausch. Kirchensteuer"}, s)) {
                l.push_back(std::move(zeile));
            }
        }
    }
    if (lg.FBAVPauschBasis > 0_cur) {
        for (auto& zeile : PauschalsteuerZeilen(
                 lg, lg.FBAVPauschBasis,
                 {"AV Pauschale Lohnsteuer", "AV Pausch.Solid.zuschlag", "AV Pausch. Kirchensteuer"}, s)) {
            l.push_back(std::move(zeile));
        }
    }
    // Tax class 0 with a mini-job: the flat tax is taken from the input's current and one-off tax
    // gross.
    if (lg.FStKl == 0 && lg.FMinijob == 1) {
        const Currency p2 = RundeCentExakt(Prozent(ein.steuerbrutto + ein.steuerbruttoEB, kMinijobPauschsteuerSatz));
        l.push_back(linksZeile("Pauschalsteuer GfE", p2, "    " + SatzText(kMinijobPauschsteuerSatz)));
        s += p2;
    }
    l.push_back(linksZeile("Summe AG-Anteile", s, kNeunLeer));
    l.emplace_back(45, ' ');
    // The employer pays the gross the net starts from (with a top-up, after a
    // gross-up the grossed-up amount) and his own shares.
    l.push_back(linksZeile("Arbeitgeberaufwand", w.m + s, kNeunLeer));

    if (mitEinmalbezug(lg)) {
        l.emplace_back(45, ' ');
        l.push_back(AuffuellenLeer("EBZ-Anteile:", 45, false));
        // When the capped calculation is chosen, the LMJ lines show the EB fields and the EBZ
        // lines the sums of EB and LMJ tax.
        const bool begrenzt = lg.FVmtBegrenzt == 1;
        if (lg.FLStLMJ > 0_cur) {
            l.push_back(linksZeile("Lohnsteuer LMJ", begrenzt ? lg.FLStEB : lg.FLStLMJ, kNeunLeer));
            l.push_back(linksZeile("Sold.zuschl. LMJ", begrenzt ? lg.FSolZEB : lg.FSolZLMJ, kNeunLeer));
            l.push_back(linksZeile("Kirchensteuer LMJ",
                                   begrenzt ? lg.FKiStEvEB + lg.FKiStRkEB : lg.FKiStEvLMJ + lg.FKiStRkLMJ, kNeunLeer));
        }
        l.push_back(linksZeile("Lohnsteuer EBZ", begrenzt ? lg.FLStEB + lg.FLStLMJ : lg.FLStEB, kNeunLeer));
        l.push_back(linksZeile("Sold.zuschl. EBZ", begrenzt ? lg.FSolZEB + lg.FSolZLMJ : lg.FSolZEB, kNeunLeer));
        l.push_back(linksZeile("Kirchensteuer EBZ", lg.FKiStEvEB + lg.FKiStRkEB, kNeunLeer));
        l.push_back(linksZeile("KV AN EBZ", lg.FKVANEB, kNeunLeer));
        l.push_back(linksZeile("RV AN EBZ", lg.FRVANEB, kNeunLeer));
        l.push_back(linksZeile("AV AN EBZ", lg.FAVANEB, kNeunLeer));
        l.push_back(linksZeile("PV AN EBZ", lg.FPVANEB, kNeunLeer));
        l.push_back(linksZeile("KV AG EBZ", lg.FKVAGEB, kNeunLeer));
        l.push_back(linksZeile("RV AG EBZ", lg.FRVAGEB, kNeunLeer));
        l.push_back(linksZeile("AV AG EBZ", lg.FAVAGEB, kNeunLeer));
        l.push_back(linksZeile("PV AG EBZ", lg.FPVAGEB, kNeunLeer));
    }
    return l;
}

std::vector<std::string> rechteListe(const TLohnGehalt& lg, const DetailEingaben& ein, DetailAbrechnung& aus)
{
    std::vector<std::string> r;
    auto zeile = [&r](std::string_view label, Currency betrag) { r.push_back(FormatDetailZeile(label, betrag)); };
    auto text = [&r](std::string_view label, std::string_view wert) {
        r.push_back(FormatDetailZeile(label, wert, false));
    };

    // Fewer than 30 tax days means the gross is a daily amount; 100,00 a day over 20 days shows a
    // month of 2 000,00.
    const bool tage = lg.FStTage < 30;
    if (mitEinmalbezug(lg)) {
        // These result fields are set only when there is a one-off gross.
        aus.EBVEdiStJahr = formatAmount(lg.FStBruttoJahr);
        aus.EBVEdiKVBrVor = formatAmount(lg.FKVBruttoVor);
        aus.EBVEdiRVBrVor = formatAmount(lg.FRVBruttoVor);
        if (lg.FStTage == 30) {
            zeile("Steuerbrutto lfd.", lg.FStBrutto);
        } else {
            zeile("Steuerbrutto lfd. Tag", lg.FStBrutto);
            zeile("Steuerbrutto lfd. Monat", lg.FStBrutto * lg.FStTage);
        }
        zeile("Steuerbrutto EBZ", lg.FStBruttoEB);
        if (lg.FStBruttoLMJ > 0_cur) zeile("Steuerbrutto LMJ", lg.FStBruttoLMJ);
        zeile("Fikt.Jahres-St.-Brutto o.EBZ", lg.FStBruttoJahr);
        zeile("KV/PV-Brutto lfd.", lg.FKVBasis);
        zeile("KV/PV-Brutto EBZ", lg.FKVBasisEB);
        if (lg.FATZ == 1) {
            zeile("RV-Brutto lfd.", lg.FRVBasis + lg.FATZRVBasis);
            zeile("AV-Brutto lfd.", lg.FRVBasis);
        } else {
            zeile("RV/AV-Brutto lfd.", lg.FRVBasis);
        }
        zeile("RV/AV-Brutto EBZ", lg.FRVBasisEB);
        zeile("Vor-KV-Brutto", lg.FKVBruttoVor);
        zeile("Vor-RV-Brutto", lg.FRVBruttoVor);
        text("Vor-SV-Tage", std::to_string(lg.FSVTageVorher));
    } else {
        if (tage) {
            zeile("Steuerbrutto Tag", lg.FStBrutto);
            zeile("Steuerbrutto Monat", lg.FStBrutto * lg.FStTage);
        } else {
            zeile("Steuerbrutto", lg.FStBrutto);
        }
        zeile("KV/PV-Brutto", lg.FKVBasis);
        if (lg.FATZ == 1) {
            zeile("RV-Brutto", lg.FRVBasis + lg.FATZRVBasis);
            zeile("AV-Brutto", lg.FRVBasis);
        } else {
            zeile("RV/AV-Brutto", lg.FRVBasis);
        }
    }
    if (ein.zv) {
        zeile(lg.FZVArt + "-Brutto", lg.FZVBrutto);
        zeile("Steuerfrei nach § 3 Nr. 56", lg.FZVMax56);
    }
    for (auto& z : BAVSteuerfreiZeilen(lg)) r.push_back(std::move(z));
    if (lg.FBAVStFreiArt == BAVSteuer::NichtsSteuerfrei && lg.FBAVPauschal > 0_cur && lg.FBAVArt != BAVArt::Keine) {
        zeile("Pauschalversteuerung nach § 40b", std::min(lg.FBAVPauschal, lg.FBAVAN + lg.FBAVBetrag));
    }
    text("Steuerklasse", std::to_string(lg.FStKl));
    if (lg.FFaktor > 0_cur) text("Faktor bei Steuerklasse 4", shortestText(lg.FFaktor));
    text("Kinderfreibetrag", ein.kinderfreibetrag);
    if (lg.FKonfession != Konfession::Keine) {
        text("Kirchensteuer", OptionText(kKonfessionListe, lg.FKonfession));
        text("Bundesland f.KiSteuer", ein.bundesland);
    }
    // An empty allowance field becomes "0".
    if (!ein.freibetrag) aus.LEdiStFB = "0";
    const Currency freibetrag = ein.freibetrag.value_or(0_cur);
    // A negative allowance prints as an addition amount with the sign turned: -150,00 gives
    // 150,00.
    if (freibetrag >= 0_cur) {
        zeile("Freibetrag", freibetrag);
    } else {
        zeile("Hinzurechnungsbetrag", -freibetrag);
    }
    text("Steuertabelle", ein.steuertabelle);
    text("Geburtsjahr", ein.geburtsjahr);
    if (VorsorgepauschaleAb2010(lg.FJahr)) {
        const char* status = lg.FPKV == PKVStatus::PrivatOhneZuschuss  ? "Priv.krankenv.o.AG-Zusch."
                             : lg.FPKV == PKVStatus::PrivatMitZuschuss ? "Priv.krankenv.m.AG-Zusch."
                                                                       : "Gesetzl. krankenvers.";
        text("Status Steuerber.", status);
        if (PrivatVersichert(lg.FKVBes)) zeile("Steuerl.PKV/PPV-Beitr.", lg.FPKPV);
    }
    if (lg.FStBruttoLMJ > 0_cur) text("Normale Steuerber. günstiger als LMJ", jaNein(lg.FVmtBegrenzt == 1));
    text("Altersentlastungsfreibetrag", jaNein(lg.FAlter1 != 0));
    text("Steuer- / SV-Tage", std::to_string(lg.FStTage) + " / " + std::to_string(lg.FSVTage));
    text("Rechtskreis", lg.FRechtskreis != 0 ? "West" : "Ost");
    if (PVKinderAbschlagGilt(lg.FJahr, lg.FMonat)) {
        // A count of 5 stands for five or more children.
        text("Anzahl Kinder für PV", lg.FPVKinder == 5 ? std::string("5 oder mehr") : std::to_string(lg.FPVKinder));
    }
    if (lg.FSachsen == 1) text("Pflegeversicherung Sachsen", "ja");
    if (lg.FMiniRVPflicht == 1) text("Verzicht auf RV-Pflicht", "nein");
    text("Beitragsgruppe", lg.FBGR);
    if (!ein.krankenkasse.empty()) text("Krankenkasse", ein.krankenkasse);
    if (ein.pfaendung && !lg.FPfaendVerbleib.isZero()) zeile("Pfändung: Verbl. Netto", lg.FPfaendVerbleib);
    if (lg.FKVBes == Besonderheit::PrivatFirmenzahler || lg.FKVBes == Besonderheit::PrivatSelbstzahler)
        zeile("Arbeitgeber-Höchstzuschuss PKV ", lg.FPKVZuschussMax);
    // The sliding-zone lines appear only for a health gross below 800,00 outside a mini-job.
    if (lg.FKVBasis < 800_cur && lg.FMinijob == 0) {
        text("Gleitzonenberechnung", jaNein(lg.FGleitzone != 0));
        if (lg.FRVVoll != 0) text("RV-AN-Anteil bei Gleitzone voll", "ja");
    }
    if (lg.FMehrfach == 1) zeile("Brutto 2. Dienstverhältnis", lg.FBruttoAnderer);
    if (ein.teilzeit) {
        zeile("Teilzeit-Wochenstunden", ein.teilzeit->teilzeit);
        zeile("Vollzeit-Wochenstunden", ein.teilzeit->vollzeit);
    }
    if (lg.FVBBrutto > 0_cur) {
        text("Vers.bez.: Beginn", std::to_string(lg.FVBBeginnJahr));
        zeile("Vers.bez.: Erster VB mtl.", lg.FVBErsterVers);
        zeile("Vers.bez.: Erster VB EB", lg.FVBEinmal);
        text("Vers.bez.: Anz.Monate", std::to_string(lg.FVBMonate));
        if (lg.FVBMax > 0_cur) zeile("Vers.bez.: VBMax", lg.FVBMax);
        // The under-1/20 line needs no health allowance in that year; the allowance line below
        // needs one and no VBMax.
        if (lg.FVB == VBModus::NichtAbfuehren && lg.FSVBrutto < lg.FVBGrenze && !VBFreibetragKV(lg.FJahr)) {
            zeile("Vers.bez. unter 1/20 der Bez.gr.", lg.FVBGrenze);
        }
        if (lg.FVB == VBModus::NichtAbfuehren && VBFreibetragKV(lg.FJahr) && lg.FVBMax.isZero()) {
            zeile("Vers.bez.: Freib. Krankenvers.", lg.FVBGrenze);
        }
    }
    // The first nine characters of the entry and exit texts are dropped.
    if (!ein.eintritt.empty()) text("Eintritt", OhneErsteZeichen(ein.eintritt, 9));
    if (!ein.austritt.empty()) text("Austritt", OhneErsteZeichen(ein.austritt, 9));
    return r;
}

void unterbrechung(std::vector<std::string>& z, const DetailEingaben& ein, const Unterbrechung& u)
{
    z.emplace_back();
    // Both dates take the day from the interruption and month and year from the input; without a
    // reason a fixed text follows.
    std::string zeile = DatumString(u.von, ein.monat, ein.jahr) + " bis " + DatumString(u.bis, ein.monat, ein.jahr);
    zeile += u.grund.empty() ? std::string(" Unterbrechung der Entgeltfortzahlung") : " " + u.grund;
    z.push_back(std::move(zeile));
}

}  // namespace

Currency KVAbzug(const TLohnGehalt& lg)
{
    // Voluntary members pay the insurer themselves, so nothing is deducted from the net.
    return lg.KVFreiwillig() ? 0_cur : -(lg.FKVAN + lg.FKVANEB);
}

Currency PVAbzug(const TLohnGehalt& lg)
{
    // Care is not deducted for a voluntary health member with full care digit or for a private
    // self-payer.
    const bool selbst = (lg.FBGRKV == KVZiffer::Freiwillig && lg.FBGRPV == PVZiffer::Voll) ||
                        lg.FPVBes == Besonderheit::PrivatSelbstzahler;
    return selbst ? 0_cur : -(lg.FPVAN + lg.FPVANEB);
}

Currency PVSatzAnzeige(const TLohnGehalt& lg)
{
    // The shown rate is the engine's care rate less the child reduction of that month.
    return lg.FPVSatz - PVKinderAbschlag(lg.FJahr, lg.FMonat, lg.FPVKinder);
}

std::string PVSatzText(const TLohnGehalt& lg)
{
    // The half care digit shows three decimals.
    return SatzText(PVSatzAnzeige(lg), lg.FBGRPV == PVZiffer::Halb ? 3 : 2);
}

std::string PVZuschlagText(int jahr, int monat)
{
    return " + " + SatzText(PVZuschlagFuer(jahr, monat));
}

Currency NettoBetrag(const TLohnGehalt& lg, Currency m)
{
    Currency n = lg.NettoVon(m);
    // A pension special case does not lower the net: the employee's current and one-off shares are
    // added back.
    if (lg.FRVBes != RVBesonderheit::Keine) n += lg.FRVAN + lg.FRVANEB;
    return n;
}

Currency Auszahlungsbetrag(const TLohnGehalt& lg, Currency netto, Currency abzuege, Currency pfaendung)
{
    Currency a = netto;
    if (lg.FBGRKV == KVZiffer::Freiwillig) {
        // Voluntary members get the employer subsidies paid out and their own health and care
        // shares taken off.
        a += -lg.FKVAN + lg.FKVAG - lg.FPVAN + lg.FPVAG;
    } else if (lg.FKVBes == Besonderheit::FreiwilligSelbstzahler || lg.FKVBes == Besonderheit::PrivatSelbstzahler) {
        a += lg.FKVAG;
    }
    // When the firm pays the pension fund, the employee share added back by NettoBetrag is taken
    // off again.
    if (lg.FRVBes == RVBesonderheit::VersorgungswerkFirmenzahler) a -= lg.FRVAN + lg.FRVANEB;
    a += VersorgungswerkZuschuss(lg);
    // Under health digit 9 the care subsidy is already in.
    if (lg.FBGRKV != KVZiffer::Freiwillig &&
        (lg.FPVBes == Besonderheit::FreiwilligSelbstzahler || lg.FPVBes == Besonderheit::PrivatSelbstzahler))
        a += lg.FPVAG;
    // The deduction total and the garnishment come off last.
    return a - abzuege - pfaendung;
}

std::vector<std::string> BAVPostenZeilen(const TLohnGehalt& lg, const std::string& art)
{
    std::vector<std::string> z;
    auto posten = [&](Currency betrag, unsigned marken) {
        if (!betrag.isZero()) z.push_back(WertZeile(art, betrag) + MarkZellen(marken, false));
    };
    // Differing tax and social-insurance amounts give two rows; equal ones give one row with both
    // marks. Zero amounts give no row.
    if (lg.FBAVSVLfd != lg.FBAVStLfd) {
        posten(lg.FBAVStLfd, kLSt);
        posten(lg.FBAVSVLfd, kSoV);
    } else {
        posten(lg.FBAVStLfd, kLSt | kSoV);
    }
    if (lg.FBAVSVEB != lg.FBAVStEB) {
        posten(lg.FBAVStEB, kLSt | kEBZ);
        posten(lg.FBAVSVEB, kSoV | kEBZ);
    } else {
        posten(lg.FBAVStEB, kLSt | kSoV | kEBZ);
    }
    return z;
}

std::vector<std::string> BAVSteuerfreiZeilen(const TLohnGehalt& lg)
{
    std::vector<std::string> r;
    // Only a direct insurance below tax-free type 3, a pension scheme or a pension fund gets
    // tax-free lines; any other kind gives none.
    if (!((lg.FBAVArt == BAVArt::Direktversicherung && lg.FBAVStFreiArt < 3) || lg.FBAVArt == BAVArt::Pensionskasse ||
          lg.FBAVArt == BAVArt::Pensionsfonds))
        return r;
    const Currency a = lg.FBAVAN + lg.FBAVBetrag;
    // f is the employer and employee contribution capped at the tax-free limit.
    const Currency f = std::min(lg.BAVSteuerfreiGrenze(), a);
    if (lg.FBAVStFreiArt == BAVSteuer::AllesSteuerfrei) {
        r.push_back(FormatDetailZeile("Altersvers. steuerfrei", a));
    } else {
        r.push_back(FormatDetailZeile("Steuerfrei nach § 3 Nr. 63", f));
    }
    // The extra tax-free line appears only when the contribution exceeds the limit and the extra
    // allowance is set; it shows the excess capped at that allowance.
    if (f < a && lg.FBAVZus1800 == 1) {
        r.push_back(FormatDetailZeile("Zus.steuerfrei nach § 3 Nr. 63", std::min(a - f, lg.BAVZusatzGrenze())));
    }
    return r;
}

std::vector<std::string> PauschalsteuerZeilen(const TLohnGehalt& lg, Currency basis, const PauschalLabels& labels,
                                              Currency& summe)
{
    // Each tax is the exact product cut to cents.
    const Currency l = AbrundenCentExakt(Prozent(basis, kPauschsteuerSatz));
    const Currency z = AbrundenCentExakt(Prozent(l, kPauschSoliSatz));
    const Currency k = KiStSatz(lg.FErmKiSt, lg.FBundesland);
    Currency c = AbrundenCentExakt(Prozent(l, k));
    // Church tax is 0 when there is neither an own church-tax setting nor a confession.
    if (lg.FErmKiSt == 0 && lg.FKonfession == Konfession::Keine) c = 0_cur;
    summe += l + z + c;
    return {
        WertZeile(labels.steuer, l) + "   " + SatzText(kPauschsteuerSatz),
        WertZeile(labels.soli, z) + "    " + SatzText(kPauschSoliSatz),
        WertZeile(labels.kirche, c) + "    " + SatzText(k),
    };
}

DetailAbrechnung BaueDetailabrechnung(const TLohnGehalt& lg, const DetailEingaben& ein)
{
    DetailAbrechnung aus;
    const Laufwerte w = laufwerte(lg, ein);
    const bool pfaendung = ein.pfaendung;
    // After the special calculation the garnished amount comes from the second engine.
    const Currency pfaendBetrag = ein.sonderberechnung ? ein.pfaendBetragZweit : lg.FPfaendBetrag;
    // The net starts from m, the gross laufwerte chose, so the main block and the payout agree.
    const Currency netto = NettoBetrag(lg, w.m);

    std::vector<std::string>& z = aus.zeilen;
    kopf(z, ein);
    postenZeilen(z, ein);
    zusatzPosten(z, lg, ein, w);
    hauptblock(z, lg, w, netto);
    const Currency t = abzugsZeilen(z, lg, ein);
    z.emplace_back();
    if (pfaendung) {
        z.push_back(WertZeile("Pfändung", -pfaendBetrag));
        z.emplace_back();
    }
    z.push_back(WertZeile("Auszahlungsbetrag", Auszahlungsbetrag(lg, netto, t, pfaendung ? pfaendBetrag : 0_cur)));
    z.emplace_back();

    const std::vector<std::string> links = linkeListe(lg, ein, w);
    // rechteListe also writes fields of `aus`, so it runs before the result is returned.
    const std::vector<std::string> rechts = rechteListe(lg, ein, aus);
    for (auto& zeile : Zusammenfuehren(links, rechts)) z.push_back(std::move(zeile));
    for (const Unterbrechung& u : ein.unterbrechungen) unterbrechung(z, ein, u);

    // With a top-up the gross and net fields include it: the net field becomes the input net plus
    // the top-up.
    if (lg.FATZAufstBetrag > 0_cur) {
        aus.LEdiBrutto = formatAmount(w.m);
        aus.LEdiNetto = formatAmount(ein.netto + lg.FATZAufstBetrag);
    }
    aus.BtnPfdSichtbar = pfaendung;
    aus.BtnATZSichtbar = lg.FATZ == 1;
    // The report button shows when either report exists.
    aus.BtnAbrSichtbar = pfaendung || lg.FATZ == 1;
    aus.atzAbrechnung = lg.FATZ == 1;
    return aus;
}

}  // namespace lx
