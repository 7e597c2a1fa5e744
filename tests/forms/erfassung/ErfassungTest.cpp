// The entry dialog without widgets: the nine totals, taking and editing rows,
// the rows mirrored into the options dialog's lists and their index list,
// the partial-retirement top-up, backup and restore.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AmountText.h"
#include "FakeDialoge.h"
#include "FesteUhr.h"
#include "ProgrammZustand.h"
#include "erfassung/Erfassung.h"

namespace lx {
namespace {

using enum Erfass;
using namespace erfass;

struct Zeilenangabe {
    const char* name;
    const char* betrag;
    const char* flags;  // seven characters LST SV ZV EB LMJ NT VB, "x" or "."
    int typ = kBezug;
};

class ErfassungTest : public ::testing::Test {
protected:
    // Types a row into the entry band and presses F2, F3 or F4.
    void Nimm(const Zeilenangabe& z)
    {
        // Typing and taking are split so other tests can type into the band without taking, or
        // take with a different type; z.typ chooses between a payment, a benefit in kind and a
        // deduction.
        Tippe(z);
        ZeileNehmen(p, z.typ);
    }
    void Tippe(const Zeilenangabe& z)
    {
        p.erfass.text(AEdiLOA) = z.name;
        p.erfass.text(VEdiBetrag) = z.betrag;
        // The order of these cells matches the seven characters of the flags string, so flags[i]
        // belongs to zellen[i].
        const Erfass zellen[] = {AEdiLST, AEdiSV, AEdiZV, AEdiEB, AEdiLMJ, AEdiNT, AEdiVB};
        // A '.' empties the cell and any other character is copied unchanged, so an upper-case "X"
        // reaches the dialog as typed and the dialog must accept it.
        for (int i = 0; i < 7; ++i) p.erfass.text(zellen[i]) = z.flags[i] == '.' ? "" : std::string(1, z.flags[i]);
    }
    std::vector<std::string> Brutto() const
    {
        std::vector<std::string> t;
        // The nine totals are formatted in the order of the brutto array, so indexes such as
        // kSteuerbrutto and kGesamtbrutto pick single entries.
        for (Currency c : p.erfass.brutto) t.push_back(formatAmount(c));
        return t;
    }
    std::vector<std::string> Spalte(Opt liste, std::size_t zelle)
    {
        std::vector<std::string> t;
        // at() throws std::out_of_range when a row has fewer cells than asked for, so a short row
        // fails the test instead of reading past the end.
        for (const Zeile& z : p.opt[liste].rows) t.push_back(z.cells.at(zelle));
        return t;
    }
    std::vector<std::string>& Index() { return p.opt[Opt::TZLiBo].items; }

    // The rule of the mirrored lists after every step.
    void PruefeSpiegel(const std::string& schritt)
    {
        SCOPED_TRACE(schritt);
        const auto& zeilen = p.erfass.zeilen;
        std::vector<std::string> erwartet;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i].typ != kAbzug) erwartet.push_back(std::to_string(i));
        }
        EXPECT_EQ(Index(), erwartet);
        // The part-time and top-up views hold one row per non-deduction row, in the same order as
        // the index list.
        EXPECT_EQ(p.opt[Opt::TZLView].rows.size(), erwartet.size());
        EXPECT_EQ(p.opt[Opt::TALView].rows.size(), erwartet.size());
        EXPECT_EQ(p.opt[Opt::ATZLView].rows.size(), erwartet.size());
        // The garnishment view mirrors every row, deductions included. ASSERT stops the test here
        // so the loop below never indexes past the view's rows.
        ASSERT_EQ(p.opt[Opt::PfdLView].rows.size(), zeilen.size());
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_EQ(p.opt[Opt::PfdLView].rows[i].cells[0], zeilen[i].name) << "garnishment row " << i;
            EXPECT_EQ(p.opt[Opt::PfdLView].rows[i].cells[1], formatAmount(zeilen[i].betrag)) << "garnishment row " << i;
        }
        for (std::size_t k = 0; k < erwartet.size(); ++k) {
            // The k-th mirrored row is matched back to its entry row through the index list,
            // because deductions leave gaps.
            const Lohnart& z = zeilen[std::stoul(erwartet[k])];
            EXPECT_EQ(p.opt[Opt::TZLView].rows[k].cells[0], z.name);
            EXPECT_EQ(p.opt[Opt::TZLView].rows[k].cells[3], formatAmount(z.betrag));
            EXPECT_EQ(p.opt[Opt::ATZLView].rows[k].cells[2], formatAmount(z.betrag));
        }
    }

    // Members are built in declaration order, so the fake dialogs and the fixed clock exist before
    // p is constructed with them.
    test::FakeDialoge dialoge;
    test::FesteUhr uhr{2024, 5, 10};
    ProgrammZustand p{dialoge, uhr};
};

