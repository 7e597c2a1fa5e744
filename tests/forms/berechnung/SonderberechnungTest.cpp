// The garnishment special calculation: the rows reduced by their marks, the
// garnishable amount against the working engine's, what it leaves alone, its
// messages, and which report a calculation writes into the payslip window.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AmountText.h"
#include "Berichte.h"
#include "FakeDialoge.h"
#include "FesteUhr.h"
#include "Nettobetrag.h"
#include "ProgrammZustand.h"
#include "berechnung/Berechnungslauf.h"
#include "berechnung/EingabenKopieren.h"
#include "berechnung/EingabenLesen.h"
#include "berechnung/Hochrechnung.h"
#include "berechnung/NettoIteration.h"
#include "berechnung/Sonderberechnung.h"
#include "erfassung/Erfassung.h"
#include "hauptfenster/Hauptfenster.h"
#include "optionen/OptionenListen.h"

namespace lx {
namespace {

using test::Art;

// Tests the garnishment special calculation at two levels: ReduziereZeilen on its own, fed entry
// rows paired with parsed garnishment-list rows, and the whole program state driven through its
// window handlers. The fixture builds a ProgrammZustand with fake dialogs and a fixed clock. Tests
// type amounts and rows, set marks in the garnishment list and press calculate, then read the
// second engine LohnGehalt2, the working engine LohnGehalt, the report lines and the information
// messages. Looped cases share one state, so an option set in one case stays for the next, while
// each Enter rebuilds the rows.
std::string Zeile44(std::string_view label, Currency wert)
{
    // Expected report lines are built with the same formatter, so a comparison holds only when the
    // label and the amount text both match.
    return FormatAbrZeile(label, formatAmount(wert), true);
}

// --- the reduction on its own

Zeile Pfd(const char* name, const char* betrag, const char* marke)
{
    // A garnishment-list row as the options window holds it: cell 0 the name, cell 1 the amount
    // text and cell 2 the mark, which is the cell Marke writes.
    return {.cells = {name, betrag, marke}};
}

// The same row as the run reads it.
PfaendungsZeile PfdZeile(const char* name, const char* betrag, const char* marke)
{
    // The amount is parsed from its display text and the mark text turned into the option's mark
    // value, so cases can state both as typed.
    return {name, BetragAusText(betrag), optionen::PfdMarkeAus(marke)};
}

TEST(ReduziereZeilen, GarnishablePartsByMark)
{
    // Each row beside a salary marked "x"; a Christmas bonus keeps what
    // exceeds its exempt part: up to 2021 half the month's pay, at most
    // 500,00; from 2022 half the basic exemption rounded up to tens (December
    // 2023 half of 1.410,00, December 2024 half of 1.500,00).
    struct Fall {
        const char* marke;
        Currency betrag;
        std::optional<Currency> erwartet;  // nullopt: the row is gone
        // Defaults are December 2024 beside a salary of 3.000,00; cases override year, month or
        // salary only where the exempt part depends on them.
        int jahr = 2024;
        int monat = 12;
        Currency gehalt = 3000.00_cur;
    };
    // Worked: December 2024 exempts 750,00, so 1.200,00 keeps 450,00 and 600,00 keeps 0, never a
    // negative amount. December 2023 exempts 705,00, leaving 495,00, and March 2024 exempts the
    // same 705,00, leaving 295,00 of 1.000,00. Up to 2021 half of the 3.000,00 salary exceeds the
    // 500,00 cap, so 800,00 keeps 300,00 and 1.200,00 keeps 700,00; beside a 600,00 salary the
    // exempt half is 300,00, and 800,00 keeps 500,00.
    const Fall faelle[] = {
        {"WG", 1200.00_cur, 450.00_cur},          {"WG", 600.00_cur, 0_cur},
        {"WG", 1200.00_cur, 495.00_cur, 2023},    {"WG", 1000.00_cur, 295.00_cur, 2024, 3},
        {"WG", 800.00_cur, 300.00_cur, 2020},     {"WG", 1200.00_cur, 700.00_cur, 2021},
        {"WG", 1200.00_cur, 570.00_cur, 2022, 1}, {"WG", 800.00_cur, 500.00_cur, 2020, 12, 600.00_cur},
        {"ÜbStd.", 301.01_cur, 150.51_cur},       {"", 250.00_cur, std::nullopt},
        {"x", 2000.00_cur, 2000.00_cur},          {"Abzug", -(30.00_cur), -(30.00_cur)},
    };
    // Overtime keeps half, 301,01 keeping 150,51 with the half cent rounded up; January 2022 keeps
    // 570,00 of 1.200,00; an empty mark drops the row; "x" and a deduction's mark keep the full
    // amount, negative amounts included.
    for (const Fall& f : faelle) {
        const Lohnart gehalt{.name = "Gehalt", .betrag = f.gehalt};
        const Lohnart z{.name = "Zeile", .betrag = f.betrag};
        const std::string gehaltText = formatAmount(f.gehalt);
        const std::string text = formatAmount(f.betrag);
        // The failure label: mark, amount, month/year and the salary beside it.
        const std::string fall = std::string(f.marke) + " " + text + " " + std::to_string(f.monat) + "/" +
                                 std::to_string(f.jahr) + " beside " + gehaltText;
        // The salary is paired with list mark "x", so it stays whole as element 0 and the case's
        // row, if kept, is element 1.
        const PfaendbareZeilen r = ReduziereZeilen(
            {gehalt, z}, {PfdZeile("Gehalt", gehaltText.c_str(), "x"), PfdZeile("Zeile", text.c_str(), f.marke)},
            f.jahr, f.monat);
        // None of these marks is the VL mark, so no correction arises in any case.
        EXPECT_EQ(r.korrektur, 0_cur) << fall;
        if (!f.erwartet) {
            // A dropped row leaves exactly the salary row.
            EXPECT_EQ(r.zeilen, std::vector<Lohnart>{gehalt}) << fall;
            continue;
        }
        ASSERT_EQ(r.zeilen.size(), 2u) << fall;
        EXPECT_EQ(r.zeilen[1].betrag, *f.erwartet) << fall;
    }
}

TEST(ReduziereZeilen, AllVLRowsMakeTheCorrection)
{
    // Two deduction rows of the same name, both negative.
    const std::vector<Lohnart> zeilen = {{.name = "Gehalt", .betrag = 2000.00_cur},
                                         {.name = "VL-Abzug", .betrag = -(40.00_cur), .typ = kAbzug},
                                         {.name = "VL-Abzug", .betrag = -(20.00_cur), .typ = kAbzug}};
    const PfaendbareZeilen r =
        ReduziereZeilen(zeilen,
                        {PfdZeile("Gehalt", "2.000,00", "x"), PfdZeile("VL-Abzug", "-40,00", "VL-Abzug"),
                         PfdZeile("VL-Abzug", "-20,00", "VL-Abzug")},
                        2024, 3);
    // The VL rows' -40,00 and -20,00 turn into a positive correction of 60,00, the negated sum.
    EXPECT_EQ(r.korrektur, 60.00_cur);
    // The VL rows stay in the returned rows unchanged; the correction is reported beside them
    // rather than taken out.
    EXPECT_EQ(r.zeilen, zeilen);
}

TEST(ReduziereZeilen, ListsOfDifferentLength)
{
    const std::vector<Lohnart> zeilen = {{.name = "Urlaubsgeld", .betrag = 500.00_cur},
                                         {.name = "Weihnachtsgeld", .betrag = 1200.00_cur}};
    // An empty mark, so this list row drops the row it pairs with.
    const PfaendungsZeile leer = PfdZeile("Urlaubsgeld", "500,00", "");
    EXPECT_EQ(ReduziereZeilen(zeilen, {}, 2024, 12).zeilen, zeilen) << "an empty list reduces nothing";
    EXPECT_EQ(ReduziereZeilen(zeilen, {leer}, 2024, 12).zeilen, std::vector<Lohnart>{zeilen[1]})
        << "a row without garnishment row stays";
    const PfaendbareZeilen lang = ReduziereZeilen(
        zeilen, {leer, PfdZeile("Weihnachtsgeld", "1.200,00", "WG"), PfdZeile("VL-Abzug", "-40,00", "VL-Abzug")}, 2024,
        12);
    ASSERT_EQ(lang.zeilen.size(), 1u);
    // 1.200,00 less December 2024's exempt 750,00.
    EXPECT_EQ(lang.zeilen[0].betrag, 450.00_cur);
    EXPECT_EQ(lang.korrektur, 0_cur) << "a garnishment row without entry row takes nothing";
}

// --- in the calculation

class SonderberechnungTest : public ::testing::Test {
protected:
    // Every fixture test starts in March 2024 with garnishment switched on, so calculations write
    // a garnishment report.
    SonderberechnungTest()
    {
        // The base state comes first; the month, year and garnishment switch set after it hold
        // until a test changes them.
        ActLVGrundExecute(p);
        p.haupt.text(Haupt::ComboMonat) = "März";
        p.haupt.text(Haupt::ComboJahr) = "2024";
        p.opt.text(Opt::PfdComboJaNein) = "ja";
    }

