// Whole percentile dice rolls in the booted app against the development server, played as a
// player plays them: a mode and a line on the dock, a stake on the slip, the roll button, with
// the roll pinned by the server's control; what the readout, the dice, the strip and the balance
// then show. A win, a loss, the table's stake cap, a reply held past the reveal beat, and demo
// play on practice credits; then the captures at both sizes.
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoSession.h"
#include "Games/DiceRolling/DiceRollingScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace Casino::Games::DiceRolling {
namespace {

using AppLevel::AppFixture;
using Client::Feel::Money;
using Platform::Decimal;

class DiceRollingTable : public AppLevel::GameTableApp<DiceRollingScreen>
{
public:
    using GameTableApp::GameTableApp;

    bool Open(bool signIn = true)
    {
        return GameTableApp::Open(signIn) && (!signIn || app.WaitForText("balance-amount", "1000.00"));
    }
    void PinRoll(int32_t hundredths)
    {
        (void)app.Control("dice-rolling", AppLevel::Setting("nextRoll", Net::JsonValue::Num(hundredths)));
    }
    // Rolls and runs until the verdict is up and past the landing.
    bool RollAndSettle()
    {
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] { return app.HasClass("verdict", "is-shown"); });
    }
    [[nodiscard]] std::size_t Chips() const
    {
        const auto* strip = app.Find("history-strip-items");
        return strip != nullptr ? strip->ChildCount() : 0;
    }
};

struct RollRow
{
    const char* Why;
    // Dock taps before the roll: the mode, the line and the stake.
    std::vector<const char*> Taps;
    int32_t Roll;
    const char* RollText;
    const char* Status;
    const char* Verdict;
    const char* Balance;
};

class DiceRollingRolls : public AppLevel::GameTableTest<DiceRollingTable>,
                         public ::testing::WithParamInterface<RollRow>
{
};

TEST_P(DiceRollingRolls, SettleAtThePinnedRoll)
{
    const RollRow& row = GetParam();
    for (const char* tap : row.Taps)
        ASSERT_TRUE(app.Click(tap)) << tap;
    table.PinRoll(row.Roll);
    ASSERT_TRUE(table.RollAndSettle()) << app.TextOf("slip-error") << " / " << app.TextOf("status");
    EXPECT_EQ(app.TextOf("roll-value"), row.RollText);
    EXPECT_EQ(app.TextOf("status"), row.Status);
    EXPECT_EQ(app.TextOf("verdict-label"), row.Verdict);
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance)) << app.TextOf("balance-amount");
    EXPECT_EQ(app.TextOf("slip-error"), "");
    EXPECT_EQ(table.Chips(), 1U);
    EXPECT_EQ(table.Screen()->State(), DiceRollingBetState::Settled);
    // The dice show the roll's four digits.
    const DiceRollingDigits digits = DiceRollingDigits::Parse(row.RollText);
    for (int32_t i = 0; i < DiceRollingScreen::DieCount; ++i)
        EXPECT_EQ(table.Screen()->ProbeDieDigit(i), digits.At(i)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, DiceRollingRolls,
    ::testing::Values(
        // Under 50.00 pays 1.98 on the default 100.
        RollRow{"a win under the even line", {}, 4679, "46.79", "CLEAR BY 3.21", "HIT", "1098.00"},
        // The line itself loses over.
        RollRow{"a loss on the line over", {"mode-over"}, 5000, "50.00", "ON THE LINE", "MISSED", "900.00"},
        // Over 51.00 on a doubled stake: 4,899 winning values pay 2.0208, 200 x 2.0208 = 404.16.
        RollRow{"a doubled win over a raised line",
                {"mode-over", "target-plus", "slip-double"},
                9000,
                "90.00",
                "CLEAR BY 39.00",
                "HIT",
                "1204.16"}),
    TestNames::From(&RollRow::Why));

TEST(DiceRollingStakeCap, TheSlipHoldsTheTablesCapAndTheServerTakesNothingPastIt)
{
    DiceRollingTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    // A rich player: the table's 10000 cap, not the balance, is what stops the stake.
    Net::JsonValue player = Net::JsonValue::Object();
    player.Set("username", std::string(AppFixture::kPlayer));
    player.Set("password", std::string(AppFixture::kPassword));
    player.Set("balance", std::string("50000.0000"));
    (void)app.Control("players", player);
    ASSERT_TRUE(table.GameTableApp::Open());
    ASSERT_TRUE(app.WaitForText("balance-amount", "50000.00")) << app.TextOf("balance-amount");
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(app.Click("slip-double"));
    EXPECT_EQ(app.TextOf("slip-amount"), "10000.00");
    EXPECT_EQ(app.TextOf("slip-error"),
              "This game takes at most " + Money::Amount(Decimal(10000)) + " a roll.");
    table.PinRoll(9999);
    ASSERT_TRUE(table.RollAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "MISS BY 49.99");
    EXPECT_TRUE(app.WaitForText("balance-amount", "40000.00")) << "the capped stake, and only it, was taken";
    table.Close();
}

