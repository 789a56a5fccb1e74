// Whole Jhandi Munda rolls in the booted app against the development server, played as a player
// plays them: a symbol cell tapped, the stake set on the slip, ROLL, with the six dice pinned by
// the server's control; what the plaque, the dice, the strip and the balance then show. A win, a
// part return and a loss, a stake the table refuses, a reply held past the reveal beat, and a
// guest's roll on practice credits; then the captures at both phone sizes.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/JhandiMunda/JhandiMundaScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::JhandiMunda {
namespace {

using AppLevel::AppFixture;

class JhandiMundaTable : public AppLevel::GameTableApp<JhandiMundaScreen>
{
public:
    using GameTableApp::GameTableApp;

    // The next roll's six dice, taken once by the server.
    void Pin(const std::vector<std::string>& dice)
    {
        Net::JsonValue list = Net::JsonValue::Array();
        for (const auto& d : dice)
            list.Add(Net::JsonValue::Str(d));
        (void)app.Control("jhandi-munda", AppLevel::Setting("nextDice", list));
    }
    // Taps ROLL and runs until the rolls-th verdict is on the table, then past its celebration.
    bool RollAndSettle(std::size_t rolls)
    {
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] {
            return Screen() != nullptr && Screen()->Last().size() == rolls &&
                   Screen()->State() == JhandiMundaBetState::Settled;
        });
    }
    [[nodiscard]] std::size_t DiceWith(const char* cls)
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < 6; ++i)
            if (Screen() && Screen()->ProbeDie(i) && Screen()->ProbeDie(i)->HasClass(cls)) ++n;
        return n;
    }
};

struct RollRow
{
    const char* Why;
    const char* Cell;
    std::vector<const char*> StakeTaps;
    const char* Stake;
    std::vector<std::string> Dice;
    const char* Plaque;
    const char* Count;
    const char* Mult;
    const char* Balance;
    std::size_t Yours;
};

class JhandiMundaRolls : public AppLevel::GameTableTest<JhandiMundaTable>,
                         public ::testing::WithParamInterface<RollRow>
{
};

TEST_P(JhandiMundaRolls, SettleOnThePinnedDice)
{
    const RollRow& row = GetParam();
    ASSERT_TRUE(app.WaitForText("balance-amount", "1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(app.Click(row.Cell));
    EXPECT_TRUE(app.HasClass(row.Cell, "is-selected"));
    for (const char* tap : row.StakeTaps)
        ASSERT_TRUE(app.Click(tap)) << tap;
    EXPECT_EQ(app.TextOf("slip-amount"), row.Stake);
    table.Pin(row.Dice);
    ASSERT_TRUE(table.RollAndSettle(1)) << app.TextOf("slip-error");

    EXPECT_TRUE(app.HasClass("plaque", row.Plaque));
    EXPECT_EQ(app.TextOf("plaque-count"), row.Count);
    EXPECT_EQ(app.TextOf("plaque-mult"), row.Mult);
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance)) << app.TextOf("balance-amount");
    EXPECT_EQ(table.DiceWith("is-landed"), 6U);
    EXPECT_EQ(table.DiceWith("is-yours"), row.Yours);
    EXPECT_EQ(app.TextOf("slip-error"), "");
    EXPECT_EQ(app.TextOf("slip-action-label"), "ROLL AGAIN");
    // The roll's record of its seed: the first twelve characters of the hash and the nonce.
    const std::string fairness = app.TextOf("fairness");
    EXPECT_EQ(fairness.size(), 12 + std::string(" \u00b7 nonce 0").size()) << fairness;
    EXPECT_TRUE(fairness.ends_with(" \u00b7 nonce 0")) << fairness;
}

INSTANTIATE_TEST_SUITE_P(Rolls, JhandiMundaRolls,
                         ::testing::Values(
                             // Three crowns pay 8x: 100 down, 800 back.
                             RollRow{"three crowns win eight times",
                                     "symbol-crown",
                                     {},
                                     "100.00",
                                     {"crown", "spade", "crown", "heart", "crown", "flag"},
                                     "is-won",
                                     "MUNDA \u00d73",
                                     "8.00x",
                                     "1700.00",
                                     3},
                             // Two hearts hand a doubled stake back.
                             RollRow{"two hearts hand the stake back",
                                     "symbol-heart",
                                     {"slip-double"},
                                     "200.00",
                                     {"heart", "club", "club", "heart", "club", "club"},
                                     "is-part",
                                     "PAAN \u00d72 \u00b7 PARTIAL RETURN",
                                     "1.00x",
                                     "1000.00",
                                     2},
                             RollRow{"one flag loses a halved stake",
                                     "symbol-flag",
                                     {"slip-half"},
                                     "50.00",
                                     {"flag", "spade", "spade", "club", "club", "club"},
                                     "is-lost",
                                     "JHANDI DID NOT SHOW",
                                     "",
                                     "950.00",
                                     1}),
                         TestNames::From(&RollRow::Why));

// A table with a wallet above the table's cap: the slip reaches it, the server refuses it.
class RichTable : public JhandiMundaTable
{
public:
    RichTable() : JhandiMundaTable(Rich()) {}
    static AppLevel::AppFixtureOptions Rich()
    {
        AppLevel::AppFixtureOptions options;
        options.ServerOptions = {"--start-balance", "8000.0000"};
        return options;
    }
};

