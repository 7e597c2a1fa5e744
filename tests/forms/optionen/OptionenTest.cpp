// The options dialog's handlers on the program state: reset, scheme presets,
// legal basis of deferred compensation, care rate by children, pension mode,
// multiple employment, month and year, the first show's share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmountText.h"
#include "FakeDialoge.h"
#include "FesteUhr.h"
#include "ProgrammZustand.h"
#include "hauptfenster/Programmstart.h"
#include "optionen/OptionenDialog.h"
#include "optionen/PVKinderliste.h"

namespace lx {
namespace {

using enum Opt;
namespace opt = optionen;

// SetUp sets the first engine's year to 2024 before each test; every test works on the one state
// p, so the cases in a loop run in sequence on it.
class OptionenTest : public ::testing::Test {
protected:
    void SetUp() override { p.LohnGehalt.SetJahr(2024); }

    // The dialog's year and scheme as a user chooses them.
    void Schema(const std::string& art, int jahr)
    {
        p.opt.text(ComboJahr) = std::to_string(jahr);
        p.opt.text(ZVComboArt) = art;
        // The change handler reads the year written above, so the year must be set first.
        opt::ZVComboArtChange(p);
    }

    std::string t(Opt id) const { return p.opt.text(id); }

    test::FakeDialoge dialoge;
    test::FesteUhr uhr{2024, 5, 10};
    ProgrammZustand p{dialoge, uhr};
};

// The entries this dialog's own pages and buttons hold (pages 0 to 5 and 8).
std::vector<Opt> eigeneEintraege()
{
    std::vector<Opt> ids;
    // Takes every id from ComboMonat to VBBtnErfassung in enum order, so those pages must stay in
    // one run of the enum; the two MfB entries lie outside it and are added by hand.
    for (int i = static_cast<int>(ComboMonat); i <= static_cast<int>(VBBtnErfassung); ++i) ids.push_back(Opt(i));
    ids.push_back(MfBComboJaNein);
    ids.push_back(MfBVEdiBrutAnd);
    return ids;
}

TEST_F(OptionenTest, ResetSetsTheTablesValuesKeepsTheUnchangedOnesAndPassesSchemeAndModeOn)
{
    // The month and year, and the panels that follow the main window (below), aside.
    auto folgt = [this](Opt id) {
        // Panels and the month and year follow the main window, so reset is not judged on them and
        // they are not scrambled.
        return p.opt.element(id).kind == SteuerArt::Panel || id == ComboMonat || id == ComboJahr;
    };
    for (Opt id : eigeneEintraege()) {
        auto& z = p.opt[id];
        if (folgt(id)) continue;
        // Every other entry gets text "x" and its enabled and checked flags flipped, so after
        // reset any text or flag that reset leaves alone still shows the scrambled value.
        z.text = "x";
        z.enabled = !z.enabled;
        z.checked = !z.checked;
    }
    p.haupt.panel(kPanelMfB) = "MfB";
    p.haupt.panel(kPanelATZ) = "ATZ";
    p.haupt.text(Haupt::ComboZV) = "VBL";
    p.haupt[Haupt::PnlVB].visible = true;
    p.haupt[Haupt::PnlVB].tag = 1;

    opt::ActGrundstellung(p);

    for (Opt id : eigeneEintraege()) {
        const Steuerelement& e = p.opt.element(id);
        const auto& z = p.opt[id];
        if (folgt(id)) continue;
        // An entry with no reset text keeps "x".
        EXPECT_EQ(z.text, e.reset.value_or("x")) << e.name;
        // The kind "keine Altersversorgung" leaves its page's lists choosable.
        EXPECT_EQ(z.enabled, id == AVCombo1StFrei || id == AVVEdi1Pst || e.resetEnabled.value_or(!e.enabled)) << e.name;
        EXPECT_EQ(z.checked, e.resetChecked.value_or(!e.checked)) << e.name;
    }
    // The values the tables give, as they stand.
    struct Fall {
        Opt id;
        const char* text;
    };
    // Reset writes table values with two decimals and thousands points, 1752 becoming 1.752,00; an
    // "x" marks an entry reset leaves as it was.
    for (const Fall& f :
         {Fall{LEdiPKV, "350,00"}, Fall{LEdiPPV, "50,00"}, Fall{ZVVEdiSanGeld, "1,00"}, Fall{AVVEdi1Pst, "1.752,00"},
          Fall{AVLabGesetzgrundlage, "keine Gesetzesgrundlage"}, Fall{AVLab2Gesetz, ""}, Fall{SVComboPVKi, "0 Kinder"},
          Fall{VBVEdiMonate, "12"}, Fall{LSTComboBundesland, "x"}, Fall{LSTComboErmKiSt, "x"}, Fall{ComboSachsen, "x"},
          Fall{SVVEdiU1Satz, "x"}, Fall{SVVEdiU2Satz, "x"}, Fall{SVLabEdiKKasse, "x"}, Fall{EBVEdiTgVor, "x"},
          Fall{PnlKVSatz, "14,60%"}, Fall{PnlZaehne, "+ 1,30%"}, Fall{PnlPVSatz, "3,40%"}}) {
        EXPECT_EQ(t(f.id), f.text) << p.opt.name(f.id);
    }
    EXPECT_FALSE(p.opt[SVComboPVKi].enabled);
    EXPECT_FALSE(p.opt[ZVVEdiPAGA].enabled);
    EXPECT_TRUE(p.opt[LSTChkPKV].checked);
    // Reset also passes scheme and mode on: markers cleared, the main scheme back to "keine", the
    // pension panel hidden with tag 0.
    EXPECT_EQ(p.haupt.panel(kPanelMfB), "");
    EXPECT_EQ(p.haupt.panel(kPanelATZ), "");
    EXPECT_EQ(p.haupt.text(Haupt::ComboZV), "keine");
    EXPECT_FALSE(p.haupt[Haupt::PnlVB].visible);
    EXPECT_EQ(p.haupt[Haupt::PnlVB].tag, 0);
}

// Before any handler the entries hold the tables' raw texts, such as "350" and "1752", which reset
// later writes as 350,00 and 1.752,00.
TEST_F(OptionenTest, StartTextsStandAsTheTablesGiveThem)
{
    struct Fall {
        Opt id;
        const char* text;
    };
    for (const Fall& f :
         {Fall{LEdiPKV, "350"}, Fall{LEdiPPV, "50"}, Fall{ZVVEdiSanGeld, "1"}, Fall{AVVEdi1Pst, "1752"},
          Fall{SVVEdiU1Satz, "1,5"}, Fall{SVVEdiU2Satz, "0,2"}, Fall{PnlPVSatz, "3,40%"}, Fall{PnlPVKinder, "+ 0,60%"},
          Fall{LSTComboBundesland, "Nordrhein-Westfalen"}, Fall{ComboJahr, "2024"}}) {
        EXPECT_EQ(t(f.id), f.text) << p.opt.name(f.id);
    }
    EXPECT_EQ(p.opt.element(LSTChkPKV).label, "identisch mit PKV+PPV-Beträge  im Register Sozialversicherung");
    // The year list runs from 2024 down to 2008.
    EXPECT_EQ(p.opt[ComboJahr].items.front(), "2024");
    EXPECT_EQ(p.opt[ComboJahr].items.back(), "2008");
    EXPECT_EQ(p.opt[ComboMonat].items.size(), 12U);
}

// For each scheme and year the handler presets employer, employee and levy rates; the rates are
// editable only for VBL and individuell, the exemption and name fields only for individuell. kvw's
// levy, for example, is 1,00 in 2008, 3,00 from 2009 and 3,25 from 2015.
TEST_F(OptionenTest, SchemePresetsBySchemeAndYear)
{
    struct Fall {
        const char* art;
        int jahr;
        const char *ag, *an, *sanierung;
        bool saetzeFrei, individuell;
    };
    for (const Fall& f : {
             Fall{"keine", 2024, "0,00", "0,00", "1,00", false, false},
             Fall{"VBL", 2022, "6,45", "1,41", "1,00", true, false},
             Fall{"VBL", 2023, "5,49", "1,41", "1,00", true, false},
             Fall{"kvw", 2008, "4,50", "0,00", "1,00", false, false},
             Fall{"kvw", 2009, "4,50", "0,00", "3,00", false, false},
             Fall{"kvw", 2014, "4,50", "0,00", "3,00", false, false},
             Fall{"kvw", 2015, "4,50", "0,00", "3,25", false, false},
             // the levy the engine computes with: 3,50 from 2010
             Fall{"RZVK", 2009, "4,25", "0,00", "2,50", false, false},
             Fall{"RZVK", 2010, "4,25", "0,00", "3,50", false, false},
             Fall{"RZVK", 2024, "4,25", "0,00", "3,50", false, false},
             Fall{"individuell", 2024, "0,00", "0,00", "1,00", true, true},
         }) {
        // A typed value before each case shows the handler overwrites it, with 146,00 in every
        // case.
        p.opt.text(ZVVEdiPSt) = "92,03";
        Schema(f.art, f.jahr);
        const std::string fall = std::string(f.art) + " " + std::to_string(f.jahr);
        // The main window's scheme combo follows the choice.
        EXPECT_EQ(p.haupt.text(Haupt::ComboZV), f.art) << fall;
        EXPECT_EQ(t(ZVVEdiPAGA), f.ag) << fall;
        EXPECT_EQ(t(ZVVEdiPANA), f.an) << fall;
        EXPECT_EQ(t(ZVVEdiSanGeld), f.sanierung) << fall;
        EXPECT_EQ(t(ZVVEdiPSt), "146,00") << fall;
        for (Opt id : {ZVVEdiPAGA, ZVVEdiPANA, ZVVEdiSanGeld}) EXPECT_EQ(p.opt[id].enabled, f.saetzeFrei) << fall;
        for (Opt id : {ZVComboStFrei, ZVLabStFrei, ZVEdiNameIndZV, ZVLabNameIndZV}) {
            EXPECT_EQ(p.opt[id].enabled, f.individuell) << fall << " " << p.opt.name(id);
        }
    }
}

// The first exemption item rises with the year: 1 % through 2013, 2 % from 2014 to 2019, 3 % from
// 2020; the second item stays, and the text takes the first.
TEST_F(OptionenTest, TaxExemptionItemsFollowTheYear)
{
    struct Fall {
        int jahr;
        const char* erstes;
    };
    for (const Fall& f : {Fall{2013, "1 Prozent der RV-BBG"}, Fall{2014, "2 Prozent der RV-BBG"},
                          Fall{2019, "2 Prozent der RV-BBG"}, Fall{2020, "3 Prozent der RV-BBG"}}) {
        Schema("keine", f.jahr);
        EXPECT_EQ(p.opt[ZVComboStFrei].items, (std::vector<std::string>{f.erstes, "keine Steuerfreiheit"})) << f.jahr;
        EXPECT_EQ(t(ZVComboStFrei), f.erstes) << f.jahr;
    }
}

// Typed rates outlive a month change, but a year change presets them again, here VBL 2022 with
// 6,45 and 146,00; choosing the scheme again does the same.
TEST_F(OptionenTest, TypedRatesSurviveAMonthChangeButNotANewYearOrScheme)
{
    Schema("VBL", 2024);
    p.opt.text(ZVVEdiPAGA) = "7,86";
    p.opt.text(ZVVEdiPSt) = "92,03";

    p.opt.text(ComboMonat) = "März";
    // The handler copies the month to the main window without presetting the rates.
    opt::ComboMonatJahrChange(p);
    EXPECT_EQ(p.haupt.text(Haupt::ComboMonat), "März");
    EXPECT_EQ(t(ZVVEdiPAGA), "7,86");
    EXPECT_EQ(t(ZVVEdiPSt), "92,03");

    p.opt.text(ZVComboZusUml) = "ja";  // the list has no handler of its own
    EXPECT_EQ(t(ZVVEdiPAGA), "7,86");

    p.opt.text(ComboJahr) = "2022";
    opt::ComboMonatJahrChange(p);
    EXPECT_EQ(p.haupt.text(Haupt::ComboJahr), "2022");
    EXPECT_EQ(t(ZVVEdiPAGA), "6,45");
    EXPECT_EQ(t(ZVVEdiPSt), "146,00");

    p.opt.text(ZVVEdiPAGA) = "7,86";
    Schema("VBL", 2022);
    EXPECT_EQ(t(ZVVEdiPAGA), "6,45");
}

// AVChange with AVVEdi1Pst as the changed entry recomputes both lines from kind, exemption, extra
// and flat-tax amount; each case sets all four, so earlier cases do not carry over.
TEST_F(OptionenTest, LegalBasisByKindExemptionsAndFlatTaxLimit)
{
    struct Fall {
        const char *art, *stfrei, *zus, *pst, *zeile1, *zeile2;
    };
    const char* nr63 = "stfrei nach § 3 Nr. 63 EStG";
    const char* z1800 = "zusätzlich 1800 Euro";
    const char* nichts = "nichts zusätzlich";
    // The amount can decide: Direktversicherung with § 3 Nr. 63 and 1800 Euro extra gives a new
    // commitment for an empty field but "nicht ermittelbar" for 1.752,00.
    for (const Fall& f : {
             Fall{"keine Altersversorgung", nr63, nichts, "0,00", "keine Gesetzesgrundlage", ""},
             Fall{"Pensionskasse", "alles steuerfrei", nichts, "0,00", "Gesetzesgrundlage nicht ermittelbar", ""},
             Fall{"Pensionskasse", nr63, z1800, "0,00", "Neuzusage nach § 3 Nr. 63", ""},
             Fall{"Direktversicherung", nr63, z1800, "", "Neuzusage nach § 3 Nr. 63", ""},
             Fall{"Direktversicherung", nr63, z1800, "1.752,00", "Gesetzesgrundlage nicht ermittelbar", ""},
             Fall{"Pensionskasse", nr63, nichts, "0", "Neuzusage nach § 3 Nr. 63 ohne 1800 Euro", ""},
             Fall{"Direktversicherung", "nichts steuerfrei", nichts, "1.752,00", "Neuzusage nach § 40 b n.F.", ""},
             Fall{"Pensionskasse", nr63, nichts, "1.752,00", "Altzusage nach § 3 Nr. 63",
                  "bzw. Altzusage nach § 40 b a.F."},
             Fall{"Pensionsfond", nr63, z1800, "0,00", "Neuzusage nach § 3 Nr. 63", ""},
             Fall{"Pensionsfond", nr63, nichts, "0,00", "Neuzusage nach § 3 Nr. 63 ohne 1800 Euro",
                  "bzw. Altzusage nach § 3 Nr. 63"},
             Fall{"Pensionsfond", nr63, nichts, "1.752,00", "Gesetzesgrundlage nicht ermittelbar", ""},
             Fall{"Unterstützungskasse", "nichts steuerfrei", z1800, "1.752,00", "Beiträge unbegrenzt steuerfrei",
                  "ANA bis 4 % der BBG beitragsfrei"},
         }) {
        p.opt.text(AVCombo1Art) = f.art;
        p.opt.text(AVCombo1StFrei) = f.stfrei;
        p.opt.text(AVCombo1ZStFrei) = f.zus;
        p.opt.text(AVVEdi1Pst) = f.pst;
        // The second argument names the entry that changed.
        opt::AVChange(p, AVVEdi1Pst);
        const std::string fall = std::string(f.art) + " / " + f.stfrei + " / " + f.zus + " / '" + f.pst + "'";
        EXPECT_EQ(t(AVLabGesetzgrundlage), f.zeile1) << fall;
        EXPECT_EQ(t(AVLab2Gesetz), f.zeile2) << fall;
    }
}

// Choosing a kind presets and locks the other lists by kind and year: Pensionskasse gets 1800 Euro
// extra in 2017 but nothing extra, locked, in 2018; Unterstützungskasse locks all with everything
// exempt.
TEST_F(OptionenTest, KindPresetsTheOtherListsOfPageThree)
{
    struct Fall {
        const char* art;
        int jahr;
        const char *stfrei, *zus, *pst;
        bool frei, zusFrei;
        const char* zeile1;
    };
    for (const Fall& f : {
             Fall{"Unterstützungskasse", 2024, "alles steuerfrei", "nichts zusätzlich", "0,00", false, false,
                  "Beiträge unbegrenzt steuerfrei"},
             Fall{"Pensionskasse", 2017, "stfrei nach § 3 Nr. 63 EStG", "zusätzlich 1800 Euro", "0,00", true, true,
                  "Neuzusage nach § 3 Nr. 63"},
             Fall{"Pensionskasse", 2018, "stfrei nach § 3 Nr. 63 EStG", "nichts zusätzlich", "0,00", true, false,
                  "Neuzusage nach § 3 Nr. 63 ohne 1800 Euro"},
             Fall{"Direktversicherung", 2024, "stfrei nach § 3 Nr. 63 EStG", "nichts zusätzlich", "0,00", true, false,
                  "Neuzusage nach § 3 Nr. 63 ohne 1800 Euro"},
             Fall{"Pensionsfond", 2024, "stfrei nach § 3 Nr. 63 EStG", "nichts zusätzlich", "0,00", true, false,
                  "Neuzusage nach § 3 Nr. 63 ohne 1800 Euro"},
             Fall{"keine Altersversorgung", 2017, "stfrei nach § 3 Nr. 63 EStG", "zusätzlich 1800 Euro", "1.752,00",
                  true, true, "keine Gesetzesgrundlage"},
         }) {
        // The year is written before the kind because the presets depend on it.
        p.opt.text(ComboJahr) = std::to_string(f.jahr);
        p.opt.text(AVCombo1Art) = f.art;
        opt::AVChange(p, AVCombo1Art);
        const std::string fall = std::string(f.art) + " " + std::to_string(f.jahr);
        EXPECT_EQ(t(AVCombo1StFrei), f.stfrei) << fall;
        EXPECT_EQ(t(AVCombo1ZStFrei), f.zus) << fall;
        EXPECT_EQ(t(AVVEdi1Pst), f.pst) << fall;
        EXPECT_EQ(p.opt[AVCombo1StFrei].enabled, f.frei) << fall;
        // The flat-tax field is enabled together with the exemption list.
        EXPECT_EQ(p.opt[AVVEdi1Pst].enabled, f.frei) << fall;
        EXPECT_EQ(p.opt[AVCombo1ZStFrei].enabled, f.zusFrei) << fall;
        EXPECT_EQ(t(AVLabGesetzgrundlage), f.zeile1) << fall;
    }
}

// Zero children and one child keep the base rate; from the second child each takes 0,25 off, up to
// five: 3,40 − 4 × 0,25 = 2,40, and at half rate 1,70 − 1,00 = 0,70.
TEST_F(OptionenTest, CareRateFallsByAQuarterPointPerChildFromTheSecond)
{
    const std::vector<std::string> kinder = {"0 Kinder", "1 Kind",   "2 Kinder",
                                             "3 Kinder", "4 Kinder", "5 oder mehr Kinder"};
    struct Fall {
        Currency satz;
        std::vector<std::string> erwartet;
    };
    for (const Fall& f : {Fall{3.40_cur, {"3,40%", "3,40%", "3,15%", "2,90%", "2,65%", "2,40%"}},
                          Fall{1.70_cur, {"1,70%", "1,70%", "1,45%", "1,20%", "0,95%", "0,70%"}}}) {
        // The base rate comes from the engine's FPVSatz, so setting it there changes what the
        // handler shows.
        p.LohnGehalt.FPVSatz = f.satz;
        for (std::size_t i = 0; i < kinder.size(); ++i) {
            p.opt.text(SVComboPVKi) = kinder[i];
            opt::SVComboPVKiChange(p);
            EXPECT_EQ(t(PnlPVSatz), f.erwartet[i]) << kinder[i] << " at " << formatAmount(f.satz);
        }
    }
}

// Only the six exact texts count; anything else gives 0 children. The text clamps the number, 7
// reading as five or more and −1 as none, and nine children reduce no further than five, 2,40 at
// 3,40.
TEST(PVSatz, ChildrenTextsAndCounts)
{
    struct Fall {
        const char* text;
        int zahl;
    };
    for (const Fall& f : {Fall{"0 Kinder", 0}, Fall{"1 Kind", 1}, Fall{"2 Kinder", 2}, Fall{"3 Kinder", 3},
                          Fall{"4 Kinder", 4}, Fall{"5 oder mehr Kinder", 5}}) {
        EXPECT_EQ(PVKinderAnzahl(f.text), f.zahl) << f.text;
        EXPECT_EQ(PVKinderText(f.zahl), f.text) << f.zahl;
    }
    for (const char* sonst : {"", "1 Kinder", "5", "6 Kinder"}) EXPECT_EQ(PVKinderAnzahl(sonst), 0) << sonst;
    EXPECT_EQ(PVKinderText(7), "5 oder mehr Kinder");
    EXPECT_EQ(PVKinderText(-1), "0 Kinder");
    EXPECT_EQ(lx::PnlPVSatz(3.40_cur, 9), "2,40%");
}

// The two paying modes show the pension marker with tags 1 and 2 and put code 1001; the third
// hides it with tag 0 and leaves the 1111 written before each case.
TEST_F(OptionenTest, PensionModeDrivesTheMainWindowsMarkerAndCode)
{
    struct Fall {
        const char* modus;
        int tag;
        bool sichtbar;
        const char* bgr;
    };
    for (const Fall& f : {Fall{"Beitr. unter 1/20 der Bezugsgr. abführen", 1, true, "1001"},
                          Fall{"Beitr. unter 1/20 der Bezugsgr. nicht abf.", 2, true, "1001"},
                          Fall{"keine KV- und PV-Beiträge berechnen", 0, false, "1111"}}) {
        p.haupt.text(Haupt::LxEdiBGR) = "1111";
        p.opt.text(SVComboVB) = f.modus;
        opt::SVComboVBChange(p);
        EXPECT_EQ(p.haupt[Haupt::PnlVB].tag, f.tag) << f.modus;
        EXPECT_EQ(p.haupt[Haupt::PnlVB].visible, f.sichtbar) << f.modus;
        EXPECT_EQ(p.haupt.text(Haupt::LxEdiBGR), f.bgr) << f.modus;
    }
}

TEST_F(OptionenTest, MultipleEmploymentShowsMfBInPanelFive)
{
    // Any text but "ja", empty included, clears the panel; the order checks both directions of
    // switching.
    for (const auto& [text, panel] :
         {std::pair{"ja", "MfB"}, std::pair{"nein", ""}, std::pair{"ja", "MfB"}, std::pair{"", ""}}) {
        p.opt.text(MfBComboJaNein) = text;
        opt::MfBComboJaNeinChange(p);
        EXPECT_EQ(p.haupt.panel(kPanelMfB), panel) << "'" << text << "'";
    }
}

TEST_F(OptionenTest, ButtonsAndTheCreateHandler)
{
    // Create sets the button caption with a line break.
    opt::FormCreate(p);
    EXPECT_EQ(t(BtnErfassung), "Erfassungsmaske\nöffnen");
    opt::BtnErfassungClick(p);
    opt::BtnHilfeClick(p);
    opt::BtnSchliessenClick(p);
    // Each button records one dialog call: the entry dialog shown, help with 3000, options hidden.
    EXPECT_EQ(dialoge.protokoll(), (std::vector<std::string>{
                                       test::beschreibe({.art = test::Art::Zeigen, .fenster = Fenster::Erfass}),
                                       test::beschreibe({.art = test::Art::Hilfe, .zahl = 3000}),
                                       test::beschreibe({.art = test::Art::Verbergen, .fenster = Fenster::Optionen})}));
}

// Only the two pension totals are copied, formatted, 1234.5 becoming 1.234,50; the overall gross
// stays out.
TEST_F(OptionenTest, PensionPaymentsTakeTheEntryDialogsTotals)
{
    p.erfass.brutto[kVBBrutto] = 1234.5_cur;
    p.erfass.brutto[kVBBruttoEB] = 500_cur;
    p.erfass.brutto[kGesamtbrutto] = 9999_cur;
    opt::VBBtnErfassungClick(p);
    EXPECT_EQ(t(VBVEdiErsterVers), "1.234,50");
    EXPECT_EQ(t(VBVEdiEB), "500,00");
}

// The first show copies the main window's year and month into options and leaves the full pension
// share free only up to June 2019: December 2018 and June 2019 stay free, July 2019 on lock it.
TEST(OptionenStart, FirstShowCopiesMonthAndYearAndLocksTheFullPensionShare)
{
    struct Fall {
        const char *jahr, *monat;
        bool frei;
    };
    for (const Fall& f : {Fall{"2018", "Dezember", true}, Fall{"2019", "Juni", true}, Fall{"2019", "Juli", false},
                          Fall{"2020", "Januar", false}, Fall{"2024", "Mai", false}}) {
        // A fresh state per case, since the show runs its steps only once per state.
        test::FakeDialoge d;
        test::FesteUhr u(2024, 5, 10);
        ProgrammZustand zustand(d, u);
        zustand.haupt.text(Haupt::ComboJahr) = f.jahr;
        zustand.haupt.text(Haupt::ComboMonat) = f.monat;
        FormShow(zustand);
        const std::string fall = std::string(f.monat) + " " + f.jahr;
        EXPECT_EQ(zustand.opt.text(ComboJahr), f.jahr) << fall;
        EXPECT_EQ(zustand.opt.text(ComboMonat), f.monat) << fall;
        EXPECT_EQ(zustand.opt[SVComboRVVoll].enabled, f.frei) << fall;
    }
}

}  // namespace
}  // namespace lx
