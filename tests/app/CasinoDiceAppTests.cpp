// Whole casino dice rolls in the booted app against the development server, played on the table
// as a player plays them: a market tapped, a stake on the slip, ROLL, with the dice pinned by the
// server's control; what the readout, the verdict, the rail and the balance then show. A win, a
// loss, a stake the server refuses, a reply held past the reveal beat and a guest's demo roll.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/CasinoDice/CasinoDiceScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::CasinoDice {
namespace {

using AppLevel::AppFixture;

class CasinoDiceTable : public AppLevel::GameTableApp<CasinoDiceScreen>
{
public:
    using GameTableApp::GameTableApp;

    // Opens the table and waits until it shows the balance it read (a guest's practice credits
    // have their own figure).
    bool Open(bool signIn = true)
    {
        return GameTableApp::Open(signIn) &&
               app.WaitFor([&] { return Screen()->ProbeBalance().has_value(); });
    }
    // The next roll's two dice, taken once by the server.
    void Pin(int32_t d1, int32_t d2)
    {
        Net::JsonValue dice = Net::JsonValue::Object();
        dice.Set("d1", d1);
        dice.Set("d2", d2);
        (void)app.Control("casino-dice", AppLevel::Setting("nextDice", dice));
    }
    [[nodiscard]] CasinoDiceBetState State() { return Screen()->ProbeState(); }
    // Taps ROLL and runs until the roll has settled or been refused, and past its celebration.
    bool RollAndSettle()
    {
        const std::size_t before = Screen()->ProbeRolls().size();
        if (!app.Click("slip-action")) return false;
        if (!app.WaitFor([&] { return State() == CasinoDiceBetState::Rolling; })) return false;
        return SettleWhen([&] {
            return State() != CasinoDiceBetState::Rolling &&
                   (Screen()->ProbeRolls().size() > before || !app.TextOf("slip-error").empty());
        });
    }
};

using CasinoDiceAppRolls = AppLevel::GameTableTest<CasinoDiceTable>;

TEST_F(CasinoDiceAppRolls, ExactlySevenOnThreeAndFourPaysItsPriceAndTheBalanceFollows)
{
    ASSERT_EQ(app.TextOf("balance-amount"), "1000.00");
    ASSERT_TRUE(app.Click("chance-exactly_7"));
    EXPECT_EQ(app.TextOf("pick-label"), "EXACTLY 7 \u00b7 6/36");
    // The published price reaches the to-win line: 36 / 6 less the house's three per cent.
    EXPECT_TRUE(app.WaitForText("towin-label", "TO WIN \u00b7 PAYS 5.82x")) << app.TextOf("towin-label");
    table.Pin(3, 4);
    ASSERT_TRUE(table.RollAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(table.State(), CasinoDiceBetState::Settled);
    EXPECT_EQ(app.TextOf("total-value"), "7");
    EXPECT_EQ(app.TextOf("faces"), "3 \u00b7 4");
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    EXPECT_EQ(app.TextOf("verdict-amount"), "\u20b9582.00");
    EXPECT_TRUE(app.HasClass("total-value", "is-won"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "1482.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.Screen()->ProbeRolls().size(), 1U);
    EXPECT_EQ(table.Screen()->ProbeCount(7), 1);
    EXPECT_EQ(app.TextOf("slip-error"), "");
}

TEST_F(CasinoDiceAppRolls, OddOnADoubleTwoLosesTheStakeAndMarksAnyDouble)
{
    ASSERT_EQ(app.TextOf("pick-label"), "ODD \u00b7 18/36");
    ASSERT_TRUE(app.Click("slip-half"));
    EXPECT_EQ(app.TextOf("slip-amount"), "50.00");
    table.Pin(2, 2);
    ASSERT_TRUE(table.RollAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("total-value"), "4");
    EXPECT_EQ(app.TextOf("verdict-label"), "LOST");
    EXPECT_EQ(app.TextOf("verdict-amount"), "");
    EXPECT_TRUE(app.HasClass("total-value", "is-lost"));
    EXPECT_TRUE(app.HasClass("chance-any_double", "is-rolled"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "950.00")) << app.TextOf("balance-amount");

    // The next roll is the server's own again, from the bet's provably-fair floats.
    ASSERT_TRUE(table.RollAndSettle());
    const auto& rolls = table.Screen()->ProbeRolls();
    ASSERT_EQ(rolls.size(), 2U);
    EXPECT_GE(rolls.front().D1, 1);
    EXPECT_LE(rolls.front().D1, 6);
}

TEST_F(CasinoDiceAppRolls, AReplyHeldPastTheBeatKeepsTheDiceTumblingUntilItArrives)
{
    Net::JsonValue fault = Net::JsonValue::Object();
    fault.Set("method", "POST");
    fault.Set("path", "/games/casino_dice/bet");
    fault.Set("delayMs", int32_t{1500});
    (void)app.Control("fault", fault);
    table.Pin(6, 1);
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.State() == CasinoDiceBetState::Rolling; }));
    // Well past the beat on the table's clock, the reply is still on its way.
    app.AdvanceMs(1200);
    EXPECT_EQ(table.State(), CasinoDiceBetState::Rolling);
    EXPECT_EQ(app.TextOf("total-value"), "\u2014");
    ASSERT_NE(table.Screen()->ProbeDie(0), nullptr);
    EXPECT_TRUE(table.Screen()->ProbeDie(0)->Rolling());
    EXPECT_TRUE(table.Screen()->ProbeRising()) << "the tone holds at its ceiling meanwhile";
    ASSERT_TRUE(table.SettleWhen([&] { return table.State() == CasinoDiceBetState::Settled; }));
    EXPECT_EQ(app.TextOf("total-value"), "7");
    EXPECT_EQ(app.TextOf("verdict-label"), "WON") << "six and one is odd";
    EXPECT_FALSE(table.Screen()->ProbeRising());
    EXPECT_TRUE(app.WaitForText("balance-amount", "1094.00")) << app.TextOf("balance-amount");
}

class CasinoDiceAppRefusal : public ::testing::Test
{
protected:
    CasinoDiceTable table;
    AppFixture& app = table.app;
};

TEST_F(CasinoDiceAppRefusal, AStakeOverTheTablesCapIsRefusedWithTheServersWordsAndTakesNothing)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    // The player's wallet holds more than the table takes, so only the server can refuse it.
    ASSERT_TRUE(AppLevel::BootToShell(app, false));
    Net::JsonValue rich = Net::JsonValue::Object();
    rich.Set("username", "player1");
    rich.Set("password", "secret123");
    rich.Set("balance", "20000.0000");
    (void)app.Control("players", rich);
    app.SignInDirectly();
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->ProbeBalance().has_value(); }));
    const std::string before = app.TextOf("balance-amount");
    ASSERT_TRUE(app.Click("slip-max"));
    EXPECT_EQ(table.Screen()->ProbeStake(), Platform::Decimal(20000));
    ASSERT_TRUE(table.RollAndSettle());
    EXPECT_EQ(app.TextOf("slip-error"), "This table takes stakes from 10.00 to 10000.00.");
    EXPECT_EQ(table.State(), CasinoDiceBetState::Idle);
    EXPECT_TRUE(table.Screen()->ProbeRolls().empty());
    EXPECT_TRUE(app.HasClass("rest-note", "is-shown"));
    app.AdvanceMs(500);
    EXPECT_EQ(app.TextOf("balance-amount"), before);

    // Back under the cap the same table takes the roll.
    ASSERT_TRUE(app.Click("slip-half"));
    table.Pin(1, 1);
    ASSERT_TRUE(table.RollAndSettle());
    EXPECT_EQ(app.TextOf("slip-error"), "");
    EXPECT_EQ(app.TextOf("verdict-label"), "LOST");
    table.Close();
}

TEST(CasinoDiceAppDemo, AGuestRollsOnPracticeCredits)
{
    CasinoDiceTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    EXPECT_TRUE(app.TextOf("slip-action-value").ends_with(" CREDITS")) << app.TextOf("slip-action-value");
    table.Pin(5, 6);
    ASSERT_TRUE(table.RollAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("total-value"), "11");
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    EXPECT_EQ(app.TextOf("verdict-amount"), "194.00 CREDITS");
    table.Close();
}

} // namespace
} // namespace Casino::Games::CasinoDice