using JhandiMundaRefusal = AppLevel::GameTableTest<RichTable>;

TEST_F(JhandiMundaRefusal, AStakeOverTheTablesCapIsRefusedWithTheServersWordsAndTakesNothing)
{
    ASSERT_TRUE(app.WaitForText("balance-amount", "8000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(app.Click("slip-max"));
    EXPECT_EQ(app.TextOf("slip-amount"), "8000.00");
    table.Pin({"spade", "spade", "spade", "spade", "spade", "spade"});
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("slip", "is-error"); }));
    app.AdvanceMs(AppLevel::kPastRevealMs);
    EXPECT_EQ(app.TextOf("slip-error"), "This table takes stakes from 10.00 to 5000.00.");
    EXPECT_EQ(table.Screen()->State(), JhandiMundaBetState::Idle);
    EXPECT_EQ(app.TextOf("plaque-count"), "ALL SIX HUKUM") << "the idle offer returns";
    EXPECT_EQ(app.TextOf("balance-amount"), "8000.00");
    EXPECT_TRUE(table.Screen()->Last().empty());

    // The pinned roll waits for the first bet the server takes.
    ASSERT_TRUE(app.Click("slip-half"));
    EXPECT_EQ(app.TextOf("slip-amount"), "4000.00");
    ASSERT_TRUE(table.RollAndSettle(1)) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("plaque-count"), "ALL SIX \u2014 HUKUM \u00d76");
    EXPECT_TRUE(app.WaitForText("balance-amount", "4804000.00")) << app.TextOf("balance-amount");
}

using JhandiMundaHeld = AppLevel::GameTableTest<JhandiMundaTable>;

TEST_F(JhandiMundaHeld, AReplyHeldPastTheBeatKeepsTheDiceTumblingAndThenLandsThem)
{
    ASSERT_TRUE(app.WaitForText("balance-amount", "1000.00"));
    table.Pin({"club", "club", "club", "club", "spade", "spade"});
    ASSERT_TRUE(app.Click("symbol-club"));
    (void)app.Control("fault", Net::JsonValue::Object()
                                   .Set("method", "POST")
                                   .Set("path", "/games/jhandi_munda/bet")
                                   .Set("delayMs", int32_t{2500}));
    ASSERT_TRUE(app.Click("slip-action"));
    // Well past the beat of 650 ms: still rolling, nothing landed, the dice tumbling.
    app.AdvanceMs(1200);
    EXPECT_EQ(table.Screen()->State(), JhandiMundaBetState::Rolling);
    EXPECT_EQ(table.DiceWith("is-landed"), 0U);
    EXPECT_EQ(table.DiceWith("is-tumbling"), 6U);
    EXPECT_TRUE(table.Screen()->ProbeRattling());
    EXPECT_EQ(app.TextOf("plaque-count"), "ROLLING SIX\u2026");
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->State() == JhandiMundaBetState::Settled; }));
    EXPECT_EQ(app.TextOf("plaque-count"), "CHIDI \u00d74");
    EXPECT_EQ(app.TextOf("plaque-mult"), "30.00x");
    EXPECT_TRUE(app.WaitForText("balance-amount", "3900.00")) << app.TextOf("balance-amount");
    EXPECT_FALSE(table.Screen()->ProbeRattling());
}

TEST(JhandiMundaDemo, AGuestRollsOnPracticeCredits)
{
    JhandiMundaTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(app.Click("symbol-diamond"));
    table.Pin({"diamond", "diamond", "diamond", "club", "club", "club"});
    ASSERT_TRUE(table.RollAndSettle(1)) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("plaque-count"), "EENT \u00d73");
    EXPECT_EQ(app.TextOf("plaque-amount"), "800.00 CREDITS");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    EXPECT_EQ(app.TextOf("fairness"), "") << "a demo roll has no seed record";
    table.Close();
}

// ---- captures

class JhandiMundaCapture : public AppLevel::TableCapture
{
protected:
    JhandiMundaCapture() : TableCapture("jhandimunda") {}
};

TEST_P(JhandiMundaCapture, IdleRollingWinLossAndTheOdds)
{
    // Fixed seeds: the roll's seed hash on the fairness line and the sparks repeat run to run.
    AppLevel::AppFixtureOptions options = Options();
    options.ServerOptions.push_back("--seed");
    options.ServerOptions.push_back("35");
    JhandiMundaTable table(options);
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    table.Screen()->ProbeSeedCelebration(35);
    ASSERT_TRUE(app.WaitFor([&] { return app.IsShown("plaque-amount"); })) << "the published price";
    Check(app, "idle");

    ASSERT_TRUE(app.Click("symbol-crown"));
    table.Pin({"crown", "heart", "crown", "crown", "diamond", "crown"});
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(300);
    Check(app, "rolling");
    ASSERT_TRUE(app.WaitFor([&] { return table.DiceWith("is-landed") == 6U; }));
    app.AdvanceMs(200);
    Check(app, "win");
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->Last().size() == 1; }));

    ASSERT_TRUE(app.Click("symbol-heart"));
    table.Pin({"spade", "heart", "club", "flag", "crown", "spade"});
    ASSERT_TRUE(table.RollAndSettle(2));
    Check(app, "loss");

    ASSERT_TRUE(app.Click("fair-chip"));
    app.AdvanceMs(300);
    Check(app, "odds");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, JhandiMundaCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::JhandiMunda
