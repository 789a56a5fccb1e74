// Dragon Tiger in the whole app against the development server: a signed-in player opens the
// table, bets on an open round, watches the deal and the verdict the server settled, bets again
// on the next round, and opens the published proof of a finished round from the results road;
// the back key closes the proof before the table. At an empty table the player's own bet is
// counted on the pulse but never named as another player's; at the server's own phase lengths
// the money moves with the verdict, not while the cards still turn.
#include "App/GameScreenRegistry.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;
using Platform::Ui::Element;

// The phases are long enough that a slow, loaded machine still sees each one for a few frames.
constexpr std::chrono::milliseconds kRoundBound{15000};

AppFixtureOptions TableOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = {"--round-slugs", "dragon_tiger", "--open-ms",    "2500", "--locked-ms", "2500",
                             "--drawn-ms",    "400",          "--settled-ms", "1200", "--card-bots", "3"};
    return options;
}

class DragonTigerFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    bool WaitForPhase(const char* label)
    {
        return app.WaitFor([&] { return app.TextOf("phase-label") == label; }, kRoundBound);
    }

    AppFixture app{TableOptions()};
};

TEST_F(DragonTigerFlow, ABetIsDealtSettledAndItsRoundsProofOpensFromTheRoad)
{
    GameScreenRegistry::Open("dragon_tiger");
    app.Frames(3);
    ASSERT_NE(app.Find("dt-root"), nullptr) << "the table's layout is on the layer";
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; })) << "the first balance";

    // Wait for a fresh open round so the bet has the whole open phase.
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") != "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(WaitForPhase("BETS OPEN"));
    ASSERT_TRUE(app.Click("bet-dragon"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("bet-dragon")->HasClass("is-staked"); }))
        << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("stakeon-dragon"), "\u20b9100.00");
    EXPECT_EQ(app.TextOf("betline-total"), "On the table  \u20b9100.00");
    EXPECT_EQ(app.TextOf("balance-amount").substr(0, 3), "900") << app.TextOf("balance-amount");
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("pulse-count").empty(); }, kRoundBound))
        << "the table pulse";
    // This round draws a King against a Five: the Dragon wins and pays the stake twice.
    const auto card = [](int rank, const char* suit) {
        return Net::JsonValue::Object()
            .Set("rank", Net::JsonValue::Num(rank))
            .Set("suit", Net::JsonValue::Str(suit));
    };
    const int64_t round = ControlRound(app.Control(
        "dragon-tiger",
        Net::JsonValue::Object().Set(
            "nextDeal", Net::JsonValue::Object().Set("dragon", card(13, "h")).Set("tiger", card(5, "c")))));
    ASSERT_GT(round, 0) << "the control names the round it pinned";
    app.Capture("dragon-tiger-open");

    ASSERT_TRUE(WaitForPhase("DEALING"));
    EXPECT_TRUE(app.Find("board")->HasClass("is-locked"));
    app.Frames(20);
    app.Capture("dragon-tiger-deal");
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kRoundBound));
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_TRUE(app.Find("bet-dragon")->HasClass("is-won"));
    EXPECT_FALSE(app.Find("bet-tiger")->HasClass("is-won"));
    EXPECT_FALSE(app.TextOf("seat-dragon-note").empty()) << "the verdict captions the cards";
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1100.00"; }))
        << "1000 less 100, plus 200: " << app.TextOf("balance-amount");
    EXPECT_FALSE(app.TextOf("road-counts").empty());
    const std::string balanceAfter = app.TextOf("balance-amount");
    app.Frames(20);
    app.Capture("dragon-tiger-verdict");

    // The next round: the banner goes, the board clears, and a second bet is taken.
    ASSERT_TRUE(WaitForPhase("BETS OPEN"));
    EXPECT_FALSE(app.Find("result")->HasClass("is-shown"));
    EXPECT_EQ(app.TextOf("stakeon-dragon"), "");
    ASSERT_TRUE(app.Click("bet-tiger"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("bet-tiger")->HasClass("is-staked"); }))
        << app.TextOf("betline-error");
    EXPECT_NE(app.TextOf("balance-amount"), balanceAfter);

    // The proof of the first round, from its bead.
    auto* history = static_cast<Platform::Ui::ScrollView*>(app.Find("history"));
    ASSERT_GT(history->ContentContainer()->ChildCount(), 0U);
    Element* bead = history->ContentContainer()->ChildAt(0);
    EXPECT_TRUE(bead->HasClass("dt__bead"));
    ASSERT_TRUE(app.Click(*bead)) << "the bead opens its round's proof";
    Element* sheet = nullptr;
    ASSERT_TRUE(app.WaitFor([&] {
        sheet = OpenProofSheet(app, "dt-root", "dt");
        return sheet != nullptr && !ProofValue(*sheet, "dt", "ALGORITHM").empty();
    })) << "the published proof arrives";
    EXPECT_EQ(ProofTitle(*sheet), "ROUND " + std::to_string(round)) << "the bead's round is the pinned one";
    EXPECT_EQ(ProofValue(*sheet, "dt", "CONTEXT"), "dragon_tiger:" + std::to_string(round));
    EXPECT_EQ(ProofValue(*sheet, "dt", "ALGORITHM"), "hmac-v1");
    const std::string seed = ProofValue(*sheet, "dt", "REVEALED SEED");
    EXPECT_EQ(seed.size(), 64U) << seed;
    app.Frames(20);
    app.Capture("dragon-tiger-proof");

    app.PressBack();
    app.Frames(30);
    EXPECT_FALSE(sheet->HasClass("is-open"));
    EXPECT_EQ(OpenProofSheet(app, "dt-root", "dt"), nullptr);
    EXPECT_TRUE(GameScreenRegistry::IsOpen()) << "the back key closed the proof, not the table";
}