TEST(DiceRollingHeldReply, TheDiceKeepTumblingPastTheBeatUntilTheReplyThenSettle)
{
    DiceRollingTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    Net::JsonValue fault = Net::JsonValue::Object();
    fault.Set("method", std::string("POST"));
    fault.Set("path", std::string("/games/dice_rolling/bet"));
    fault.Set("delayMs", 1500);
    (void)app.Control("fault", fault);
    table.PinRoll(1234);
    ASSERT_TRUE(app.Click("slip-action"));
    // Well past the reveal beat on the manual clock, while the reply is still held.
    app.AdvanceMs(2000);
    EXPECT_EQ(app.TextOf("status"), "ROLLING\u2026");
    EXPECT_EQ(table.Screen()->ProbeDieState(0), "tumbling");
    EXPECT_FALSE(app.HasClass("verdict", "is-shown"));
    ASSERT_TRUE(table.SettleWhen([&] { return app.HasClass("verdict", "is-shown"); }));
    EXPECT_EQ(app.TextOf("roll-value"), "12.34");
    EXPECT_EQ(app.TextOf("status"), "CLEAR BY 37.66");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1098.00"));
    EXPECT_EQ(table.Chips(), 1U);
    table.Close();
}

TEST(DiceRollingDemo, AGuestRollsOnPracticeCreditsAndTheWalletIsUntouched)
{
    DiceRollingTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint").find("CREDITS") != std::string::npos; }))
        << app.TextOf("slip-hint");
    const std::string before = app.TextOf("slip-hint");
    const std::string stripBefore = app.TextOf("demo-strip-credits");
    const std::string creditsBefore = Demo::DemoSession::Credits();
    table.PinRoll(100);
    // The answer moves the practice credits at once, win included; the table shows them only
    // once the dice have landed, in its slip and in the demo strip alike.
    bool spoiled = false;
    bool answeredEarly = false;
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.SettleWhen([&] {
        const bool landed = app.HasClass("verdict", "is-shown");
        if (!landed && Demo::DemoSession::Credits() != creditsBefore) answeredEarly = true;
        if (!landed && (app.TextOf("slip-hint") != before || app.TextOf("demo-strip-credits") != stripBefore))
            spoiled = true;
        return landed;
    })) << app.TextOf("slip-error");
    EXPECT_FALSE(spoiled) << "the credits told the roll before the dice landed";
    if (!answeredEarly) std::printf("note: the answer came after the reveal beat\n");
    EXPECT_EQ(app.TextOf("status"), "CLEAR BY 49.00");
    EXPECT_EQ(app.TextOf("verdict-label"), "HIT");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint") != before; }))
        << "the credits moved: " << before;
    EXPECT_EQ(table.Chips(), 1U);
    table.Close();
}

// ---- captures

class DiceRollingCapture : public AppLevel::TableCapture
{
protected:
    DiceRollingCapture() : TableCapture("dicerolling") {}
};

TEST_P(DiceRollingCapture, IdleRollingWinLossAndTheRules)
{
    DiceRollingTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(600);
    Check(app, "idle");

    table.PinRoll(2345);
    Net::JsonValue fault = Net::JsonValue::Object();
    fault.Set("method", std::string("POST"));
    fault.Set("path", std::string("/games/dice_rolling/bet"));
    fault.Set("delayMs", 800);
    (void)app.Control("fault", fault);
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(420);
    Check(app, "rolling");
    // The verdict with its celebration still on the dice.
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("verdict", "is-shown"); }));
    app.AdvanceMs(120);
    Check(app, "win");
    app.AdvanceMs(AppLevel::kPastRevealMs);

    ASSERT_TRUE(app.Click("mode-over"));
    table.PinRoll(3141);
    ASSERT_TRUE(table.RollAndSettle());
    Check(app, "loss");

    ASSERT_TRUE(app.Click("details-open"));
    app.AdvanceMs(400);
    Check(app, "rules");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, DiceRollingCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::DiceRolling
