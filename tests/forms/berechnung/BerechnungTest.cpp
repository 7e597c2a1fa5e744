/*
 * Tests the layer between the windows and the engine. SetzeEingaben puts BerechnungsEingaben on a
 * TLohnGehalt, NettoZuBrutto searches for the gross that yields a wanted net, PruefeEingaben
 * returns the first bad input as a Stopp, and PfaendungsKorrektur and PlanePfaendung decide what
 * the garnishment run gets. A recording setter target built from the LX_MONATSEINGABEN list checks
 * the order and count of the setter calls. The mini-job limit helpers are checked at their limit
 * and one cent above.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AmountText.h"
#include "Nettobetrag.h"
#include "berechnung/BerechnungsEingaben.h"
#include "berechnung/EingabenPruefen.h"
#include "berechnung/EingabenSetzen.h"
#include "berechnung/Geringfuegigkeitsgrenze.h"
#include "berechnung/NettoZuBrutto.h"
#include "berechnung/Pfaendungsplan.h"
#include "optionen/OptionenListen.h"

using namespace lx;

namespace {

// A row of the garnishment list as the run reads it.
PfaendungsZeile pz(Currency betrag, const char* marke)
{
    // The row gets an empty name, and PfdMarkeAus turns the mark text into its value.
    return {"", betrag, optionen::PfdMarkeAus(marke)};
}

// A month's inputs with one gross item of `brutto` (LST and SV marked), the
// windows' presets otherwise.
BerechnungsEingaben eingaben(int jahr, int monat, int stKl, bool kirche, Currency brutto,
                             const std::string& bgr = "1111")
{
    // Konfession 0 means church tax and 4 none. The KV rate is 14.00 only in 2010, and the
    // additional rate rises in three steps by year.
    BerechnungsEingaben w;
    w.Jahr = jahr;
    w.Monat = monat;
    w.StKl = stKl;
    w.BGR = bgr;
    w.Konfession = kirche ? 0 : 4;
    w.KVSatz = jahr == 2010 ? 14.00_cur : 14.60_cur;
    w.KVZusatz = jahr < 2015 ? 0.90_cur : jahr < 2023 ? 1.30_cur : 1.60_cur;
    // 30 SV days for each earlier month of the year, so March gives 60.
    w.SVTageVorher = 30 * (monat - 1);
    w.Gesamtbrutto = brutto;
    w.StBrutto = brutto;
    w.SVBrutto = brutto;
    return w;
}

Currency bruttoZuNetto(const BerechnungsEingaben& w)
{
    // A fresh engine on each call, so nothing from an earlier computation carries over.
    TLohnGehalt lg;
    SetzeEingaben(lg, w);
    lg.Berechnen();
    return NettoBrutto(lg, w.Gesamtbrutto);
}

// The wanted net as the first (and only) item, as the net field puts it there.
NettoIterationErgebnis nettoZuBrutto(BerechnungsEingaben w, Currency N, TLohnGehalt& lg)
{
    // The wanted net also serves as the starting gross in all three gross fields. Since w is a
    // copy, the caller's inputs stay as they were.
    w.Gesamtbrutto = N;
    w.StBrutto = N;
    w.SVBrutto = N;
    SetzeEingaben(lg, w);
    // The last argument flags tax class 6.
    return NettoZuBrutto(lg, N, false, w.StKl == 6);
}

TEST(Berechnung, RoundTripGrossNetGross)
{
    struct Monat {
        int jahr;
        int monat;
    };
    // 8 months, 7 classes, church or not, and 6 gross amounts: 8 × 7 × 2 × 6 = 672 cases, counted
    // at the end.
    const Monat monate[] = {{2010, 3}, {2013, 3}, {2016, 3}, {2019, 3}, {2022, 3}, {2023, 1}, {2023, 7}, {2024, 3}};
    const Currency bruttos[] = {600.00_cur, 1000.00_cur, 1999.99_cur, 3456.78_cur, 8123.45_cur, 15000.00_cur};
    int faelle = 0;
    for (const Monat& m : monate) {
        for (int stKl = 0; stKl <= 6; ++stKl) {
            for (bool kirche : {true, false}) {
                for (Currency brutto : bruttos) {
                    // Class 0 runs only with the mini-job code 6100, all other classes with 1111.
                    const std::string bgr = stKl == 0 ? "6100" : "1111";
                    const BerechnungsEingaben w = eingaben(m.jahr, m.monat, stKl, kirche, brutto, bgr);
                    const Currency N = bruttoZuNetto(w);
                    TLohnGehalt lg;
                    const NettoIterationErgebnis e = nettoZuBrutto(w, N, lg);
                    SCOPED_TRACE(std::to_string(m.jahr) + "/" + std::to_string(m.monat) + " class " +
                                 std::to_string(stKl) + (kirche ? " ev " : " nein ") + formatAmount(brutto));
                    EXPECT_FALSE(e.abgebrochen) << e.berechnungen;
                    // The search has to finish within 300 computations.
                    EXPECT_LE(e.berechnungen, 300);
                    EXPECT_EQ(e.netto, N) << formatAmount(e.netto) << " wanted " << formatAmount(N);
                    // The gross found gives the wanted net from gross to net.
                    EXPECT_EQ(bruttoZuNetto(eingaben(m.jahr, m.monat, stKl, kirche, e.brutto, bgr)), N)
                        << formatAmount(e.brutto);
                    // The engine holds that gross's computation.
                    EXPECT_EQ(lg.GegebeneEingaben().FStBrutto, e.brutto);
                    // The net at the engine's last gross is the reported net, so the search ended
                    // on the very gross it reports.
                    EXPECT_EQ(NettoLaufend(lg, e.brutto), e.netto);
                    ++faelle;
                }
            }
        }
    }
    EXPECT_EQ(faelle, 8 * 7 * 2 * 6);
}

TEST(Berechnung, TrialComputedAgainNoLongerStallsTheSearch)
{
    // 1.670,19 gives 1.295,46; halving alone reaches 1.670,15 (net 1.295,50)
    // and steps to it again until computation 300.
    BerechnungsEingaben w = eingaben(2024, 3, 1, true, 1670.19_cur);
    // The additional rate of 1.30 replaces the preset 1.60 of 2024 to produce the nets in the case
    // comment.
    w.KVZusatz = 1.30_cur;
    ASSERT_EQ(bruttoZuNetto(w), 1295.46_cur);
    BerechnungsEingaben stehen = w;
    stehen.Gesamtbrutto = stehen.StBrutto = stehen.SVBrutto = 1670.15_cur;
    // Both nets are asserted first, so the case still sets up the pattern it describes.
    ASSERT_EQ(bruttoZuNetto(stehen), 1295.50_cur);
    TLohnGehalt lg;
    const NettoIterationErgebnis e = nettoZuBrutto(w, 1295.46_cur, lg);
    EXPECT_FALSE(e.abgebrochen);
    // Far below the 300 computations of a stalled search.
    EXPECT_LT(e.berechnungen, 100);
    EXPECT_EQ(e.netto, 1295.46_cur);
    BerechnungsEingaben gefunden = w;
    gefunden.Gesamtbrutto = gefunden.StBrutto = gefunden.SVBrutto = e.brutto;
    EXPECT_EQ(bruttoZuNetto(gefunden), 1295.46_cur) << formatAmount(e.brutto);
}

TEST(Berechnung, NetToGrossFoundGrossComputesBackToTheNet)
{
    const BerechnungsEingaben w = eingaben(2024, 3, 1, true, 2000.00_cur);
    TLohnGehalt lg;
    const NettoIterationErgebnis e = nettoZuBrutto(w, 2000.00_cur, lg);
    // A net of 2000 in class 1 with church tax needs a gross of 2956.03, which computes back to
    // exactly 2000.
    EXPECT_EQ(e.brutto, 2956.03_cur);
    EXPECT_EQ(bruttoZuNetto(eingaben(2024, 3, 1, true, 2956.03_cur)), 2000.00_cur);
}

TEST(Berechnung, NetToGrossSetsTheTrialAsTotalGrossForTheGarnishment)
{
    BerechnungsEingaben w = eingaben(2024, 3, 1, false, 2000.00_cur);
    // Garnishment on, no dependants, and one row of 2000 marked "x".
    w.Pfaendung = 1;
    w.UnterhaltPers = 0;
    w.pfdZeilen = {pz(2000.00_cur, "x")};
    TLohnGehalt lg;
    const NettoIterationErgebnis e = nettoZuBrutto(w, 2000.00_cur, lg);
    ASSERT_FALSE(e.abgebrochen);
    // The search leaves its trial gross as the total gross, which the garnishment then reads.
    EXPECT_EQ(lg.FGesamtbrutto, e.brutto);
    const PfaendungsPlan plan = PlanePfaendung(w);
    // No special flag, no correction and no special computation, only the garnishment computed on
    // this engine.
    EXPECT_EQ(plan, (PfaendungsPlan{false, 0_cur, false, true}));
    lg.SetPfaendKorrektur(plan.korrektur);
    lg.BerechnePfaendung();
    EXPECT_EQ(lg.FPfaendBetrag, 418.40_cur);
}

// Records the setters' names in the order of the calls and what they got.
struct Aufzeichnung {
    // Setter names in call order, duplicates kept, so counts and positions can be checked.
    std::vector<std::string> aufrufe;
    // The last value passed to each setter, as text.
    std::map<std::string, std::string> werte;

    void merke(const char* name, const std::string& wert)
    {
        aufrufe.emplace_back(name);
        werte[name] = wert;
    }
    // Amounts, ints and views are turned into text, so every value fits the one map.
    void merke(const char* name, Currency wert) { merke(name, formatAmount(wert, 4)); }
    void merke(const char* name, int wert) { merke(name, std::to_string(wert)); }
    void merke(const char* name, std::string_view wert) { merke(name, std::string(wert)); }
};

// A recording setter for every row of the inputs' list, with the engine's
// parameter type.
#define LX_AUFZEICHNEN(Typ, Name, ...) \
    void Set##Name(Typ v)              \
    {                                  \
        auf.merke("Set" #Name, v);     \
    }
// Rows with their own parameter type record through that type, the second argument.
#define LX_AUFZEICHNEN_EIGEN(Typ, Parameter, Name, ...) LX_AUFZEICHNEN(Parameter, Name)

// Gets a Set method for every row of LX_MONATSEINGABEN, so SetzeMonatseingaben runs on it as on
// the engine. Rows of the third kind are the partial-retirement ones, as the test below shows.
struct Aufzeichner {
    Aufzeichnung auf;
    LX_MONATSEINGABEN(LX_AUFZEICHNEN, LX_AUFZEICHNEN_EIGEN, LX_AUFZEICHNEN)
};

#undef LX_AUFZEICHNEN
#undef LX_AUFZEICHNEN_EIGEN

// The index of the first call of name, or −1 when it was never called.
std::ptrdiff_t stelle(const Aufzeichnung& a, const std::string& name)
{
    const auto it = std::find(a.aufrufe.begin(), a.aufrufe.end(), name);
    return it == a.aufrufe.end() ? -1 : it - a.aufrufe.begin();
}

TEST(Berechnung, SettersFollowTheCallingContractAndSetEveryInput)
{
    for (bool atz : {false, true}) {
        BerechnungsEingaben w = eingaben(2024, 3, 4, true, 3000.00_cur);
        w.ATZ = atz ? 1 : 0;
        Aufzeichner a;
        // MonatseingabenAus turns the inputs into the month's set, which SetzeMonatseingaben
        // applies to the recorder in its calling order.
        SetzeMonatseingaben(a, MonatseingabenAus(w));
        const Aufzeichnung& r = a.auf;
        SCOPED_TRACE(atz ? "ATZ on" : "ATZ off");
        ASSERT_GE(r.aufrufe.size(), 4U);
        // The legal area and the year come first. After them, BGR has to come before the month,
        // the class before the factor, and each listed input before SVBrutto.
        EXPECT_EQ(r.aufrufe[0], "SetRechtskreis");
        EXPECT_EQ(r.aufrufe[1], "SetJahr");
        EXPECT_LT(stelle(r, "SetBGR"), stelle(r, "SetMonat"));
        EXPECT_LT(stelle(r, "SetStKl"), stelle(r, "SetFaktor"));
        for (const char* vorher : {"SetGleitzone", "SetVB", "SetBGR", "SetMonat", "SetMehrfach", "SetBruttoAnderer"}) {
            EXPECT_LT(stelle(r, vorher), stelle(r, "SetSVBrutto")) << vorher;
        }
        // Every setter of the driver's inputs, once each; those of partial
        // retirement's amounts only with it.
        std::vector<std::string> alle;
        std::vector<std::string> mitATZ;
// The same list expanded into names: rows of the first two kinds go into alle, partial-retirement
// rows into mitATZ.
#define LX_NAME(Typ, Name, ...) alle.emplace_back("Set" #Name);
#define LX_NAME_EIGEN(Typ, Parameter, Name, ...) LX_NAME(Typ, Name)
#define LX_NAME_MIT_ATZ(Typ, Name, ...) mitATZ.emplace_back("Set" #Name);
        LX_MONATSEINGABEN(LX_NAME, LX_NAME_EIGEN, LX_NAME_MIT_ATZ)
#undef LX_NAME
#undef LX_NAME_EIGEN
#undef LX_NAME_MIT_ATZ
        // The care children are the care-children step's.
        std::erase(alle, "SetPVKinder");
        EXPECT_EQ(stelle(r, "SetPVKinder"), -1);
        for (const std::string& name : alle) {
            const auto n = std::count(r.aufrufe.begin(), r.aufrufe.end(), name);
            EXPECT_EQ(n, 1) << name;
        }
        for (const std::string& name : mitATZ) {
            EXPECT_EQ(std::count(r.aufrufe.begin(), r.aufrufe.end(), name), atz ? 1 : 0) << name;
        }
        // No calls beyond the listed ones.
        EXPECT_EQ(r.aufrufe.size(), alle.size() + (atz ? mitATZ.size() : 0));
    }
}

TEST(Berechnung, SetterRulesOnTheRealEngine)
{
    // A name, a change to the default inputs, and checks on what the engine received.
    struct Fall {
        const char* name;
        void (*aendern)(BerechnungsEingaben&);
        void (*pruefen)(const LohnEingaben&);
    };
    // KVBes 5 gives FPKV 1, KVBes 3 and 4 give 2, and KVBes 2 gives 0. Without the general table,
    // West gives FKRV 2 and East 1, and in 2009 both drop by one. Multiple employment and other
    // gross are passed only together, pension fields only with a pension gross, and deferred
    // compensation only with a BAV kind.
    const Fall faelle[] = {
        {"presets", [](BerechnungsEingaben&) {},
         [](const LohnEingaben& g) {
             EXPECT_EQ(g.FLZZ, 2);
             EXPECT_EQ(g.FPKV, 0);
             EXPECT_EQ(g.FKRV, 0);
             EXPECT_EQ(g.FPKPV, 400.00_cur);
             // no pension benefits: the block's defaults
             EXPECT_EQ(g.FVBBrutto, 0_cur);
             EXPECT_EQ(g.FVBBruttoEB, 0_cur);
             EXPECT_EQ(g.FVBBeginnJahr, 2005);
             EXPECT_EQ(g.FVBMonate, 12);
             EXPECT_EQ(g.FVBErsterVers, 0_cur);
             EXPECT_EQ(g.FVBEinmal, 0_cur);
             EXPECT_EQ(g.FMehrfach, 0);
         }},
        {"private without subsidy", [](BerechnungsEingaben& w) { w.KVBes = 5; },
         [](const LohnEingaben& g) { EXPECT_EQ(g.FPKV, 1); }},
        {"private, employer pays", [](BerechnungsEingaben& w) { w.KVBes = 3; },
         [](const LohnEingaben& g) { EXPECT_EQ(g.FPKV, 2); }},
        {"private, employee pays", [](BerechnungsEingaben& w) { w.KVBes = 4; },
         [](const LohnEingaben& g) { EXPECT_EQ(g.FPKV, 2); }},
        {"voluntary", [](BerechnungsEingaben& w) { w.KVBes = 2; }, [](const LohnEingaben& g) { EXPECT_EQ(g.FPKV, 0); }},
        {"special table West", [](BerechnungsEingaben& w) { w.allgemeineTabelle = false; },
         [](const LohnEingaben& g) { EXPECT_EQ(g.FKRV, 2); }},
        {"general table East", [](BerechnungsEingaben& w) { w.Rechtskreis = 0; },
         [](const LohnEingaben& g) { EXPECT_EQ(g.FKRV, 1); }},
        {"2009 special table",
         [](BerechnungsEingaben& w) {
             w.Jahr = 2009;
             w.allgemeineTabelle = false;
         },
         [](const LohnEingaben& g) { EXPECT_EQ(g.FKRV, 1); }},
        {"2009 general table East",
         [](BerechnungsEingaben& w) {
             w.Jahr = 2009;
             w.Rechtskreis = 0;
         },
         [](const LohnEingaben& g) { EXPECT_EQ(g.FKRV, 0); }},
        {"own tax premium",
         [](BerechnungsEingaben& w) {
             w.pkpvWieSV = false;
             w.PKPV = 123.45_cur;
         },
         [](const LohnEingaben& g) { EXPECT_EQ(g.FPKPV, 123.45_cur); }},
        {"multiple employment",
         [](BerechnungsEingaben& w) {
             w.Mehrfach = 1;
             w.BruttoAnderer = 800.00_cur;
         },
         [](const LohnEingaben& g) {
             EXPECT_EQ(g.FMehrfach, 1);
             EXPECT_EQ(g.FBruttoAnderer, 800.00_cur);
         }},
        {"multiple employment without other gross", [](BerechnungsEingaben& w) { w.Mehrfach = 1; },
         [](const LohnEingaben& g) { EXPECT_EQ(g.FMehrfach, 0); }},
        {"other gross without multiple employment", [](BerechnungsEingaben& w) { w.BruttoAnderer = 800.00_cur; },
         [](const LohnEingaben& g) { EXPECT_EQ(g.FBruttoAnderer, 0_cur); }},
        {"pension block",
         [](BerechnungsEingaben& w) {
             w.VBBrutto = 500.00_cur;
             w.VBBruttoEB = 50.00_cur;
             w.VBBeginnJahr = 2010;
             w.VBMonate = 6;
             w.VBErsterVers = 480.00_cur;
             w.VBEinmal = 20.00_cur;
         },
         [](const LohnEingaben& g) {
             EXPECT_EQ(g.FVBBrutto, 500.00_cur);
             EXPECT_EQ(g.FVBBruttoEB, 50.00_cur);
             EXPECT_EQ(g.FVBBeginnJahr, 2010);
             EXPECT_EQ(g.FVBMonate, 6);
             EXPECT_EQ(g.FVBErsterVers, 480.00_cur);
             EXPECT_EQ(g.FVBEinmal, 20.00_cur);
         }},
        {"pension fields without pension benefits",
         [](BerechnungsEingaben& w) {
             w.VBBeginnJahr = 2010;
             w.VBErsterVers = 480.00_cur;
         },
         [](const LohnEingaben& g) {
             EXPECT_EQ(g.FVBBeginnJahr, 2005);
             EXPECT_EQ(g.FVBErsterVers, 0_cur);
         }},
        {"deferred compensation of no kind",
         [](BerechnungsEingaben& w) {
             w.BAVBetrag = 100.00_cur;
             w.BAVAN = 50.00_cur;
         },
         [](const LohnEingaben& g) {
             EXPECT_EQ(g.FBAVBetrag, 0_cur);
             EXPECT_EQ(g.FBAVAN, 0_cur);
         }},
        {"deferred compensation",
         [](BerechnungsEingaben& w) {
             w.BAVArt = 2;
             w.BAVBetrag = 100.00_cur;
             w.BAVAN = 50.00_cur;
         },
         [](const LohnEingaben& g) {
             EXPECT_EQ(g.FBAVArt, 2);
             EXPECT_EQ(g.FBAVBetrag, 100.00_cur);
             EXPECT_EQ(g.FBAVAN, 50.00_cur);
         }},
        {"factor in class 4",
         [](BerechnungsEingaben& w) {
             w.StKl = 4;
             w.Faktor = 0.950_cur;
         },
         [](const LohnEingaben& g) {
             EXPECT_EQ(g.FFaktor, 0.950_cur);
             EXPECT_EQ(g.FFaktorAktiv, 1);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BerechnungsEingaben w = eingaben(2024, 3, 1, true, 3000.00_cur);
        f.aendern(w);
        TLohnGehalt lg;
        SetzeEingaben(lg, w);
        // GegebeneEingaben shows the inputs as the engine stored them, after the setters' own
        // rules.
        f.pruefen(lg.GegebeneEingaben());
    }
}

// The stops with their boxes are the driver's test; here the boundaries.
TEST(Berechnung, ChecksAtTheirBoundaries)
{
    struct Fall {
        const char* name;
        void (*aendern)(BerechnungsEingaben&);
        // nullopt when the inputs pass.
        std::optional<Stopp> erwartet;
    };
    // 31 tax days stop on page 0 with the focus on LSTVEdiStTage. 0 pension months stop on page 5,
    // but only with a pension gross. 330 earlier SV days, class 0 with one tax day, and BGR 1011
    // with a pension fund all pass.
    const Fall faelle[] = {
        {"presets", [](BerechnungsEingaben&) {}, std::nullopt},
        {"pension with first payment",
         [](BerechnungsEingaben& w) {
             w.VBBrutto = 500.00_cur;
             w.VBErsterVers = 500.00_cur;
         },
         std::nullopt},
        {"pension fund with pension digit 0",
         [](BerechnungsEingaben& w) {
             w.RVBes = 2;
             w.BGR = "1011";
         },
         std::nullopt},
        {"individual scheme with employee rate",
         [](BerechnungsEingaben& w) {
             w.ZVArt = "individuell";
             w.ZVSatzAN = 1.00_cur;
         },
         std::nullopt},
        {"tax class 0 and one tax day",
         [](BerechnungsEingaben& w) {
             w.StKl = 0;
             w.StTage = 1;
         },
         std::nullopt},
        {"tax days 31", [](BerechnungsEingaben& w) { w.StTage = 31; },
         Stopp{"Steuertage: \"31\" ist kein gültiger Wert (1 bis 30)", 0, "LSTVEdiStTage"}},
        {"earlier SV days 330", [](BerechnungsEingaben& w) { w.SVTageVorher = 330; }, std::nullopt},
        {"pension months 0 with pension",
         [](BerechnungsEingaben& w) {
             w.VBBrutto = 500.00_cur;
             w.VBErsterVers = 500.00_cur;
             w.VBMonate = 0;
         },
         Stopp{"Zahl der Monate, für die Versorgungsbezug gezahlt wird: \"0\" ist kein gültiger Wert (1 bis 12)", 5,
               "VBVEdiMonate"}},
        {"pension months 0 without pension", [](BerechnungsEingaben& w) { w.VBMonate = 0; }, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BerechnungsEingaben w = eingaben(2024, 3, 1, true, 3000.00_cur);
        f.aendern(w);
        const auto s = PruefeEingaben(w);
        // A stop where none is expected, or none where one is, fails before the stop's text is
        // read.
        ASSERT_EQ(s.has_value(), f.erwartet.has_value());
        if (s) {
            EXPECT_EQ(s->text, f.erwartet->text);
            EXPECT_EQ(s->seite, f.erwartet->seite);
            EXPECT_EQ(s->fokus, f.erwartet->fokus);
        }
    }
}

TEST(Berechnung, GarnishmentCorrectionByMarks)
{
    // Each row beside a salary of 3.000,00 marked "x", in December 2024 unless named.
    struct Fall {
        Currency betrag;
        const char* marke;
        Currency korrektur;
        int jahr = 2024;
    };
    // A Christmas bonus ("WG") of 1200 beside 3000 leaves 750 free in 2024, 705 in 2023, 670 in
    // 2022, and 500 in 2020 and 2021; a bonus below the free amount stays wholly free. Overtime is
    // free by half: 301.01 / 2 = 150.505, which rounds to 150.51. An unmarked row counts wholly,
    // VL-Abzug by its amount without sign, and "x" and "Abzug" not at all.
    const Fall faelle[] = {
        {1200.00_cur, "WG", 750.00_cur},
        {600.00_cur, "WG", 600.00_cur},
        {1200.00_cur, "WG", 705.00_cur, 2023},
        {800.00_cur, "WG", 500.00_cur, 2020},
        {400.00_cur, "WG", 400.00_cur, 2020},
        {1200.00_cur, "WG", 500.00_cur, 2021},
        {1200.00_cur, "WG", 670.00_cur, 2022},
        {301.01_cur, "ÜbStd.", 150.51_cur},
        {100.00_cur, "", 100.00_cur},
        {-40.00_cur, "VL-Abzug", 40.00_cur},
        {2000.00_cur, "x", 0_cur},
        {-100.00_cur, "Abzug", 0_cur},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(PfaendungsKorrektur({pz(3000.00_cur, "x"), pz(f.betrag, f.marke)}, f.jahr, 12), f.korrektur)
            << formatAmount(f.betrag) << " " << f.marke << " " << f.jahr;
    }
    // Up to 2021 the bonus is exempt up to half the month's pay beside it (here the overtime pay).
    const std::vector<PfaendungsZeile> ohneGehalt = {pz(1200.00_cur, "WG"), pz(301.01_cur, "ÜbStd."),
                                                     pz(-40.00_cur, "VL-Abzug")};
    // In 2024: 750 + 150.51 + 40 = 940.51. In 2020 the bonus is capped at half the overtime pay,
    // 150.51, so 150.51 + 150.51 + 40 = 341.02.
    EXPECT_EQ(PfaendungsKorrektur(ohneGehalt, 2024, 12), 940.51_cur);
    EXPECT_EQ(PfaendungsKorrektur(ohneGehalt, 2020, 12), 341.02_cur);
}

TEST(Berechnung, GarnishmentFlagAndWhatRuns)
{
    struct Fall {
        const char* name;
        void (*aendern)(BerechnungsEingaben&);
        // The expected plan in the order sonderflag, korrektur, sonderberechnung,
        // berechnePfaendung.
        PfaendungsPlan plan;
    };
    // With garnishment off, only an empty mark raises the special flag. With it on, a WG row gives
    // the 705 correction and a special computation, and the gross method also computes directly. A
    // scheme, or deferred compensation with a kind that is not considered, asks for a special
    // computation with zero correction. Considered deferred compensation, or an employee amount
    // without a kind, computes the garnishment directly.
    const Fall faelle[] = {
        {"off, all marks x", [](BerechnungsEingaben&) {}, {false, 0_cur, false, false}},
        {"off, an empty mark",
         [](BerechnungsEingaben& w) { w.pfdZeilen.push_back(pz(100.00_cur, "")); },
         {true, 0_cur, false, false}},
        {"on, all marks x", [](BerechnungsEingaben& w) { w.Pfaendung = 1; }, {false, 0_cur, false, true}},
        {"on, Christmas bonus, net method",
         [](BerechnungsEingaben& w) {
             w.Pfaendung = 1;
             w.pfdZeilen.push_back(pz(1200.00_cur, "WG"));
         },
         {true, 705.00_cur, true, false}},
        {"on, Christmas bonus, gross method",
         [](BerechnungsEingaben& w) {
             w.Pfaendung = 1;
             w.pfdBruttomethode = true;
             w.pfdZeilen.push_back(pz(1200.00_cur, "WG"));
         },
         {true, 705.00_cur, true, true}},
        {"on, only marks x and a scheme: the sum itself, zero",
         [](BerechnungsEingaben& w) {
             w.Pfaendung = 1;
             w.ZVArt = "VBL";
         },
         {true, 0_cur, true, false}},
        {"off, a scheme", [](BerechnungsEingaben& w) { w.ZVArt = "VBL"; }, {false, 0_cur, false, false}},
        {"on, deferred compensation not considered",
         [](BerechnungsEingaben& w) {
             w.Pfaendung = 1;
             w.BAVArt = 1;
             w.BAVAN = 50.00_cur;
         },
         {true, 0_cur, true, false}},
        {"on, deferred compensation considered",
         [](BerechnungsEingaben& w) {
             w.Pfaendung = 1;
             w.pfdEntUmwNein = false;
             w.BAVArt = 1;
             w.BAVAN = 50.00_cur;
         },
         {false, 0_cur, false, true}},
        {"on, employee amount of no kind",
         [](BerechnungsEingaben& w) {
             w.Pfaendung = 1;
             w.BAVAN = 50.00_cur;
         },
         {false, 0_cur, false, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BerechnungsEingaben w = eingaben(2024, 3, 1, true, 3000.00_cur);
        // Each case starts from a single salary row marked "x".
        w.pfdZeilen = {pz(3000.00_cur, "x")};
        f.aendern(w);
        const PfaendungsPlan p = PlanePfaendung(w);
        EXPECT_EQ(p.sonderflag, f.plan.sonderflag);
        EXPECT_EQ(p.korrektur, f.plan.korrektur) << formatAmount(p.korrektur);
        EXPECT_EQ(p.sonderberechnung, f.plan.sonderberechnung);
        EXPECT_EQ(p.berechnePfaendung, f.plan.berechnePfaendung);
    }
}

TEST(Berechnung, MiniJobLimitAtAndOneCentAbove)
{
    struct Fall {
        const char* bgr;
        int jahr;
        int monat;
        const char* grenze;  // nullptr: no check
    };
    // 400 through 2012, 450 from 2013 through September 2022, 520 from October 2022, and 538 in
    // 2024. Code 1111, code 6101 and the year 2007 have no limit.
    const Fall faelle[] = {
        {"6100", 2008, 1, "400"},   {"6500", 2012, 12, "400"},  {"0500", 2013, 1, "450"},   {"6100", 2021, 6, "450"},
        {"6100", 2022, 9, "450"},   {"6100", 2022, 10, "520"},  {"6500", 2023, 5, "520"},   {"6100", 2024, 3, "538"},
        {"1111", 2024, 3, nullptr}, {"6100", 2007, 3, nullptr}, {"6101", 2024, 3, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.bgr) + " " + std::to_string(f.jahr) + "/" + std::to_string(f.monat));
        const auto grenze = Geringfuegigkeitsgrenze(f.bgr, f.jahr, f.monat);
        // Whether a limit exists has to match the table before the limit is used.
        ASSERT_EQ(grenze.has_value(), f.grenze != nullptr);
        if (!grenze) {
            // Without a limit no notice is given, however high the gross.
            EXPECT_FALSE(MinijobHinweis(f.bgr, f.jahr, f.monat, 100000.00_cur));
            continue;
        }
        // At the limit itself there is no notice; one cent above it, the message names the limit.
        EXPECT_FALSE(MinijobHinweis(f.bgr, f.jahr, f.monat, *grenze));
        EXPECT_EQ(MinijobHinweis(f.bgr, f.jahr, f.monat, *grenze + 0.01_cur),
                  std::string("Die Geringfügigkeitsgrenze beträgt ") + f.grenze + " Euro");
    }
}

}  // namespace
