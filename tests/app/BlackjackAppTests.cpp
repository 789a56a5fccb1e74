// Whole blackjack hands in the app against the development server: a win, a loss, a push, a
// voided hand, a hand left open and resumed when the layer reopens, and a guest's demo hand; and
// the table as a player sees it (idle, mid-deal, deciding a split, settled won and lost) at the
// window's size and at 720x1280 against committed references.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/Blackjack/BlackjackScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/World.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/DealerReveal.h"
#include "app/support/GameTableApp.h"
#include "app/support/PracticeSlipCheck.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Blackjack {
namespace {

using AppLevel::AppFixture;

// The top of the server's next shoe: player, dealer, player, dealer, then every draw.
Net::JsonValue Shoe(const std::vector<std::string>& codes)
{
    return AppLevel::Setting("nextShoe", AppLevel::CardCodes(codes));
}

// 20 against the dealer's 18.
const auto kStandWins = [] { return Shoe({"Ts", "8d", "Qh", "Kc"}); };
// 14, and the hit busts it.
const auto kHitBusts = [] { return Shoe({"Ts", "8d", "4h", "Kc", "9s"}); };
// 18 against 18.
const auto kStandPushes = [] { return Shoe({"Ts", "8d", "8h", "Kc"}); };
// A pair of eights against a ten showing; the split draws a ten and a three.
const auto kEights = [] { return Shoe({"8s", "Td", "8h", "7c", "Ts", "3d", "9c"}); };
// 20 against an ace showing over a seven: insurance is offered, and a stand beats the dealer's 18.
const auto kAceShowing = [] { return Shoe({"Ts", "Ad", "Qh", "7c"}); };

class BlackjackTable : public AppLevel::GameTableApp<BlackjackScreen>
{
public:
    using GameTableApp::GameTableApp;

    // The table asks for a move while its action pad shows.
    [[nodiscard]] bool AwaitsMove() const { return app.IsShown("action-pad"); }

    // Deals (from a scripted shoe when given) and waits until the table asks for a move.
    bool DealToMove(std::optional<Net::JsonValue> shoe)
    {
        if (shoe) (void)app.Control("blackjack", *shoe);
        if (!app.Click("slip-action")) return false;
        if (!app.WaitFor([&] { return AwaitsMove() && !SlipBusy(); })) return false;
        app.AdvanceMs(400);
        return true;
    }
    bool Move(std::string_view button) { return PressAndAwait(button); }
    // Runs until the hand is over with its verdict shown, and past its reveal.
    bool Settle()
    {
        return SettleWhen(
            [&] { return !AwaitsMove() && app.HasClass("verdict", "is-shown") && !SlipBusy(); });
    }
};

class BlackjackHands : public AppLevel::GameTableTest<BlackjackTable>
{
protected:
    void SetUp() override
    {
        GameTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(table.WaitForBalance());
    }
};

TEST_F(BlackjackHands, AStandThatBeatsTheDealerPaysEvenMoneyAndTheBalanceFollows)
{
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00");
    ASSERT_TRUE(table.DealToMove(kStandWins()));
    EXPECT_EQ(app.TextOf("focus-total-value"), "20");
    EXPECT_EQ(app.TextOf("dealer-total-label"), "showing");
    ASSERT_TRUE(app.Click("act-stand"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", "verdict--won"));
    EXPECT_EQ(app.TextOf("status"), "YOU WIN ₹100.00");
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    EXPECT_EQ(app.TextOf("verdict-note"), "₹200.00");
    EXPECT_EQ(app.TextOf("dealer-total-value"), "18");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1100.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("session-line") == "1 hand  +₹100.00"; }))
        << app.TextOf("session-line");
}

// The stand's reply is already settled while the dealer's hole card is still face down: the win
// and the new balance show only once that card has turned.
TEST_F(BlackjackHands, TheVerdictAndTheNewBalanceWaitForTheDealersHoleCard)
{
    ASSERT_TRUE(table.DealToMove(kStandWins()));
    AppLevel::ExpectTheOutcomeWaitsForTheDealer(table, "act-stand", {"YOU WIN ₹100.00", "1100.00"});
}

TEST_F(BlackjackHands, ABustingHitLosesAndAPushReturnsTheStake)
{
    ASSERT_TRUE(table.DealToMove(kHitBusts()));
    ASSERT_TRUE(app.Click("act-hit"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "DEALER TAKES IT");
    EXPECT_EQ(app.TextOf("verdict-label"), "LOST");
    EXPECT_EQ(app.TextOf("focus-total-value"), "23");
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");

    ASSERT_TRUE(table.DealToMove(kStandPushes()));
    ASSERT_TRUE(app.Click("act-stand"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "PUSH \u2014 STAKE RETURNED");
    EXPECT_EQ(app.TextOf("verdict-label"), "PUSH");
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("session-line") == "2 hands  \u2212₹100.00"; }))
        << app.TextOf("session-line");
}