    // The options' and the main window's scheme.
    void Zusatzversorgung(const char* art)
    {
        // The main window's combo and the options' scheme type are set together, keeping the two
        // in step for a calculation.
        p.haupt.text(Haupt::ComboZV) = art;
        p.opt.text(Opt::ZVComboArt) = art;
    }

    void Entgeltumwandlung()
    {
        // Direct insurance deferring 100,00; a later test finds it again in the working engine's
        // FBAVAN.
        p.opt.text(Opt::AVCombo1Art) = "Direktversicherung";
        p.opt.text(Opt::AVVEdiAN1) = "100,00";
    }

    // ENTER in the gross or net field: the amount is the only row.
    void Enter(Haupt feld, const std::string& text)
    {
        p.haupt.text(feld) = text;
        // The key handler calculates as ENTER does, so the engines and the report already reflect
        // the amount when this returns.
        LEdiBruttoKeyDown(p, feld);
    }

    // A row typed into the entry band and taken; the garnishment list marks
    // it by its name.
    void Zeile(const std::string& name, const std::string& betrag, int typ = kBezug, bool nt = false)
    {
        auto& e = p.erfass;
        e.text(Erfass::AEdiLOA) = name;
        e.text(Erfass::VEdiBetrag) = betrag;
        // The scheme column is "x" whenever a scheme other than "keine" is chosen, so rows count
        // towards the scheme in those tests.
        e.text(Erfass::AEdiZV) = p.haupt.text(Haupt::ComboZV) != "keine" ? "x" : "";
        e.text(Erfass::AEdiNT) = nt ? "x" : "";
        // The row is taken with the given type; the garnishment list gains a row for it, as the
        // list-size check in ReportByTheRowsMarks shows.
        erfass::ZeileNehmen(p, typ);
    }

    // Recalculates from the current entry rows without retyping an amount, unlike Enter.
    void Rechnen() { BtnBruttoNeuClick(p, Haupt::BtnBerechnen); }

    // at() throws std::out_of_range when the row or the mark cell is missing, which fails the test
    // rather than writing past the list.
    void Marke(std::size_t zeile, const std::string& marke) { p.opt[Opt::PfdLView].rows.at(zeile).cells.at(2) = marke; }