TEST_F(ErfassungTest, TotalsFollowTheRulesOfTheNineRows)
{
    struct Fall {
        const char* was;
        std::vector<Lohnart> zeilen;
        std::vector<std::string> brutto;  // Gesamt, St, StEB, StLMJ, SV, SVEB, ZV, VB, VBEB
    };
    // Any 'x' in the flags string sets the flag at that position. The rows are built directly,
    // without typing, so the totals can be tested apart from taking.
    auto zeile = [](const char* flags, Currency betrag, int typ = kBezug) {
        Lohnart z{.name = "x", .betrag = betrag, .typ = typ};
        for (int i = 0; i < kFlagAnzahl; ++i) z.flags[i] = flags[i] == 'x';
        return z;
    };
    // Each case checks where an amount lands. For example, "one-off" marks LST, SV and EB, so its
    // 500 counts toward Gesamt, StEB and SVEB but not toward St or SV. A benefit in kind counts
    // toward St and SV but not toward Gesamt, and a deduction counts toward none of the nine.
    const std::vector<Fall> faelle = {
        {"empty", {}, {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}},
        {"benefit in kind",
         {zeile("xx.....", 100_cur, kSachbezug)},
         {"0,00", "100,00", "0,00", "0,00", "100,00", "0,00", "0,00", "0,00", "0,00"}},
        {"one-off",
         {zeile("xx.x...", 500_cur)},
         {"500,00", "0,00", "500,00", "0,00", "0,00", "500,00", "0,00", "0,00", "0,00"}},
        {"multi-year",
         {zeile("xx..x..", 800_cur)},
         {"800,00", "0,00", "0,00", "800,00", "0,00", "800,00", "0,00", "0,00", "0,00"}},
        {"multi-year untaxed",
         {zeile("....x..", 80_cur)},
         {"80,00", "0,00", "0,00", "80,00", "0,00", "0,00", "0,00", "0,00", "0,00"}},
        {"deduction",
         {zeile(".......", -(50_cur), kAbzug)},
         {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}},
        {"pension current",
         {zeile("x.....x", 300_cur)},
         {"300,00", "300,00", "0,00", "0,00", "0,00", "0,00", "0,00", "300,00", "0,00"}},
        {"pension one-off",
         {zeile("x..x..x", 300_cur)},
         {"300,00", "0,00", "300,00", "0,00", "0,00", "0,00", "0,00", "0,00", "300,00"}},
        {"supplementary",
         {zeile("xxx....", 2000_cur)},
         {"2.000,00", "2.000,00", "0,00", "0,00", "2.000,00", "0,00", "2.000,00", "0,00", "0,00"}},
    };
    for (const Fall& f : faelle) {
        // The rows are replaced for every case, so no case carries over totals from the one
        // before.
        p.erfass.zeilen = f.zeilen;
        ActBrutti(p);
        EXPECT_EQ(Brutto(), f.brutto) << f.was;
    }
    // The second row marks NT, the sixth flag. ActBrutti still counts it in the tax total (2.000 +
    // 100 = 2.100), while ActNTBrutti leaves it out of both the tax total and the grand total.
    p.erfass.zeilen = {zeile("xx.....", 2000_cur), zeile("xx...x.", 100_cur)};
    ActBrutti(p);
    EXPECT_EQ(Brutto()[kSteuerbrutto], "2.100,00");
    ActNTBrutti(p);
    EXPECT_EQ(Brutto()[kSteuerbrutto], "2.000,00");
    EXPECT_EQ(Brutto()[kGesamtbrutto], "2.000,00");
}

