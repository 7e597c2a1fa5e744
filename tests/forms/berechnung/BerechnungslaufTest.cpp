// The calculation over the program state: ENTER in the gross and net fields,
// the recalculate buttons, the run's stops, conversions and write-backs.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "AmountText.h"
#include "DatumUnit.h"
#include "FakeDialoge.h"
#include "FesteUhr.h"
#include "Nettobetrag.h"
#include "ProgrammZustand.h"
#include "abrechnung/Abrechnungsfenster.h"
#include "berechnung/Berechnungslauf.h"
#include "berechnung/NettoIteration.h"
#include "erfassung/Erfassung.h"
#include "hauptfenster/Hauptfenster.h"
#include "optionen/OptionenDialog.h"
#include "optionen/OptionenListen.h"
#include "optionen/TeilmonatTeilzeit.h"

namespace lx {
namespace {

using enum Haupt;
using test::Art;

class BerechnenTest : public ::testing::Test {
protected:
    BerechnenTest()
    {
        ActLVGrundExecute(p);
        p.haupt.text(ComboMonat) = "März";
        p.haupt.text(MEdiKVZus) = "+ 1,60%";
        p.opt.text(Opt::EBVEdiTgVor) = "60";
    }

    // Types into a main-window field and presses ENTER.
    void Enter(Haupt feld, const std::string& text)
    {
        p.haupt.text(feld) = text;
        LEdiBruttoKeyDown(p, feld);
    }

    // A row typed into the entry dialog and taken with its marks.
    void Zeile(const std::string& name, const std::string& betrag, bool zv = false, bool nt = false)
    {
        auto& e = p.erfass;
        e.text(Erfass::AEdiLOA) = name;
        e.text(Erfass::VEdiBetrag) = betrag;
        e.text(Erfass::AEdiZV) = zv ? "x" : "";
        e.text(Erfass::AEdiNT) = nt ? "x" : "";
        erfass::ActUebernehmen(p);
        erfass::ActBrutti(p);
        erfass::ActTZUebernehmen(p);
    }

    std::vector<std::string> Abzuege() const
    {
        std::vector<std::string> t;
        for (const auto& z : p.haupt[LVAbz].rows) t.push_back(z.cells.at(0) + " " + z.cells.at(1));
        return t;
    }

    const LohnEingaben& Gegeben() const { return p.LohnGehalt.GegebeneEingaben(); }

