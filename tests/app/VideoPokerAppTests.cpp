// Whole video poker hands in the app against the development server: a win, a loss, a hand left
// open and found again when the layer reopens, a hand the server voided under the player, and a
// guest's demo hand; and the machine as a player sees it (idle, holding, settled won and lost
// with the run, the ranking sheet) at the window's size and at 720x1280 against committed
// references.
#include "GameArt/Table/PlayingCardElement.h"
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

constexpr std::string_view kVerdictWon = "vp-screen__verdict--won";
constexpr std::string_view kVerdictLost = "vp-screen__verdict--lost";
constexpr std::string_view kVerdictVoid = "vp-screen__verdict--void";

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

    // The hand waits for holds and the draw while the slip holds it.
    [[nodiscard]] bool Holding() const { return app.HasClass("slip", "is-holding"); }
    // The settled hand's verdict: won, lost or void.
    [[nodiscard]] bool VerdictPainted() const
    {
        return app.HasClass("verdict", kVerdictWon) || app.HasClass("verdict", kVerdictLost) ||
               app.HasClass("verdict", kVerdictVoid);
    }
    // The five cards the machine shows, face down ones as unknown.
    [[nodiscard]] std::vector<Table::Card> Cards() const
    {
        std::vector<Table::Card> cards;
        for (int i = 0; i < 5; ++i) {
            Platform::Ui::Element* slot = app.Find("slot-" + std::to_string(i));
            const auto* card = slot != nullptr ? slot->Q<Table::PlayingCardElement>() : nullptr;
            cards.push_back(card != nullptr && !card->FaceDown() ? card->Current() : Table::Card::Unknown);
        }
        return cards;
    }

    // Deals (the next deal scripted when given) and waits until the hand holds, cards landed.
    bool Deal(std::optional<Net::JsonValue> deal)
    {
        if (deal) (void)app.Control("video-poker", *deal);
        if (!app.Click("slip-action")) return false;
        if (!app.WaitFor([&] { return Holding(); })) return false;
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
        return SettleWhen([&] { return !Holding() && VerdictPainted(); });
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
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00");
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("slip-limits").empty(); })) << "the catalogue's bounds";
    ASSERT_TRUE(machine.Deal(kKings()));
    EXPECT_EQ(app.TextOf("status"), "HOLD, THEN DRAW");
    EXPECT_TRUE(app.WaitForText("balance-amount", "980.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(machine.Hold({0, 1}));
    EXPECT_EQ(app.TextOf("slip-action-label"), "DRAW 3");
    ASSERT_TRUE(machine.Draw());
    EXPECT_EQ(app.TextOf("status"), "HAND PAYS");
    EXPECT_EQ(app.TextOf("verdict-name"), "THREE OF A KIND");
    EXPECT_EQ(app.TextOf("mult-value"), "3.00");
    EXPECT_EQ(app.TextOf("payout"), "₹60.00");
    EXPECT_TRUE(app.HasClass("verdict", kVerdictWon));
    EXPECT_TRUE(app.WaitForText("balance-amount", "1040.00")) << app.TextOf("balance-amount");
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
    EXPECT_TRUE(app.HasClass("verdict", kVerdictLost));
    EXPECT_TRUE(app.WaitForText("balance-amount", "980.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(app.TextOf("run-net"), "1 HAND · ₹20.00 IN · ₹0.00 BACK");
}

TEST_F(VideoPokerHands, AHandLeftOpenIsFoundAgainWhenTheLayerReopens)
{
    ASSERT_TRUE(machine.Deal(kKings()));
    ASSERT_TRUE(machine.Hold({0, 1}));
    const std::vector<Table::Card> dealt = machine.Cards();
    machine.Close();
    ASSERT_TRUE(machine.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return machine.Holding(); })) << app.TextOf("status");
    app.AdvanceMs(800);
    EXPECT_EQ(machine.Cards(), dealt) << "the open hand's five, not a new deal";
    EXPECT_EQ(app.TextOf("balance-amount"), "980.00") << "no second stake";
    EXPECT_EQ(app.TextOf("status"), "HAND STILL OPEN");
    // The holds lived only on the old screen: the server keeps the deal, not the choice.
    ASSERT_TRUE(machine.Hold({0, 1}));
    ASSERT_TRUE(machine.Draw());
    EXPECT_EQ(app.TextOf("verdict-name"), "THREE OF A KIND");
    // A new deal now goes through, the open hand being settled.
    ASSERT_TRUE(machine.Deal(std::nullopt));
    EXPECT_EQ(app.TextOf("status"), "HOLD, THEN DRAW");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1020.00"))
        << "a new stake" << app.TextOf("balance-amount");
}

TEST_F(VideoPokerHands, AHandTheServerVoidedEndsWithItsStakeBackAndNoLoss)
{
    ASSERT_TRUE(machine.Deal(kKings()));
    Net::JsonValue body = Net::JsonValue::Object();
    body.Set("voidBet", machine.Screen()->BetId());
    (void)app.Control("video-poker", body);
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitForText("slip-error", "This hand is no longer open.")) << app.TextOf("slip-error");
    EXPECT_FALSE(machine.Holding()) << "the hand has left the table";
    EXPECT_TRUE(app.WaitForText("balance-amount", "1000.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(app.TextOf("run-net"), "") << "no loss is recorded";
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