TEST_F(BlackjackHands, AVoidedHandReturnsTheStakeAndLeadsOnToTheNextDeal)
{
    ASSERT_TRUE(table.DealToMove(kEights()));
    Net::JsonValue body = Net::JsonValue::Object();
    body.Set("voidBet", table.Screen()->View().BetId);
    (void)app.Control("blackjack", body);
    // The stand meets a settled bet: the screen reads it and shows the void.
    ASSERT_TRUE(app.Click("act-stand"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("verdict-label"), "VOID");
    EXPECT_EQ(app.TextOf("status"), "HAND VOID \u2014 STAKE RETURNED");
    EXPECT_EQ(app.TextOf("verdict-note"), "₹100.00");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1000.00")) << app.TextOf("balance-amount");
    EXPECT_TRUE(app.IsShown("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("session-line").empty(); }));
    ASSERT_TRUE(table.DealToMove(kStandWins())) << "the next hand deals as after any settlement";
}

TEST_F(BlackjackHands, ReopeningTheLayerResumesTheOpenHand)
{
    ASSERT_TRUE(table.DealToMove(kStandWins()));
    table.Close();
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return table.AwaitsMove() && !table.SlipBusy(); }));
    app.AdvanceMs(400);
    EXPECT_EQ(app.TextOf("focus-total-value"), "20") << "the open hand's ten and queen";
    EXPECT_EQ(app.TextOf("balance-amount"), "900.00") << "no second stake";
    EXPECT_TRUE(app.IsShown("act-stand"));
    ASSERT_TRUE(app.Click("act-stand"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "YOU WIN ₹100.00");
}

TEST(BlackjackDemo, AGuestPlaysAHandOnPracticeCredits)
{
    BlackjackTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    EXPECT_TRUE(app.TextOf("slip-hint").ends_with(" CREDITS")) << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    EXPECT_EQ(app.TextOf("slip-hint"), "Demo 1000.00 CREDITS");
    (void)app.Control("blackjack", kAceShowing());
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return app.IsShown("insurance") && !table.SlipBusy(); }))
        << app.TextOf("slip-error");
    ASSERT_TRUE(table.Move("ins-decline"));
    ASSERT_TRUE(table.AwaitsMove());
    EXPECT_FALSE(app.IsShown("insurance"));
    ASSERT_TRUE(app.Click("act-stand"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    EXPECT_EQ(app.TextOf("status"), "YOU WIN 100.00 CREDITS");
    EXPECT_EQ(app.TextOf("slip-payout"), "200.00 CREDITS");
    EXPECT_TRUE(app.WaitForText("slip-hint", "Demo 1100.00 CREDITS")) << app.TextOf("slip-hint");
    table.Close();
}

// Practice credits follow the settled bet too: they change only once the dealer's hole card has
// turned, never while it is still face down.
TEST(BlackjackDemo, PracticeCreditsWaitForTheDealersHoleCard)
{
    AppLevel::ExpectPracticeCreditsWaitForTheDealer<BlackjackTable>(
        [](BlackjackTable& table) { return table.DealToMove(kStandWins()); }, "act-stand");
}

// ---- captures

class BlackjackCapture : public AppLevel::TableCapture
{
protected:
    BlackjackCapture() : TableCapture("blackjack") {}
};

TEST_P(BlackjackCapture, IdleDealingDecidingASplitAndSettled)
{
    BlackjackTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(table.WaitForBalance());
    Check(app, "idle");

    (void)app.Control("blackjack", kEights());
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.AwaitsMove(); }));
    app.AdvanceMs(260);
    Check(app, "dealing");
    ASSERT_TRUE(app.WaitFor([&] { return !table.SlipBusy(); }));
    ASSERT_TRUE(table.Move("act-split"));
    app.AdvanceMs(400);
    Check(app, "deciding-split");

    // 18 stands; 11 draws a nine to 20 and stands: both beat the dealer's 17.
    ASSERT_TRUE(table.Move("act-stand"));
    ASSERT_TRUE(table.Move("act-hit"));
    ASSERT_TRUE(table.Move("act-stand"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-win");

    ASSERT_TRUE(table.DealToMove(kHitBusts()));
    ASSERT_TRUE(app.Click("act-hit"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-loss");
    table.Close();
}

// A guest plays on practice credits, whose amounts spell out their unit: the slip's lines
// and buttons still read whole, each clear of the others.
TEST_P(BlackjackCapture, PracticeCreditsReadWholeOnTheSlip)
{
    Games::Testing::CheckPracticeCreditsReadWhole<BlackjackTable>(GetParam().Width, GetParam().Height,
                                                                  {{"slip-hint", true}});
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlackjackCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Blackjack