    test::FakeDialoge d;
    test::FesteUhr uhr{2024, 3, 1};
    ProgrammZustand p{d, uhr};
};

TEST_F(BerechnenTest, EnterInTheGrossFieldComputesGrossToNet)
{
    Enter(LEdiBrutto, "3000");
    const TLohnGehalt& lg = p.LohnGehalt;
    EXPECT_EQ(lg.FJahr, 2024);
    EXPECT_EQ(lg.FMonat, 3);
    EXPECT_EQ(Gegeben().FStBrutto, 3000.00_cur);
    const auto b = AbzugsBetraege(lg);
    EXPECT_EQ(Abzuege(),
              (std::vector<std::string>{
                  "Lohnsteuer " + formatAmount(b[0]), "Solidaritätszuschlag " + formatAmount(b[1]),
                  "Kirchensteuer " + formatAmount(b[2]), "Krankenversicherung " + formatAmount(b[3]),
                  "Rentenversicherung " + formatAmount(b[4]), "Arbeitslosenversicherung " + formatAmount(b[5]),
                  "Pflegeversicherung " + formatAmount(b[6]), "Kammerbeitrag " + formatAmount(b[7])}));
    EXPECT_LT(b[0], 0_cur);
    EXPECT_EQ(p.haupt.text(LEdiNetto), formatAmount(NettoBrutto(lg, 3000.00_cur)));
    EXPECT_EQ(p.haupt[LEdiNetto].tag, 0);
    EXPECT_TRUE(p.haupt[BtnBruttoNeu].visible);
    EXPECT_FALSE(p.haupt[BtnNettoNeu].visible);
    ASSERT_EQ(p.erfass.zeilen.size(), 1U);
    EXPECT_EQ(p.erfass.zeilen[0].betrag, 3000.00_cur);
    EXPECT_TRUE(p.erfass.zeilen[0].flags[kLST]);
    EXPECT_FALSE(p.erfass.zeilen[0].flags[kZV]);
    EXPECT_EQ(p.opt[Opt::PfdLView].rows.size(), 1U);  // the part-time rows of a gross
    EXPECT_TRUE(d.aufrufe.empty()) << test::beschreibe(d.aufrufe.front());
}

TEST_F(BerechnenTest, WageTaxByThePlanOfTheChosenMonth)
{
    struct Fall {
        const char* monat;
        const char* lohnsteuer;
        const char* kirchensteuer;
    };
    // 3.000,00, class I, "ev", the presets ("+ 1,60%", childless surcharge),
    // worked by hand: the annual tax 3810 of the 2024 plan gives 317,50 a month;
    // December 2024's raised values give 3775 for the year, and December takes
    // 3775 - 11 * (3810 - 3775) = 3390, a twelfth of it.
    const Fall faelle[] = {
        {"November", "-317,50", "-28,57"},
        {"Dezember", "-282,50", "-25,42"},
    };
    for (const Fall& f : faelle) {
        p.haupt.text(ComboJahr) = "2024";
        p.haupt.text(ComboMonat) = f.monat;
        Enter(LEdiBrutto, "3.000,00");
        const std::vector<std::string> abzuege = Abzuege();
        ASSERT_EQ(abzuege.size(), 8U) << f.monat;
        EXPECT_EQ(abzuege[0], std::string("Lohnsteuer ") + f.lohnsteuer) << f.monat;
        EXPECT_EQ(abzuege[1], "Solidaritätszuschlag 0,00") << f.monat;
        EXPECT_EQ(abzuege[2], std::string("Kirchensteuer ") + f.kirchensteuer) << f.monat;
        EXPECT_TRUE(d.aufrufe.empty()) << f.monat;
    }
}

TEST_F(BerechnenTest, EnterOnAZeroAmountDoesNothing)
{
    for (const char* text : {"", "0", "0,00"}) {
        for (Haupt feld : {LEdiBrutto, LEdiNetto}) {
            Enter(feld, text);
            EXPECT_EQ(p.LohnGehalt.FJahr, 0) << text;
            EXPECT_TRUE(p.erfass.zeilen.empty()) << text;
        }
    }
    EXPECT_TRUE(d.aufrufe.empty());
}

TEST_F(BerechnenTest, NetToGrossWritesTheGrossWithoutItsNetMark)
{
    Enter(LEdiNetto, "2.000,00");
    EXPECT_EQ(p.haupt.text(LEdiBrutto), "2.956,03");
    EXPECT_EQ(p.haupt.text(LEdiNetto), "2.000,00");
    EXPECT_EQ(p.haupt[LEdiNetto].tag, 1);
    EXPECT_FALSE(p.haupt[BtnBruttoNeu].visible);
    EXPECT_TRUE(p.haupt[BtnNettoNeu].visible);
    ASSERT_EQ(p.erfass.zeilen.size(), 1U);
    EXPECT_EQ(p.erfass.zeilen[0].betrag, 2956.03_cur);
    EXPECT_FALSE(p.erfass.zeilen[0].flags[kNT]);
    EXPECT_EQ(p.erfass.brutto[kGesamtbrutto], 2956.03_cur);
    EXPECT_EQ(p.LohnGehalt.FGesamtbrutto, 2956.03_cur);
    EXPECT_TRUE(d.aufrufe.empty());

    // Gross to net of the row as it stands gives the net back.
    BtnBruttoNeuClick(p, BtnBerechnen);
    EXPECT_EQ(p.haupt[LEdiNetto].tag, 0);
    EXPECT_EQ(p.haupt.text(LEdiNetto), "2.000,00");
    EXPECT_EQ(Gegeben().FStBrutto, 2956.03_cur);
    EXPECT_TRUE(p.haupt[BtnBruttoNeu].visible);
    EXPECT_FALSE(p.haupt[BtnNettoNeu].visible);

    // And net to gross again from the net field.
    BtnBruttoNeuClick(p, BtnNettoNeu);
    EXPECT_EQ(p.haupt[LEdiNetto].tag, 1);
    EXPECT_EQ(p.haupt.text(LEdiBrutto), "2.956,03");
    EXPECT_TRUE(d.aufrufe.empty());
}

TEST_F(BerechnenTest, NetToGrossGarnishesFromTheFoundGross)
{
    p.haupt.text(ComboKiJaNein) = "nein";
    p.opt.text(Opt::PfdComboJaNein) = "ja";
    Enter(LEdiNetto, "2.000,00");
    EXPECT_EQ(p.LohnGehalt.FPfaendBetrag, 418.40_cur);
    EXPECT_EQ(p.opt[Opt::PfdComboJaNein].tag, 0);
}

TEST_F(BerechnenTest, EveryRunFormsTheTotalsOverAllRows)
{
    p.haupt.text(ComboZV) = "VBL";
    p.opt.text(Opt::ZVComboArt) = "VBL";
    p.opt.text(Opt::ZVVEdiPAGA) = "5,49";
    p.opt.text(Opt::ZVVEdiPANA) = "1,41";
    Zeile("Gehalt", "2.000,00", true);
    Zeile("AT-Zulage", "150,00", true);
    // Totals left over from an earlier run without the second row.
    p.erfass.brutto[kZVBrutto] = 2000.00_cur;
    p.erfass.brutto[kGesamtbrutto] = 2000.00_cur;
    BtnBruttoNeuClick(p, BtnBerechnen);
    EXPECT_EQ(Gegeben().FZVBrutto, 2150.00_cur);
    EXPECT_EQ(Gegeben().FGesamtbrutto, 2150.00_cur);
    const std::string erstes = p.haupt.text(LEdiNetto);
    BtnBruttoNeuClick(p, BtnBerechnen);
    EXPECT_EQ(p.haupt.text(LEdiNetto), erstes);
}

TEST_F(BerechnenTest, ButtonsSetTheModeAndRunWithTheRowsAsTheyStand)
{
    Zeile("Gehalt", "3.000,00");
    p.haupt.text(LEdiBrutto) = "5.000,00";  // not taken: the list has a row
    BtnBruttoNeuClick(p, BtnBruttoNeu);
    EXPECT_EQ(p.haupt[LEdiNetto].tag, 0);
    EXPECT_EQ(Gegeben().FStBrutto, 3000.00_cur);
    EXPECT_EQ(p.haupt.text(LEdiBrutto), "3.000,00") << "the gross computed";
    EXPECT_FALSE(p.haupt[BtnBruttoNeu].visible);  // only BtnBerechnen shows it
    BtnBruttoNeuClick(p, BtnBerechnen);
    EXPECT_TRUE(p.haupt[BtnBruttoNeu].visible);
    EXPECT_FALSE(p.haupt[BtnNettoNeu].visible);
    EXPECT_TRUE(d.aufrufe.empty());

    // Net to gross without a wanted net computes the rows gross to net.
    const std::string netto = p.haupt.text(LEdiNetto);
    p.haupt.text(LEdiNetto) = "0,00";
    BtnBruttoNeuClick(p, BtnNettoNeu);
    EXPECT_EQ(p.haupt[LEdiNetto].tag, 0);
    EXPECT_EQ(p.haupt.text(LEdiNetto), netto);
    EXPECT_EQ(p.haupt.text(LEdiBrutto), "3.000,00");
    EXPECT_EQ(p.erfass.zeilen.at(0).betrag, 3000.00_cur);
    EXPECT_TRUE(p.haupt[BtnBruttoNeu].visible);
    EXPECT_FALSE(p.haupt[BtnNettoNeu].visible);
    EXPECT_TRUE(d.aufrufe.empty()) << test::beschreibe(d.aufrufe.front());
}

// ENTER and a run that takes a field's amount apply the field's range first,
// as leaving the field would: the figures belong to the amount shown.
TEST_F(BerechnenTest, AmountsTakeTheFieldsRangeFirst)
{
    struct Fall {
        Haupt feld;
        const char* getippt;
        bool enter;
        const char* gezeigt;
        Currency brutto;  // the engine's tax gross; 0: nothing computed
    };
    const Fall faelle[] = {
        {LEdiBrutto, "99999999999", true, "1.000.000,00", 1000000.00_cur},
        {LEdiBrutto, "2500", true, "2.500,00", 2500.00_cur},
        {LEdiBrutto, "99999999999", false, "1.000.000,00", 1000000.00_cur},
        {LEdiNetto, "99999999999", true, "1.000.000,00", 0_cur},
        {LEdiNetto, "-5", true, "0,00", 0_cur},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.getippt) + (f.enter ? " ENTER" : " run"));
        test::FakeDialoge dd;
        test::FesteUhr u{2024, 3, 1};
        ProgrammZustand q{dd, u};
        ActLVGrundExecute(q);
        q.haupt.text(f.feld) = f.getippt;
        if (f.enter) {
            LEdiBruttoKeyDown(q, f.feld);
        } else {
            ActBerechnen(q);
        }
        if (f.feld == LEdiBrutto) {
            EXPECT_EQ(q.haupt.text(LEdiBrutto), f.gezeigt);
            EXPECT_EQ(q.LohnGehalt.GegebeneEingaben().FStBrutto, f.brutto);
        } else if (std::string(f.gezeigt) == "0,00") {
            EXPECT_EQ(q.haupt.text(LEdiNetto), "0,00");
            EXPECT_EQ(q.LohnGehalt.FJahr, 0) << "nothing computed";
        } else {
            // the wanted net is the field's largest amount, and found
            EXPECT_EQ(q.haupt.text(LEdiNetto), f.gezeigt);
            EXPECT_EQ(NettoLaufend(q.LohnGehalt, q.LohnGehalt.GegebeneEingaben().FStBrutto), 1000000.00_cur);
        }
    }
}