// An empty table: the only bet of the round is the player's own, which the server announces to
// the whole room, the player included.
class DragonTigerAloneFlow : public ::testing::Test
{
protected:
    static AppFixtureOptions AloneOptions()
    {
        AppFixtureOptions options = TableOptions();
        options.ServerOptions.back() = "0";
        return options;
    }
    explicit DragonTigerAloneFlow(AppFixtureOptions options = AloneOptions()) : app(std::move(options)) {}

    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app;
};

TEST_F(DragonTigerAloneFlow, ThePlayersOwnBetIsCountedButNeverShownAsAnotherPlayers)
{
    GameScreenRegistry::Open("dragon_tiger");
    app.Frames(3);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; })) << "the first balance";
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(app.Click("bet-dragon"));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("pulse-count") == "1 bet on this round"; }, kRoundBound))
        << app.TextOf("pulse-count") << " / " << app.TextOf("betline-error");
    app.Frames(10);
    EXPECT_EQ(app.TextOf("pulse-last"), "") << "the line names other players only";
}

// The server's own drawn and settled phases: the settlement comes one second after the draw,
// while both cards are still turning.
class DragonTigerAtThePlayersPace : public DragonTigerAloneFlow
{
protected:
    DragonTigerAtThePlayersPace() : DragonTigerAloneFlow(PlayersPace()) {}

    static AppFixtureOptions PlayersPace()
    {
        AppFixtureOptions options;
        options.ServerOptions = {"--round-slugs", "dragon_tiger", "--open-ms",   "3000",
                                 "--locked-ms",   "1500",         "--card-bots", "0"};
        return options;
    }
};

TEST_F(DragonTigerAtThePlayersPace, TheMoneyMovesWithTheVerdictNotBefore)
{
    GameScreenRegistry::Open("dragon_tiger");
    app.Frames(3);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; })) << "the first balance";
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") != "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "BETS OPEN"; }, kRoundBound));
    // Both sides: whatever the cards, the settlement moves the money.
    for (const char* cell : {"bet-dragon", "bet-tiger"}) {
        ASSERT_TRUE(app.Click(cell));
        ASSERT_TRUE(app.WaitFor([&] { return app.Find(cell)->HasClass("is-staked"); }))
            << app.TextOf("betline-error");
    }
    const std::string staked = app.TextOf("balance-amount");
    std::vector<std::string> early;
    ASSERT_TRUE(app.WaitFor(
        [&] {
            const bool verdict = app.Find("result")->HasClass("is-shown");
            if (!verdict && app.TextOf("balance-amount") != staked)
                early.push_back(app.TextOf("balance-amount") + " under " + app.TextOf("phase-label"));
            return verdict;
        },
        kRoundBound));
    EXPECT_TRUE(early.empty()) << "the balance moved before the verdict: " << early.front();
    EXPECT_NE(app.TextOf("balance-amount"), staked) << "the verdict brings the money";
}

} // namespace
} // namespace Casino::AppLevel
