// Whole Number Guess bets in the booted app against the development server, played as a player
// plays them: the board's preset chips, the stake on the slip, DRAW, with the drawn number pinned
// by the server's one-shot control; what the dial, the status, the verdict and the balance then
// show, and what the server's wallet holds. A win, a loss, a reply held past the reveal beat, a
// guest's practice draw, a reply without a balance, one without the picks, a bet sent before the
// wallet has answered; then the captures at both sizes.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/NumberGuess/NumberGuessScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/OneShotTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::NumberGuess {
namespace {

using AppLevel::AppFixture;

// Server controls for one bet, sent before DRAW is tapped because they shape the reply to the draw
// that follows. Separate calls add up: a pinned number and a held reply can both be set for the
// same draw.
class NumberGuessTable : public AppLevel::OneShotTableApp<NumberGuessScreen>
{
public:
    using OneShotTableApp::OneShotTableApp;

    // Sends {"next": {"d": d}}. The pin is made again before each later draw in a test, since the
    // control is one-shot.
    void PinDraw(int32_t d)
    {
        OneShot(Net::JsonValue::Object().Set("next", Net::JsonValue::Object().Set("d", d)));
    }
    // The path is dotted from the top of the reply, as in "outcome.picks", and goes out as a
    // one-element array. Only the reply loses the field: the bet is still settled in the server's
    // wallet.
    void LeaveOut(const char* path)
    {
        OneShot(
            Net::JsonValue::Object().Set("unset", Net::JsonValue::Array().Add(Net::JsonValue::Str(path))));
    }
    // False when the button takes no tap or the bet does not settle, so callers print the slip's
    // error text on failure.
    bool DrawAndSettle()
    {
        if (!app.Click("slip-action")) return false;
        // The screen pointer is tested before its state is read, so a wait without a screen fails
        // instead of crashing.
        return SettleWhen(
            [&] { return Screen() != nullptr && Screen()->State() == NumberGuessBetState::Settled; });
    }
};

struct DrawRow
{
    const char* Why;
    const char* Chip;
    int32_t Drawn;
    // Must open with the drawn number as two digits: the test cuts those two characters out as the
    // text expected on the dial.
    const char* Status;
    const char* Verdict;
    // The screen's text has two decimals and the server's has four, so the same amount is written
    // twice, as 900.00 and 900.0000.
    const char* Balance;
    const char* Wallet;
};

class NumberGuessDraws : public AppLevel::GameTableTest<NumberGuessTable>,
                         public ::testing::WithParamInterface<DrawRow>
{
};

// The chip is tapped on a fresh table, so the row's preset is the whole set of picks. The shown
// balance is waited for, as it may change after the verdict, and the wallet is then read from the
// server, so a right-looking screen cannot hide a wrong settlement.
TEST_P(NumberGuessDraws, SettleOnThePinnedNumber)
{
    const DrawRow& row = GetParam();
    ASSERT_TRUE(app.Click(row.Chip));
    table.PinDraw(row.Drawn);
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), row.Status);
    EXPECT_EQ(app.TextOf("verdict-label"), row.Verdict);
    EXPECT_EQ(app.TextOf("drawn-value"), std::string(row.Status).substr(0, 2));
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance)) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), row.Wallet);
    EXPECT_EQ(app.TextOf("slip-error"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Draws, NumberGuessDraws,
    ::testing::Values(
        // Five picks pay 98 / 5 = 19.60 on 100: 1000 - 100 + 1960.
        DrawRow{"a hit on five picks", "size-5", 3, "03 IS IN YOUR SET", "HIT", "2860.00", "2860.0000"},
        // Fifty picks pay 98 / 50 = 1.96.
        DrawRow{"a hit on the low half", "set-low", 49, "49 IS IN YOUR SET", "HIT", "1096.00", "1096.0000"},
        // 40 is 36 from the nearest pick, 4.
        DrawRow{"a miss", "size-5", 40, "40 \u00b7 36 AWAY FROM A PICK", "MISS", "900.00", "900.0000"}),
    TestNames::From(&DrawRow::Why));

using NumberGuessBets = AppLevel::GameTableTest<NumberGuessTable>;

TEST_F(NumberGuessBets, AReplyHeldPastTheBeatKeepsTheDialSweepingUntilItComes)
{
    ASSERT_TRUE(app.Click("size-10"));
    table.PinDraw(7);
    // Must outlast the 1000 ms advanced below: 500 ms of the hold are then left, and the table has
    // to be still drawing.
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(1000);
    EXPECT_EQ(table.Screen()->State(), NumberGuessBetState::Drawing) << "past the beat, no answer yet";
    EXPECT_EQ(app.TextOf("status"), "DRAWING\u2026");
    EXPECT_TRUE(table.Screen()->ToneSounding()) << "the rising tone holds while the dial sweeps";
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->State() == NumberGuessBetState::Settled; }));
    EXPECT_EQ(app.TextOf("status"), "07 IS IN YOUR SET");
    // Ten picks pay 98 / 10 = 9.80.
    EXPECT_TRUE(app.WaitForText("balance-amount", "1880.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1880.0000");
}