// A step's message waits until the net, the deductions and the payslip of
// its run are written.
TEST_F(BerechnenTest, MessagesComeAfterTheRunsFigures)
{
    struct Pruefend : test::FakeDialoge {
        std::function<void()> beiMeldung;
        void Information(std::string_view text) override
        {
            beiMeldung();
            FakeDialoge::Information(text);
        }
    };
    Pruefend dd;
    test::FesteUhr u{2024, 3, 1};
    ProgrammZustand q{dd, u};
    ActLVGrundExecute(q);
    std::string netto;
    std::string memo;
    dd.beiMeldung = [&] {
        netto = q.haupt.text(LEdiNetto);
        memo = q.abr.text(Abr::MemoAbr);
    };
    q.haupt.text(LxEdiBGR) = "6100";
    q.haupt.text(LEdiStKl) = "0";
    q.haupt.text(LEdiBrutto) = "600";
    LEdiBruttoKeyDown(q, LEdiBrutto);
    EXPECT_EQ(dd.texte(Art::Information), (std::vector<std::string>{"Die Geringfügigkeitsgrenze beträgt 538 Euro"}));
    EXPECT_EQ(netto, formatAmount(NettoBrutto(q.LohnGehalt, 600.00_cur)));
    EXPECT_NE(memo.find("Gesamtbrutto                  600,00"), std::string::npos) << memo;
    EXPECT_FALSE(q.laufMeldungen) << "none held after the run";
}

TEST_F(BerechnenTest, EmptyListTakesTheGrossElseTheNetField)
{
    p.haupt.text(LEdiBrutto) = "1.234,50";
    ActBerechnen(p);
    ASSERT_EQ(p.erfass.zeilen.size(), 1U);
    EXPECT_EQ(p.erfass.zeilen[0].betrag, 1234.50_cur);
    EXPECT_TRUE(p.opt[Opt::TZLView].rows.empty());  // without the part-time rows
    EXPECT_EQ(Gegeben().FStBrutto, 1234.50_cur);
    EXPECT_TRUE(p.haupt[BtnBruttoNeu].visible);

    erfass::ActGrundstellung(p);
    p.haupt.text(LEdiBrutto) = "0,00";
    p.haupt.text(LEdiNetto) = "1.000,00";
    ActBerechnen(p);
    ASSERT_EQ(p.erfass.zeilen.size(), 1U);
    EXPECT_EQ(p.haupt[LEdiNetto].tag, 1);
    EXPECT_EQ(p.haupt.text(LEdiNetto), "1.000,00");
    EXPECT_TRUE(p.haupt[BtnNettoNeu].visible);
    EXPECT_TRUE(d.aufrufe.empty());
}

