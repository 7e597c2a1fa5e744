/*
 * Builds whole detail payslips with BaueDetailabrechnung from an engine state whose results are
 * entered by hand plus the form inputs, and compares every line with a golden text file. Jahr2024
 * supplies the 2024 rates and flags that each test then overrides. Zeile turns a mark string into
 * a payslip item, and Eingaben gives the input defaults. PruefeFormen adds width checks meant to
 * hold for any payslip, and several tests also check the fields and visibility flags the result
 * returns besides its lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmountText.h"
#include "DetailZeilen.h"
#include "Detailabrechnung.h"
#include "Golden.h"
#include "Rechengroessen.h"

using namespace lx;
using namespace lx::literals;
using lx::test::GleichFixture;

namespace {

// Engine fields of a West month in 2024 as the year loads them; results zero.
TLohnGehalt Jahr2024(int monat, const std::string& bgr)
{
    // bgr must hold at least four digits; each character minus '0' becomes one of the four group
    // bytes.
    TLohnGehalt lg;
    lg.FJahr = 2024;
    lg.FMonat = Byte(monat);
    lg.FRechtskreis = 1;
    lg.FBGR = bgr;
    lg.FBGRKV = Byte(bgr[0] - '0');
    lg.FBGRRV = Byte(bgr[1] - '0');
    lg.FBGRAV = Byte(bgr[2] - '0');
    lg.FBGRPV = Byte(bgr[3] - '0');
    lg.FKVSatz = 14.60_cur;
    lg.FKVZusatz = 1.70_cur;
    lg.FRVSatz = 18.60_cur;
    lg.FAVSatz = 2.60_cur;
    lg.FPVSatz = 3.40_cur;
    lg.FInsolvenzSatz = 0.06_cur;
    lg.FU1Satz = 1.60_cur;
    lg.FU2Satz = 0.44_cur;
    lg.FBBGRV = 7550_cur;
    lg.FZVArt = "keine";
    lg.FStTage = 30;
    lg.FSVTage = 30;
    lg.FStKl = 1;
    lg.FKonfession = Code(Konfession::Keine);
    lg.FSVTageVorher = 1;
    return lg;
}

Posten Zeile(const std::string& name, Currency betrag, const std::string& marken, Postenart art = Postenart::Zahlung)
{
    // marks as a string of the flag letters: L(St) S(V) Z(V) E(B) M (LMJ) N(T) V(B)
    auto hat = [&](char c) { return marken.find(c) != std::string::npos; };
    // The flags follow the member order of Posten, because brace initialisation assigns them by
    // position. A letter not in the list is ignored.
    return {name, betrag, hat('L'), hat('S'), hat('Z'), hat('E'), hat('M'), hat('N'), hat('V'), art};
}

DetailEingaben Eingaben(const std::string& monat, const std::string& jahr)
{
    // These defaults hold for every test: child allowance "0", a zero allowance and the general
    // tax table. Tests override what their case needs, such as freibetrag set to nullopt or to a
    // negative amount.
    DetailEingaben ein;
    ein.monat = monat;
    ein.jahr = jahr;
    ein.kinderfreibetrag = "0";
    ein.freibetrag = 0_cur;
    ein.steuertabelle = "allgemeine Tabelle";
    return ein;
}

// The right-hand part of a merged row: from column 53 on when the left line
// kept to its 45 columns; "" after a longer left line.
std::string RechterTeil(const std::string& zeile)
{
    // Zeichen counts from 1, so positions 46 to 52 are the seven blanks after a 45-column left
    // line. Dropping 52 characters then leaves the right part from the 53rd on.
    if (Zeichen(zeile, 46, 7) != std::string(7, ' ')) return "";
    return OhneErsteZeichen(zeile, 52);
}

// Shapes every payslip keeps: title 95 wide, item rows 76, right-list lines 43
// that end in column 95 with the title, unless label and value were joined.
void PruefeFormen(const std::vector<std::string>& z, std::size_t posten)
{
    // Five header lines, the item rows and at least one line after them are required before any
    // index below is used.
    ASSERT_GT(z.size(), 5 + posten);
    EXPECT_EQ(Zeichenzahl(z[0]), 95u) << z[0];
    for (std::size_t i = 5; i < 5 + posten; ++i) EXPECT_EQ(Zeichenzahl(z[i]), 76u) << "line " << i + 1 << ": " << z[i];
    // The loop keeps the last line starting with "Auszahlungsbetrag". The right-hand list is
    // checked from two lines below it up to the first empty line.
    std::size_t ab = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (z[i].rfind("Auszahlungsbetrag", 0) == 0) ab = i + 2;
    }
    ASSERT_GT(ab, 0u);
    for (std::size_t i = ab; i < z.size() && !z[i].empty(); ++i) {
        const std::string rechts = RechterTeil(z[i]);
        if (rechts.empty()) continue;
        // A joined line is longer than 43 and has no run of two blanks. Every other right part
        // must be exactly 43 characters and bring its row to 95.
        const bool verbunden = Zeichenzahl(rechts) > 43 && rechts.find("  ") == std::string::npos;
        EXPECT_TRUE((Zeichenzahl(rechts) == 43 && Zeichenzahl(z[i]) == 95) || verbunden)
            << "line " << i + 1 << ": [" << z[i] << "]";
    }
}

}  // namespace

TEST(Detailabrechnung, GehaltUndSachbezug2024)
{
    TLohnGehalt lg = Jahr2024(3, "1111");
    lg.FPVKinder = 1;
    lg.FStBrutto = lg.FKVBasis = lg.FRVBasis = 2300_cur;
    lg.FLSt = 236.41_cur;
    lg.FKiStEv = 21.27_cur;
    lg.FKVAN = lg.FKVAG = 187.45_cur;
    lg.FRVAN = lg.FRVAG = 213.90_cur;
    lg.FAVAN = lg.FAVAG = 29.90_cur;
    lg.FPVAN = lg.FPVAG = 39.10_cur;
    lg.FU1 = 36.80_cur;
    lg.FU2 = 10.12_cur;
    lg.FInsolvenz = 1.38_cur;

    lg.FKonfession = Code(Konfession::Ev);
    DetailEingaben ein = Eingaben("März", "2024");
    ein.posten = {Zeile("Gehalt", 2000_cur, "LS"), Zeile("Dienstwagen", 300_cur, "LS", Postenart::Sachbezug)};
    ein.gesamtbrutto = ein.steuerbrutto = 2300_cur;
    ein.brutto = 2000_cur;
    ein.netto = 1571.97_cur;
    ein.kinderfreibetrag = "0,5";
    ein.bundesland = "Bayern";
    // With no allowance entered, the result writes "0" back into that field.
    ein.freibetrag = std::nullopt;
    ein.geburtsjahr = "1980";
    ein.umlagen = Umlagen::U1UndU2;
    ein.krankenkasse = "AOK Bayern";

    const DetailAbrechnung aus = BaueDetailabrechnung(lg, ein);
    EXPECT_TRUE(GleichFixture(aus.zeilen, "gehalt-sachbezug-2024.txt"));
    // Two items, so the lines at index 5 and 6 must each be 76 columns wide.
    PruefeFormen(aus.zeilen, 2);
    // An empty allowance field becomes "0"; nothing else is written back.
    EXPECT_EQ(aus.LEdiStFB, "0");
    // For a plain month none of these optional outputs is set and no flag is raised.
    EXPECT_FALSE(aus.LEdiBrutto || aus.LEdiNetto || aus.EBVEdiStJahr || aus.EBVEdiKVBrVor || aus.EBVEdiRVBrVor);
    EXPECT_FALSE(aus.BtnAbrSichtbar || aus.BtnPfdSichtbar || aus.BtnATZSichtbar || aus.atzAbrechnung);
}

TEST(Detailabrechnung, FreiwilligVersichertMitVBLPfaendungUndKammer)
{
    TLohnGehalt lg = Jahr2024(6, "9111");
    lg.FPVBes = 4;
    lg.FPVZuschlag = 1;
    lg.FBundesland = kBundeslandBremen;
    lg.FZVArt = "VBL";
    lg.FStBrutto = 3047.50_cur;
    lg.FKVBasis = lg.FRVBasis = 3091.13_cur;
    lg.FZVBrutto = 3000_cur;
    lg.FZVMax56 = 151_cur;
    lg.FZVUmlageSatz = 6.45_cur;
    lg.FZVAG = 193.50_cur;
    lg.FZVSatzAN = 1.81_cur;
    lg.FZVAN = 54.30_cur;
    lg.FZVStPfl = 47.50_cur;
    lg.FZVSVPfl = 91.13_cur;
    lg.FZVPauschal = 146_cur;
    lg.FLSt = 389.16_cur;
    lg.FKiStRk = 35.02_cur;
    lg.FKVAN = 489_cur;
    lg.FKVAG = 244.50_cur;
    lg.FRVAN = lg.FRVAG = 279_cur;
    lg.FAVAN = lg.FAVAG = 39_cur;
    lg.FPVAG = 50_cur;
    lg.FKammerbeitrag = 4.26_cur;  // 3047.50 x 0.14 %, cut
    lg.FU2 = 13.20_cur;
    lg.FInsolvenz = 1.80_cur;
    lg.FPfaendBetrag = 999.99_cur;  // the working engine's: not the one garnished
    lg.FKonfession = Code(Konfession::Rk);
    lg.FPfaendVerbleib = 1200_cur;

    DetailEingaben ein = Eingaben("Juni", "2024");
    ein.posten = {Zeile("Gehalt", 3000_cur, "LSZ"), Zeile("VL-Abzug", -40_cur, "", Postenart::Abzug)};
    ein.gesamtbrutto = 3000_cur;
    ein.zv = ZVNamen{"VBL", "VBL"};
    ein.bundesland = "Bremen";
    // Unlike the first test a positive allowance is given, so LEdiStFB stays empty.
    ein.freibetrag = 100_cur;
    ein.geburtsjahr = "1975";
    ein.pfaendung = true;
    ein.sonderberechnung = true;
    ein.pfaendBetragZweit = 312.40_cur;

    const DetailAbrechnung aus = BaueDetailabrechnung(lg, ein);
    EXPECT_TRUE(GleichFixture(aus.zeilen, "freiwillig-vbl-bremen-2024.txt"));
    PruefeFormen(aus.zeilen, 1);
    EXPECT_FALSE(aus.LEdiStFB);
    EXPECT_TRUE(aus.BtnAbrSichtbar);
    EXPECT_TRUE(aus.BtnPfdSichtbar);
    EXPECT_FALSE(aus.BtnATZSichtbar);
    EXPECT_FALSE(aus.atzAbrechnung);
}

TEST(Detailabrechnung, EinmalbezugUndMehrjahresbezugJuli2023)
{
    TLohnGehalt lg = Jahr2024(7, "1112");
    // The helper's 2024 year and two of its rates are replaced for this July 2023 case. Tax and SV
    // days are then cut to 15 from the helper's 30.
    lg.FJahr = 2023;
    lg.FKVZusatz = 1.60_cur;
    lg.FPVSatz = 1.70_cur;
    lg.FPVKinder = 3;
    lg.FStTage = 15;
    lg.FStBrutto = 100_cur;
    lg.FStBruttoEB = 1000_cur;
    lg.FStBruttoLMJ = 2000_cur;
    lg.FSVBruttoEB = 3000_cur;
    lg.FStBruttoJahr = 18000_cur;
    lg.FKVBasis = lg.FRVBasis = 1500_cur;
    lg.FKVBasisEB = lg.FRVBasisEB = 3000_cur;
    lg.FKVBruttoVor = lg.FRVBruttoVor = 9000_cur;
    lg.FVmtBegrenzt = 1;
    lg.FLSt = 12.50_cur;
    lg.FLStEB = 150_cur;
    lg.FLStLMJ = 300_cur;
    lg.FKVAN = lg.FKVAG = 121.50_cur;
    lg.FKVANEB = lg.FKVAGEB = 243_cur;
    lg.FRVAN = lg.FRVAG = 139.50_cur;
    lg.FRVANEB = lg.FRVAGEB = 279_cur;
    lg.FAVAN = lg.FAVAG = 19.50_cur;
    lg.FAVANEB = lg.FAVAGEB = 39_cur;
    lg.FPVAN = 9_cur;
    lg.FPVANEB = 18_cur;
    lg.FPVAG = 12.75_cur;
    lg.FPVAGEB = 25.50_cur;
    lg.FU2 = 6.60_cur;
    lg.FInsolvenz = 2.70_cur;

    lg.FSVTageVorher = 150;
    lg.FSVTage = 15;
    DetailEingaben ein = Eingaben("Juli", "2023");
    // One regular item plus items marked E and M of 1.000,00 and 2.000,00; the gross total of
    // 4.500,00 is the sum of all three.
    ein.posten = {Zeile("Gehalt", 1500_cur, "LS"), Zeile("Weihnachtsgeld", 1000_cur, "LSE"),
                  Zeile("Jubiläumszuwendung", 2000_cur, "LSM")};
    ein.gesamtbrutto = 4500_cur;
    ein.kinderfreibetrag = "1,5";
    // A negative allowance is passed; LEdiStFB still comes back empty, as checked below.
    ein.freibetrag = -50_cur;
    ein.geburtsjahr = "1970";

    const DetailAbrechnung aus = BaueDetailabrechnung(lg, ein);
    EXPECT_TRUE(GleichFixture(aus.zeilen, "einmalbezug-juli-2023.txt"));
    PruefeFormen(aus.zeilen, 3);
    // The earlier-month fields take the engine's values.
    EXPECT_EQ(aus.EBVEdiStJahr, "18.000,00");
    EXPECT_EQ(aus.EBVEdiKVBrVor, "9.000,00");
    EXPECT_EQ(aus.EBVEdiRVBrVor, "9.000,00");
    EXPECT_FALSE(aus.LEdiStFB);
}

TEST(Detailabrechnung, MinijobMitPauschalsteuer)
{
    // Group key 6500 with legal area 0 and tax class 0. Only employer contributions and levies are
    // filled, and one item row is checked.
    TLohnGehalt lg = Jahr2024(1, "6500");
    lg.FRechtskreis = 0;
    lg.FMinijob = 1;
    lg.FU1Satz = 1.10_cur;
    lg.FU2Satz = 0.24_cur;
    lg.FStBrutto = lg.FKVBasis = lg.FRVBasis = 520_cur;
    lg.FKVAG = 67.60_cur;
    lg.FRVAG = 78_cur;
    lg.FU1 = 5.72_cur;
    lg.FU2 = 1.25_cur;
    lg.FInsolvenz = 0.31_cur;

    lg.FStKl = 0;
    DetailEingaben ein = Eingaben("Januar", "2024");
    ein.posten = {Zeile("Gehalt", 520_cur, "LS")};
    ein.gesamtbrutto = ein.steuerbrutto = 520_cur;
    ein.geburtsjahr = "2000";
    ein.umlagen = Umlagen::U1UndU2;

    const DetailAbrechnung aus = BaueDetailabrechnung(lg, ein);
    EXPECT_TRUE(GleichFixture(aus.zeilen, "minijob-2024.txt"));
    PruefeFormen(aus.zeilen, 1);
}

TEST(Detailabrechnung, AltersteilzeitMitTeilmonatUndUnterbrechungen)
{
    TLohnGehalt lg = Jahr2024(5, "1111");
    lg.FPVZuschlag = 1;
    lg.FATZ = 1;
    lg.FATZAufstBetrag = 400_cur;
    lg.FATZRVBasis = 1600_cur;
    lg.FATZRVBeitrag = 297.60_cur;
    lg.FStBrutto = lg.FKVBasis = lg.FRVBasis = 2000_cur;
    lg.FLSt = 167.66_cur;
    lg.FKVAN = lg.FKVAG = 163_cur;
    lg.FRVAN = lg.FRVAG = 186_cur;
    lg.FAVAN = lg.FAVAG = 26_cur;
    lg.FPVAN = 46_cur;
    lg.FPVAG = 34_cur;
    lg.FU2 = 8.80_cur;
    lg.FInsolvenz = 1.20_cur;

    DetailEingaben ein = Eingaben("Mai", "2024");
    ein.posten = {Zeile("Gehalt", 2000_cur, "LS")};
    ein.gesamtbrutto = ein.steuerbrutto = 2000_cur;
    ein.brutto = 2000_cur;
    ein.netto = 1411.34_cur;
    ein.geburtsjahr = "1962";
    ein.teilzeit = Teilzeitstunden{19.5_cur, 39_cur};
    ein.eintritt = "Eintritt 06.05.2024";
    ein.austritt = "Austritt 28.05.2024";
    // Each interruption is two number texts and a text that may be empty.
    ein.unterbrechungen = {{"7", "9", ""}, {"20", "24", "Krankengeldbezug"}};

    const DetailAbrechnung aus = BaueDetailabrechnung(lg, ein);
    EXPECT_TRUE(GleichFixture(aus.zeilen, "altersteilzeit-2024.txt"));
    PruefeFormen(aus.zeilen, 1);
    // The fields take the topped-up gross and the net plus the top-up.
    EXPECT_EQ(aus.LEdiBrutto, "2.400,00");
    EXPECT_EQ(aus.LEdiNetto, "1.811,34");
    EXPECT_TRUE(aus.BtnAbrSichtbar);
    EXPECT_FALSE(aus.BtnPfdSichtbar);
    EXPECT_TRUE(aus.BtnATZSichtbar);
    EXPECT_TRUE(aus.atzAbrechnung);
}

TEST(Detailabrechnung, NachHochrechnungNettoMarkierterPosten)
{
    TLohnGehalt lg = Jahr2024(8, "1111");
    lg.FPVKinder = 1;
    lg.FStBrutto = lg.FKVBasis = lg.FRVBasis = 2250_cur;
    lg.FStBruttoEB = 850_cur;
    lg.FStBruttoLMJ = 1700_cur;
    lg.FSVBruttoEB = lg.FKVBasisEB = lg.FRVBasisEB = 2550_cur;
    lg.FStBruttoJahr = 27000_cur;
    lg.FKVBruttoVor = lg.FRVBruttoVor = 15750_cur;
    lg.FLSt = 250_cur;
    lg.FLStEB = 200_cur;
    lg.FLStLMJ = 400_cur;
    lg.FSolZLMJ = 10_cur;
    lg.FKiStEv = 22.50_cur;
    lg.FKiStEvEB = 18_cur;
    lg.FKiStEvLMJ = 36_cur;
    lg.FKVAN = lg.FKVAG = 183.38_cur;
    lg.FKVANEB = lg.FKVAGEB = 207.83_cur;
    lg.FRVAN = lg.FRVAG = 209.25_cur;
    lg.FRVANEB = lg.FRVAGEB = 237.15_cur;
    lg.FAVAN = lg.FAVAG = 29.25_cur;
    lg.FAVANEB = lg.FAVAGEB = 33.15_cur;
    lg.FPVAN = lg.FPVAG = 38.25_cur;
    lg.FPVANEB = lg.FPVAGEB = 43.35_cur;
    lg.FU2 = 9.90_cur;
    lg.FInsolvenz = 2.88_cur;

    lg.FSVTageVorher = 210;
    lg.FKonfession = Code(Konfession::Ev);
    DetailEingaben ein = Eingaben("August", "2024");
    ein.posten = {Zeile("Gehalt", 2000_cur, "LS"), Zeile("AT-Zulage", 150_cur, "LSN"),
                  Zeile("Urlaubsgeld", 500_cur, "LSEN"), Zeile("Jubiläum", 1000_cur, "LSMN")};
    // After the gross-up the total leaves out the net-marked rows.
    ein.gesamtbrutto = 2000_cur;
    ein.brutto = 4800_cur;
    ein.hochgerechnet = true;
    // The net sums equal the net-marked E row (Urlaubsgeld, 500,00) and M row (Jubiläum,
    // 1.000,00). The total above keeps only Gehalt's 2.000,00 and also drops the AT-Zulage.
    ein.ntSummeEBZ = 500_cur;
    ein.ntSummeLMJ = 1000_cur;
    ein.kinderfreibetrag = "1,0";
    ein.bundesland = "Hessen";
    ein.geburtsjahr = "1985";

    const DetailAbrechnung aus = BaueDetailabrechnung(lg, ein);
    EXPECT_TRUE(GleichFixture(aus.zeilen, "hochrechnung-2024.txt"));
    // Four item rows are checked for the 76-column width.
    PruefeFormen(aus.zeilen, 4);
}
