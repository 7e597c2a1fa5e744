/*
 * Checks the employer levies that the engine computes on a month: U1 and U2 on the SV gross, the
 * insolvency levy by year, the partial-retirement top-up with its pension base, and the chamber
 * levy in Bremen and Saarland. Each case builds a month with Monat, sets the inputs through
 * setters, runs Berechnen once and then compares the public result fields, so every setter has to
 * come before Berechnen.
 */
#include <gtest/gtest.h>

#include "Faelle.h"

using namespace lx;
using lx::test::Monat;

TEST(Umlagen, U1U2AndInsolvencyMoney)
{
    TLohnGehalt lg = Monat(2024, 1, "1111", 1234.57_cur);
    // Gleitzone is off, so the levies rest on the full SV gross: 1234.57 × 1.50 % = 18.518555,
    // which rounds to 18.52.
    lg.SetGleitzone(0);
    lg.SetSVBrutto(1234.57_cur);
    lg.SetU1Satz(1.50_cur);
    lg.SetU2Satz(0.20_cur);
    lg.Berechnen();
    EXPECT_EQ(lg.FU1, 18.52_cur) << "18.518... rounded to cents";
    EXPECT_EQ(lg.FU2, 2.47_cur) << "2.46914 cut to 2.469, rounded";

    TLohnGehalt insolvenz = Monat(2024, 5, "1111", 3000_cur);
    // With 120 earlier SV days and a one-off of 1000, the levy takes the month's 3000 plus the
    // one-off: 4000 × 0.06 % = 2.40.
    insolvenz.SetSVTageVorher(120);
    insolvenz.SetSVBruttoEB(1000_cur);
    insolvenz.Berechnen();
    EXPECT_EQ(insolvenz.FInsolvenz, 2.40_cur) << "4000 x 0.06 %";

    // Neither 2008 nor 2011 charges the levy, while 2010 below takes 3000 × 0.41 % = 12.30.
    for (int jahr : {2008, 2011}) {
        TLohnGehalt frei = Monat(jahr, 1, "1111", 3000_cur);
        frei.Berechnen();
        EXPECT_EQ(frei.FInsolvenz, 0_cur) << jahr;
    }
    TLohnGehalt j2010 = Monat(2010, 1, "1111", 3000_cur);
    j2010.Berechnen();
    EXPECT_EQ(j2010.FInsolvenz, 12.30_cur) << "0.41 %";
}

TEST(Umlagen, PartialRetirement)
{
    TLohnGehalt lg = Monat(2024, 1, "1111", 2000_cur);
    // A regular pay of 4000 with a 20 % top-up gives 800. The pension base is 90 % of 7550, which
    // is 6795, less the 4000, leaving 2795.
    lg.SetATZ(1);
    lg.SetATZRegelentgelt(4000_cur);
    lg.SetATZAufstockung(20_cur);
    lg.SetATZAufstRV(80_cur);
    lg.Berechnen();
    EXPECT_EQ(lg.FATZAufstBetrag, 800_cur);
    EXPECT_EQ(lg.FATZRVBasis, 2795_cur) << "90 % of 7550 less the regular pay";
    EXPECT_EQ(lg.FATZRVBeitrag, 519.87_cur);

    // A regular pay of 7000 is above 6795, so the base would go negative and is held at 0, and so
    // is the contribution.
    TLohnGehalt oben = Monat(2024, 1, "1111", 7000_cur);
    oben.SetATZ(1);
    oben.SetATZRegelentgelt(7000_cur);
    oben.SetATZAufstRV(80_cur);
    oben.Berechnen();
    EXPECT_EQ(oben.FATZRVBasis, 0_cur) << "no room above 90 % of the ceiling";
    EXPECT_EQ(oben.FATZRVBeitrag, 0_cur);

    // Without SetATZ the top-up inputs are ignored, so all three results stay 0.
    TLohnGehalt aus = Monat(2024, 1, "1111", 2000_cur);
    aus.SetATZRegelentgelt(4000_cur);
    aus.SetATZAufstockung(20_cur);
    aus.Berechnen();
    EXPECT_EQ(aus.FATZAufstBetrag + aus.FATZRVBasis + aus.FATZRVBeitrag, 0_cur);
}