TEST_F(ErfassungTest, TakingATypedRow)
{
    struct Fall {
        Zeilenangabe typed;
        bool ohneMinus;
        std::vector<std::string> zeile;  // name, amount, seven flags, or empty when nothing is taken
        std::vector<std::string> meldungen;
    };
    // When LMJ and EB are both crossed, the row is taken with LMJ only and an information message
    // is shown. An empty amount takes nothing and moves the focus to the amount field. Deduction
    // amounts show a minus only when the box is checked. Amounts past the field's range are
    // limited to 1.000.000,00, keeping their sign.
    const std::vector<Fall> faelle = {
        {{"Gehalt", "3.000,00", "xx....."}, true, {"Gehalt", "3.000,00", "x", "x", "", "", "", "", ""}, {}},
        {{"Prämie", "500", "xx.xx.."},
         true,
         {"Prämie", "500,00", "x", "x", "", "", "x", "", ""},
         {"Information: Bei LMJ nicht auch EB ankreuzen!"}},
        {{"Gehalt", "", "xx....."}, true, {}, {"Information: Bitte Betrag eingeben", "Fokus: Erfass VEdiBetrag"}},
        {{"VL", "40", "xx.....", kAbzug}, true, {"VL", "-40,00", "", "", "", "", "", "", ""}, {}},
        {{"VL", "40", "xx.....", kAbzug}, false, {"VL", "40,00", "", "", "", "", "", "", ""}, {}},
        {{"Prämie", "10", "X......"}, true, {"Prämie", "10,00", "x", "", "", "", "", "", ""}, {}},
        // the field's range first, as leaving the field applies it
        {{"Gehalt", "99999999999", "xx....."}, true, {"Gehalt", "1.000.000,00", "x", "x", "", "", "", "", ""}, {}},
        {{"VL", "99999999999", "xx.....", kAbzug}, true, {"VL", "-1.000.000,00", "", "", "", "", "", "", ""}, {}},
        {{"Abzug", "-99999999999", "xx.....", kAbzug},
         false,
         {"Abzug", "-1.000.000,00", "", "", "", "", "", "", ""},
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.typed.name) + " " + f.typed.betrag);
        // Every case starts from the basic state with an empty message log, so rows and messages
        // from earlier cases do not count.
        ActGrundstellung(p);
        dialoge.leeren();
        p.erfass[ChkAbzSteuerung].checked = f.ohneMinus;
        Nimm(f.typed);
        std::vector<std::string> meldungen;
        // The focus returning to the name field is filtered out, so each case lists only its other
        // messages.
        for (const std::string& m : dialoge.protokoll()) {
            if (m != "Fokus: Erfass AEdiLOA") meldungen.push_back(m);
        }
        EXPECT_EQ(meldungen, f.meldungen);
        if (f.zeile.empty()) {
            EXPECT_TRUE(p.erfass.zeilen.empty());
            continue;
        }
        ASSERT_EQ(p.erfass.zeilen.size(), 1u);
        // LView is filled only by ErfassAnzeigen, so the shown cells are read after calling it.
        ErfassAnzeigen(p.erfass);
        EXPECT_EQ(p.erfass[LView].rows[0].cells, f.zeile);
        // Only inputs longer than ten characters are checked here: the amount field itself must be
        // rewritten to the limit.
        if (std::string(f.typed.betrag).size() > 10) {
            EXPECT_EQ(p.erfass.text(VEdiBetrag), f.typed.betrag[0] == '-' ? "-1.000.000,00" : "1.000.000,00");
        }
    }
}

TEST_F(ErfassungTest, AnAmountThatIsNoNumberIsRefusedBeforeAnythingChanges)
{
    const std::vector<std::string> gesagt = {"Fehler: Betrag: bitte eine Zahl eingeben", "Fokus: Erfass VEdiBetrag"};
    // A lone "-" is not a number. Taking it shows an error and moves the focus to the amount
    // field, and no row is added.
    Tippe({"Gehalt", "-", "xx....."});
    dialoge.leeren();
    ZeileNehmen(p, kBezug);
    EXPECT_EQ(dialoge.protokoll(), gesagt);
    EXPECT_TRUE(p.erfass.zeilen.empty());
    Nimm({"Gehalt", "1.000,00", "xx....."});
    // The same refusal applies while editing, and the row keeps its earlier 1.000,00.
    p.erfass.auswahl = 0;
    ActEditStart(p);
    p.erfass.text(VEdiBetrag) = "-";
    dialoge.leeren();
    ZeileNehmen(p);
    EXPECT_EQ(dialoge.protokoll(), gesagt);
    EXPECT_EQ(p.erfass.zeilen[0].betrag, 1000_cur);
}

