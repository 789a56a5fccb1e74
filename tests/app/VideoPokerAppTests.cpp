// Whole video poker hands in the app against the development server: a win, a loss, a hand left
// open and found again when the layer reopens, a hand the server voided under the player, and a
// guest's demo hand; and the machine as a player sees it (idle, holding, settled won and lost
// with the run, the ranking sheet) at the window's size and at 720x1280 against committed
// references.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/VideoPoker/VideoPokerScreen.h"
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
#include <vector>

namespace Casino::Games::VideoPoker {
namespace {

using AppLevel::AppFixture;

// The server's next deal: five dealt cards and the five of the pile.
Net::JsonValue NextDeal(const std::vector<std::string>& dealt, const std::vector<std::string>& pile)
{
    Net::JsonValue deal = Net::JsonValue::Object();
    deal.Set("dealt", AppLevel::CardCodes(dealt));
    deal.Set("pile", AppLevel::CardCodes(pile));
    return AppLevel::Setting("nextDeal", deal);
}

// Hold the kings, draw a third: three of a kind.
const auto kKings = [] { return NextDeal({"Kh", "Kd", "4c", "7s", "9d"}, {"Ks", "2c", "3d", "8h", "Tc"}); };
// Break the flush, draw nothing.
const auto kBrokenFlush = [] {
    return NextDeal({"2h", "5h", "8h", "Jh", "Kh"}, {"2s", "3c", "6d", "9c", "Tc"});
};

class Machine : public AppLevel::GameTableApp<VideoPokerScreen>
{
public:
    using GameTableApp::GameTableApp;

    [[nodiscard]] VpState State() { return Screen()->State(); }

    // Deals (the next deal scripted when given) and waits until the hand holds, cards landed.
    bool Deal(std::optional<Net::JsonValue> deal)
    {
        if (deal) (void)app.Control("video-poker", *deal);
        if (!app.Click("slip-action")) return false;
        if (!app.WaitFor([&] { return State() == VpState::Holding; })) return false;
        app.AdvanceMs(800);
        return true;
    }
    bool Hold(std::initializer_list<int> slots)
    {
        for (int slot : slots)
            if (!app.Click("slot-" + std::to_string(slot))) return false;
        return true;
    }
    bool Draw()
    {
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] { return Screen()->SettlePainted(); });
    }
};

class VideoPokerHands : public AppLevel::GameTableTest<Machine>
{
protected:
    Machine& machine = table;
};

TEST_F(VideoPokerHands, HoldingAPairAndDrawingTheThirdPaysAndTheBalanceFollows)
{
    ASSERT_TRUE(machine.WaitForBalance()) << app.TextOf("slip-hint");
    EXPECT_EQ(*machine.Screen()->Balance(), Platform::Decimal(1000));
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("slip-limits").empty(); })) << "the catalogue's bounds";
    ASSERT_TRUE(machine.Deal(kKings()));
    EXPECT_EQ(app.TextOf("status"), "HOLD, THEN DRAW");
    EXPECT_EQ(*machine.Screen()->Balance(), Platform::Decimal(980));
    ASSERT_TRUE(machine.Hold({0, 1}));
    EXPECT_EQ(app.TextOf("slip-action-label"), "DRAW 3");
    ASSERT_TRUE(machine.Draw());
    EXPECT_EQ(app.TextOf("status"), "HAND PAYS");
    EXPECT_EQ(app.TextOf("verdict-name"), "THREE OF A KIND");
    EXPECT_EQ(app.TextOf("mult-value"), "3.00");
    EXPECT_EQ(app.TextOf("payout"), "₹60.00");
    EXPECT_EQ(*machine.Screen()->Balance(), Platform::Decimal(1040));
    EXPECT_EQ(app.TextOf("run-net"), "1 HAND · ₹20.00 IN · ₹60.00 BACK");
    EXPECT_EQ(app.TextOf("slip-action-label"), "DEAL");
}

TEST_F(VideoPokerHands, BreakingAFlushAndMissingLosesTheStake)
{
    ASSERT_TRUE(machine.Deal(kBrokenFlush()));
    EXPECT_TRUE(app.TextOf("deck-note").starts_with("The deal is already FLUSH.")) << app.TextOf("deck-note");
    ASSERT_TRUE(machine.Draw());
    EXPECT_EQ(app.TextOf("status"), "BELOW A PAIR OF JACKS");
    EXPECT_EQ(app.TextOf("payout"), "NO RETURN");
    EXPECT_EQ(*machine.Screen()->Balance(), Platform::Decimal(980));
    EXPECT_EQ(machine.Screen()->Run().size(), 1U);
}

