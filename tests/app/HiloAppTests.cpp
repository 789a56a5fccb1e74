// Whole Hi-Lo chains in the app against the development server: right calls banked by a
// cash-out, a bust, a chain left open and found again when the layer reopens, and a guest's demo
// chain; and the table as a player sees it (idle, deciding mid-chain, the statistics panel open,
// settled won and lost) at the window's size and at 720x1280 against committed references.
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Games/Hilo/HiloScreen.h"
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
#include <utility>
#include <vector>

namespace Casino::Games::Hilo {
namespace {

using AppLevel::AppFixture;

constexpr std::string_view kWonVerdict = "hilo-screen__verdict--won";
constexpr std::string_view kLostVerdict = "hilo-screen__verdict--lost";
// The status of a right call, at the chain's multiplier after it.
constexpr std::string_view kRightAt184 = "RIGHT \u2014 1.84x BANKED";
constexpr std::string_view kRightAt263 = "RIGHT \u2014 2.63x BANKED";

// The next bet's sealed sequence, as (rank, suit index) pairs.
Net::JsonValue Sequence(const std::vector<std::pair<int, int>>& cards)
{
    Net::JsonValue array = Net::JsonValue::Array();
    for (const auto& [rank, suit] : cards) {
        Net::JsonValue card = Net::JsonValue::Object();
        card.Set("rank", rank);
        card.Set("suit", suit);
        array.Add(card);
    }
    return AppLevel::Setting("nextSequence", array);
}

// A seven of spades, then a nine of hearts (hi is right), a three of diamonds (lo is right), ...
const auto kRising = [] {
    return Sequence({{7, 0}, {9, 1}, {3, 2}, {3, 3}, {11, 1}, {5, 0}, {12, 2}, {2, 3}});
};
// A seven, then a two: hi busts.
const auto kFalling = [] { return Sequence({{7, 0}, {2, 1}, {10, 2}, {6, 3}, {1, 0}}); };

class HiloTable : public AppLevel::GameTableApp<HiloScreen>
{
public:
    using GameTableApp::GameTableApp;

    // A chain is open while the slip is live.
    [[nodiscard]] bool ChainOpen() const { return app.HasClass("slip", "is-live"); }

    bool Bet(std::optional<Net::JsonValue> sequence)
    {
        if (sequence) (void)app.Control("hilo", *sequence);
        if (!app.Click("slip-action")) return false;
        return app.WaitFor([&] { return ChainOpen(); });
    }
    // Makes the call and waits until the table words its answer with that status.
    bool Call(std::string_view button, std::string_view status)
    {
        if (!app.Click(button)) return false;
        const bool done = app.WaitForText("status", status);
        app.AdvanceMs(400);
        return done;
    }
    // Runs until the chain has closed with its verdict shown, and past its reveal.
    bool Settle()
    {
        return SettleWhen([&] { return !ChainOpen() && app.HasClass("verdict", "is-shown"); });
    }
    // The card in hand as the table draws it; null when the table shows none.
    [[nodiscard]] const Table::PlayingCardElement* HandCard() const
    {
        return dynamic_cast<const Table::PlayingCardElement*>(app.Find("hand-card"));
    }
};

using HiloChains = AppLevel::GameTableTest<HiloTable>;

TEST_F(HiloChains, TwoRightCallsAreBankedByACashOutAndTheBalanceFollows)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Bet(kRising()));
    EXPECT_EQ(app.TextOf("status"), "HIGHER OR LOWER?");
    EXPECT_EQ(app.TextOf("call-hi-pay"), "1.84x") << "the server's price";
    ASSERT_TRUE(table.Call("call-hi", kRightAt184)) << app.TextOf("status");
    ASSERT_TRUE(table.Call("call-lo", kRightAt263)) << app.TextOf("status");
    EXPECT_EQ(app.TextOf("mult-value"), "2.63");
    EXPECT_EQ(app.TextOf("chain-count"), "2 IN A ROW");
    EXPECT_EQ(app.TextOf("slip-action-value"), "₹262.90");
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("verdict-label"), "CASHED OUT");
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 ₹262.90");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1162.90")) << app.TextOf("balance-amount");
    EXPECT_TRUE(app.IsShown("disclosed"));
    ASSERT_NE(app.Find("disclosed"), nullptr);
    EXPECT_EQ(app.Find("disclosed")->ChildCount(), 6U) << "the label and the next five sealed cards";
}

TEST_F(HiloChains, AWrongCallBustsTheChainAndTakesTheStake)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Bet(kFalling()));
    ASSERT_TRUE(app.Click("call-hi"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kLostVerdict));
    EXPECT_EQ(app.TextOf("status"), "WRONG CALL");
    EXPECT_EQ(app.TextOf("verdict-label"), "BUSTED");
    const Table::PlayingCardElement* hand = table.HandCard();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->HasClass("is-busted")) << "the card in hand is marked as the bust";
    EXPECT_FALSE(hand->HasClass("is-banked"));
    EXPECT_FALSE(hand->FaceDown());
    EXPECT_EQ(hand->RankLabel().Text(), "2") << "the two that busted the call";
    EXPECT_EQ(app.TextOf("deck-line"), "The sealed sequence ended on that call.");
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
}

