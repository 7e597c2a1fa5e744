#include "Sonderberechnung.h"

#include <algorithm>
#include <memory>
#include <string>

#include "AmountText.h"
#include "Berichte.h"
#include "EingabenKopieren.h"
#include "Hochrechnung.h"
#include "LxMath.h"
#include "NettoIteration.h"
#include "Nettobetrag.h"
#include "Pfaendung.h"
#include "ProgrammZustand.h"
#include "abrechnung/Detailausgabe.h"
#include "erfassung/Erfassung.h"

namespace lx {

namespace {

// Puts the entry rows and their totals back as they were, whatever happens
// in between.
class ZeilenSicherung {
public:
    explicit ZeilenSicherung(ProgrammZustand& p) : p_(p), brutto_(p.erfass.brutto) { erfass::ActErfSichern(p); }
    ~ZeilenSicherung()
    {
        erfass::ActErfZurueck(p_);
        p_.erfass.brutto = brutto_;
    }
    ZeilenSicherung(const ZeilenSicherung&) = delete;
    ZeilenSicherung& operator=(const ZeilenSicherung&) = delete;

private:
    ProgrammZustand& p_;
    Bruttosummen brutto_;
};

class Sonderrechnung {
public:
    Sonderrechnung(ProgrammZustand& p, const BerechnungsEingaben& w, const SonderNettoErsatz& ersatz)
        : p_(p), w_(w), lg2_(p.LohnGehalt2), ersatz_(ersatz)
    {
    }

    void run()
    {
        const std::size_t eintraege = p_.erfass.zeilen.size();
        const PfaendbareZeilen reduziert =
            ReduziereZeilen(p_.erfass.zeilen, w_.pfdZeilen, p_.LohnGehalt.FJahr, p_.LohnGehalt.FMonat);
        p_.erfass.zeilen = reduziert.zeilen;
        erfass::ActNTBrutti(p_);
        Kopieren();
        lg2_.SetPfaendKorrektur(reduziert.korrektur);

        // In net mode the rows hold the month the calculation found for the
        // wanted net (the running pay in the first row): its garnishable
        // parts are computed as in gross mode, so a month garnishes alike
        // whichever way it was entered.
        BruttoModus(w_.nettoModus);
        lg2_.BerechnePfaendung();
        ActNPfaendungsabrechnung(eintraege);
    }

private:
    // The net-method report; its "VL-Abzug" rows are those the correction
    // took, the first `eintraege` of the garnishment list.
    void ActNPfaendungsabrechnung(std::size_t eintraege)
    {
        PfaendungsEingaben ein = PfaendungsEingabenLesen(p_, w_.pfdZeilen);
        ein.zeilen.resize(std::min(ein.zeilen.size(), eintraege));
        p_.abr[Abr::LiBoPfd].items = NettoPfaendungsabrechnung(lg2_, ein);
    }

    Currency zvBrutto(const Bruttosummen& b) const { return w_.pfdEntUmwNein ? 0_cur : b[kZVBrutto]; }

    Currency vergleiche(Currency n, Currency ziel) const { return ersatz_ ? ersatz_(n, ziel) : n; }

    void Kopieren()
    {
        const Bruttosummen& b = p_.erfass.brutto;
        KopieVorgaben v = BruttoVorgaben(b, zvBrutto(b));
        // The rest of the month is the working engine's, as the run set it.
        v.weitere = [ohneVersorgung = w_.pfdEntUmwNein](Monatseingaben& e) {
            if (ohneVersorgung) {
                e.BAVAN = 0_cur;
                e.BAVArt = 0;
                e.ZVArt = "keine";
            }
            e.ATZ = 0;
        };
        EingabenKopieren(p_.LohnGehalt, lg2_, v);
    }

    void BruttoModus(bool nettoModus)
    {
        // As the calculation decides on its gross-up, with a flag of its own
        // started from the calculation's; in net mode the calculation has
        // grossed up where net-marked rows stand beside the running pay.
        const bool zvHochr = w_.zvHochrechnen;
        const bool zvAnteil = zvHochr && w_.zvHaupt;
        const bool hochrechnen =
            p_.FNTHochrechnung != 0 ||
            (!nettoModus && (zvAnteil || std::any_of(p_.erfass.zeilen.begin(), p_.erfass.zeilen.end(),
                                                     [](const Lohnart& z) { return z.flags[kNT]; })));
        if (hochrechnen) {
            NTHochrechnen(zvHochr, zvAnteil && !w_.pfdEntUmwNein);
        } else {
            lg2_.Berechnen();
        }
    }

