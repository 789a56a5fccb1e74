// Plinko drops in the booted app against the development server, played as a player plays them:
// the board picked with the screen's chips, the stake on the slip, DROP, with the ball's turns
// pinned by the server's one-shot control; what the status, the lit bucket, the history and the
// balance then show, and what the wallet on the server holds. A top bucket, an even one and one
// under 1x; a reply held past the chute's beat; a guest's demo drop; replies without "balance" or
// without "bits"; a board change while a ball falls; a first drop before the wallet was read; and
// the table's captures.
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Games/Plinko/PlinkoFieldElement.h"
#include "Games/Plinko/PlinkoScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/OneShotTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Plinko {
namespace {

using AppLevel::AppFixture;
using Client::Feel::Money;
using Platform::Decimal;

// Eight right turns: the right edge of the eight-row board.
const std::vector<int32_t> kRightEdge{1, 1, 1, 1, 1, 1, 1, 1};
// Three right turns: bucket 3.
const std::vector<int32_t> kThreeRight{0, 1, 0, 0, 1, 0, 1, 0};
// Four right turns: the centre bucket.
const std::vector<int32_t> kCentre{1, 0, 1, 0, 1, 0, 1, 0};

class PlinkoTable : public AppLevel::OneShotTableApp<PlinkoScreen>
{
public:
    using OneShotTableApp::OneShotTableApp;

    // The next drop's turns, and what the next drop's request and answer do besides.
    void Pin(const std::vector<int32_t>& bits, Net::JsonValue extra = Net::JsonValue::Object())
    {
        Net::JsonValue list = Net::JsonValue::Array();
        for (int32_t bit : bits)
            list.Add(Net::JsonValue::Num(bit));
        (void)app.Control(
            "one-shot", extra.Set("slug", "plinko").Set("next", Net::JsonValue::Object().Set("bits", list)));
    }
    static Net::JsonValue Unset(const char* path)
    {
        return Net::JsonValue::Object().Set("unset", Net::JsonValue::Array().Add(Net::JsonValue::Str(path)));
    }
    // Drops and runs until this drop is in the history and its ball has landed, then past the reveal.
    bool DropAndSettle()
    {
        const std::size_t before = Screen()->Past().size();
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] {
            return Screen() != nullptr && Screen()->Past().size() > before &&
                   Screen()->AnswersInFlight() == 0;
        });
    }
    // The player's wallet on the server, as wire text.
    std::string ServerWallet()
    {
        return app
            .Control("players", Net::JsonValue::Object()
                                    .Set("username", std::string(AppFixture::kPlayer))
                                    .Set("password", std::string(AppFixture::kPassword)))["balance"]
            .AsString("");
    }
};

struct DropRow
{
    const char* Why;
    const char* RiskChip;
    std::vector<int32_t> Bits;
    int32_t Bucket;
    // What the bucket pays on 100, and the balance and wallet after it.
    int32_t Payout;
    const char* Modifier;
    const char* Mult;
    const char* Balance;
};

class PlinkoDrops : public AppLevel::GameTableTest<PlinkoTable>, public ::testing::WithParamInterface<DropRow>
{
};

TEST_P(PlinkoDrops, PayTheBucketTheBallLandsIn)
{
    const DropRow& row = GetParam();
    ASSERT_TRUE(app.Click(row.RiskChip));
    table.Pin(row.Bits);
    ASSERT_TRUE(table.DropAndSettle()) << app.TextOf("slip-error");
    const Decimal payout(row.Payout);
    const std::string expected =
        payout >= Decimal(100) ? "BUCKET " + std::to_string(row.Bucket) + " \u2014 " + Money::Amount(payout)
                               : "BUCKET " + std::to_string(row.Bucket) + " \u2014 " + Money::Amount(payout) +
                                     " back of " + Money::Amount(Decimal(100));
    EXPECT_EQ(app.TextOf("status"), expected);
    EXPECT_TRUE(app.HasClass("status", row.Modifier)) << row.Modifier;
    EXPECT_EQ(table.Screen()->LitBucket(), row.Bucket);
    EXPECT_EQ(app.TextOf("mult-value"), row.Mult);
    ASSERT_EQ(table.Screen()->Past().size(), 1U);
    EXPECT_EQ(table.Screen()->Past()[0].Bucket, row.Bucket);
    EXPECT_EQ(table.Screen()->Past()[0].Bits, row.Bits);
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance)) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerWallet(), std::string(row.Balance) + "00");
    EXPECT_EQ(app.TextOf("slip-error"), "");
}

