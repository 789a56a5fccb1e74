// Whole Teen Patti hands in the app against the development server: a win, a loss, a fold, a
// voided hand, a hand left open and the layer reopened, and a guest's demo hand; and the table
// as a player sees it (idle, mid-deal, deciding, settled won and lost, the ranking sheet) at the
// window's size and at 720x1280 against committed references.
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Games/TeenPatti/TeenPattiScreen.h"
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

namespace Casino::Games::TeenPatti {
namespace {

using AppLevel::AppFixture;

// A hand for the server's next deal.
Net::JsonValue Hand(const std::vector<std::string>& player, const std::vector<std::string>& dealer)
{
    Net::JsonValue hand = Net::JsonValue::Object();
    hand.Set("player", AppLevel::CardCodes(player));
    hand.Set("dealer", AppLevel::CardCodes(dealer));
    return AppLevel::Setting("nextHand", hand);
}

const auto kWinningHand = [] { return Hand({"Ah", "Ad", "4s"}, {"Kh", "Kd", "9c"}); };
const auto kLosingHand = [] { return Hand({"4h", "6d", "9s"}, {"Qh", "Qd", "2c"}); };

class TeenPattiTable : public AppLevel::GameTableApp<TeenPattiScreen>
{
public:
    using GameTableApp::GameTableApp;

    // The table asks for a play or a fold while the decision shows.
    [[nodiscard]] bool AwaitsMove() const { return app.IsShown("decision"); }

