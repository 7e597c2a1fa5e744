/*
 * Checks the garnishment reports for the net and the gross method, and the partial-retirement
 * report, each built from a hand-filled TLohnGehalt plus report inputs. Most tests set only the
 * engine result fields a report reads. They compare the produced lines either with a golden text
 * file through GleichFixture or with single lines built by FormatAbrZeile. The last test instead
 * runs the engine's Berechnen over a grid of inputs and checks that ATZZusatzbeitragFuer gives
 * back the engine's own base and contribution.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AmountText.h"
#include "Berichte.h"
#include "DetailZeilen.h"
#include "Golden.h"

using namespace lx;
using namespace lx::literals;
using lx::test::GleichFixture;

namespace {

// Builds an engine for March 2024 whose four group bytes come from bgr. bgr needs at least four
// characters, and each must be a digit because the byte is the character minus '0'. All other
// fields keep their defaults, so every test sets whatever its report reads.
TLohnGehalt Engine(const std::string& bgr)
{
    TLohnGehalt lg;
    lg.FJahr = 2024;
    lg.FMonat = 3;
    lg.FBGRKV = Byte(bgr[0] - '0');
    lg.FBGRRV = Byte(bgr[1] - '0');
    lg.FBGRAV = Byte(bgr[2] - '0');
    lg.FBGRPV = Byte(bgr[3] - '0');
    return lg;
}

}  // namespace

TEST(Berichte, NettomethodeMitEinmalbezugVLAbzugUndVerbleib)
{
    TLohnGehalt lg2 = Engine("1111");
    lg2.FStBrutto = lg2.FKVBasis = lg2.FRVBasis = 2350_cur;
    lg2.FStBruttoEB = 700_cur;
    lg2.FStBruttoLMJ = 1000_cur;
    lg2.FKVBasisEB = lg2.FRVBasisEB = 1700_cur;
    lg2.FGesamtbrutto = 4050_cur;
    lg2.FLSt = 260_cur;
    lg2.FLStEB = 120_cur;
    lg2.FLStLMJ = 250_cur;
    lg2.FKiStEv = 20.80_cur;
    lg2.FKiStEvEB = 9.60_cur;
    lg2.FKiStEvLMJ = 20_cur;
    lg2.FKVAN = 191.53_cur;
    lg2.FKVANEB = 138.55_cur;
    lg2.FRVAN = 218.55_cur;
    lg2.FRVANEB = 158.10_cur;
    lg2.FAVAN = 30.55_cur;
    lg2.FAVANEB = 22.10_cur;
    lg2.FPVAN = 39.95_cur;
    lg2.FPVANEB = 28.90_cur;
    lg2.FPfaendBetrag = 812.34_cur;
    lg2.FUnterhaltPers = 1;
    lg2.FPfaendVerbleib = 1000_cur;

    // Six items, of which only the two VL deductions are negative. The marker on each item decides
    // how the net method treats it, and the whole resulting text is pinned by the golden file.
    PfaendungsEingaben ein{"Nettomethode",
                           "Muster GmbH",
                           "März",
                           "2024",
                           {{"Gehalt", 2000_cur, PfaendungsMarke::Pfaendbar},
                            {"Überstunden", 700_cur, PfaendungsMarke::Ueberstunden},
                            {"Weihnachtsgeld", 1200_cur, PfaendungsMarke::Weihnachtsgeld},
                            {"Jubiläum", 1000_cur, PfaendungsMarke::Pfaendbar},
                            {"VL-Abzug", -40_cur, PfaendungsMarke::VLAbzug},
                            {"VL-Abzug 2", -20_cur, PfaendungsMarke::VLAbzug}}};
    EXPECT_TRUE(GleichFixture(NettoPfaendungsabrechnung(lg2, ein), "pfaendung-nettomethode.txt"));
}

TEST(Berichte, BruttomethodeFreiwilligVersichert)
{
    TLohnGehalt lg = Engine("9111");
    lg.FGesamtbrutto = 3000_cur;
    lg.FLSt = 389.16_cur;
    lg.FKiStRk = 35.02_cur;
    lg.FKVAN = 489_cur;
    lg.FKVAG = 244.50_cur;
    lg.FRVAN = 279_cur;
    lg.FAVAN = 39_cur;
    lg.FPVAN = 96_cur;
    lg.FPVAG = 48_cur;
    lg.FPfaendBetrag = 523.10_cur;
    PfaendungsEingaben ein{"Bruttomethode", "", "April", "2024", {{"Gehalt", 3000_cur, PfaendungsMarke::Pfaendbar}}};
    EXPECT_TRUE(GleichFixture(BruttoPfaendungsabrechnung(lg, ein), "pfaendung-bruttomethode.txt"));
}

TEST(Berichte, KrankenUndPflegeNullNachBesonderheit)
{
    struct Fall {
        const char* bgr;
        int kvBes, pvBes;
        const char* kv;
        const char* pv;
    };
    // Each row gives a group key, the KV and PV special codes, and the expected KV and PV lines.
    // The nonzero amounts are the employee parts summed and shown negative: 80 + 20 = -100,00 for
    // KV and 15 + 5 = -20,00 for PV. Rows two and three get their zeros from the group key alone.
    // Among the special codes, kvBes 2 zeroes only KV and pvBes 4 only PV, while kvBes 4 and pvBes
    // 2 change nothing.
    const Fall faelle[] = {
        {"1111", 0, 0, "-100,00", "-20,00"}, {"9111", 0, 0, "0,00", "0,00"},    {"9112", 0, 0, "0,00", "-20,00"},
        {"1111", 2, 0, "0,00", "-20,00"},    {"1111", 4, 4, "-100,00", "0,00"}, {"1111", 0, 2, "-100,00", "-20,00"},
    };
    for (const Fall& f : faelle) {
        TLohnGehalt lg = Engine(f.bgr);
        lg.FKVBes = Byte(f.kvBes);
        lg.FPVBes = Byte(f.pvBes);
        lg.FKVAN = 80_cur;
        lg.FKVANEB = 20_cur;
        lg.FPVAN = 15_cur;
        lg.FPVANEB = 5_cur;
        // Both methods run with empty inputs and must print the same two lines for the same
        // engine.
        for (const auto& z : {NettoPfaendungsabrechnung(lg, {}), BruttoPfaendungsabrechnung(lg, {})}) {
            // Returns the first line starting with label. The placeholder never equals a formatted
            // line, so a line the report lacks fails the comparison instead of matching by
            // accident.
            auto zeile = [&](const std::string& label) {
                for (const auto& s : z)
                    if (s.rfind(label, 0) == 0) return s;
                return std::string("<no line>");
            };
            EXPECT_EQ(zeile("Krankenversicherung"), FormatAbrZeile("Krankenversicherung", f.kv, false)) << f.bgr;
            EXPECT_EQ(zeile("Pflegeversicherung"), FormatAbrZeile("Pflegeversicherung", f.pv, false))
                << f.bgr << " care case " << f.pvBes;
        }
    }
}

TEST(Berichte, BruttomethodeZeigtDieUnpfaendbarenTeile)
{
    // A Christmas bonus is exempt up to 500,00 until 2021 (half the month's
    // pay is more here), from 2022 up to half the basic exemption rounded up
    // to tens; overtime by half.
    struct Fall {
        const char* weihnachtsgeld;
        const char* frei;
        int jahr;
    };
    // The exempt share is the smaller of the bonus and that year's cap: in 2024, 1.200,00 gives
    // -750,00 but 600,00 gives its full -600,00. The year comes from lg.FJahr alone, since the
    // inputs' year text is "2024" in every row.
    for (const Fall& f :
         {Fall{"800,00", "-500,00", 2020}, Fall{"1.000,00", "-500,00", 2021}, Fall{"400,00", "-400,00", 2021},
          Fall{"1.200,00", "-705,00", 2023}, Fall{"1.200,00", "-750,00", 2024}, Fall{"600,00", "-600,00", 2024},
          Fall{"999,99", "-670,00", 2022}}) {
        TLohnGehalt lg = Engine("1111");
        lg.FJahr = f.jahr;
        lg.FMonat = 12;
        lg.FGesamtbrutto = 3000_cur;
        lg.FPfaendKorrektur = 1_cur;  // the lines show whenever there is a correction
        PfaendungsEingaben ein{"Bruttomethode",
                               "",
                               "Dezember",
                               "2024",
                               {{"Gehalt", 2000_cur, PfaendungsMarke::Pfaendbar},
                                {"Überstunden", 701_cur, PfaendungsMarke::Ueberstunden},
                                {"Weihnachtsgeld", BetragAusText(f.weihnachtsgeld), PfaendungsMarke::Weihnachtsgeld},
                                {"Urlaubsgeld", 300_cur, PfaendungsMarke::NichtPfaendbar}}};
        const auto z = BruttoPfaendungsabrechnung(lg, ein);
        auto hat = [&z](const std::string& zeile) { return std::find(z.begin(), z.end(), zeile) != z.end(); };
        EXPECT_TRUE(hat(FormatAbrZeile("Weihnachtsgeld", f.frei, false))) << f.weihnachtsgeld << " " << f.jahr;
        // Overtime of 701,00 is exempt by half, 350,50, and holiday pay marked NichtPfaendbar is
        // listed in full as -300,00, whatever the year.
        EXPECT_TRUE(hat(FormatAbrZeile("1/2 Überstunden", "-350,50", false)));
        EXPECT_TRUE(hat(FormatAbrZeile("Urlaubsgeld", "-300,00", false)));
    }
}

TEST(Berichte, AltersteilzeitMitBeidenGrenzen)
{
    TLohnGehalt lg = Engine("1111");
    lg.FATZ = 1;
    lg.FATZRegelentgelt = 4000_cur;
    lg.FATZAufstockung = 12.5_cur;
    lg.FATZAufstBetrag = 500_cur;
    lg.FATZAufstRV = 80_cur;
    lg.FBBGRV = 7550_cur;
    lg.FRVBasis = 5000_cur;
    lg.FRVSatz = 18.60_cur;
    // With pay 4.000,00 and an RV base of 5.000,00 three amounts lie close together: 80 % of the
    // pay (3.200,00), 90 % of the 7.550,00 ceiling less the pay (2.795,00), and the ceiling less
    // the base (2.550,00). The golden file holds the full text.
    ATZEingaben ein{"Muster GmbH", "Mai", "2024", {{"Gehalt", true, 4000_cur}, {"Dienstwagen", false, 1000_cur}}};
    EXPECT_TRUE(GleichFixture(ATZAbrechnung(lg, ein), "altersteilzeit-bericht.txt"));
}

TEST(Berichte, AltersteilzeitBeispiele)
{
    struct Fall {
        Currency regel, rvBasis;
        Currency basis, beitrag;
        bool kappung90;
    };
    // Each expected base fits the smallest of three terms, floored at zero: 80 % of the regular
    // pay, 6.795,00 (90 % of the ceiling) less the pay, and the ceiling less the RV base. For
    // 3000/6000 that is 7.550 − 6.000 = 1.550,00, and 1.550 × 18,60 % = 288,30. For 4000/4000 it
    // is 6.795 − 4.000 = 2.795,00. kappung90 marks the rows where the 90 % term is the one taken.
    const Fall faelle[] = {
        {3000_cur, 3000_cur, 2400_cur, 446.40_cur, false},
        {3000_cur, 6000_cur, 1550_cur, 288.30_cur, false},
        {4000_cur, 4000_cur, 2795_cur, 519.87_cur, true},
        // pay above 90 % of the ceiling: the base stays 0, not -205,00
        {7000_cur, 7000_cur, 0_cur, 0_cur, true},
    };
    for (const Fall& f : faelle) {
        TLohnGehalt lg = Engine("1111");
        lg.FATZ = 1;
        lg.FATZRegelentgelt = f.regel;
        lg.FATZAufstRV = 80_cur;
        lg.FBBGRV = 7550_cur;
        lg.FRVBasis = f.rvBasis;
        lg.FRVSatz = 18.60_cur;
        const ATZZusatzbeitrag b = ATZZusatzbeitragFuer(lg);
        EXPECT_EQ(b.basis, f.basis) << f.regel << " / " << f.rvBasis;
        EXPECT_EQ(b.beitrag, f.beitrag) << f.regel << " / " << f.rvBasis;
        // Even with empty inputs the report ends in the RV contribution line, and it has a "max.
        // Diff." line exactly when the 90 % term applies.
        const auto z = ATZAbrechnung(lg, {});
        bool kappung = false;
        for (const auto& s : z) kappung |= s.rfind("max. Diff.", 0) == 0;
        EXPECT_EQ(kappung, f.kappung90) << f.regel;
        EXPECT_EQ(z.back(), FormatAbrZeile("RV - Beitrag 18,60%", f.beitrag));
    }
}

TEST(Berichte, AltersteilzeitWieDieEngine)
{
    // Six years × two legal areas × fifteen pay steps from 1.000 to 8.000 make 180 engine runs.
    // Unlike the other tests, the setters fill the inputs here and Berechnen computes the ATZ
    // fields.
    for (int jahr = 2019; jahr <= 2024; ++jahr) {
        for (Byte rechtskreis : {Byte(1), Byte(0)}) {
            for (int euro = 1000; euro <= 8000; euro += 500) {
                TLohnGehalt lg;
                lg.SetRechtskreis(rechtskreis);
                lg.SetJahr(jahr);
                lg.SetBGR("1111");
                lg.SetMonat(6);
                lg.SetKVZusatz(1.10_cur);
                lg.SetKonfession(4);
                lg.SetKammer(2);
                lg.SetZVArt("keine");
                lg.SetStKl(1);
                lg.SetATZ(1);
                lg.SetATZAufstockung(20_cur);
                lg.SetATZAufstRV(80_cur);
                lg.SetATZRegelentgelt(Currency::fromUnits(euro));
                lg.SetStBrutto(Currency::fromUnits(euro));
                lg.SetGesamtbrutto(Currency::fromUnits(euro));
                lg.SetSVBrutto(Currency::fromUnits(euro));
                lg.Berechnen();
                const ATZZusatzbeitrag b = ATZZusatzbeitragFuer(lg);
                // In every run the report's own calculation must match the engine's stored ATZ
                // base and contribution to the cent.
                EXPECT_EQ(b.basis, lg.FATZRVBasis) << jahr << " area " << int(rechtskreis) << " pay " << euro;
                EXPECT_EQ(b.beitrag, lg.FATZRVBeitrag) << jahr << " area " << int(rechtskreis) << " pay " << euro;
            }
        }
    }
}
