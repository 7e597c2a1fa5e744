// The main window's create and first-show steps on the program state alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FakeDialoge.h"
#include "FesteUhr.h"
#include "ProgrammZustand.h"
#include "TempDir.h"
#include "gemeinsam/Hilfesystem.h"
#include "hauptfenster/Programmstart.h"

namespace lx {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder as program folder, a recording dialog fake and a clock
// fixed at 10 May 2024. p is built from dialoge and uhr, so those two are declared above it,
// because members are constructed in declaration order.
class ProgrammstartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = test::uniqueTempDir("lx-start");
        fs::create_directories(ordner);
        // FormCreate looks for the help file in this folder, as the missing-file test shows with
        // the path it expects.
        p.programmOrdner = ordner.string();
    }
    void TearDown() override { fs::remove_all(ordner); }

    // Writes a one-byte file under the help file's name so the start finds it; the tests below
    // only need it to exist.
    void HilfeDateiAnlegen() { std::ofstream(ordner / kHilfeDateiName) << "x"; }

    fs::path ordner;
    test::FakeDialoge dialoge;
    test::FesteUhr uhr{2024, 5, 10};
    ProgrammZustand p{dialoge, uhr};
};

// A clock year below the newest listed year, 2024, presets January; otherwise the clock's month is
// taken, so 1 March 2025 gives "März" and 31 December 2024 gives "Dezember".
TEST_F(ProgrammstartTest, MonthPresetFollowsTheClockUnlessTheYearListIsAhead)
{
    struct Fall {
        int jahr, monat, tag;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{2023, 5, 10, "Januar"}, Fall{2024, 5, 10, "Mai"}, Fall{2024, 12, 31, "Dezember"},
                          Fall{2025, 3, 1, "März"}}) {
        // The clock is fixed when the state is built, so each case builds its own clock, dialogs
        // and state instead of using p.
        test::FesteUhr u(f.jahr, f.monat, f.tag);
        test::FakeDialoge d;
        ProgrammZustand zustand(d, u);
        // No help file is written here, so each create also reports it missing; only the month
        // preset is checked.
        zustand.programmOrdner = ordner.string();
        FormCreate(zustand);
        EXPECT_EQ(zustand.haupt.text(Haupt::ComboMonat), f.erwartet) << f.jahr << "-" << f.monat << "-" << f.tag;
    }
}

TEST_F(ProgrammstartTest, MissingHelpFileIsReportedOnceWithItsPathAndTheStartGoesOn)
{
    FormCreate(p);
    const std::string pfad = (ordner / "LxRarivizezoderizu.chm").string();
    EXPECT_EQ(p.hilfeDatei, pfad);
    // Exactly one box: the message, a carriage return, then the full path it looked for.
    ASSERT_EQ(dialoge.protokoll(), (std::vector<std::string>{"Fehler: Hilfe-Datei nicht gefunden\r" + pfad}));
    // Eight deduction rows, the same eight the refill test names, prove the steps after the box
    // still ran.
    EXPECT_EQ(p.haupt[Haupt::LVAbz].rows.size(), 8u) << "the steps after the message still ran";
}

TEST_F(ProgrammstartTest, PresentHelpFileShowsNoBox)
{
    HilfeDateiAnlegen();
    FormCreate(p);
    EXPECT_TRUE(dialoge.aufrufe.empty()) << testing::PrintToString(dialoge.protokoll());
}

TEST_F(ProgrammstartTest, EnginesAreZeroUntilTheFirstShowSetsYearAndMonth)
{
    HilfeDateiAnlegen();
    FormCreate(p);
    // Create leaves both engines at year 0 and the running totals at zero; only the first show
    // puts in the preset year and month, 2024 and 5 from the fixed clock.
    EXPECT_EQ(p.LohnGehalt.FJahr, 0);
    EXPECT_EQ(p.LohnGehalt2.FJahr, 0);
    EXPECT_EQ(p.NTSummeLfd, Currency());
    EXPECT_EQ(p.FNTHochrechnung, 0);

    FormShow(p);
    EXPECT_EQ(p.LohnGehalt.FJahr, 2024);
    EXPECT_EQ(p.LohnGehalt.FMonat, 5);
    EXPECT_EQ(p.LohnGehalt2.FJahr, 0) << "the second engine gets its year from its own users";
}

// The extra health rate at start is the year's, as "Neue Abrechnung" sets it;
// a record "Standard" sets its own.
TEST_F(ProgrammstartTest, ExtraHealthRateOfTheYearUnlessStandardSetsIt)
{
    HilfeDateiAnlegen();
    FormCreate(p);
    EXPECT_EQ(p.haupt.text(Haupt::MEdiKVZus), "+ 1,70%");
    EXPECT_EQ(p.opt.text(Opt::PnlZaehne), "+ 1,70%");

    // A record named Standard in the program folder, in INI form with CRLF line ends; the first
    // show loads it over the year's rate without any box.
    std::ofstream(ordner / "Standard.abr", std::ios::binary) << "[HauptForm]\r\nKVZusatzbeitrag=+ 1,50%\r\n";
    FormShow(p);
    EXPECT_EQ(p.haupt.text(Haupt::MEdiKVZus), "+ 1,50%");
    EXPECT_TRUE(dialoge.aufrufe.empty()) << dialoge.protokoll().front();
}