TEST_F(BerechnenTest, StopsWithTheirBoxesAndNothingSet)
{
    struct Fall {
        const char* name;
        void (*vorher)(ProgrammZustand&);
        std::vector<std::string> protokoll;
    };
    const Fall faelle[] = {
        {"no amounts",
         [](ProgrammZustand& q) {
             erfass::ActGrundstellung(q);
             q.haupt.text(LEdiNetto) = "0,00";  // else its amount is taken
         },
         {"Fehler: Bitte erst Beträge eingeben"}},
        {"pension benefits without first payment",
         [](ProgrammZustand& q) { q.erfass.zeilen.front().flags[kVB] = true; },
         {"Fehler: Bitte Grundlagen für Versor-\rgungsfreibetrag eingeben", "OptionenZeigen: 5 VBVEdiErsterVers"}},
        {"pension fund with pension digit 1",
         [](ProgrammZustand& q) { q.opt.text(Opt::SVComboRVBez) = "Versorgungswerk Selbstzahler"; },
         {"Fehler: RV Versorgungswerk nur bei RV-BGR 0 möglich"}},
        {"individual scheme without rates",
         [](ProgrammZustand& q) {
             q.opt.text(Opt::ZVComboArt) = "individuell";
             q.opt.text(Opt::ZVVEdiPAGA) = "0,00";
             q.opt.text(Opt::ZVVEdiPANA) = "0,00";
         },
         {"Fehler: Bitte-ZV-Umlagesätze eingeben", "OptionenZeigen: 2 ZVVEdiPAGA"}},
        {"tax days 0",
         [](ProgrammZustand& q) { q.opt.text(Opt::LSTVEdiStTage) = "0"; },
         {"Fehler: Steuertage: \"0\" ist kein gültiger Wert (1 bis 30)", "OptionenZeigen: 0 LSTVEdiStTage"}},
        {"SV days 0",
         [](ProgrammZustand& q) { q.opt.text(Opt::SVVEdiSVTage) = "0"; },
         {"Fehler: SV-Tage: \"0\" ist kein gültiger Wert (1 bis 30)", "OptionenZeigen: 1 SVVEdiSVTage"}},
        {"earlier SV days 999",
         [](ProgrammZustand& q) { q.opt.text(Opt::EBVEdiTgVor) = "999"; },
         {"Fehler: SV-Tage bis einschl. Vormonat: \"999\" ist kein gültiger Wert (0 bis 330)",
          "OptionenZeigen: 4 EBVEdiTgVor"}},
        {"tax class 7",
         [](ProgrammZustand& q) { q.haupt.text(LEdiStKl) = "7"; },
         {"Fehler: Steuerklasse: \"7\" ist kein gültiger Wert (0 bis 6)", "Fokus: Haupt LEdiStKl"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::FakeDialoge dd;
        test::FesteUhr u{2024, 3, 1};
        ProgrammZustand q{dd, u};
        q.haupt.text(ComboMonat) = "März";
        q.erfass.text(Erfass::VEdiBetrag) = "3.000,00";
        erfass::ActUebernehmen(q);
        // the figures of a run before
        ActLVGrundExecute(q);
        q.haupt[LVAbz].rows[0].cells[1] = "-318,75";
        q.haupt.text(LEdiNetto) = "2.027,07";
        q.haupt[BtnBruttoNeu].visible = true;
        q.haupt[BtnNettoNeu].visible = true;
        AbrechnungZeigen(q, {"Zudezivudirodeded  März 2024", "Gehalt  3.000,00"});
        q.abr[Abr::BtnPfd].visible = true;
        q.abr[Abr::LiBoPfd].items = {"Pfändungsberechnung"};
        f.vorher(q);
        ActBerechnen(q);
        EXPECT_EQ(dd.protokoll(), f.protokoll);
        EXPECT_EQ(q.LohnGehalt.GegebeneEingaben().FJahr, 0);
        EXPECT_EQ(q.LohnGehalt.GegebeneEingaben().FStBrutto, 0_cur);
        // none of them stays beside the new inputs
        for (const auto& z : q.haupt[LVAbz].rows) EXPECT_EQ(z.cells.at(1), "0,00") << z.cells.at(0);
        EXPECT_EQ(q.haupt.text(LEdiNetto), "0,00");
        EXPECT_FALSE(q.haupt[BtnBruttoNeu].visible);
        EXPECT_FALSE(q.haupt[BtnNettoNeu].visible);
        EXPECT_EQ(q.abr.text(Abr::MemoAbr), q.abr.element(Abr::MemoAbr).preset);
        EXPECT_FALSE(q.abr[Abr::BtnPfd].visible);
        EXPECT_TRUE(q.abr[Abr::LiBoPfd].items.empty());
    }
}

TEST_F(BerechnenTest, TextsThatDoNotConvertStopBeforeAnySetter)
{
    struct Fall {
        const char* name;
        void (*vorher)(ProgrammZustand&);
        const char* meldung;
    };
    const Fall faelle[] = {
        {"tax days", [](ProgrammZustand& q) { q.opt.text(Opt::LSTVEdiStTage) = "abc"; },
         "'abc' ist kein gültiger Integerwert"},
        {"code", [](ProgrammZustand& q) { q.haupt.text(LxEdiBGR) = "11a1"; },
         "Beitragsgruppe: bitte vier Ziffern eingeben"},
        {"short code", [](ProgrammZustand& q) { q.haupt.text(LxEdiBGR) = "111"; },
         "Beitragsgruppe: bitte vier Ziffern eingeben"},
        {"birth year before 1900", [](ProgrammZustand& q) { q.haupt.text(LEdiGebJahr) = "1899"; },
         "Geburtsjahr: bitte ein Jahr von 1900 bis 2024 eingeben"},
        {"birth year after the year", [](ProgrammZustand& q) { q.haupt.text(LEdiGebJahr) = "2025"; },
         "Geburtsjahr: bitte ein Jahr von 1900 bis 2024 eingeben"},
        {"year", [](ProgrammZustand& q) { q.haupt.text(ComboJahr) = "20x4"; }, "'20x4' ist kein gültiger Integerwert"},
        {"amount", [](ProgrammZustand& q) { q.opt.text(Opt::EBVEdiStJahr) = "1,2,3"; },
         "'1,2,3' ist kein gültiger Gleitkommawert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::FakeDialoge dd;
        test::FesteUhr u{2024, 3, 1};
        ProgrammZustand q{dd, u};
        q.erfass.text(Erfass::VEdiBetrag) = "3.000,00";
        erfass::ActUebernehmen(q);
        q.haupt.text(LEdiNetto) = "2.027,07";
        f.vorher(q);
        try {
            ActBerechnen(q);
            ADD_FAILURE() << "no conversion error";
        } catch (const ConversionError& e) {
            EXPECT_STREQ(e.what(), f.meldung);
        }
        EXPECT_EQ(q.haupt.text(LEdiNetto), "0,00") << "no figure of the run before";
        EXPECT_EQ(q.LohnGehalt.GegebeneEingaben().FJahr, 0);
        EXPECT_TRUE(dd.aufrufe.empty());
    }
}

TEST_F(BerechnenTest, ConversionsReachTheEngine)
{
    p.haupt.text(MEdiKVZus) = "+ 1,30%";
    p.haupt.text(MEdiKV) = "14,60%";
    p.haupt.text(LEdiGebJahr) = "199";
    p.haupt.text(LEdiKiFB) = "1,5";
    p.haupt.text(LEdiStFB) = "-100,00";
    p.opt.text(Opt::SVComboKVBez) = "Privat Selbstzahler";
    p.opt.text(Opt::LSTComboStTab) = "Besondere Steuertabelle";
    p.opt.text(Opt::AVVEdiAN1) = "50,00";
    p.opt.text(Opt::ATZComboJaNein) = "ja";
    p.opt.text(Opt::ATZmanReg) = "0,00";
    Enter(LEdiBrutto, "3.000,00");
    const LohnEingaben& g = Gegeben();
    EXPECT_EQ(g.FKVZusatz, 1.30_cur);
    EXPECT_EQ(g.FKVSatz, 14.60_cur);
    EXPECT_EQ(p.haupt.text(LEdiGebJahr), "1990");
    EXPECT_EQ(g.FGebJahr, 1990);
    EXPECT_EQ(g.FKiFB, 1.50_cur);
    EXPECT_EQ(g.FStFreibetrag, -10000.00_cur);  // the engine holds it times 100
    EXPECT_EQ(g.FKVBes, 4);
    EXPECT_EQ(g.FPKV, 2);
    EXPECT_EQ(g.FKRV, 2);
    EXPECT_EQ(g.FBAVAN, 0_cur);  // "keine Altersversorgung"
    EXPECT_EQ(g.FATZ, 1);
    // the automatic regular pay, from the pay items at the run's start
    EXPECT_EQ(p.opt.text(Opt::ATZLabRegEnt), "3.000,00");
    EXPECT_EQ(g.FATZRegelentgelt, 3000.00_cur);
    EXPECT_EQ(g.FRechtskreis, 1);
    EXPECT_EQ(g.FBundesland, 12);
    EXPECT_EQ(g.FSVTageVorher, 60);
    EXPECT_EQ(g.FLZZ, 2);

    p.opt.text(Opt::ATZmanReg) = "1.500,00";
    p.opt.text(Opt::AVCombo1Art) = "Pensionskasse";
    BtnBruttoNeuClick(p, BtnBerechnen);
    EXPECT_EQ(Gegeben().FATZRegelentgelt, 1500.00_cur);
    EXPECT_EQ(Gegeben().FBAVAN, 50.00_cur);
}

TEST_F(BerechnenTest, GarnishmentFlagGoesIntoTheSwitchesTag)
{
    p.opt.text(Opt::PfdComboJaNein) = "ja";
    Zeile("Gehalt", "2.000,00");
    Zeile("Weihnachtsgeld", "1.200,00");
    BtnBruttoNeuClick(p, BtnBerechnen);
    EXPECT_EQ(p.opt[Opt::PfdComboJaNein].tag, 1);
    EXPECT_EQ(p.LohnGehalt.FPfaendKorrektur, 705.00_cur) << "March 2024: half of 1.410,00";

    p.opt[Opt::PfdLView].rows[1].cells[2] = "x";
    BtnBruttoNeuClick(p, BtnBerechnen);
    EXPECT_EQ(p.opt[Opt::PfdComboJaNein].tag, 0);
    EXPECT_EQ(p.LohnGehalt.FPfaendKorrektur, 0_cur);
}

TEST_F(BerechnenTest, MiniJobWarningAlsoWithTheSpecialFlag)
{
    p.haupt.text(LxEdiBGR) = "6100";
    Zeile("Gehalt", "500,00");
    Zeile("Urlaubsgeld", "100,00");  // mirrored without a garnishment mark
    BtnBruttoNeuClick(p, BtnBerechnen);
    EXPECT_EQ(p.opt[Opt::PfdComboJaNein].tag, 1);
    EXPECT_EQ(d.texte(Art::Information), (std::vector<std::string>{"Die Geringfügigkeitsgrenze beträgt 538 Euro"}));

    d.leeren();
    p.erfass.zeilen.pop_back();
    p.opt[Opt::PfdLView].rows.pop_back();
    p.erfass.zeilen.front().betrag = 538.00_cur;
    BtnBruttoNeuClick(p, BtnBerechnen);
    EXPECT_TRUE(d.aufrufe.empty());
}

TEST_F(BerechnenTest, CloseAndComputeFromTheEntryDialog)
{
    Zeile("Gehalt", "2.500,00");
    Zeile("Prämie", "500,00");
    ErfassBerechnen(p);
    EXPECT_EQ(p.haupt.text(LEdiBrutto), "3.000,00");
    EXPECT_EQ(Gegeben().FStBrutto, 3000.00_cur);
    EXPECT_TRUE(p.haupt[BtnBruttoNeu].visible);
    EXPECT_EQ(d.protokoll(), (std::vector<std::string>{"Verbergen: Erfass"}));
}

// A month as a user enters it: the main window's and the options' texts, a
// salary and perhaps a second row ("xx.x..." marks LST SV ZV EB LMJ NT VB).
struct Monat {
    int jahr = 2024;
    int monat = 3;
    int stKl = 1;
    std::string kirche = "ev";
    std::string bgr = "1111";
    std::string kiFB = "0,0";
    std::string land = "Nordrhein-Westfalen";
    std::string kreis = "West";
    std::string zv = "keine";
    std::string kvBes = "keine Besonderheiten";
    std::string pvBes = "keine Besonderheiten";
    std::string rvBes = "keine Besonderheiten";
    std::string kvZus{};  // the extra health rate typed, empty for the year's preset
    Currency gehalt{};
    std::string zweite{};  // name of the second row, empty for none
    Currency zweiterBetrag{};
    std::string zweiteMarken = "xx.....";
    bool atz = false;             // partial retirement, the rows taken as in the entry dialog
    std::string wochenstunden{};  // with it, part time applied at these hours of 37,00
    std::string regelentgelt{};   // with it, a manual regular pay
    int teilmonatVon = 0;         // a partial month from this day, the second row added after applying it
    // A pension payment's first monthly amount and year (mode "Beitr. unter
    // 1/20 der Bezugsgr. nicht abf."); zero for none.
    Currency versorgung{};
    int versorgungSeit = 0;
};

std::string beschreibe(const Monat& m)
{
    return std::to_string(m.jahr) + "/" + std::to_string(m.monat) + " class " + std::to_string(m.stKl) + " " +
           m.kirche + " " + m.bgr + " KiFB " + m.kiFB + " " + m.land + " " + m.kreis + " ZV " + m.zv + " KV " +
           m.kvBes + " PV " + m.pvBes + " RV " + m.rvBes + " Gehalt " + formatAmount(m.gehalt) +
           (m.zweite.empty() ? "" : " + " + m.zweite + " " + formatAmount(m.zweiterBetrag) + " " + m.zweiteMarken) +
           (m.atz ? " ATZ " + m.wochenstunden + " " + m.regelentgelt : "") +
           (m.teilmonatVon ? " Teilmonat ab " + std::to_string(m.teilmonatVon) : "") +
           (m.versorgung == 0_cur ? "" : " pension since " + std::to_string(m.versorgungSeit));
}

// What the windows show after a run.
struct Stand {
    std::string brutto, netto, gesamtbrutto, auszahlung;  // the fields, the payslip's two lines
    Currency erste;                                       // the first row's amount
    std::vector<std::string> meldungen;
    std::string tage;  // "Steuertage / SV-Tage"
    Currency aufstockung;
};

// One month in the windows, driven as a user would.
class Sitzung {
public:
    explicit Sitzung(const Monat& m) : m_(m)
    {
        auto& h = p.haupt;
        auto& o = p.opt;
        ActLVGrundExecute(p);
        h.text(ComboJahr) = std::to_string(m.jahr);
        h.text(ComboMonat) = kMonate[m.monat - 1];
        o.text(Opt::SVComboRechtskreis) = m.kreis;
        ActMMJJChange(p);
        if (!m.kvZus.empty()) h.text(MEdiKVZus) = m.kvZus;
        h.text(LEdiStKl) = std::to_string(m.stKl);
        h.text(ComboKiJaNein) = m.kirche;
        h.text(LxEdiBGR) = m.bgr;
        LxEdiBGRChange(p);
        h.text(LEdiKiFB) = m.kiFB;
        o.text(Opt::LSTComboBundesland) = m.land;
        o.text(Opt::SVComboKVBez) = m.kvBes;
        o.text(Opt::SVComboPVBez) = m.pvBes;
        o.text(Opt::SVComboRVBez) = m.rvBes;
        if (m.kvBes.starts_with("Privat")) {
            o.text(Opt::LEdiPKV) = "420,00";
            o.text(Opt::LEdiPPV) = "60,00";
        }
        if (m.versorgung != 0_cur) {
            o.text(Opt::SVComboVB) = "Beitr. unter 1/20 der Bezugsgr. nicht abf.";
            optionen::SVComboVBChange(p);
            o.text(Opt::VBVEdiErsterVers) = formatAmount(m.versorgung);
            o.text(Opt::VBVEdiJahr) = std::to_string(m.versorgungSeit);
        }
        h.text(ComboZV) = m.zv;
        ComboZVChange(p);
        if (m.zv != "keine") {
            o.text(Opt::ZVVEdiPAGA) = "5,49";
            o.text(Opt::ZVVEdiPANA) = "1,81";
        }
        if (m.atz) {
            o.text(Opt::ATZComboJaNein) = "ja";
            optionen::ATZComboJaNeinChange(p);
            if (!m.wochenstunden.empty()) o.text(Opt::TZVEdiWoStd) = m.wochenstunden;
            if (!m.regelentgelt.empty()) o.text(Opt::ATZmanReg) = m.regelentgelt;
            d.leeren();
        }
    }

    // The rows gross to net with "Berechnen".
    Stand BruttoZuNetto()
    {
        erfass::ActGrundstellung(p);
        zeile("Gehalt", m_.gehalt, m_.zv != "keine" ? "xxx...." : "xx.....");
        if (!m_.wochenstunden.empty()) {
            optionen::ActTZAktualis(p);
            optionen::ActTZUebernehmen(p);
        }
        if (m_.teilmonatVon) {
            p.opt.text(Opt::TBComboJaNein) = "ja";
            optionen::TBComboJaNeinChange(p);
            p.opt.text(Opt::TBVEdiVon) = std::to_string(m_.teilmonatVon);
            optionen::ActTAAktualis(p);
            optionen::ActTAUebernehmen(p);
        }
        if (!m_.zweite.empty()) zeile(m_.zweite, m_.zweiterBetrag, m_.zweiteMarken);
        BtnBruttoNeuClick(p, BtnBerechnen);
        return stand();
    }

    // `netto` and ENTER in the net field, the second row added again,
    // "Schließen und berechnen".
    Stand NettoZuBrutto(const std::string& netto)
    {
        p.haupt.text(LEdiNetto) = netto;
        LEdiBruttoKeyDown(p, LEdiNetto);
        if (!m_.zweite.empty()) {
            // The running pay alone may reach the net at no cent (its net can
            // rise by two cents a cent): that search then shows the nearest
            // net and says so, and the next one still aims at the wanted net.
            d.leeren();
            zeile(m_.zweite, m_.zweiterBetrag, m_.zweiteMarken);
            ErfassBerechnen(p);
        }
        return stand();
    }

    // "Netto neu berechnen" on the rows as they stand.
    Stand NettoNeu()
    {
        BtnBruttoNeuClick(p, BtnBruttoNeu);
        return stand();
    }

private:
    static constexpr const char* kMonate[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

    void zeile(const std::string& name, Currency betrag, const std::string& marken)
    {
        auto& e = p.erfass;
        e.text(Erfass::AEdiLOA) = name;
        e.text(Erfass::VEdiBetrag) = formatAmount(betrag);
        const Erfass zellen[] = {Erfass::AEdiLST, Erfass::AEdiSV, Erfass::AEdiZV, Erfass::AEdiEB,
                                 Erfass::AEdiLMJ, Erfass::AEdiNT, Erfass::AEdiVB};
        for (std::size_t i = 0; i < std::size(zellen); ++i) e.text(zellen[i]) = marken[i] == 'x' ? "x" : "";
        erfass::ActUebernehmen(p);
        erfass::ActBrutti(p);
        if (m_.atz || m_.teilmonatVon) erfass::ActTZUebernehmen(p);
    }

    Stand stand()
    {
        Stand s{p.haupt.text(LEdiBrutto),
                p.haupt.text(LEdiNetto),
                "",
                "",
                0_cur,
                d.texte(Art::Information),
                p.opt.text(Opt::LSTVEdiStTage) + " / " + p.opt.text(Opt::SVVEdiSVTage),
                p.LohnGehalt.FATZAufstBetrag};
        if (!p.erfass.zeilen.empty()) s.erste = p.erfass.zeilen.front().betrag;
        const std::string memo = p.abr.text(Abr::MemoAbr);
        auto wert = [&](const std::string& zeilenanfang) -> std::string {
            const std::size_t i = memo.find("\n" + zeilenanfang);
            if (i == std::string::npos) return "";
            const std::string zeile = memo.substr(i + 1, memo.find('\n', i + 1) - i - 1);
            return zeile.substr(zeile.find_last_of(' ') + 1);
        };
        s.gesamtbrutto = wert("Gesamtbrutto");
        s.auszahlung = wert("Auszahlungsbetrag");
        d.leeren();
        return s;
    }

    Monat m_;
    test::FakeDialoge d;
    test::FesteUhr uhr{2024, 3, 1};

public:
    ProgrammZustand p{d, uhr};
};

struct Fall {
    Monat m;
    const char* netto = nullptr;   // expected N, where known
    const char* brutto = nullptr;  // expected gross of net to gross, where known
    Currency erste{};              // expected first row after net to gross, where known
    // Gross to net of a net-marked row gives up (no gross nets its amount):
    // `brutto` and `netto` are the nearest trial's, and there is no round trip.
    bool abbruch = false;
};

// The cases first, with the figures they must show, then 3000
// generated months from one seed, 240 variants of them and 300 months with a
// second row from another seed.
std::vector<Fall> rundreiseFaelle()
{
    // The first three figures were taken with an extra health rate of 1,60 %.
    std::vector<Fall> faelle = {
        // pension-fund self-payer: the subsidy is part of the net searched
        {{.jahr = 2024,
          .bgr = "1011",
          .rvBes = "Versorgungswerk Selbstzahler",
          .kvZus = "+ 1,60%",
          .gehalt = 2530.59_cur},
         "2.235,34"},
        // a one-off payment: the search varies the salary, the fields show the month
        {{.jahr = 2024,
          .monat = 12,
          .kvZus = "+ 1,60%",
          .gehalt = 3000.00_cur,
          .zweite = "Weihnachtsgeld",
          .zweiterBetrag = 1000.00_cur,
          .zweiteMarken = "xx.x..."},
         "2.605,74",
         "4.000,00",
         3000.00_cur},
        // a net-marked allowance stays as it was, the salary holds the running pay
        {{.jahr = 2024,
          .monat = 7,
          .kvZus = "+ 1,60%",
          .gehalt = 3000.00_cur,
          .zweite = "Zulage",
          .zweiterBetrag = 150.00_cur,
          .zweiteMarken = "xx...x."},
         "2.173,93",
         "3.277,13",
         2999.88_cur},  // a cent of the same net as 3.000,00
        // the chamber levy is withheld: net, payout and the search take it off
        {{.jahr = 2024, .monat = 7, .kirche = "nein", .land = "Saarland", .gehalt = 8000.00_cur},
         "4.682,72",
         "8.000,00"},
        {{.jahr = 2024, .monat = 7, .kirche = "nein", .land = "Bremerhaven", .gehalt = 3000.00_cur}, "2.047,22"},
        {{.jahr = 2024,
          .monat = 12,
          .kirche = "nein",
          .land = "Bremen",
          .gehalt = 3000.00_cur,
          .zweite = "Weihnachtsgeld",
          .zweiterBetrag = 1000.00_cur,
          .zweiteMarken = "xx.x..."},
         "2.644,32",
         "4.000,00",
         3000.00_cur},
        // severance under the one-fifth rule: a salary of 10.342,81 nets
        // alike, and the lower one is found; the salary alone nets the
        // wanted amount at no cent, and the search with the row aims at it
        {{.jahr = 2015,
          .monat = 12,
          .kiFB = "2,0",
          .gehalt = 781.54_cur,
          .zweite = "Abfindung",
          .zweiterBetrag = 10360.21_cur,
          .zweiteMarken = "x...x.."},
         "10.991,06",
         "11.141,75",
         781.54_cur},
        // a pension payment beside the salary (code 1001)
        {{.jahr = 2014,
          .monat = 12,
          .kirche = "nein",
          .bgr = "1001",
          .kiFB = "2,0",
          .land = "Sachsen",
          .gehalt = 3278.59_cur,
          .zweite = "Betriebsrente",
          .zweiterBetrag = 1906.13_cur,
          .zweiteMarken = "xx....x",
          .versorgung = 1906.13_cur,
          .versorgungSeit = 2013},
         "3.346,19",
         "5.184,80",
         3278.67_cur},  // a cent of the same net as 3.278,59
        // no multi-year amount nets 3.134,74: the give-up stays
        {{.jahr = 2012,
          .monat = 10,
          .stKl = 5,
          .kirche = "nein",
          .land = "Hamburg",
          .gehalt = 1591.57_cur,
          .zweite = "Jubiläum",
          .zweiterBetrag = 2196.78_cur,
          .zweiteMarken = "xx..xx."},
         "3.134,98",
         "6.370,73",
         {},
         true},
        // halving alone gives up, or ends at a negative gross
        {{.jahr = 2018, .monat = 12, .stKl = 5, .kirche = "nein", .gehalt = 2055.96_cur}},
        {{.jahr = 2019,
          .monat = 3,
          .stKl = 6,
          .bgr = "9111",
          .kvBes = "Freiwillig Selbstzahler",
          .gehalt = 882.86_cur}},
        // partial retirement: net to gross varies the part-time pay, the
        // top-up follows (it vanished: gross 1.280,28, top-up 0,00)
        {{.jahr = 2024, .monat = 7, .gehalt = 2000.00_cur, .atz = true, .wochenstunden = "18,50"},
         "1.065,45",
         "1.200,00",
         1000.00_cur},
        // and beside a pension fund paid by the member (gave up at 1.801,11 and 2.504,25)
        {{.jahr = 2019,
          .monat = 4,
          .kirche = "nein",
          .bgr = "1011",
          .kiFB = "1,0",
          .land = "Sachsen",
          .rvBes = "Versorgungswerk Selbstzahler",
          .gehalt = 1428.53_cur,
          .atz = true},
         "1.640,15",
         "1.714,24"},
        {{.jahr = 2013,
          .monat = 12,
          .stKl = 6,
          .bgr = "9011",
          .land = "Hessen",
          .kvBes = "Freiwillig Selbstzahler",
          .rvBes = "Versorgungswerk Selbstzahler",
          .gehalt = 1946.33_cur,
          .atz = true},
         "1.600,70",
         "2.335,60"},
        // a row added to an applied partial month leaves it applied (was
        // gross 3.200,00 and 30 / 30 beside the entry date)
        {{.jahr = 2024,
          .monat = 7,
          .gehalt = 3100.00_cur,
          .zweite = "Zulage",
          .zweiterBetrag = 100.00_cur,
          .teilmonatVon = 16},
         "1.106,19",
         "1.649,78",
         1549.78_cur},  // a cent of the same net as 1.550,00
    };
    // Generated months over the years, classes, allowances, church-tax areas,
    // legal areas, schemes, special cases and pension-fund members, a
    // one-off or a multi-year payment in part of them.
    std::mt19937 zufall(35);
    auto wahl = [&](std::initializer_list<const char*> l) { return std::string(l.begin()[zufall() % l.size()]); };
    const std::vector<std::string> laender = {
        "Bayern", "Berlin", "Bremen", "Hamburg", "Sachsen", "Nordrhein-Westfalen", "Baden-Württemberg", "Thüringen"};
    const std::size_t erster = faelle.size();
    for (int i = 0; i < 3000; ++i) {
        Monat m;
        m.jahr = 2008 + int(zufall() % 17);
        m.monat = 1 + int(zufall() % 12);
        m.stKl = 1 + int(zufall() % 6);
        m.kirche = wahl({"ev", "rk", "nein", "ev/rk"});
        m.kiFB = m.stKl == 6 ? "0,0" : wahl({"0,0", "0,0", "0,5", "1,0", "2,0"});
        m.land = laender[zufall() % laender.size()];
        m.kreis = zufall() % 4 == 0 ? "Ost" : "West";
        const auto art = zufall() % 10;
        m.gehalt = Currency::fromCents(60000 + std::int64_t(zufall() % 920001));
        if (art == 0) {
            m.bgr = "9111";
        } else if (art == 1) {
            m.kvBes = m.pvBes = wahl({"Freiwillig Selbstzahler", "Privat Selbstzahler", "Privat Firmenzahler"});
        } else if (art == 2) {
            m.bgr = "1011";
            m.rvBes = wahl({"Versorgungswerk Selbstzahler", "Versorgungswerk Firmenzahler"});
        } else if (art == 3) {
            m.zv = wahl({"VBL", "RZVK", "kvw"});
        }
        if (zufall() % 4 == 0) {
            m.zweite = zufall() % 3 == 0 ? "Abfindung" : "Weihnachtsgeld";
            m.zweiterBetrag = Currency::fromCents(10000 + std::int64_t(zufall() % 300001));
            m.zweiteMarken = m.zweite == "Abfindung" ? "x...x.." : "xx.x...";
        }
        faelle.push_back({m});
    }
    // Partial retirement, part time applied or only switched on, and a
    // partial month with a row added after applying it, on months from above.
    for (int i = 0; i < 240; ++i) {
        Monat m = faelle[erster + zufall() % 3000].m;
        if (i % 2 == 0) {
            m.atz = true;
            m.wochenstunden = wahl({"18,50", "20,00", "30,00", ""});
            if (zufall() % 4 == 0) m.regelentgelt = formatAmount(m.gehalt);
        } else {
            m.teilmonatVon = 2 + int(zufall() % 27);
            if (m.zweite.empty()) {
                m.zweite = "Zulage";
                m.zweiterBetrag = Currency::fromCents(1000 + std::int64_t(zufall() % 50001));
                m.zweiteMarken = zufall() % 2 == 0 ? "xx....." : "xx...x.";
            }
        }
        faelle.push_back({m});
    }
    // Severance beside a low salary, where the salary is found only along the
    // net's whole course from the lowest salary up, at the foot of a step, or
    // where the net passes the target a second time: year, month, class,
    // church tax, allowances, Land, salary, severance.
    const std::tuple<int, int, int, const char*, const char*, const char*, Currency, Currency> abfindungen[] = {
        {2013, 6, 6, "ev", "0,0", "Nordrhein-Westfalen", 1813.01_cur, 14486.78_cur},
        {2017, 11, 1, "ev", "2,0", "Berlin", 1438.42_cur, 4500.26_cur},
        {2011, 4, 1, "nein", "2,0", "Bayern", 434.65_cur, 42251.26_cur},
        {2017, 3, 4, "ev", "2,0", "Nordrhein-Westfalen", 1887.91_cur, 55662.34_cur},
        {2013, 1, 5, "ev", "2,0", "Thüringen", 668.20_cur, 43617.44_cur},
    };
    for (const auto& [jahr, monat, stKl, kirche, kiFB, land, gehalt, abfindung] : abfindungen) {
        Monat m{.jahr = jahr, .monat = monat, .stKl = stKl, .kirche = kirche, .kiFB = kiFB, .land = land};
        m.gehalt = gehalt;
        m.zweite = "Abfindung";
        m.zweiterBetrag = abfindung;
        m.zweiteMarken = "x...x..";
        faelle.push_back({m});
    }
    // 300 more with a second row of a kind whose net is not monotone in the
    // salary: severance beside a low salary (the one-fifth rule), multi-year
    // pay liable to social insurance, a pension payment with its allowances.
    std::mt19937 weitere(44);
    for (int i = 0; i < 300; ++i) {
        Monat m;
        m.jahr = 2008 + int(weitere() % 17);
        m.monat = 1 + int(weitere() % 12);
        m.stKl = 1 + int(weitere() % 6);
        m.kirche = weitere() % 2 == 0 ? "ev" : "nein";
        m.kiFB = m.stKl == 6 ? "0,0" : weitere() % 2 == 0 ? "0,0" : "2,0";
        m.land = laender[weitere() % laender.size()];
        const std::int64_t betrag = 10000 + std::int64_t(weitere() % 3000001);
        if (i % 3 == 0) {
            m.gehalt = Currency::fromCents(10000 + std::int64_t(weitere() % 190001));
            m.zweite = "Abfindung";
            m.zweiteMarken = "x...x..";
            m.zweiterBetrag = Currency::fromCents(betrag * 2);
        } else {
            m.gehalt = Currency::fromCents(60000 + std::int64_t(weitere() % 920001));
            m.zweite = i % 3 == 1 ? "Jubiläum" : "Betriebsrente";
            m.zweiteMarken = i % 3 == 1 ? "xx..x.." : "xx....x";
            m.zweiterBetrag = Currency::fromCents(betrag / 5);
        }
        if (m.zweite == "Betriebsrente") {
            m.bgr = "1001";
            m.versorgung = m.zweiterBetrag;
            m.versorgungSeit = std::max(2005, m.jahr - int(weitere() % 10));
        }
        faelle.push_back({m});
    }
    return faelle;
}

// Shards of the same cases, so that ctest runs them side by side.
constexpr std::size_t kRundreiseTeile = 10;

class Rundreise : public ::testing::TestWithParam<std::size_t> {};

// Gross to net gives N; N in the net field finds a gross that the payslip
// shows as its total, and "Netto neu berechnen" gives N again: never a
// negative gross, never the give-up message where the first gross is itself
// a solution.
TEST_P(Rundreise, NetFieldFindsAGrossThatComputesBackToTheNet)
{
    const std::vector<Fall> faelle = rundreiseFaelle();
    for (std::size_t i = GetParam(); i < faelle.size(); i += kRundreiseTeile) {
        const Fall& f = faelle[i];
        SCOPED_TRACE("case " + std::to_string(i) + ": " + beschreibe(f.m));
        Sitzung r(f.m);
        const Stand eins = r.BruttoZuNetto();
        if (f.abbruch) {
            EXPECT_EQ(eins.meldungen, std::vector<std::string>{AbbruchMeldung()});
            EXPECT_EQ(eins.brutto, f.brutto);
            EXPECT_EQ(eins.netto, f.netto);
            continue;
        }
        ASSERT_TRUE(eins.meldungen.empty()) << eins.meldungen.front();
        if (f.netto) {
            EXPECT_EQ(eins.netto, f.netto);
        }
        EXPECT_EQ(eins.gesamtbrutto, eins.brutto);
        if (f.m.teilmonatVon) {
            const std::string d = std::to_string(TageImMonat(f.m.monat, f.m.jahr) - f.m.teilmonatVon + 1);
            EXPECT_EQ(eins.tage, d + " / " + d);
        }
        // The payout is the net, but for the scheme's shares the payslip takes off.
        if (f.m.zv == "keine") {
            EXPECT_EQ(eins.auszahlung, eins.netto);
        }

        const Stand zwei = r.NettoZuBrutto(eins.netto);
        EXPECT_TRUE(zwei.meldungen.empty()) << zwei.meldungen.front();
        EXPECT_EQ(zwei.netto, eins.netto) << "gross " << zwei.brutto;
        EXPECT_GE(zwei.erste, 0_cur);
        EXPECT_EQ(zwei.gesamtbrutto, zwei.brutto);
        EXPECT_EQ(zwei.tage, eins.tage);
        EXPECT_EQ(zwei.aufstockung.isZero(), eins.aufstockung.isZero());
        if (f.brutto) {
            EXPECT_EQ(zwei.brutto, f.brutto);
        }
        if (f.erste != 0_cur) {
            EXPECT_EQ(zwei.erste, f.erste);
        }

        const Stand drei = r.NettoNeu();
        EXPECT_TRUE(drei.meldungen.empty()) << drei.meldungen.front();
        EXPECT_EQ(drei.netto, eins.netto) << "gross " << drei.brutto;
        EXPECT_EQ(drei.brutto, zwei.brutto);
        EXPECT_EQ(drei.gesamtbrutto, drei.brutto);
        EXPECT_EQ(drei.tage, eins.tage);
        if (f.m.zv == "keine") {
            EXPECT_EQ(drei.auszahlung, drei.netto);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Teile, Rundreise, ::testing::Range<std::size_t>(0, kRundreiseTeile));

}  // namespace
}  // namespace lx
