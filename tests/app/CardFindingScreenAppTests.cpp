// Whole Card Finding bets through the screen in the app against the development server: a win
// and a loss on a scripted prize, and a guest's demo bet; and the table as a player sees it
// (idle, searching, settled won and lost, a past bet under review, the deck) at the window's size and at
// 720x1280 against committed references.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/CardFinding/CardFindingScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/World.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"
#include "app/support/PracticeSlipCheck.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::CardFinding {
namespace {

using AppLevel::AppFixture;

// A won and a lost bet's chip on the rail.
constexpr std::string_view kRailWon = "history-strip__item--won";
constexpr std::string_view kRailLost = "history-strip__item--lost";

class CardFindingTable : public AppLevel::GameTableApp<CardFindingScreen>
{
public:
    using GameTableApp::GameTableApp;

    // Opens the table and waits until its balance is known.
    bool Open(bool signIn = true) { return GameTableApp::Open(signIn) && WaitForBalance(); }
    void ScriptPrize(int32_t position)
    {
        (void)app.Control("card-finding", AppLevel::Setting("nextPrize", Net::JsonValue::Num(position)));
    }
    // The bets on the rail, newest first as "rail-chip-0".
    [[nodiscard]] std::size_t RailChips() const
    {
        const Platform::Ui::Element* items = app.Find("rail-items");
        return items == nullptr ? 0 : items->ChildCount();
    }
    // Taps FIND and runs until the bet has joined the rail, and past its reveal.
    bool FindAndSettle()
    {
        const std::string joined = "rail-chip-" + std::to_string(RailChips());
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] { return app.Find(joined) != nullptr; });
    }
    // Taps the cards by position and FIND, and runs to the settlement.
    bool Find(std::initializer_list<int32_t> cards)
    {
        for (int32_t card : cards)
            if (!app.Click("card-" + std::to_string(card))) return false;
        return FindAndSettle();
    }
};

using CardFindingScreenBets = AppLevel::GameTableTest<CardFindingTable>;

TEST_F(CardFindingScreenBets, ANamedPrizePaysTheBoardsOddsAndTheBalanceFollows)
{
    ASSERT_EQ(app.TextOf("balance-amount"), "1000.00");
    table.ScriptPrize(3);
    ASSERT_TRUE(table.Find({1, 3})) << app.TextOf("slip-error") << " / " << app.TextOf("status");
    EXPECT_EQ(app.TextOf("status"), "FOUND IT \u00b7 CARD 4");
    // Five cards, two named: 5 / 2 less the house's three per cent.
    EXPECT_TRUE(app.TextOf("payout").ends_with("\u20b9242.50")) << app.TextOf("payout");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1142.50")) << app.TextOf("balance-amount");
    ASSERT_EQ(table.RailChips(), 1U);
    EXPECT_TRUE(app.HasClass("rail-chip-0", kRailWon));
}

TEST_F(CardFindingScreenBets, AMissedPrizeLosesTheStakeAndNamesWhereItWas)
{
    ASSERT_EQ(app.TextOf("balance-amount"), "1000.00");
    ASSERT_TRUE(app.Click("layout-3"));
    table.ScriptPrize(0);
    ASSERT_TRUE(table.Find({2}));
    EXPECT_EQ(app.TextOf("status"), "PRIZE WAS CARD 1");
    EXPECT_EQ(app.TextOf("payout"), "");
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    EXPECT_TRUE(app.HasClass("rail-chip-0", kRailLost));
    // Play the same card again: the second bet goes out as the first.
    table.ScriptPrize(2);
    ASSERT_TRUE(table.FindAndSettle());
    EXPECT_EQ(app.TextOf("status"), "FOUND IT \u00b7 CARD 3");
    EXPECT_TRUE(app.HasClass("rail-chip-0", kRailWon)) << "the newest bet leads the rail";
}

TEST(CardFindingScreenDemo, AGuestFindsOnPracticeCredits)
{
    CardFindingTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false)) << app.TextOf("slip-hint");
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    EXPECT_TRUE(app.TextOf("slip-hint").ends_with(" CREDITS")) << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(app.Click("layout-10"));
    table.ScriptPrize(7);
    ASSERT_TRUE(table.Find({7, 8})) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "FOUND IT \u00b7 CARD 8");
    // Ten cards, two named: 10 / 2 less the house's three per cent.
    EXPECT_EQ(app.TextOf("payout"), "4.85\u00d7  \u00b7  485.00 CREDITS");
    table.Close();
}

// ---- captures

class CardFindingCapture : public AppLevel::TableCapture
{
protected:
    CardFindingCapture() : TableCapture("cardfinding") {}
};

TEST_P(CardFindingCapture, IdleSearchingSettledAReviewAndTheDeck)
{
    CardFindingTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    Check(app, "idle");

    table.ScriptPrize(2);
    ASSERT_TRUE(app.Click("card-1"));
    ASSERT_TRUE(app.Click("card-2"));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(300);
    Check(app, "searching");
    ASSERT_TRUE(table.SettleWhen([&] { return table.RailChips() == 1; }));
    Check(app, "settled-win");

    ASSERT_TRUE(app.Click("layout-20"));
    table.ScriptPrize(13);
    ASSERT_TRUE(table.Find({4, 5, 6}));
    Check(app, "settled-loss");

    ASSERT_TRUE(app.Click("layout-5"));
    ASSERT_EQ(table.RailChips(), 2U);
    // The older bet, the win on five cards.
    ASSERT_TRUE(app.Click("rail-chip-1"));
    app.AdvanceMs(600);
    ASSERT_TRUE(app.HasClass("rail-chip-1", "is-reviewing"));
    Check(app, "review");

    // The deck: the narrowest cards the style allows, the board scrolling under them.
    ASSERT_TRUE(app.Click("layout-52"));
    ASSERT_TRUE(app.Click("card-9"));
    app.AdvanceMs(600);
    Check(app, "deck");
    table.Close();
}

// A guest plays on practice credits, whose amounts spell out their unit: the slip's lines
// and buttons still read whole, each clear of the others.
TEST_P(CardFindingCapture, PracticeCreditsReadWholeOnTheSlip)
{
    Games::Testing::CheckPracticeCreditsReadWhole<CardFindingTable>(GetParam().Width, GetParam().Height,
                                                                    {{"slip-hint", true}, {"slip-action"}});
}

INSTANTIATE_TEST_SUITE_P(Sizes, CardFindingCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::CardFinding