TEST_F(VideoPokerHands, AHandLeftOpenIsFoundAgainWhenTheLayerReopens)
{
    ASSERT_TRUE(machine.Deal(kKings()));
    ASSERT_TRUE(machine.Hold({0, 1}));
    const std::string openBet = machine.Screen()->BetId();
    machine.Close();
    ASSERT_TRUE(machine.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return machine.State() == VpState::Holding; })) << app.TextOf("status");
    EXPECT_EQ(machine.Screen()->BetId(), openBet);
    EXPECT_EQ(app.TextOf("status"), "HAND STILL OPEN");
    // The holds lived only on the old screen: the server keeps the deal, not the choice.
    ASSERT_TRUE(machine.Hold({0, 1}));
    ASSERT_TRUE(machine.Draw());
    EXPECT_EQ(app.TextOf("verdict-name"), "THREE OF A KIND");
    // A new deal now goes through, the open hand being settled.
    ASSERT_TRUE(machine.Deal(std::nullopt));
    EXPECT_NE(machine.Screen()->BetId(), openBet);
}

TEST_F(VideoPokerHands, AHandTheServerVoidedEndsWithItsStakeBackAndNoLoss)
{
    ASSERT_TRUE(machine.Deal(kKings()));
    Net::JsonValue body = Net::JsonValue::Object();
    body.Set("voidBet", machine.Screen()->BetId());
    (void)app.Control("video-poker", body);
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return machine.State() == VpState::Idle; })) << app.TextOf("status");
    EXPECT_EQ(app.TextOf("slip-error"), "This hand is no longer open.");
    ASSERT_TRUE(app.WaitFor([&] { return machine.Screen()->Balance() == Platform::Decimal(1000); }));
    EXPECT_TRUE(machine.Screen()->Run().empty()) << "no loss is recorded";
    ASSERT_TRUE(machine.Deal(kKings())) << "the next hand deals";
}

TEST(VideoPokerDemo, AGuestPlaysAHandOnPracticeCredits)
{
    Machine machine;
    if (machine.app.Unavailable()) GTEST_SKIP() << *machine.app.Unavailable();
    AppFixture& app = machine.app;
    ASSERT_TRUE(machine.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(machine.WaitForBalance()) << app.TextOf("slip-hint");
    EXPECT_TRUE(app.TextOf("slip-hint").ends_with(" CREDITS")) << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(machine.Deal(kKings())) << app.TextOf("slip-error") << " / " << app.TextOf("status");
    ASSERT_TRUE(machine.Hold({0, 1}));
    ASSERT_TRUE(machine.Draw());
    EXPECT_EQ(app.TextOf("verdict-name"), "THREE OF A KIND");
    EXPECT_EQ(app.TextOf("payout"), "60.00 CREDITS");
    machine.Close();
}

// ---- captures

class VideoPokerCapture : public AppLevel::TableCapture
{
protected:
    VideoPokerCapture() : TableCapture("videopoker") {}
};

TEST_P(VideoPokerCapture, IdleHoldingSettledAndTheRankingSheet)
{
    Machine machine(Options());
    if (machine.app.Unavailable()) GTEST_SKIP() << *machine.app.Unavailable();
    AppFixture& app = machine.app;
    ASSERT_TRUE(machine.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("slip-limits").empty(); }));
    app.AdvanceMs(600);
    Check(app, "idle");

    ASSERT_TRUE(machine.Deal(kKings()));
    ASSERT_TRUE(machine.Hold({0, 1}));
    app.AdvanceMs(400);
    Check(app, "holding");

    ASSERT_TRUE(machine.Draw());
    Check(app, "settled-win");

    ASSERT_TRUE(machine.Deal(kBrokenFlush()));
    ASSERT_TRUE(machine.Draw());
    Check(app, "settled-loss");

    ASSERT_TRUE(app.Click("glass"));
    app.AdvanceMs(600);
    Check(app, "ranking");
    machine.Close();
}

// A guest plays on practice credits, whose amounts spell out their unit: the slip's lines
// and buttons still read whole, each clear of the others.
TEST_P(VideoPokerCapture, PracticeCreditsReadWholeOnTheSlip)
{
    Games::Testing::CheckPracticeCreditsReadWhole<Machine>(
        GetParam().Width, GetParam().Height, {{"slip-hint", true}, {"slip-action"}, {"glass-stake", true}});
}

INSTANTIATE_TEST_SUITE_P(Sizes, VideoPokerCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::VideoPoker