TEST_F(ErfassungTest, TheListHoldsAtMost255Rows)
{
    for (int i = 0; i < 255; ++i) Nimm({"Gehalt", "1", "xx....."});
    dialoge.leeren();
    // Row 256 is refused with an information message, and the list stays at 255 rows.
    Nimm({"Gehalt", "1", "xx....."});
    EXPECT_EQ(p.erfass.zeilen.size(), 255u);
    EXPECT_EQ(dialoge.texte(test::Art::Information),
              (std::vector<std::string>{"Es können höchstens 255 Zeilen erfasst werden"}));
}

TEST_F(ErfassungTest, EditingADeductionShowsAndStoresTheTypedSign)
{
    Nimm({"VL-Abzug", "40", ".......", kAbzug});
    // No row is selected here, yet the single deduction is opened for editing. The field shows the
    // amount without a sign, and the dialog's type switches to deduction.
    ActEditStart(p);
    EXPECT_EQ(p.erfass.text(VEdiBetrag), "40,00");
    EXPECT_EQ(p.erfass.typ, kAbzug);
    p.erfass.text(VEdiBetrag) = "45";
    // A deduction is stored negative however it is typed: 45 is stored as -45. Taking the row ends
    // the edit, so the take button is shown again and the change button is hidden.
    ZeileNehmen(p);
    EXPECT_EQ(p.erfass.zeilen[0].betrag, -(45_cur));
    EXPECT_FALSE(p.erfass.editiert);
    ErfassAnzeigen(p.erfass);
    EXPECT_TRUE(p.erfass[BtnUebernehmen].visible);
    EXPECT_FALSE(p.erfass[BtnAenderung].visible);
}

TEST_F(ErfassungTest, WhileEditingOnlyFinishingAndCancellingAct)
{
    Nimm({"Gehalt", "3.000,00", "xx....."});
    Nimm({"Prämie", "500", "xx....."});
    p.erfass.auswahl = 1;
    // While row 1 is being edited, deleting, clearing all and starting a second edit change
    // nothing and open no dialog.
    ActEditStart(p);
    dialoge.leeren();
    ZeileLoeschen(p);
    AlleZeilenLoeschen(p);
    p.erfass.auswahl = 0;
    ActEditStart(p);
    EXPECT_EQ(p.erfass.zeilen.size(), 2u);
    EXPECT_EQ(p.erfass.editiert, std::optional<std::size_t>(1));
    EXPECT_EQ(p.erfass.text(AEdiLOA), "Prämie");
    EXPECT_TRUE(dialoge.aufrufe.empty()) << testing::PrintToString(dialoge.protokoll());
    // After cancelling, the name field reads "Gehalt" and the amount field reads "0,00", and
    // deleting works again on the selected row 0.
    ActEditAbbruch(p);
    EXPECT_EQ(p.erfass.text(AEdiLOA), "Gehalt");
    EXPECT_EQ(p.erfass.text(VEdiBetrag), "0,00");
    ZeileLoeschen(p);
    EXPECT_EQ(p.erfass.zeilen.size(), 1u);
}