TEST_F(ProgrammstartTest, FormShowRunsItsStepsOnlyOnce)
{
    FormCreate(p);
    FormShow(p);
    // Changing the combos after the first show must not reach the engine: a second show that reran
    // its steps would set August 2019.
    p.haupt.text(Haupt::ComboMonat) = "August";
    p.haupt.text(Haupt::ComboJahr) = "2019";
    FormShow(p);
    EXPECT_EQ(p.LohnGehalt.FJahr, 2024);
    EXPECT_EQ(p.LohnGehalt.FMonat, 5);
}

TEST_F(ProgrammstartTest, DeductionRowsStayInOrderAndAreZeroAfterARefill)
{
    const std::vector<std::string> namen = {"Lohnsteuer",          "Solidaritätszuschlag", "Kirchensteuer",
                                            "Krankenversicherung", "Rentenversicherung",   "Arbeitslosenversicherung",
                                            "Pflegeversicherung",  "Kammerbeitrag"};
    FormCreate(p);
    // rows refers into the main window's list, so it sees the refill in place.
    auto& rows = p.haupt[Haupt::LVAbz].rows;
    for (auto& r : rows) r.cells[1] = "-123,45";
    // A ninth row and non-zero amounts: the refill must drop the extra row and set every amount
    // back to 0,00, names in this order.
    rows.push_back(Zeile{.cells = {"extra", "1,00"}});
    ActLVGrundExecute(p);
    ASSERT_EQ(rows.size(), namen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) {
        EXPECT_EQ(rows[i].cells, (std::vector<std::string>{namen[i], "0,00"})) << "row " << i;
    }
}

TEST_F(ProgrammstartTest, StatusBarHasEightEmptyPanelsOfTheirWidths)
{
    // The bar exists from construction, so no create is called; panel(kPanelATZ) writes the
    // seventh item, index 6.
    const auto& bar = p.haupt[Haupt::StatusBar];
    EXPECT_EQ(bar.items, std::vector<std::string>(8));
    std::vector<int> breiten;
    for (const Spalte& s : bar.columns) breiten.push_back(s.width);
    EXPECT_EQ(breiten, (std::vector<int>{100, 105, 20, 20, 80, 30, 30, 50}));
    p.haupt.panel(kPanelATZ) = "ATZ";
    EXPECT_EQ(bar.items[6], "ATZ");
}

TEST_F(ProgrammstartTest, ToolbarHandlersAskForTheirWindows)
{
    // Each handler records one dialog call, in call order; the options button opens page 0 unless
    // a page is given.
    BtnBrErfassClick(p);
    BtnOptionenClick(p);
    BtnOptionenClick(p, 2);
    BtnDetailberechnungClick(p);
    BtnHilfeClick(p);
    BtnProgIntoClick(p);
    BtnSchliessenClick(p);
    EXPECT_EQ(dialoge.protokoll(),
              (std::vector<std::string>{"Zeigen: Erfass", "OptionenZeigen: 0", "OptionenZeigen: 2",
                                        "Zeigen: Abrechnung", "Hilfe: 1001", "Zeigen: About", "Verbergen: Haupt"}));
}

// The help as the start sees it: viewer there or not, hook made and freed.
class FakeHilfe : public Hilfesystem {
public:
    // Reports whatever bereit holds, so a test can play a missing viewer.
    bool LaufzeitBereit() const override { return bereit; }
    // Records each hook with its file, and each free, so order and count can be checked.
    void HookAnlegen(const std::string& datei) override { protokoll.push_back("Hook " + datei); }
    void HookFreigeben() override { protokoll.push_back("Freigeben"); }

    bool bereit = true;
    std::vector<std::string> protokoll;
};

TEST_F(ProgrammstartTest, HelpViewerCheckAndHook)
{
    HilfeDateiAnlegen();
    const std::string datei = (ordner / "LxRarivizezoderizu.chm").string();
    // With the viewer missing exactly one error box appears, yet the hook, the month preset and
    // the free at destroy still happen.
    for (const bool bereit : {true, false}) {
        test::FakeDialoge d;
        ProgrammZustand zustand(d, uhr);
        zustand.programmOrdner = ordner.string();
        FakeHilfe hilfe;
        hilfe.bereit = bereit;
        // hilfe is set before create; the fixture never sets it, which the last test relies on.
        zustand.hilfe = &hilfe;
        FormCreate(zustand);
        const std::vector<std::string> boxen =
            bereit ? std::vector<std::string>{} : std::vector<std::string>{kHilfeLaufzeitFehlt};
        EXPECT_EQ(d.texte(test::Art::Fehler), boxen) << bereit;
        // The start goes on: the hook on the help file, the month preset.
        EXPECT_EQ(hilfe.protokoll, std::vector<std::string>{"Hook " + datei});
        EXPECT_EQ(zustand.haupt.text(Haupt::ComboMonat), "Mai");
        FormDestroy(zustand);
        EXPECT_EQ(hilfe.protokoll, (std::vector<std::string>{"Hook " + datei, "Freigeben"}));
    }
}

// Without a help object neither create nor destroy shows any box, so no viewer check runs.
TEST_F(ProgrammstartTest, WithoutHelpNoViewerCheck)
{
    HilfeDateiAnlegen();
    FormCreate(p);
    FormDestroy(p);
    EXPECT_TRUE(dialoge.aufrufe.empty()) << ::testing::PrintToString(dialoge.protokoll());
}

}  // namespace
}  // namespace lx