    // Deals (the next hand scripted when given) and waits for the decision with its cards landed.
    bool DealToDecision(std::optional<Net::JsonValue> hand)
    {
        if (hand) (void)app.Control("teen-patti", *hand);
        if (!app.Click("slip-action")) return false;
        if (!app.WaitFor([&] { return AwaitsMove() && !SlipBusy(); })) return false;
        app.AdvanceMs(400);
        return true;
    }
    // Runs until the hand is over with its verdict shown, and past its reveal.
    bool Settle()
    {
        return SettleWhen(
            [&] { return !AwaitsMove() && app.HasClass("verdict", "is-shown") && !SlipBusy(); });
    }
};

using TeenPattiHands = AppLevel::GameTableTest<TeenPattiTable>;

TEST_F(TeenPattiHands, APlayedWinPaysAnteAndPlayAndTheBalanceFollows)
{
    const std::string thousand = Client::Feel::Money::ToDisplay(Platform::Decimal(1000));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == thousand; }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(table.DealToDecision(kWinningHand()));
    EXPECT_EQ(app.TextOf("player-category-value"), "PAIR");
    EXPECT_EQ(app.TextOf("dealer-note"), "face down until you decide");
    ASSERT_TRUE(app.Click("act-play"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", "verdict--won"));
    EXPECT_EQ(app.TextOf("status"), "YOU WIN ₹200.00");
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    EXPECT_EQ(app.TextOf("settle-ante-result"), "won 1 : 1");
    EXPECT_EQ(app.TextOf("settle-play-amount"), "+₹200.00");
    EXPECT_EQ(app.TextOf("qualify-label"), "DEALER QUALIFIES");
    EXPECT_EQ(app.TextOf("slip-action-label"), "DEAL AGAIN");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1200.00")) << app.TextOf("balance-amount");
}

// The settled reply comes back while the dealer's three cards are still face down: until they
// have turned, nothing on the table may tell the player how the hand went.
TEST_F(TeenPattiHands, TheVerdictAndTheNewBalanceWaitForTheDealersCardsToTurn)
{
    ASSERT_TRUE(table.DealToDecision(kWinningHand()));
    AppLevel::ExpectTheOutcomeWaitsForTheDealer(table, "act-play", {"YOU WIN ₹200.00", "1200.00"});
}

TEST_F(TeenPattiHands, ALossAndAFoldCountAgainstTheRunningResult)
{
    ASSERT_TRUE(table.DealToDecision(kLosingHand()));
    ASSERT_TRUE(app.Click("act-play"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "DEALER TAKES IT");
    EXPECT_EQ(app.TextOf("verdict-label"), "LOST");
    EXPECT_EQ(app.TextOf("settle-ante-amount"), "\u2212₹100.00");

    ASSERT_TRUE(table.DealToDecision(kLosingHand()));
    ASSERT_TRUE(app.Click("act-fold"));
    app.Frames(2);
    EXPECT_TRUE(table.AwaitsMove()) << "the first press only arms";
    EXPECT_FALSE(table.SlipBusy()) << "nothing was sent";
    ASSERT_TRUE(app.Click("act-fold"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "FOLDED");
    EXPECT_EQ(app.TextOf("verdict-label"), "FOLDED");
    EXPECT_EQ(app.TextOf("settle-play-result"), "not placed");
    EXPECT_EQ(app.TextOf("trend-pl"), "\u2212₹300.00");
    EXPECT_TRUE(app.WaitForText("balance-amount", "700.00")) << app.TextOf("balance-amount");
}

TEST_F(TeenPattiHands, AVoidedHandReturnsTheAnteAndLeadsOnToTheNextDeal)
{
    ASSERT_TRUE(table.DealToDecision(kLosingHand()));
    Net::JsonValue body = Net::JsonValue::Object();
    body.Set("voidBet", table.Screen()->View().BetId);
    (void)app.Control("teen-patti", body);
    // The player's play meets a settled bet: the screen reads it and shows the void.
    ASSERT_TRUE(app.Click("act-play"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("verdict-label"), "VOID");
    EXPECT_EQ(app.TextOf("status"), "HAND VOID \u2014 ANTE RETURNED");
    EXPECT_EQ(app.TextOf("verdict-amount"), "₹100.00");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1000.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(app.TextOf("trend-pl"), "") << "a void is neither won nor lost";
    EXPECT_TRUE(app.IsShown("slip-action"));
    ASSERT_TRUE(table.DealToDecision(kWinningHand())) << "the next hand deals as after any settlement";
}

TEST_F(TeenPattiHands, ReopeningTheLayerOverAnOpenHandStartsAnIdleTableThatDealsAgain)
{
    ASSERT_TRUE(table.DealToDecision(kWinningHand()));
    EXPECT_EQ(app.TextOf("player-category-value"), "PAIR");
    table.Close();
    ASSERT_TRUE(table.Reopen());
    EXPECT_FALSE(table.AwaitsMove()) << "the open hand is not resumed";
    EXPECT_TRUE(app.IsShown("slip-action"));
    EXPECT_FALSE(app.IsShown("decision"));
    // The trends skip the open hand: the table still shows its illustration.
    ASSERT_TRUE(app.WaitFor([&] {
        return !table.SlipBusy() && app.TextOf("status").starts_with("ILLUSTRATION");
    })) << app.TextOf("status");
    ASSERT_TRUE(table.DealToDecision(kLosingHand()));
    EXPECT_EQ(app.TextOf("player-category-value"), "HIGH CARD") << "a new hand";
}

TEST(TeenPattiDemo, AGuestPlaysAHandOnPracticeCredits)
{
    TeenPattiTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    // Until the practice session has opened its credits are unknown, not zero.
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-hint"), "Demo 1000.00 CREDITS");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(table.DealToDecision(kLosingHand()))
        << app.TextOf("slip-error") << " / " << app.TextOf("status");
    EXPECT_EQ(app.TextOf("player-category-value"), "HIGH CARD") << "the pinned hand";
    ASSERT_TRUE(app.Click("act-fold"));
    ASSERT_TRUE(app.Click("act-fold"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("verdict-label"), "FOLDED");
    EXPECT_EQ(app.TextOf("settle-ante-amount"), "\u2212100.00 CREDITS");
    EXPECT_TRUE(app.WaitForText("slip-hint", "Demo 900.00 CREDITS")) << "a fold leaves the ante";
    table.Close();
}

// Practice credits follow the settled bet too: they change only once the dealer's cards have
// turned, never while they are still face down.
TEST(TeenPattiDemo, PracticeCreditsWaitForTheDealersCardsToTurn)
{
    AppLevel::ExpectPracticeCreditsWaitForTheDealer<TeenPattiTable>(
        [](TeenPattiTable& table) { return table.DealToDecision(kWinningHand()); }, "act-play");
}

// ---- captures

class TeenPattiCapture : public AppLevel::TableCapture
{
protected:
    TeenPattiCapture() : TableCapture("teenpatti") {}
};

TEST_P(TeenPattiCapture, IdleDealingDecidingSettledAndTheRankingSheet)
{
    TeenPattiTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    Check(app, "idle");

    (void)app.Control("teen-patti", kWinningHand());
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.AwaitsMove(); }));
    app.AdvanceMs(260);
    Check(app, "dealing");
    ASSERT_TRUE(app.WaitFor([&] { return !table.SlipBusy(); }));
    app.AdvanceMs(400);
    Check(app, "deciding");

    ASSERT_TRUE(app.Click("act-play"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-win");

    ASSERT_TRUE(table.DealToDecision(kLosingHand()));
    ASSERT_TRUE(app.Click("act-play"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-loss");

    ASSERT_TRUE(app.Click("ranking-toggle"));
    app.AdvanceMs(600);
    Check(app, "ranking");
    table.Close();
}

// A guest plays on practice credits, whose amounts spell out their unit: the slip's lines
// and buttons still read whole, each clear of the others.
TEST_P(TeenPattiCapture, PracticeCreditsReadWholeOnTheSlip)
{
    Games::Testing::CheckPracticeCreditsReadWhole<TeenPattiTable>(GetParam().Width, GetParam().Height,
                                                                  {{"slip-hint", true}});
}

INSTANTIATE_TEST_SUITE_P(Sizes, TeenPattiCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::TeenPatti