INSTANTIATE_TEST_SUITE_P(Boards, PlinkoDrops,
                         ::testing::Values(
                             // The right edge of 8 low pays 5.6: 1000 - 100 + 560.
                             DropRow{"the top bucket", "risk-low", kRightEdge, 8, 560,
                                     "plinko-screen__status--win", "5.60", "1460.00"},
                             // Bucket 3 of 8 low pays 1: the stake comes back.
                             DropRow{"an even bucket", "risk-low", kThreeRight, 3, 100,
                                     "plinko-screen__status--win", "1.00", "1000.00"},
                             // The centre of 8 high pays 0.2: 20 back of 100.
                             DropRow{"under 1x on high risk", "risk-high", kCentre, 4, 20,
                                     "plinko-screen__status--partial", "0.20", "920.00"}),
                         TestNames::From(&DropRow::Why));

using PlinkoBets = AppLevel::GameTableTest<PlinkoTable>;

TEST_F(PlinkoBets, AReplyHeldPastTheBeatKeepsTheBallInTheChuteUntilItComes)
{
    table.Pin(kRightEdge, Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(1000);
    EXPECT_EQ(app.TextOf("status"), "DROPPING\u2026") << "past the beat, no answer yet";
    ASSERT_NE(table.Screen()->Field(), nullptr);
    EXPECT_TRUE(table.Screen()->Field()->IsArmed()) << "the ball waits in the chute";
    EXPECT_EQ(table.Screen()->Field()->BallsInFlight(), 0);
    EXPECT_TRUE(table.Screen()->Past().empty());
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00");
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->Past().size() == 1; }));
    EXPECT_EQ(app.TextOf("status"), "BUCKET 8 \u2014 " + Money::Amount(Decimal(560)));
    EXPECT_TRUE(app.WaitForText("balance-amount", "1460.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerWallet(), "1460.0000");
}

TEST_F(PlinkoBets, AReplyWithoutABalanceKeepsTheShownOneThenReadsTheWallet)
{
    table.Pin(kRightEdge, PlinkoTable::Unset("balance"));
    ASSERT_TRUE(app.Click("slip-action"));
    // Until the ball lands the balance shown is the one before the drop, and the reply changes
    // nothing by itself: only a wallet read may.
    bool moved = false;
    ASSERT_TRUE(app.WaitFor([&] {
        if (table.Screen()->Past().empty() && app.TextOf("balance-amount") != "1000.00") moved = true;
        return table.Screen()->Past().size() == 1;
    }));
    EXPECT_FALSE(moved) << "the balance moved before the ball landed";
    EXPECT_EQ(app.TextOf("status"), "BUCKET 8 \u2014 " + Money::Amount(Decimal(560)));
    EXPECT_EQ(table.ServerWallet(), "1460.0000") << "the bet was booked";
    // The answer left the balance in doubt: the wallet is read again and shown.
    EXPECT_TRUE(app.WaitForText("balance-amount", "1460.00")) << app.TextOf("balance-amount");
}

TEST_F(PlinkoBets, AReplyWithoutBitsIsRevealedAtOnceInItsBucket)
{
    table.Pin(kRightEdge, PlinkoTable::Unset("outcome.bits"));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->Past().size() == 1; }));
    EXPECT_FALSE(table.Screen()->Field()->IsArmed()) << "the waiting ball is let go";
    EXPECT_EQ(table.Screen()->Field()->BallsInFlight(), 0) << "no path to fall along";
    EXPECT_EQ(table.Screen()->LitBucket(), 8);
    EXPECT_EQ(app.TextOf("status"), "BUCKET 8 \u2014 " + Money::Amount(Decimal(560)));
    EXPECT_TRUE(table.Screen()->Past()[0].Bits.empty());
    EXPECT_TRUE(app.WaitForText("balance-amount", "1460.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerWallet(), "1460.0000");
}

TEST_F(PlinkoBets, ABoardChangedWhileTheBallFallsRevealsItsAnswerOffTheBoard)
{
    table.Pin(kRightEdge);
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->Field()->BallsInFlight() == 1; }));
    ASSERT_TRUE(app.Click("rows-12"));
    app.Frames(2);
    EXPECT_EQ(table.Screen()->Rows(), 12);
    EXPECT_EQ(table.Screen()->Field()->BallsInFlight(), 0) << "the old board's ball is cleared";
    // Its answer is kept: named by the board it fell on, no bucket of the new board lit.
    ASSERT_EQ(table.Screen()->Past().size(), 1U);
    EXPECT_EQ(table.Screen()->Past()[0].Rows, 8);
    EXPECT_EQ(table.Screen()->LitBucket(), -1);
    EXPECT_EQ(app.TextOf("status"), "8 ROWS \u00B7 LOW \u2014 " + Money::Amount(Decimal(560)));
    EXPECT_TRUE(app.WaitForText("balance-amount", "1460.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerWallet(), "1460.0000");
    // The new board plays on.
    table.Pin({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(table.DropAndSettle()) << app.TextOf("slip-error");
    // The left edge of 12 low pays 10: 1460 - 100 + 1000.
    EXPECT_EQ(app.TextOf("status"), "BUCKET 0 \u2014 " + Money::Amount(Decimal(1000)));
    EXPECT_TRUE(app.WaitForText("balance-amount", "2360.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerWallet(), "2360.0000");
}

TEST(PlinkoFirstDrop, ADropBeforeTheWalletIsReadGoesToTheServer)
{
    PlinkoTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(AppLevel::BootToShell(app));
    // The table's own wallet read is held; the drop goes out before it answers.
    AppLevel::SlowTheWalletReads(app, 2500);
    ASSERT_TRUE(table.Reopen());
    ASSERT_FALSE(table.Screen()->Balance().has_value()) << "the wallet was read before the drop";
    table.Pin(kRightEdge);
    ASSERT_TRUE(app.Click("slip-action"));
    app.Frames(2);
    EXPECT_EQ(app.TextOf("slip-error"), "") << "an unknown balance refuses nothing here";
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->Past().size() == 1; }));
    EXPECT_EQ(app.TextOf("status"), "BUCKET 8 \u2014 " + Money::Amount(Decimal(560)));
    EXPECT_TRUE(app.WaitForText("balance-amount", "1460.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerWallet(), "1460.0000");
    table.Close();
}

TEST(PlinkoDemo, AGuestDropsOnPracticeCreditsAndNoWalletMoves)
{
    PlinkoTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    EXPECT_TRUE(app.WaitForText("slip-action-label", "PLAY DEMO")) << app.TextOf("slip-action-label");
    // The session's credits, once the slip shows them (an earlier session's may linger until then).
    ASSERT_TRUE(app.WaitFor([&] {
        return !Demo::DemoSession::Credits().empty() &&
               app.TextOf("slip-hint") == std::string(Money::kDemoPrefix) +
                                              Money::Credits(Money::Parse(Demo::DemoSession::Credits()));
    })) << app.TextOf("slip-hint")
        << " / " << Demo::DemoSession::Credits();
    const Decimal before = Money::Parse(Demo::DemoSession::Credits());
    table.Pin(kRightEdge);
    ASSERT_TRUE(table.DropAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "BUCKET 8 \u2014 560.00 CREDITS");
    EXPECT_EQ(table.Screen()->LitBucket(), 8);
    // The credits: less the stake, plus 5.6 times it.
    EXPECT_TRUE(app.WaitFor([&] {
        return Money::Parse(Demo::DemoSession::Credits()) == before + Decimal(460);
    })) << Demo::DemoSession::Credits();
    EXPECT_TRUE(app.WaitFor([&] {
        return app.TextOf("slip-hint").find(Money::Credits(before + Decimal(460))) != std::string::npos;
    })) << app.TextOf("slip-hint");
    EXPECT_EQ(table.ServerWallet(), "1000.0000") << "the player's wallet is no guest's";
    table.Close();
}

// ---- captures

class PlinkoCapture : public AppLevel::TableCapture
{
protected:
    PlinkoCapture() : TableCapture("plinko") {}
};

TEST_P(PlinkoCapture, IdleFallingWonUnderEvenAndTheStats)
{
    PlinkoTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.Click("rows-16"));
    ASSERT_TRUE(app.Click("risk-medium"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->Table().KnownBuckets() == 17; }));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(300);
    Check(app, "idle");

    // A ball halfway down the sixteen rows.
    table.Pin({1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1});
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->Field()->BallsInFlight() == 1; }));
    app.AdvanceMs(900);
    CheckTurning(app, "falling");
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->AnswersInFlight() == 0; }));
    app.AdvanceMs(AppLevel::kPastRevealMs);

    // The left edge of 16 medium: 110x and its celebration.
    table.Pin(std::vector<int32_t>(16, 0));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor(
        [&] { return table.Screen()->Past().size() == 2 && table.Screen()->AnswersInFlight() == 0; }));
    app.AdvanceMs(300);
    CheckTurning(app, "won");
    app.AdvanceMs(AppLevel::kPastRevealMs);

    // The centre: 0.3x back.
    table.Pin({1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0});
    ASSERT_TRUE(table.DropAndSettle());
    Check(app, "lost");

    ASSERT_TRUE(app.Click("context-toggle"));
    app.AdvanceMs(300);
    Check(app, "stats");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlinkoCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Plinko
