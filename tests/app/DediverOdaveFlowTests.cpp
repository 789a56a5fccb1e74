// Dediver Odave in the whole app against the development server: a signed-in player opens the
// table, stakes on an open over, watches the bowler run up and both cards turn, and reads the
// settlement the server made. The server is told the over's two cards (its test control), so a
// win, a loss and a refund each come for certain. A link dropped mid-over comes back into the
// same over with the bet still on the board and its settlement still arriving.
#include "App/GameScreenRegistry.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

constexpr std::chrono::milliseconds kOverBound{15000};

// The app's frames keep their own clock: on a loaded machine they fall behind the server's, so the
// drawn and settled phases leave the table time to bowl the over and show its settlement before
// the next over clears it.
AppFixtureOptions TableOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = {"--round-slugs", "dediver_odave", "--open-ms",    "2500", "--locked-ms", "700",
                             "--drawn-ms",    "2000",          "--settled-ms", "3000", "--card-bots", "3"};
    return options;
}

class DediverOdaveTable
{
public:
    explicit DediverOdaveTable(AppFixture& app) : _app(app) {}

    // Signed in, on the table, at the start of a fresh open over.
    ::testing::AssertionResult Join()
    {
        _app.Boot();
        if (!_app.WaitFor([&] { return _app.Screen() == App::AppScreen::Shell; }))
            return ::testing::AssertionFailure() << "the shell";
        _app.SignInDirectly();
        GameScreenRegistry::Open("dediver_odave");
        _app.Frames(3);
        if (_app.Find("cc-root") == nullptr) return ::testing::AssertionFailure() << "the table's layout";
        if (!_app.WaitFor([&] { return _app.TextOf("balance-amount") != "\u2014"; }))
            return ::testing::AssertionFailure() << "the first balance";
        if (!_app.WaitFor([&] { return _app.TextOf("phase-label") != "BETS OPEN"; }, kOverBound) ||
            !WaitForPhase("BETS OPEN"))
            return ::testing::AssertionFailure() << "a fresh open over";
        return ::testing::AssertionSuccess();
    }
    bool WaitForPhase(const char* label)
    {
        return _app.WaitFor([&] { return _app.TextOf("phase-label") == label; }, kOverBound);
    }
    ::testing::AssertionResult Stake(const std::string& key)
    {
        if (!_app.Click("bet-" + key)) return ::testing::AssertionFailure() << "no cell " << key;
        if (!_app.WaitFor([&] { return _app.Find("bet-" + key)->HasClass("is-staked"); }))
            return ::testing::AssertionFailure() << _app.TextOf("betline-error");
        return ::testing::AssertionSuccess();
    }
    // Pins the cards of the over now open; that over's id, as the control names it.
    int64_t NextDeal(int batterRank, const char* batterSuit, int bowlerRank, const char* bowlerSuit)
    {
        return ControlRound(_app.Control(
            "dediver-odave",
            Net::JsonValue::Parse(R"({"nextDeal":{"batter":{"rank":)" + std::to_string(batterRank) +
                                  R"(,"suit":")" + batterSuit + R"("},"bowler":{"rank":)" +
                                  std::to_string(bowlerRank) + R"(,"suit":")" + bowlerSuit + R"("}}})")));
    }

private:
    AppFixture& _app;
};

// One over whose cards the server is told, with the bets on it and what the player must see.
struct OverRow
{
    const char* Why;
    int BatterRank;
    const char* BatterSuit;
    int BowlerRank;
    const char* BowlerSuit;
    std::vector<std::string> Bets;
    const char* Call;
    const char* Word;
    const char* Amount;
    // The class each bet's cell ends with, in the order of Bets.
    std::vector<std::string> CellClasses;
    const char* Capture;
};

class DediverOdaveFlow : public ::testing::TestWithParam<OverRow>
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        ASSERT_TRUE(table.Join());
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{TableOptions()};
    DediverOdaveTable table{app};
};