    // Returned by reference so tests can clear or preset the report before a run.
    std::vector<std::string>& Bericht() { return p.abr[Abr::LiBoPfd].items; }
    // The first line starting with the prefix; when there is none, a placeholder naming the prefix
    // comes back, so expecting that placeholder asserts the line is absent.
    std::string Berichtszeile(std::string_view anfang)
    {
        for (const std::string& z : Bericht()) {
            if (z.starts_with(anfang)) return z;
        }
        return "(no line " + std::string(anfang) + ")";
    }

    // Declared before p because members are built in declaration order and p is constructed from
    // both; the clock is fixed for every test.
    test::FakeDialoge d;
    test::FesteUhr uhr{2024, 3, 15};
    ProgrammZustand p{d, uhr};
};

TEST_F(SonderberechnungTest, ReducedRowsReachTheSecondEngine)
{
    Enter(Haupt::LEdiBrutto, "2.000,00");
    Zeile("Weihnachtsgeld", "1.200,00");
    Zeile("Überstunden", "301,01");
    Zeile("Urlaubsgeld", "400,00");
    Zeile("VL-Abzug", "40,00", kAbzug);
    Zeile("VL-Abzug", "20,00", kAbzug);
    // Snapshots of the rows and of the whole entry band, to show the run restores them after
    // reducing.
    const std::vector<Lohnart> zeilen = p.erfass.zeilen;
    const ErfassZustand vorher = p.erfass;
    Rechnen();

    const TLohnGehalt& lg2 = p.LohnGehalt2;
    EXPECT_EQ(p.opt[Opt::PfdComboJaNein].tag, 1);
    // Second engine: the 2.000,00 salary whole, the bonus 1.200,00 less 705,00, the overtime
    // 301,01 halved to 150,51, and the Urlaubsgeld row adding nothing; deductions never count
    // towards the gross.
    EXPECT_EQ(lg2.FGesamtbrutto, 2000.00_cur + 495.00_cur + 150.51_cur) << "March 2024: 705,00 of the bonus exempt";
    // Working engine: 2.000,00 + 1.200,00 + 301,01 + 400,00, unaffected by the marks.
    EXPECT_EQ(p.LohnGehalt.FGesamtbrutto, 3901.01_cur);
    // The two VL deductions, 40,00 and 20,00.
    EXPECT_EQ(lg2.FPfaendKorrektur, 60.00_cur);
    // The report shows the VL correction as one negative line of 60,00.
    EXPECT_EQ(Berichtszeile("VL-Abzug"), Zeile44("VL-Abzug", -(60.00_cur)));
    EXPECT_EQ(Berichtszeile("Pfändbarer Nettobetrag"),
              Zeile44("Pfändbarer Nettobetrag", PfaendbaresNetto(lg2) - lg2.FPfaendKorrektur))
        << "the report garnishes from the engine's net";
    EXPECT_EQ(Berichtszeile("Pfändungsbetrag"), Zeile44("Pfändungsbetrag", lg2.FPfaendBetrag));
    // Keeps the report check from passing on a zero amount.
    EXPECT_GT(lg2.FPfaendBetrag, 0_cur);

    // The entry rows, the row type and every field of the band are as before the run.
    EXPECT_EQ(p.erfass.zeilen, zeilen);
    EXPECT_EQ(p.erfass.typ, vorher.typ);
    for (Erfass id : {Erfass::AEdiLOA, Erfass::VEdiBetrag, Erfass::AEdiLST, Erfass::AEdiSV, Erfass::AEdiNT}) {
        EXPECT_EQ(p.erfass.text(id), vorher.text(id)) << p.erfass.name(id);
    }
}

TEST_F(SonderberechnungTest, GarnishmentListShorterEmptyOrLonger)
{
    Enter(Haupt::LEdiBrutto, "2.000,00");
    Zeile("Weihnachtsgeld", "1.200,00");
    struct Liste {
        const char* name;
        std::vector<lx::Zeile> rows;
        Currency gesamt;
    };
    // The empty and shorter lists leave the bonus whole, 2.000,00 + 1.200,00; the longer list
    // marks it WG, so March 2024 keeps 495,00 and the gross is 2.495,00, while its extra
    // Urlaubsgeld row has no entry row.
    const Liste listen[] = {
        {"empty", {}, 3200.00_cur},
        {"shorter", {Pfd("Gehalt", "2.000,00", "x")}, 3200.00_cur},
        {"longer",
         {Pfd("Gehalt", "2.000,00", "x"), Pfd("Weihnachtsgeld", "1.200,00", "WG"), Pfd("Urlaubsgeld", "300,00", "")},
         2495.00_cur},
    };
    const std::vector<Lohnart> zeilen = p.erfass.zeilen;
    for (const Liste& l : listen) {
        // The list is replaced directly and the special calculation called alone, reading its
        // inputs afresh each time.
        p.opt[Opt::PfdLView].rows = l.rows;
        ActSonderberechnung(p, LeseEingaben(p));
        EXPECT_EQ(p.LohnGehalt2.FGesamtbrutto, l.gesamt) << l.name;
        EXPECT_EQ(p.erfass.zeilen, zeilen) << l.name;
        EXPECT_EQ(Berichtszeile("Pfändungsbrutto"), Zeile44("Pfändungsbrutto", l.gesamt)) << l.name;
    }
}

TEST_F(SonderberechnungTest, RowsComeBackWhenATextIsNoNumber)
{
    Enter(Haupt::LEdiBrutto, "2.000,00");
    Zeile("Urlaubsgeld", "400,00");
    const ErfassZustand vorher = p.erfass;
    // A dependants count that isn't a number makes the conversion throw partway through the run.
    p.opt.text(Opt::PfdVEdiUntPers) = "zwei";
    EXPECT_THROW(ActSonderberechnung(p, LeseEingaben(p)), ConversionError);
    // Even on the throw, the entry rows and the gross come back as they were.
    EXPECT_EQ(p.erfass.zeilen, vorher.zeilen);
    EXPECT_EQ(p.erfass.brutto, vorher.brutto);
}

// With every row "x" and the scheme and deferred compensation kept, the
// special calculation garnishes what the working engine garnishes.
TEST_F(SonderberechnungTest, SameGarnishmentThroughBothEngines)
{
    struct Fall {
        const char* name;
        Haupt feld;
        const char* betrag;
        // Tax days and SV days are set together from this one value.
        const char* tage = "30";
        const char* nt = nullptr;  // a net-marked allowance beside the amount
    };
    // Gross, net, part-month days, a low amount, and a net-marked allowance that makes the working
    // engine gross up.
    const Fall faelle[] = {
        {"gross", Haupt::LEdiBrutto, "3.000,00"},
        {"net", Haupt::LEdiNetto, "2.000,00"},
        {"15 tax days", Haupt::LEdiBrutto, "3.000,00", "15"},
        {"transition zone", Haupt::LEdiBrutto, "1.000,00"},
        {"net-marked allowance", Haupt::LEdiBrutto, "2.500,00", "30", "150,00"},
        {"net-marked allowance, 15 tax days", Haupt::LEdiBrutto, "2.500,00", "15", "150,00"},
        {"net-marked allowance, transition zone", Haupt::LEdiBrutto, "1.000,00", "30", "100,00"},
    };
    Zusatzversorgung("VBL");
    p.opt.text(Opt::PfdComboEntUmw) = "ja";
    // Both engines garnish under the gross method here, so their amounts can be compared directly.
    p.opt.text(Opt::PfdComboMethode) = "Bruttomethode";  // the working engine garnishes too
    // Counts cases with a nonzero amount, so the equality checks aren't met by zeros alone; 3
    // years × 3 dependant counts × 7 cases give 63 runs.
    int pfaendbar = 0;
    for (const char* jahr : {"2019", "2022", "2024"}) {
        for (const char* unterhalt : {"0", "1", "3"}) {
            for (const Fall& f : faelle) {
                const std::string was = std::string(f.name) + " " + jahr + ", " + unterhalt + " dependants";
                p.haupt.text(Haupt::ComboJahr) = jahr;
                p.opt.text(Opt::PfdVEdiUntPers) = unterhalt;
                p.opt.text(Opt::LSTVEdiStTage) = f.tage;
                p.opt.text(Opt::SVVEdiSVTage) = f.tage;
                // Enter recalculates; in the allowance cases the allowance row is added
                // afterwards, so Rechnen must run again.
                Enter(f.feld, f.betrag);
                if (f.nt) {
                    Zeile("Zulage", f.nt, kBezug, true);
                    Rechnen();
                    // The net-marked allowance switches the working engine to its gross-up.
                    EXPECT_EQ(p.FNTHochrechnung, 1) << was;
                }
                EXPECT_EQ(p.opt[Opt::PfdComboJaNein].tag, 1) << was;
                EXPECT_EQ(p.LohnGehalt2.FGesamtbrutto, p.LohnGehalt.FGesamtbrutto) << was;
                EXPECT_EQ(p.LohnGehalt2.FPfaendBetrag, p.LohnGehalt.FPfaendBetrag) << was;
                if (p.LohnGehalt2.FPfaendBetrag > 0_cur) ++pfaendbar;
                // No information message, so no search gave up.
                EXPECT_TRUE(d.texte(Art::Information).empty()) << was;
                // Cleared per case, so a message is blamed on the case that raised it.
                d.leeren();
            }
        }
    }
    EXPECT_GE(pfaendbar, 20) << "cases that garnish something";
}

// Net mode garnishes the month the calculation found as gross mode does: no
// search of its own, which gave up where the second engine's net skipped the
// wanted one (April), and half the overtime pay exempt.
TEST_F(SonderberechnungTest, NetModeGarnishesTheMonthItFound)
{
    struct Fall {
        const char* name;
        std::function<void()> vorher;  // options, kept by the cases after it
        const char* netto;
        std::function<void()> zeilen;  // rows added after ENTER, then "Schließen und berechnen"
        const char* brutto = nullptr;  // the gross found, where known
    };
    // The cases run in order on one state: the second inherits April, class IV, private insurance
    // and VBL, and the third also inherits the deferred compensation.
    const Fall faelle[] = {
        {"April, class IV, private, pension fund, VBL",
         [&] {
             auto& h = p.haupt;
             h.text(Haupt::ComboMonat) = "April";
             ActMMJJChange(p);
             h.text(Haupt::LEdiStKl) = "4";
             h.text(Haupt::ComboKiJaNein) = "nein";
             h.text(Haupt::LxEdiBGR) = "1011";
             LxEdiBGRChange(p);
             p.opt.text(Opt::SVComboKVBez) = p.opt.text(Opt::SVComboPVBez) = "Privat Firmenzahler";
             p.opt.text(Opt::SVComboRVBez) = "Versorgungswerk Selbstzahler";
             h.text(Haupt::ComboZV) = "VBL";
             ComboZVChange(p);
         },
         "1.794,74",
         {},
         "1.930,46"},
        {"deferred compensation not counted", [&] { Entgeltumwandlung(); }, "2.000,00", {}},
        {"overtime",
         {},
         "1.650,15",
         [&] {
             Zeile("Überstunden", "500,00");
             // The overtime row is marked by hand and then the entry band's calculation reruns
             // with it.
             Marke(1, "ÜbStd.");
             ErfassBerechnen(p);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.vorher) f.vorher();
        // Net mode: the net is typed and the gross is searched for.
        Enter(Haupt::LEdiNetto, f.netto);
        if (f.zeilen) f.zeilen();
        EXPECT_EQ(d.texte(Art::Information), std::vector<std::string>{});
        // The net field stays as typed; the gross found is written to the gross field.
        EXPECT_EQ(p.haupt.text(Haupt::LEdiNetto), f.netto);
        if (f.brutto) {
            EXPECT_EQ(p.haupt.text(Haupt::LEdiBrutto), f.brutto);
        }
        EXPECT_EQ(p.opt[Opt::PfdComboJaNein].tag, 1);
        // Report and amount are kept so that a gross-to-net recalculation from the found rows can
        // be compared with them.
        const std::vector<std::string> bericht = Bericht();
        const Currency betrag = p.LohnGehalt2.FPfaendBetrag;
        Rechnen();  // the rows as they stand, gross to net
        // An equal report shows that net mode garnished the month the gross calculation produces.
        EXPECT_EQ(Bericht(), bericht);
        EXPECT_EQ(p.LohnGehalt2.FPfaendBetrag, betrag);
        d.leeren();
    }
}

// The special calculation changes neither the working engine nor the main
// window, nor the entry band.
TEST_F(SonderberechnungTest, WorkingEngineAndMainWindowUntouched)
{
    // Net mode, and a gross with a net-marked allowance that makes the working engine gross up.
    for (bool netto : {true, false}) {
        const char* was = netto ? "net mode" : "gross-up";
        p.opt.text(Opt::PfdComboEntUmw) = "nein";
        // Scheme gross-up on while scheme and deferred compensation are left out of garnishment,
        // so the special calculation's inputs differ from the working engine's.
        p.opt.text(Opt::ZVComboHochr) = "ja";
        Zusatzversorgung("VBL");
        Entgeltumwandlung();
        if (netto) {
            Enter(Haupt::LEdiNetto, "2.000,00");
        } else {
            Enter(Haupt::LEdiBrutto, "2.500,00");
            Zeile("Zulage", "150,00", kBezug, true);
            Rechnen();
        }
        // A row typed into the band but not taken, to show the run leaves it in place.
        p.erfass.text(Erfass::AEdiLOA) = "Prämie";
        p.erfass.text(Erfass::VEdiBetrag) = "12,00";
        p.erfass.typ = kAbzug;
        // Slicing the engine copies its inputs and its results separately, so each half can be
        // compared after the run.
        const LohnEingaben eingaben = p.LohnGehalt;
        const LohnErgebnisse ergebnisse = p.LohnGehalt;
        const HauptZustand haupt = p.haupt;
        const ErfassZustand erfass = p.erfass;
        const Byte flag = p.FNTHochrechnung;

        // Called on its own, without ENTER or the button.
        ActSonderberechnung(p, LeseEingaben(p));

        // The casts compare only the base parts that were snapshotted.
        EXPECT_TRUE(static_cast<const LohnEingaben&>(p.LohnGehalt) == eingaben) << was;
        EXPECT_TRUE(static_cast<const LohnErgebnisse&>(p.LohnGehalt) == ergebnisse) << was;
        for (Haupt id : {Haupt::LEdiBrutto, Haupt::LEdiNetto}) {
            EXPECT_EQ(p.haupt.text(id), haupt.text(id)) << was << " " << p.haupt.name(id);
            EXPECT_EQ(p.haupt[id].tag, haupt[id].tag) << was;
        }
        EXPECT_EQ(p.haupt[Haupt::LVAbz].rows, haupt[Haupt::LVAbz].rows) << was;
        EXPECT_EQ(p.FNTHochrechnung, flag) << was;
        EXPECT_EQ(p.erfass.zeilen, erfass.zeilen) << was;
        for (Erfass id : {Erfass::AEdiLOA, Erfass::VEdiBetrag, Erfass::AEdiLST, Erfass::AEdiNT}) {
            EXPECT_EQ(p.erfass.text(id), erfass.text(id)) << was << " " << p.erfass.name(id);
        }
        EXPECT_EQ(p.erfass.typ, kAbzug) << was;
        // net mode garnishes the month found; the gross-up finds its own
        // without the deferred compensation
        EXPECT_EQ(p.LohnGehalt2.FGesamtbrutto == p.LohnGehalt.FGesamtbrutto, netto) << was;
    }
}

// With "Indiv. steuer- und sv-pfl. Ant. hochr." the special calculation
// grosses the scheme's taxable share up inside its gross-up, without entry
// rows of its own. The same garnished amount and net-method report as the rows
// the share stands for give: benefits in kind marked net, "<scheme>-
// steuerpflichtig" (tax) and "-sozialvers.pfl." (SV), or one "-steuer- u.
// sv-pfl." row when the two are equal, taken into the gross-up with the share
// counted once (by the rows; the engine's own adding of the scheme's share
// switched off), the regular tax and SV gross moved by the trial's step.
TEST_F(SonderberechnungTest, SchemesShareGrossedUpAsWithItsOwnRows)
{
    int mitAnteil = 0;
    int gleicheAnteile = 0;
    for (const char* art : {"RZVK", "VBL", "kvw", "individuell"}) {
        for (const char* jahr : {"2016", "2020", "2024"}) {
            for (const char* unterhalt : {"0", "2"}) {
                const std::string was = std::string(art) + " " + jahr + ", " + unterhalt + " dependants";
                // A fresh state per case, so no option leaks between the 24 cases.
                test::FakeDialoge dd;
                ProgrammZustand q{dd, uhr};
                ActLVGrundExecute(q);
                q.haupt.text(Haupt::ComboMonat) = "März";
                q.haupt.text(Haupt::ComboJahr) = jahr;
                ActMMJJChange(q);
                q.haupt.text(Haupt::ComboZV) = art;
                ComboZVChange(q);
                // The scheme's two rate fields, given as typed texts.
                q.opt.text(Opt::ZVVEdiPAGA) = "6,45";
                q.opt.text(Opt::ZVVEdiPANA) = "1,81";
                q.opt.text(Opt::ZVComboHochr) = "ja";
                q.opt.text(Opt::PfdComboJaNein) = "ja";
                q.opt.text(Opt::PfdComboEntUmw) = "ja";
                q.opt.text(Opt::PfdVEdiUntPers) = unterhalt;
                q.haupt.text(Haupt::LEdiBrutto) = "3.500,00";
                LEdiBruttoKeyDown(q, Haupt::LEdiBrutto);
                auto& e = q.erfass;
                e.text(Erfass::AEdiLOA) = "Weihnachtsgeld";  // garnishable in part ("WG")
                e.text(Erfass::VEdiBetrag) = "1.200,00";
                // The bonus counts towards the scheme.
                e.text(Erfass::AEdiZV) = "x";
                erfass::ZeileNehmen(q);
                BtnBruttoNeuClick(q, Haupt::BtnBerechnen);
                ASSERT_EQ(q.opt[Opt::PfdComboJaNein].tag, 1) << was;
                ASSERT_TRUE(dd.texte(Art::Information).empty()) << was;

                // The rows of the share, from the reduced rows' computation.
                const PfaendbareZeilen reduziert =
                    ReduziereZeilen(e.zeilen, LeseEingaben(q).pfdZeilen, q.LohnGehalt.FJahr, q.LohnGehalt.FMonat);
                std::vector<Lohnart> zeilen = reduziert.zeilen;
                const Bruttosummen ohne = BerechneBrutto(zeilen, false);
                // An engine that keeps the scheme supplies the taxable and SV-liable shares that
                // the extra rows then stand for.
                TLohnGehalt mitSchema;
                EingabenKopieren(q.LohnGehalt, mitSchema, BruttoVorgaben(ohne, ohne[kZVBrutto]));
                mitSchema.Berechnen();
                const Currency st = mitSchema.FZVStPfl;
                const Currency sv = mitSchema.FZVSVPfl;
                auto anteil = [&](const char* endung, Currency betrag, bool lst, bool svPfl) {
                    Lohnart z{.name = std::string(art) + "-" + endung, .betrag = betrag, .typ = kSachbezug};
                    z.flags[kLST] = lst;
                    z.flags[kSV] = svPfl;
                    z.flags[kNT] = true;
                    zeilen.push_back(z);
                };
                // Equal shares give one combined row; both counters together show that both
                // branches are reached.
                if (st == sv) {
                    if (st > 0_cur) anteil("steuer- u. sv-pfl.", st, true, true);
                    ++gleicheAnteile;
                } else {
                    if (st > 0_cur) anteil("steuerpflichtig", st, true, false);
                    if (sv > 0_cur) anteil("sozialvers.pfl.", sv, false, true);
                }
                if (st > 0_cur || sv > 0_cur) ++mitAnteil;

                // The gross-up over those rows: the comparison without them,
                // then trial grosses moving the regular tax and SV gross.
                auto kopie = [&q](TLohnGehalt& nach, const Bruttosummen& b) {
                    KopieVorgaben v = BruttoVorgaben(b, b[kZVBrutto]);
                    v.zvKeine = true;
                    EingabenKopieren(q.LohnGehalt, nach, v);
                };
                TLohnGehalt vergleich;
                kopie(vergleich, ohne);
                vergleich.Berechnen();
                // The target comes from the comparison engine at the reduced gross G0, without the
                // share rows.
                const Currency G0 = ohne[kGesamtbrutto];
                const Currency ziel = NettoBrutto(vergleich, G0);
                const Bruttosummen alle = BerechneBrutto(zeilen, false);
                TLohnGehalt mitZeilen;
                kopie(mitZeilen, alle);
                // The VL correction from the reduction goes in before the first calculation.
                mitZeilen.SetPfaendKorrektur(reduziert.korrektur);
                mitZeilen.Berechnen();
                // The search starts from the first trial at G0; each trial moves tax and SV gross
                // by the same step as the total gross, for at most 300 steps.
                NettoIterationNachErster(G0, NettoBrutto(mitZeilen, G0), ziel,
                                         [&](Currency G) {
                                             mitZeilen.SetStBrutto(alle[kSteuerbrutto] + (G - G0));
                                             mitZeilen.SetSVBrutto(alle[kSVBrutto] + (G - G0));
                                             mitZeilen.SetGesamtbrutto(G);
                                             mitZeilen.Berechnen();
                                             return NettoBrutto(mitZeilen, G);
                                         },
                                         {.grenze = 300, .steuerklasse6 = false, .zuschlag = HochrechnungZuschlag});
                // The garnishment is computed only after the search has settled.
                mitZeilen.BerechnePfaendung();

                if (st > 0_cur) {
                    EXPECT_GT(q.LohnGehalt2.FGesamtbrutto, G0) << was << ": the share grossed up";
                }
                EXPECT_EQ(q.LohnGehalt2.FPfaendBetrag, mitZeilen.FPfaendBetrag) << was;
                EXPECT_EQ(q.LohnGehalt2.FStBrutto, mitZeilen.FStBrutto) << was;
                // Report inputs as the run builds them: the method from the options, no print
                // name, and the list rows parsed from their cells.
                PfaendungsEingaben ein{.methode = q.opt.text(Opt::PfdComboMethode),
                                       .druckName = "",
                                       .monat = "März",
                                       .jahr = jahr,
                                       .zeilen = {}};
                for (const lx::Zeile& z : q.opt[Opt::PfdLView].rows) {
                    ein.zeilen.push_back(PfdZeile(z.cells.at(0).c_str(), z.cells.at(1).c_str(), z.cells.at(2).c_str()));
                }
                EXPECT_EQ(q.abr[Abr::LiBoPfd].items, NettoPfaendungsabrechnung(mitZeilen, ein)) << was;
            }
        }
    }
    // Of the 24 cases, at least 18 should carry a taxable share.
    EXPECT_GE(mitAnteil, 18) << "cases with a taxable share";
    EXPECT_LT(gleicheAnteile, mitAnteil) << "the two shares differ in some cases";
}

TEST_F(SonderberechnungTest, WithoutSchemeAndDeferredCompensationWhenOptionSaysNo)
{
    // Both scheme gross-up settings, to show that neither brings the scheme back.
    for (const char* hochr : {"nein", "ja"}) {
        p.opt.text(Opt::PfdComboEntUmw) = "nein";
        p.opt.text(Opt::ZVComboHochr) = hochr;
        Zusatzversorgung("VBL");
        Entgeltumwandlung();
        Enter(Haupt::LEdiBrutto, "3.000,00");
        const TLohnGehalt& lg2 = p.LohnGehalt2;
        EXPECT_EQ(p.opt[Opt::PfdComboJaNein].tag, 1) << hochr;
        // The working engine keeps the 100,00 of deferred compensation while the second engine
        // drops both it and the scheme.
        EXPECT_EQ(p.LohnGehalt.FBAVAN, 100.00_cur) << hochr;
        EXPECT_EQ(lg2.FZVArt, "keine") << hochr;
        EXPECT_EQ(lg2.FZVAN, 0_cur) << hochr;
        EXPECT_EQ(lg2.FBAVArt, 0) << hochr;
        EXPECT_EQ(lg2.FBAVAN, 0_cur) << hochr;
        // With nothing deferred, the tax gross equals the typed 3.000,00.
        EXPECT_EQ(lg2.FStBrutto, 3000.00_cur) << hochr << ": nothing deferred";
        EXPECT_EQ(lg2.FGesamtbrutto, 3000.00_cur) << hochr;
    }
}

TEST_F(SonderberechnungTest, SearchesThatMissTheTargetSayWhich)
{
    // Given as the special calculation's third argument; it answers every call with the target
    // plus 1,00, so the search can never reach the target.
    const auto einDarueber = [](Currency, Currency ziel) { return ziel + 1.00_cur; };
    Enter(Haupt::LEdiNetto, "2.000,00");
    d.leeren();
    // Net mode with the same function; no message is checked for this call.
    ActSonderberechnung(p, LeseEingaben(p), einDarueber);
    Enter(Haupt::LEdiBrutto, "2.500,00");
    Zeile("Zulage", "150,00", kBezug, true);
    Rechnen();
    // Messages and report are cleared so that only the gross-up run's output is seen.
    d.leeren();
    Bericht().clear();
    ActSonderberechnung(p, LeseEingaben(p), einDarueber);
    // The search stops at its 300-step limit and reports it once.
    EXPECT_EQ(d.texte(Art::Information),
              (std::vector<std::string>{"Hochr.in Sonderber. nach 300 Schritten abgebrochen"}));
    EXPECT_FALSE(Bericht().empty()) << "the run goes on with the last trial";
    // The salary and the allowance rows remain.
    EXPECT_EQ(p.erfass.zeilen.size(), 2u);
}

// --- which report a calculation writes

TEST_F(SonderberechnungTest, GarnishmentOffWithAMarkWritesNoReport)
{
    Enter(Haupt::LEdiBrutto, "3.000,00");
    // A preset line shows whether a calculation overwrote the report.
    Bericht() = {"letzter Bericht"};
    p.opt.text(Opt::PfdComboJaNein) = "nein";
    Marke(0, "ÜbStd.");
    Rechnen();
    EXPECT_EQ(Bericht(), (std::vector<std::string>{"letzter Bericht"}));
    EXPECT_EQ(p.opt[Opt::PfdComboJaNein].tag, 1);
}

TEST_F(SonderberechnungTest, ReportByTheRowsMarks)
{
    // A gross (class I, "ev"), its row marked; the Christmas bonus rows beside
    // it are one-off payments marked "WG", in December of the year. A private
    // member's 600,00 health and 100,00 care premium leave the garnishable net
    // less the subsidy, whether the employer or he himself pays the insurer.
    struct Fall {
        const char* marke;
        const char* methode;
        const char* titel;
        const char* zeile;  // the first line after the title, of its report only
        Currency pfaendungsbrutto;
        const char* jahr = "2024";
        const char* weihnachtsgeld = nullptr;
        Currency steuerbruttoEB = 0_cur;     // the bonus's garnishable part; 0: no line
        const char* privat = nullptr;        // health and care special case
        Currency pfaendungsbetrag = -1_cur;  // -1: not asserted
    };
    // ÜbStd. halves the 3.000,00 salary to 1.500,00 under either method. In the bonus cases the
    // garnishment gross is 3.000,00 plus the bonus's kept part, for example 3.000,00 + 450,00 =
    // 3.450,00 in December 2024. A Pfändungsbrutto of 0 leaves that line unchecked.
    const Fall faelle[] = {
        {"ÜbStd.", "Bruttomethode", "Pfändungsberechnung (Bruttomethode) März 2024", "Steuerbrutto lfd.", 1500.00_cur},
        {"ÜbStd.", "Nettomethode", "Pfändungsberechnung (Nettomethode) März 2024", "Steuerbrutto lfd.", 1500.00_cur},
        {"x", "Nettomethode", "Pfändungsberechnung (Nettomethode) März 2024", "Brutto ", 0_cur},
        // before the reform: 500,00 of 800,00 exempt (half the month's pay is more)
        {"x", "Nettomethode", "Pfändungsberechnung (Nettomethode) Dezember 2020", "Steuerbrutto lfd.", 3300.00_cur,
         "2020", "800,00", 300.00_cur},
        {"x", "Nettomethode", "Pfändungsberechnung (Nettomethode) Dezember 2021", "Steuerbrutto lfd.", 3700.00_cur,
         "2021", "1.200,00", 700.00_cur},
        // after it: half of 1.410,00 (2023) and of 1.500,00 (2024)
        {"x", "Nettomethode", "Pfändungsberechnung (Nettomethode) Dezember 2023", "Steuerbrutto lfd.", 3495.00_cur,
         "2023", "1.200,00", 495.00_cur},
        {"x", "Nettomethode", "Pfändungsberechnung (Nettomethode) Dezember 2024", "Steuerbrutto lfd.", 3450.00_cur,
         "2024", "1.200,00", 450.00_cur},
        {"x", "Nettomethode", "Pfändungsberechnung (Nettomethode) Dezember 2024", "Steuerbrutto lfd.", 3000.00_cur,
         "2024", "600,00", 0_cur},
        {"x", "Nettomethode", "Pfändungsberechnung (Nettomethode) Juli 2024", "Brutto ", 0_cur, "2024", nullptr, 0_cur,
         "Privat Firmenzahler", 1657.78_cur},
        {"x", "Nettomethode", "Pfändungsberechnung (Nettomethode) Juli 2024", "Brutto ", 0_cur, "2024", nullptr, 0_cur,
         "Privat Selbstzahler", 1657.78_cur},
    };
    for (const Fall& f : faelle) {
        const std::string was = std::string(f.marke) + " " + f.methode + " " + f.jahr;
        p.haupt.text(Haupt::ComboJahr) = f.jahr;
        // December for the bonus, July for private insurance, otherwise March.
        p.haupt.text(Haupt::ComboMonat) = f.weihnachtsgeld ? "Dezember" : (f.privat ? "Juli" : "März");
        // The insurance setting and the premiums are reset in non-private cases, so earlier cases
        // don't leak into later ones.
        for (Opt bes : {Opt::SVComboKVBez, Opt::SVComboPVBez})
            p.opt.text(bes) = f.privat ? f.privat : "keine Besonderheiten";
        p.opt.text(Opt::LEdiPKV) = f.privat ? "600,00" : "0,00";
        p.opt.text(Opt::LEdiPPV) = f.privat ? "100,00" : "0,00";
        Enter(Haupt::LEdiBrutto, f.privat ? "6.500,00" : "3.000,00");
        p.opt.text(Opt::PfdComboMethode) = f.methode;
        Marke(0, f.marke);
        if (f.weihnachtsgeld) {
            // The one-off flag is set only for the bonus row and cleared after it, so later rows
            // aren't taken as one-off payments.
            p.erfass.text(Erfass::AEdiEB) = "x";
            Zeile("Weihnachtsgeld", f.weihnachtsgeld);
            p.erfass.text(Erfass::AEdiEB) = "";
            ASSERT_EQ(p.opt[Opt::PfdLView].rows.size(), 2u) << was;
            EXPECT_EQ(p.opt[Opt::PfdLView].rows[1].cells.at(2), "WG") << was;
        }
        Rechnen();
        // Index 0 holds the title and index 3 the first line after it.
        ASSERT_GT(Bericht().size(), 3u) << was;
        EXPECT_EQ(Bericht()[0], f.titel) << was;
        EXPECT_TRUE(Bericht()[3].starts_with(f.zeile)) << was << ": " << Bericht()[3];
        if (f.pfaendungsbrutto != 0_cur) {
            EXPECT_EQ(Berichtszeile("Pfändungsbrutto"), Zeile44("Pfändungsbrutto", f.pfaendungsbrutto)) << was;
        }
        if (f.weihnachtsgeld) {
            const std::string eb =
                f.steuerbruttoEB > 0_cur ? Zeile44("Steuerbrutto EBZ", f.steuerbruttoEB) : "(no line Steuerbrutto EBZ)";
            EXPECT_EQ(Berichtszeile("Steuerbrutto EBZ"), eb) << was;
        } else if (!f.privat) {
            // The gross field keeps the typed amount.
            EXPECT_EQ(p.haupt.text(Haupt::LEdiBrutto), "3.000,00") << was;
        }
        if (f.pfaendungsbetrag >= 0_cur) {
            // Both private cases garnish 1.657,78; only the self-payer's report shows the premium
            // line, at -350,00 after the subsidy.
            EXPECT_EQ(p.LohnGehalt.FPfaendBetrag, f.pfaendungsbetrag) << was << " " << f.privat;
            EXPECT_EQ(Berichtszeile("Pfändungsbetrag"), Zeile44("Pfändungsbetrag", f.pfaendungsbetrag)) << was;
            EXPECT_EQ(Berichtszeile("KV/PV selbst gez."),
                      std::string(f.privat) == "Privat Selbstzahler"
                          ? Zeile44("KV/PV selbst gez. abzgl. Zuschuss", -(350.00_cur))
                          : "(no line KV/PV selbst gez.)")
                << was;
        }
    }
}

TEST_F(SonderberechnungTest, GrossMethodReportFromTheWorkingEngine)
{
    p.opt.text(Opt::PfdComboMethode) = "Bruttomethode";
    p.abr.text(Abr::LEdiDruckName) = "Erika Muster";
    Enter(Haupt::LEdiBrutto, "3.000,00");
    // Inputs matching the state: the print name typed into the payslip window, March 2024, and the
    // salary row marked "x".
    const PfaendungsEingaben ein{.methode = "Bruttomethode",
                                 .druckName = "Erika Muster",
                                 .monat = "März",
                                 .jahr = "2024",
                                 .zeilen = {PfdZeile("Gehalt", "3.000,00", "x")}};
    // Under the gross method the report equals the one built from the working engine LohnGehalt.
    EXPECT_EQ(Bericht(), BruttoPfaendungsabrechnung(p.LohnGehalt, ein));
    ASSERT_FALSE(Bericht().empty());
    // The print name stands in the title between the method and the month.
    EXPECT_EQ(Bericht()[0], "Pfändungsberechnung (Bruttomethode) Erika Muster März 2024");
    EXPECT_GT(p.LohnGehalt.FPfaendBetrag, 0_cur);
}

}  // namespace
}  // namespace lx