    // The net-marked rows grossed up on the second engine the way the
    // calculation grosses them up on the working engine: the comparison net of
    // the other rows (on an engine of its own, so the second engine keeps its
    // inputs), then trial grosses moving the totals the marked rows count in.
    void NTHochrechnen(bool zvKeineImVergleich, bool zvAnteil)
    {
        const std::vector<Lohnart> zeilen = p_.erfass.zeilen;
        Bruttosummen alle = BerechneBrutto(zeilen, false);
        alle[kZVBrutto] = zvBrutto(alle);
        SetzeBruttosummen(lg2_, alle);
        lg2_.SetVBBrutto(alle[kVBBrutto]);

        Currency ziel;
        auto zielBestimmen = [&] {
            const Bruttosummen ohne = BerechneBrutto(zeilen, true);
            KopieVorgaben v = BruttoVorgaben(ohne, zvBrutto(ohne));
            v.zvKeine = zvKeineImVergleich;
            const auto vergleich = std::make_unique<TLohnGehalt>();
            EingabenKopieren(lg2_, *vergleich, v);
            vergleich->Berechnen();
            const HochrechnungsZiel z{NettoBrutto(*vergleich, ohne[kGesamtbrutto]), NTSummenNachArt(NTZeilen(zeilen))};
            ziel = z.vergleichsnetto + z.summen.lfd + z.summen.ebz + z.summen.lmj;
            return z;
        };
        auto netto = [&](const TLohnGehalt& lg, Currency G) { return vergleiche(NettoBrutto(lg, G), ziel); };
        if (Hochrechnen(lg2_, zeilen, zielBestimmen, zvAnteil, netto).iteration.abgebrochen) {
            Melden(p_, AbbruchMeldung(true));
        }
    }

    ProgrammZustand& p_;
    const BerechnungsEingaben& w_;
    TLohnGehalt& lg2_;
    const SonderNettoErsatz& ersatz_;
};

}  // namespace

PfaendbareZeilen ReduziereZeilen(const std::vector<Lohnart>& zeilen, const std::vector<PfaendungsZeile>& pfaendung,
                                 int jahr, int monat)
{
    PfaendbareZeilen r;
    // the month's pay beside the Christmas bonus, which caps its exempt part up to 2021
    const Currency verdienst = PfaendungsVerdienst(pfaendung);
    Currency vl;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        Lohnart z = zeilen[i];
        if (i < pfaendung.size()) {
            const PfaendungsMarke marke = pfaendung[i].marke;
            const Currency a = pfaendung[i].betrag;
            if (marke == PfaendungsMarke::NichtPfaendbar) continue;
            if (marke == PfaendungsMarke::Weihnachtsgeld) {
                z.betrag = PfaendbaresWeihnachtsgeld(a, jahr, monat, verdienst);
            } else if (marke == PfaendungsMarke::Ueberstunden) {
                z.betrag = UeberstundenHaelfte(a);
            } else if (marke == PfaendungsMarke::VLAbzug) {
                vl += a;
            }
        }
        r.zeilen.push_back(std::move(z));
    }
    r.korrektur = -vl;
    return r;
}

void ActSonderberechnung(ProgrammZustand& p, const BerechnungsEingaben& w)
{
    ActSonderberechnung(p, w, {});
}

void ActSonderberechnung(ProgrammZustand& p, const BerechnungsEingaben& w, const SonderNettoErsatz& ersatz)
{
    const ZeilenSicherung sicherung(p);
    Sonderrechnung(p, w, ersatz).run();
}

void ActBPfaendungsabrechnung(ProgrammZustand& p, const BerechnungsEingaben& w)
{
    p.abr[Abr::LiBoPfd].items = BruttoPfaendungsabrechnung(p.LohnGehalt, PfaendungsEingabenLesen(p, w.pfdZeilen));
}

}  // namespace lx