TEST_P(DediverOdaveFlow, SettlesTheOverAsTheServerDealtIt)
{
    const OverRow& row = GetParam();
    bool drawerOpen = false;
    for (const std::string& key : row.Bets) {
        if (key.starts_with("batter_") && !drawerOpen) {
            ASSERT_TRUE(app.Click("more-bets")) << "the side bets sit in the drawer";
            app.Frames(2);
            drawerOpen = true;
        }
        ASSERT_TRUE(table.Stake(key));
    }
    const int64_t over = table.NextDeal(row.BatterRank, row.BatterSuit, row.BowlerRank, row.BowlerSuit);
    ASSERT_GT(over, 0) << "the control names the over it pinned";
    const std::string staked = "On the table  \u20b9" + std::to_string(100 * row.Bets.size()) + ".00";
    EXPECT_EQ(app.TextOf("betline-total"), staked);
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("pulse-count").empty(); }, kOverBound))
        << "the bots bet";
    if (row.Capture[0] != '\0') app.Capture(std::string(row.Capture) + "-open");

    ASSERT_TRUE(table.WaitForPhase("BOWLING"));
    EXPECT_TRUE(app.Find("board")->HasClass("is-locked"));
    app.Frames(20);
    if (row.Capture[0] != '\0') app.Capture(std::string(row.Capture) + "-bowling");
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kOverBound))
        << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("delivery"), row.Call);
    EXPECT_EQ(app.TextOf("result-label"), row.Word);
    EXPECT_EQ(app.TextOf("result-amount"), row.Amount);
    for (std::size_t i = 0; i < row.Bets.size(); ++i) {
        EXPECT_TRUE(app.Find("bet-" + row.Bets[i])->HasClass(row.CellClasses[i])) << row.Bets[i];
    }
    // The road shows this over's one bead, in the side the call names.
    auto* road = dynamic_cast<Platform::Ui::ScrollView*>(app.Find("history"));
    ASSERT_NE(road, nullptr);
    ASSERT_EQ(road->ContentContainer()->ChildCount(), 1U);
    const Platform::Ui::Element* bead = road->ContentContainer()->ChildAt(0);
    const std::string call = row.Call;
    EXPECT_TRUE(bead->HasClass(call == "SIX!"      ? "cc__bead--batter"
                               : call == "WICKET!" ? "cc__bead--bowler"
                                                   : "cc__bead--tie"))
        << call;
    app.Frames(20);
    if (row.Capture[0] != '\0') app.Capture(std::string(row.Capture) + "-verdict");

    // The bead opens that over's published proof; the back key closes the sheet, not the table.
    ASSERT_TRUE(app.Click(*bead)) << "the bead takes a tap";
    Platform::Ui::Element* sheet = nullptr;
    ASSERT_TRUE(app.WaitFor([&] {
        sheet = OpenProofSheet(app, "cc-root", "cc");
        return sheet != nullptr && !ProofValue(*sheet, "cc", "ALGORITHM").empty();
    })) << "the proof arrives";
    EXPECT_EQ(ProofTitle(*sheet), "OVER " + std::to_string(over));
    EXPECT_EQ(ProofValue(*sheet, "cc", "CONTEXT"), "dediver_odave:" + std::to_string(over));
    EXPECT_EQ(ProofValue(*sheet, "cc", "REVEALED SEED").size(), 64U);
    app.Frames(40);
    if (row.Capture[0] != '\0') app.Capture(std::string(row.Capture) + "-proof");
    app.PressBack();
    app.Frames(30);
    EXPECT_EQ(OpenProofSheet(app, "cc-root", "cc"), nullptr) << "the back key closed the sheet";
    EXPECT_TRUE(GameScreenRegistry::IsOpen());

    ASSERT_TRUE(table.WaitForPhase("BETS OPEN"));
    EXPECT_FALSE(app.Find("result")->HasClass("is-shown"));
    EXPECT_EQ(app.TextOf("stakeon-" + row.Bets[0]), "");
    EXPECT_EQ(app.TextOf("rebet-label"), "REBET  " + staked.substr(std::string("On the table  ").size()));
}

INSTANTIATE_TEST_SUITE_P(Overs, DediverOdaveFlow,
                         ::testing::Values(OverRow{"a six wins the batter",
                                                   13,
                                                   "h",
                                                   3,
                                                   "c",
                                                   {"batter"},
                                                   "SIX!",
                                                   "WON",
                                                   "+\u20b9200.00",
                                                   {"is-won"},
                                                   "dediver-odave-six"},
                                           OverRow{"a wicket loses the batter",
                                                   2,
                                                   "s",
                                                   9,
                                                   "d",
                                                   {"batter"},
                                                   "WICKET!",
                                                   "LOST",
                                                   "\u2212\u20b9100.00",
                                                   {"is-lost"},
                                                   ""},
                                           OverRow{"a tie of sevens gives both halves back",
                                                   7,
                                                   "h",
                                                   7,
                                                   "c",
                                                   {"batter", "batter_big"},
                                                   "DEAD BALL",
                                                   "HALF BACK",
                                                   "+\u20b9100.00",
                                                   {"is-half", "is-half"},
                                                   ""}),
                         TestNames::From(&OverRow::Why));

class DediverOdaveLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        ASSERT_TRUE(table.Join());
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{TableOptions()};
    DediverOdaveTable table{app};
};

TEST_F(DediverOdaveLink, ALinkDroppedMidOverComesBackToTheSameOverAndItsSettlement)
{
    ASSERT_TRUE(table.Stake("bowler"));
    const int64_t over = table.NextDeal(4, "d", 11, "s");
    ASSERT_GT(over, 0);
    (void)app.Control("drop?mode=terminate");
    app.Frames(5);
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kOverBound))
        << app.TextOf("betline-error");
    // Back in the same over: the road's newest bead opens that over's proof.
    auto* road = dynamic_cast<Platform::Ui::ScrollView*>(app.Find("history"));
    ASSERT_NE(road, nullptr);
    const std::size_t beads = road->ContentContainer()->ChildCount();
    ASSERT_GT(beads, 0U);
    ASSERT_TRUE(app.Click(*road->ContentContainer()->ChildAt(beads - 1)));
    Platform::Ui::Element* sheet = nullptr;
    ASSERT_TRUE(app.WaitFor([&] { return (sheet = OpenProofSheet(app, "cc-root", "cc")) != nullptr; }));
    EXPECT_EQ(ProofTitle(*sheet), "OVER " + std::to_string(over)) << "back in the same over";
    app.PressBack();
    EXPECT_EQ(app.TextOf("delivery"), "WICKET!");
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_TRUE(app.Find("bet-bowler")->HasClass("is-won"));
    EXPECT_EQ(app.TextOf("balance-amount"), "1100.00") << "1000 less 100, plus 200";
}

} // namespace
} // namespace Casino::AppLevel