TEST(Umlagen, ChamberLevyInBremenAndSaarland)
{
    // One chamber-levy case. The defaulted members let most rows give only year, state, code,
    // gross, expected levy and label.
    struct Fall {
        int jahr;
        Byte land;
        const char* bgr;
        Currency brutto;
        Currency beitrag;
        const char* was;
        Currency einmal{};      // one-off pay in December
        Currency mehrjahr{};    // multi-year pay: a severance
        Currency versorgung{};  // pension payments within the taxable pay
        // Tax days; 15 marks a partial month, which the 2022 row shows still levies on the full
        // month's pay.
        Byte stTage = 30;
        // Chamber setting; the rows with 2 expect the levy switched off.
        Byte kammer = 1;
    };
    // Worked rows: 250.01 × 0.15 % = 0.375015, cut to 0.37. Saarland 2015 takes 75 % of 6050, and
    // 4537.50 × 0.15 % cuts to 6.80. Saarland 2024 caps 8000 at 7550, and 11.325 cuts to 11.32. A
    // one-off of 1000 in Bremen 2024 gives 4000 × 0.14 % = 5.60, and pension payments of 1000
    // leave 2000 × 0.14 % = 2.80.
    const Fall faelle[] = {
        {2019, 5, "1111", 250.00_cur, 0_cur, "none at 250 euros up to 2019"},
        {2019, 5, "1111", 250.01_cur, 0.37_cur, "0.375015 cut"},
        {2019, 5, "1111", 400.00_cur, 0.60_cur, "below the marginal limit, above 250"},
        {2020, 5, "1111", 450.00_cur, 0_cur, "none up to the marginal limit from 2020"},
        {2020, 5, "1111", 450.01_cur, 0.67_cur, "above it"},
        {2022, 5, "1111", 3000_cur, 4.50_cur, "on the month's pay in a partial month", 0_cur, 0_cur, 0_cur, 15},
        {2023, 5, "1111", 2000_cur, 2.80_cur, "0.14 % from 2023"},
        {2024, 5, "1111", 3000_cur, 4.20_cur, "Bremen"},
        {2024, 6, "1111", 3000_cur, 4.20_cur, "Bremerhaven"},
        {2024, 11, "1111", 3000_cur, 4.20_cur, "bremische Evang. Kirche"},
        {2024, 5, "1111", 9000_cur, 12.60_cur, "no ceiling"},
        {2024, 5, "1111", 538.00_cur, 0_cur, "at the limit"},
        {2024, 5, "6500", 500_cur, 0_cur, "mini-job"},
        {2024, 5, "1111", 3000_cur, 5.60_cur, "with the one-off pay", 1000_cur},
        {2021, 5, "1111", 3000_cur, 6.00_cur, "severance up to 2021", 0_cur, 1000_cur},
        {2022, 5, "1111", 3000_cur, 4.50_cur, "severance free from 2022", 0_cur, 1000_cur},
        {2024, 5, "1111", 3000_cur, 2.80_cur, "pension payments free", 0_cur, 0_cur, 1000_cur},
        {2024, 5, "1111", 3000_cur, 0_cur, "switched off", 0_cur, 0_cur, 0_cur, 30, 2},
        {2015, 14, "1111", 6000_cur, 6.80_cur, "75 % of 6050 up to 2015"},
        {2016, 14, "1111", 9000_cur, 9.30_cur, "all of the West ceiling from 2016"},
        {2024, 14, "1111", 8000_cur, 11.32_cur, "7550 x 0.15 %, cut"},
        {2024, 14, "1111", 3000_cur, 4.50_cur, "Saarland"},
        {2024, 14, "6500", 500_cur, 0_cur, "mini-job"},
        {2024, 14, "1111", 3000_cur, 6.00_cur, "with the one-off pay", 1000_cur},
        {2024, 14, "1111", 6000_cur, 0_cur, "switched off", 0_cur, 0_cur, 0_cur, 30, 2},
        {2024, 12, "1111", 6000_cur, 0_cur, "no chamber"},
    };
    for (const auto& f : faelle) {
        // One-off pay is given only in December, so those rows run month 12 and all others month
        // 1.
        TLohnGehalt lg = Monat(f.jahr, f.einmal > 0_cur ? 12 : 1, f.bgr, f.brutto);
        lg.SetBundesland(f.land);
        lg.SetKammer(f.kammer);
        lg.SetStTage(f.stTage);
        // Every row gets 330 earlier SV days, eleven months of 30.
        lg.SetSVTageVorher(330);
        // The one-off goes into both the tax and the SV one-off gross, the severance only into the
        // tax multi-year pay.
        lg.SetStBruttoEB(f.einmal);
        lg.SetSVBruttoEB(f.einmal);
        lg.SetStBruttoLMJ(f.mehrjahr);
        lg.SetVBBrutto(f.versorgung);
        lg.Berechnen();
        EXPECT_EQ(lg.FKammerbeitrag, f.beitrag) << f.jahr << " " << int(f.land) << " " << f.brutto << ": " << f.was;
    }
}