TEST_F(HiloChains, AChainLeftOpenIsFoundAgainWhenTheLayerReopensAtItsOwnStake)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(app.Click("slip-double"));
    ASSERT_TRUE(table.Bet(kRising()));
    ASSERT_TRUE(table.Call("call-hi", kRightAt184)) << app.TextOf("status");
    table.Close();
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return table.ChainOpen(); }));
    EXPECT_EQ(app.TextOf("status"), "CHAIN RESUMED \u2014 HIGHER OR LOWER?");
    EXPECT_EQ(app.TextOf("slip-live-amount"), "₹200.00") << "the chain's stake, not the new slip's";
    EXPECT_EQ(app.TextOf("slip-action-value"), "₹367.70") << "the chain's stake at its multiplier";
    EXPECT_EQ(app.TextOf("mult-value"), "1.84");
    const Table::PlayingCardElement* hand = table.HandCard();
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->FaceDown());
    EXPECT_EQ(hand->RankLabel().Text(), "9") << "the nine of hearts the chain was left on";
    EXPECT_TRUE(hand->HasClass(Table::PlayingCardElement::kRedClass));
    EXPECT_EQ(hand->Current(), Table::Card(9, Table::CardSuit::Hearts));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 ₹367.70");
}

TEST(HiloDemo, AGuestPlaysAChainOnPracticeCredits)
{
    HiloTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(table.Bet(kRising())) << app.TextOf("slip-error");
    ASSERT_TRUE(table.Call("call-hi", kRightAt184)) << app.TextOf("status");
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 183.85 CREDITS")
        << "one right call at the server's 1.8385";
    table.Close();
}

// ---- captures

// The server seed the captures' player is pinned to, and its SHA-256, whose head the seal shows.
constexpr std::string_view kCaptureServerSeed =
    "837155d697787c45c6581f9965f0b5e0cd07fe7712aae9769a8ca0f30eb9f3ae";
constexpr std::string_view kCaptureSeedHash =
    "5e1ab0038aac3921f93ec7efcce12ba159858b035cd45330248369d0632005de";

class HiloCapture : public AppLevel::TableCapture
{
protected:
    HiloCapture() : TableCapture("hilo") {}
};

TEST_P(HiloCapture, IdleDecidingStatsAndSettled)
{
    HiloTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    // Each server start draws the player a fresh seed pair: the server is told the one to use
    // before the table reads its seal, so the seal shown is the server's own and the same every run.
    ASSERT_TRUE(AppLevel::BootToShell(app));
    Net::JsonValue seeds = Net::JsonValue::Object();
    seeds.Set("username", Net::JsonValue::Str(std::string(AppFixture::kPlayer)));
    seeds.Set("serverSeed", Net::JsonValue::Str(std::string(kCaptureServerSeed)));
    EXPECT_EQ(app.Control("seeds", seeds)["serverSeedHash"].AsString(), kCaptureSeedHash);
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(app.WaitFor([&] {
        const Platform::Ui::Element* chip = app.Find("seal-chip");
        return chip != nullptr && chip->HasClass("is-shown");
    }));
    EXPECT_EQ(app.TextOf("seal-text"), "SEAL " + std::string(kCaptureSeedHash.substr(0, 6)) + "\u2026");
    app.AdvanceMs(600);
    Check(app, "idle");

    ASSERT_TRUE(table.Bet(kRising()));
    ASSERT_TRUE(table.Call("call-hi", kRightAt184)) << app.TextOf("status");
    ASSERT_TRUE(table.Call("call-lo", kRightAt263)) << app.TextOf("status");
    app.AdvanceMs(600);
    Check(app, "deciding");

    ASSERT_TRUE(app.Click("context-toggle"));
    app.AdvanceMs(300);
    Check(app, "stats");
    ASSERT_TRUE(app.Click("context-toggle"));

    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-win");

    ASSERT_TRUE(table.Bet(kFalling()));
    ASSERT_TRUE(app.Click("call-hi"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-loss");
    table.Close();
}

// A guest plays on practice credits, whose amounts spell out their unit: the slip's lines
// and buttons still read whole, each clear of the others.
TEST_P(HiloCapture, PracticeCreditsReadWholeOnTheSlip)
{
    Games::Testing::CheckPracticeCreditsReadWhole<HiloTable>(GetParam().Width, GetParam().Height,
                                                             {{"slip-hint", true}, {"slip-action"}});
}

INSTANTIATE_TEST_SUITE_P(Sizes, HiloCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Hilo