TEST_F(ErfassungTest, MirroredRowsAndTheirMarks)
{
    Nimm({"Gehalt", "1.000,00", "xx....."});
    Nimm({"Weihnachtsgeld", "500", "xx.x..."});
    Nimm({"Überstunden", "100", "xx....."});
    Nimm({"Urlaubsgeld", "300", "xx.x..."});
    Nimm({"VL-Abzug", "40", ".......", kAbzug});
    Nimm({"Kantine", "20", ".......", kAbzug});
    // Column 2 of the garnishment view holds a mark for each row, and deductions keep a negative
    // amount in column 1.
    EXPECT_EQ(Spalte(Opt::PfdLView, 2), (std::vector<std::string>{"x", "WG", "ÜbStd.", "", "VL-Abzug", "Abzug"}));
    EXPECT_EQ(Spalte(Opt::PfdLView, 1),
              (std::vector<std::string>{"1.000,00", "500,00", "100,00", "300,00", "-40,00", "-20,00"}));
    // Column 3 of the top-up view is twice each payment in these cases, and deductions do not
    // appear. The regular pay of 1.900,00 is the sum of the four payments, and its top-up of
    // 380,00 is a fifth of it.
    EXPECT_EQ(Spalte(Opt::ATZLView, 3), (std::vector<std::string>{"2.000,00", "1.000,00", "200,00", "600,00"}));
    EXPECT_EQ(Spalte(Opt::TZLView, 1), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Index(), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(p.opt.text(Opt::ATZLabRegEnt), "1.900,00");
    EXPECT_EQ(p.opt.text(Opt::ATZLabAufst), "380,00");
}

TEST_F(ErfassungTest, WithPartTimeOnOnlyTheLastRowIsAppended)
{
    Nimm({"Gehalt", "1.000,00", "xx....."});
    // Part time is switched on after the first row, so only the row taken afterwards is appended
    // to the part-time view. The new row gets "x" and "kfm", and the earlier row and the user's
    // "WG" mark stay untouched.
    p.opt.text(Opt::TZComboJaNein) = "ja";
    p.opt[Opt::PfdLView].rows[0].cells[2] = "WG";  // a mark the user chose stays
    Nimm({"Prämie", "200", "xx....."});
    EXPECT_EQ(Spalte(Opt::TZLView, 0), (std::vector<std::string>{"Gehalt", "Prämie"}));
    EXPECT_EQ(Spalte(Opt::TZLView, 1), (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(Spalte(Opt::TZLView, 2), (std::vector<std::string>{"", "kfm"}));
    EXPECT_EQ(Spalte(Opt::PfdLView, 2), (std::vector<std::string>{"WG", "x"}));
}

TEST_F(ErfassungTest, PartialRetirementTopUp)
{
    Nimm({"Gehalt", "1.000,00", "xx....."});
    Nimm({"Zulage", "200", "xx....."});
    // Setting "nein" in column 1 of row 1 leaves the Zulage out. The regular pay becomes 1.000,00
    // with a top-up of 200,00, and that row's doubled amount shows 0,00.
    p.opt[Opt::ATZLView].rows[1].cells[1] = "nein";
    ActATZAktualis(p);
    EXPECT_EQ(p.opt.text(Opt::ATZLabRegEnt), "1.000,00");
    EXPECT_EQ(p.opt.text(Opt::ATZLabAufst), "200,00");
    EXPECT_EQ(Spalte(Opt::ATZLView, 3), (std::vector<std::string>{"2.000,00", "0,00"}));
    // A regular pay typed by hand replaces the sum: a fifth of 1.500,00 is 300,00.
    p.opt.text(Opt::ATZmanReg) = "1.500,00";
    ActATZAktualis(p);
    EXPECT_EQ(p.opt.text(Opt::ATZLabAufst), "300,00");
    // The rate field, here 33, replaces the default rate. The product is rounded to cents.
    p.opt.text(Opt::ATZLxVEdiAufst) = "33";
    p.opt.text(Opt::ATZmanReg) = "1.234,57";
    ActATZAktualis(p);
    EXPECT_EQ(p.opt.text(Opt::ATZLabAufst), "407,41") << "0.33 x 1234.57 = 407.4081";
    // With no rows, both labels show zero even though a hand-typed regular pay is still set.
    p.opt[Opt::ATZLView].rows.clear();
    ActATZAktualis(p);
    EXPECT_EQ(p.opt.text(Opt::ATZLabRegEnt), "0,00");
    EXPECT_EQ(p.opt.text(Opt::ATZLabAufst), "0,00");
}

TEST_F(ErfassungTest, MirroredListsStayConsistentThroughEverySequence)
{
    using Schritt = std::function<void()>;
    struct Fall {
        const char* was;
        std::vector<std::pair<const char*, Schritt>> schritte;
    };
    // Each helper returns a step that captures its arguments by value, so the step still works
    // when run later from the case table.
    auto nimm = [this](Zeilenangabe z) { return [this, z] { Nimm(z); }; };
    auto waehle = [this](int i) { return [this, i] { p.erfass.auswahl = i; }; };
    auto loesche = [this] { ZeileLoeschen(p); };
    auto teilzeit = [this](bool an) { return [this, an] { p.opt.text(Opt::TZComboJaNein) = an ? "ja" : "nein"; }; };
    // Editing takes the row with the newly typed type, so a step can turn a payment into a
    // deduction or the reverse. The mirror check then shows how the index list and the views
    // follow.
    auto edit = [this](int i, Zeilenangabe z) {
        return [this, i, z] {
            p.erfass.auswahl = i;
            ActEditStart(p);
            Tippe(z);
            ZeileNehmen(p, z.typ);
        };
    };
    const Zeilenangabe gehalt{"Gehalt", "3.000,00", "xx....."};
    const Zeilenangabe vl{"VL-Abzug", "40", ".......", kAbzug};
    const Zeilenangabe praemie{"Prämie", "500", "xx....."};
    const std::vector<Fall> faelle = {
        {"delete a deduction in the middle",
         {{"Gehalt", nimm(gehalt)},
          {"VL", nimm(vl)},
          {"Prämie", nimm(praemie)},
          {"select VL", waehle(1)},
          {"delete", loesche}}},
        {"delete a payment in the middle",
         {{"Gehalt", nimm(gehalt)},
          {"Prämie", nimm(praemie)},
          {"VL", nimm(vl)},
          {"select", waehle(1)},
          {"delete", loesche}}},
        {"part time on: take, edit, deduction",
         {{"Gehalt", nimm(gehalt)},
          {"Prämie", nimm(praemie)},
          {"on", teilzeit(true)},
          {"VL", nimm(vl)},
          {"edit Gehalt", edit(0, {"Gehalt", "3.200,00", "xx....."})},
          {"Prämie into a deduction", edit(1, {"Prämie", "10", ".......", kAbzug})},
          {"VL into a payment", edit(2, {"VL", "40", "xx....."})},
          {"off", teilzeit(false)},
          {"edit off", edit(0, {"Gehalt", "3.300,00", "xx....."})}}},
        {"reset with part time on",
         {{"on", teilzeit(true)},
          {"Gehalt", nimm(gehalt)},
          {"reset", [this] { ActGrundstellung(p); }},
          {"Prämie", nimm(praemie)}}},
        {"clear all",
         {{"Gehalt", nimm(gehalt)},
          {"Prämie", nimm(praemie)},
          {"clear",
           [this] {
               // The fake dialog answers the queued yes to the confirmation question, so the rows
               // really are cleared.
               dialoge.jaNein.push_back(true);
               AlleZeilenLoeschen(p);
           }},
          {"VL", nimm(vl)},
          {"Gehalt", nimm(gehalt)}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case starts from the basic state with part time off, so a case that switched it on
        // does not carry over.
        ActGrundstellung(p);
        p.opt.text(Opt::TZComboJaNein) = "nein";
        for (const auto& [name, schritt] : f.schritte) {
            schritt();
            // The mirror rule is checked after every single step, and the step's name shows in any
            // failure.
            PruefeSpiegel(name);
        }
    }
}

TEST_F(ErfassungTest, EditWithPartTimeOnUpdatesInPlaceAndKeepsMarks)
{
    Nimm({"Gehalt", "3.000,00", "xx....."});
    Nimm({"Prämie", "500", "xx....."});
    p.opt.text(Opt::TZComboJaNein) = "ja";
    // User marks are set in both views before editing. Taking the edited row must update its
    // amount in place and keep those marks. The untouched row 1 keeps "ja" in the top-up view.
    p.opt[Opt::TZLView].rows[0].cells[1] = "x";
    p.opt[Opt::ATZLView].rows[0].cells[1] = "nein";
    p.erfass.auswahl = 0;
    ActEditStart(p);
    p.erfass.text(VEdiBetrag) = "3.200,00";
    ZeileNehmen(p);
    EXPECT_EQ(Spalte(Opt::TZLView, 0), (std::vector<std::string>{"Gehalt", "Prämie"}));
    EXPECT_EQ(Spalte(Opt::TZLView, 3), (std::vector<std::string>{"3.200,00", "500,00"}));
    EXPECT_EQ(Spalte(Opt::TZLView, 1), (std::vector<std::string>{"x", ""}));
    EXPECT_EQ(Spalte(Opt::ATZLView, 1), (std::vector<std::string>{"nein", "ja"}));
}

TEST_F(ErfassungTest, ClearAllAsksAndKeepsTheRowsOnNo)
{
    Nimm({"Gehalt", "3.000,00", "xx....."});
    dialoge.leeren();
    // With a queued no, the rows stay. The question is asked with No as the default, and the focus
    // returns to the name field.
    dialoge.jaNein.push_back(false);
    AlleZeilenLoeschen(p);
    EXPECT_EQ(p.erfass.zeilen.size(), 1u);
    EXPECT_EQ(dialoge.protokoll(),
              (std::vector<std::string>{"JaNein: Wirklich alles löschen?", "Fokus: Erfass AEdiLOA"}));
    EXPECT_EQ(dialoge.aufrufe.at(0).vorgabe, Vorgabe::Nein);
    dialoge.jaNein.push_back(true);
    // Answering yes also resets the hand-typed regular pay to 0,00 and empties the index list.
    p.opt.text(Opt::ATZmanReg) = "1.000,00";
    AlleZeilenLoeschen(p);
    EXPECT_TRUE(p.erfass.zeilen.empty());
    EXPECT_EQ(p.opt.text(Opt::ATZmanReg), "0,00");
    EXPECT_TRUE(Index().empty());
    ActGrundstellung(p);
    dialoge.leeren();
    // With no rows, clearing asks no question and only moves the focus.
    AlleZeilenLoeschen(p);
    EXPECT_EQ(dialoge.protokoll(), (std::vector<std::string>{"Fokus: Erfass AEdiLOA"})) << "an empty list asks nothing";
}

TEST_F(ErfassungTest, BackupAndRestoreGiveTheRowsBackCellForCell)
{
    p.opt.text(Opt::TZComboJaNein) = "ja";
    p.erfass.tzStatus = Status::An;
    // The name contains a semicolon, and the second row marks NT, so restoring must give back both
    // rows field for field, including the hand-set tz mark.
    Nimm({"A;B", "2.000,00", "xx....."});
    Nimm({"Netto", "100", "xx...x."});
    p.erfass.zeilen[0].tz = "x";
    const std::vector<Lohnart> vorher = p.erfass.zeilen;
    ActErfSichern(p);
    p.erfass.zeilen.clear();
    p.erfass.zeilen.push_back({.name = "temp", .betrag = 1_cur});
    ActErfZurueck(p);
    EXPECT_EQ(p.erfass.zeilen, vorher);
    // The totals are rebuilt on restore without the NT-marked row: only the 2.000,00 counts toward
    // the tax total.
    EXPECT_EQ(Brutto()[kSteuerbrutto], "2.000,00") << "the totals without the net-marked row";
}

TEST_F(ErfassungTest, ShownRowsColumnsAndColours)
{
    Nimm({"Gehalt", "3.000,00", "xx....."});
    Nimm({"Sachbezug", "100", "xx.....", kSachbezug});
    Nimm({"VL", "40", ".......", kAbzug});
    // With part-time status on, the list gets a tenth column, "TZ". A benefit row is maroon, a
    // deduction row is red, and the row being edited has a yellow background.
    p.erfass.tzStatus = Status::An;
    p.erfass.auswahl = 1;
    ActEditStart(p);
    ErfassAnzeigen(p.erfass);
    const auto& lv = p.erfass[LView];
    ASSERT_EQ(lv.columns.size(), 10u);
    EXPECT_EQ(lv.columns.back().caption, "TZ");
    EXPECT_EQ(lv.rows[1].colour, Farbe::Maroon);
    EXPECT_EQ(lv.rows[2].colour, Farbe::Red);
    EXPECT_EQ(lv.rows[1].background, Farbe::Yellow) << "the row being edited";
    EXPECT_EQ(lv.rows[1].cells.size(), 10u);
    EXPECT_EQ(lv.selected, 1);
    EXPECT_EQ(p.erfass[PnlSachbezug].colour, Farbe::Yellow);
    EXPECT_EQ(p.erfass[PnlBezug].colour, Farbe::BtnFace);
    EXPECT_EQ(p.erfass[PnlTZAktiv].colour, Farbe::Yellow);
    // During an edit, the take button is hidden and the cancel button is shown. The totals list
    // starts with the grand total, which here excludes the benefit in kind.
    EXPECT_FALSE(p.erfass[BtnUebernehmen].visible);
    EXPECT_TRUE(p.erfass[BtnAbbrechen].visible);
    EXPECT_EQ(p.erfass[LViewBrutti].rows[0].cells, (std::vector<std::string>{"Gesamtbrutto", "3.000,00"}));
    p.erfass.tzStatus = Status::Aus;
    // Closing with part time off shows nine columns again and ends the edit.
    ErfassSchliessen(p);
    ErfassAnzeigen(p.erfass);
    EXPECT_EQ(p.erfass[LView].columns.size(), 9u);
    EXPECT_FALSE(p.erfass.editiert) << "closing cancels the edit";
}

}  // namespace
}  // namespace lx