// The loss takes 100 from the wallet at once, but the screen can learn of it only from a later
// wallet read. Slowing those reads by 1500 ms leaves a gap in which the old 1000.00 can be
// observed.
TEST_F(NumberGuessBets, AReplyWithoutABalanceKeepsTheShownOneUntilTheWalletIsReadAgain)
{
    ASSERT_TRUE(app.Click("size-5"));
    table.PinDraw(60);
    table.LeaveOut("balance");
    AppLevel::SlowTheWalletReads(app, 1500);
    ASSERT_TRUE(app.Click("slip-action"));
    // Waits for the state alone, so the balance is looked at as soon as the bet settles, before
    // the slowed read can bring 900.00.
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == NumberGuessBetState::Settled; }));
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00") << "no balance came, none is made up";
    EXPECT_EQ(app.TextOf("verdict-label"), "MISS");
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "900.0000");
}

TEST_F(NumberGuessBets, AReplyWithoutThePicksIsSettledOnThePicksSent)
{
    ASSERT_TRUE(app.Click("size-5"));
    table.PinDraw(40);
    table.LeaveOut("outcome.picks");
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("slip-error"), "") << "no echo, no mismatch to report";
    EXPECT_EQ(app.TextOf("status"), "40 \u00b7 36 AWAY FROM A PICK") << "measured against the picks sent";
    EXPECT_EQ(table.Screen()->LastPicks(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    // The next bet repeats the picks sent.
    ASSERT_TRUE(app.Click("set-clear"));
    // The set was cleared first, so the five picks can only have come from the repeat.
    ASSERT_TRUE(app.Click("set-repeat"));
    EXPECT_EQ(table.Screen()->Picks(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    table.PinDraw(2);
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "02 IS IN YOUR SET");
    // The second bet starts from the 900 left by the miss: 900 - 100 + 1960 = 2760.
    EXPECT_TRUE(app.WaitForText("balance-amount", "2760.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "2760.0000");
}

// Builds its own table because the order matters: the app boots first, then wallet reads are
// slowed, and only then does the table open.
TEST(NumberGuessFirstBet, ABetBeforeTheWalletHasAnsweredIsLeftToTheServer)
{
    NumberGuessTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(AppLevel::BootToShell(app));
    // The wallet read is held, so the table opens with no balance known.
    AppLevel::SlowTheWalletReads(app, 3000);
    ASSERT_TRUE(table.Reopen());
    // Unknown is an empty optional, not zero; a zero would be a known balance too small for the
    // stake.
    EXPECT_FALSE(table.Screen()->Balance().has_value());
    ASSERT_TRUE(app.Click("size-5"));
    // Zero is a real number on the dial and the lowest of the five picks, 0 to 4.
    table.PinDraw(0);
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-label"), "HIT") << "an unknown balance refuses nothing";
    EXPECT_TRUE(app.WaitForText("balance-amount", "2860.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "2860.0000");
    table.Close();
}

// The draw has to be a hit to prove anything about winnings: a real 100 on the fifty odd numbers
// would leave 1096.0000 in the wallet, so an unchanged 1000.0000 shows that neither stake nor
// payout reached it.
TEST(NumberGuessDemo, AGuestDrawsOnPracticeCredits)
{
    NumberGuessTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    EXPECT_TRUE(app.WaitForText("slip-action-label", "PLAY DEMO")) << app.TextOf("slip-action-label");
    ASSERT_TRUE(app.Click("set-odd"));
    table.PinDraw(77);
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "77 IS IN YOUR SET");
    EXPECT_EQ(app.TextOf("verdict-label"), "HIT");
    EXPECT_EQ(table.ServerBalance(), "1000.0000") << "practice credits leave the wallet alone";
    table.Close();
}

// ---- captures

class NumberGuessCapture : public AppLevel::TableCapture
{
protected:
    NumberGuessCapture() : TableCapture("number_guess") {}
};

// One table is carried through the captures, so their order counts: idle must come before the
// first draw, and the picks from size-25 serve both bets, 12 as a hit and 88 as a miss.
TEST_P(NumberGuessCapture, IdleSweepingWonLostAndTheFairness)
{
    NumberGuessTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.Click("size-25"));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(300);
    Check(app, "idle");

    table.PinDraw(12);
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    // Well inside the 1500 ms hold, so the dial is caught before any answer.
    app.AdvanceMs(420);
    CheckTurning(app, "sweeping");
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == NumberGuessBetState::Settled; }));
    app.AdvanceMs(300);
    CheckTurning(app, "won");
    // The wait above stopped as soon as the bet settled, so the rest of the reveal is run out here
    // before the next draw.
    app.AdvanceMs(AppLevel::kPastRevealMs);

    table.PinDraw(88);
    ASSERT_TRUE(table.DrawAndSettle());
    Check(app, "lost");

    ASSERT_TRUE(app.Click("fair-chip"));
    app.AdvanceMs(300);
    Check(app, "fairness");
    table.Close();
}

// The whole sequence runs once per window size, with the size's tag as the test name.
INSTANTIATE_TEST_SUITE_P(Sizes, NumberGuessCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::NumberGuess
