// The Pai Gow table in the booted app against the development server, played through its
// controls as a player does: a hand set by taps and won, a hand lost, a hand left open and found
// again when the layer reopens, a guest's demo hand by the house way; and the table as a player
// sees it (idle, setting with a card picked, settled won and lost, a foul refused, the rules
// open) at the window's size and at 720x1280 against committed references.
#include "Feel/Money/Money.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Games/PaiGow/PaiGowScreen.h"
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

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PaiGow {
namespace {

using AppLevel::AppFixture;
using Platform::Decimal;

// Aces and kings against queens: the house way wins both hands.
constexpr const char* kStrong = R"(["As","Ad","Kh","Kc","7s","4d","2h"])";
constexpr const char* kWeak = R"(["Qs","Qd","9h","8c","5s","3d","2c"])";

class PgTable : public AppLevel::GameTableApp<PaiGowScreen>
{
public:
    using GameTableApp::GameTableApp;

    // The hand is the player's to set while the slip holds it.
    [[nodiscard]] bool Setting() const { return app.HasClass("slip", "is-holding"); }

    void Script(const char* player, const char* dealer)
    {
        Net::JsonValue hands = Net::JsonValue::Object();
        hands.Set("player", Net::JsonValue::Parse(player));
        hands.Set("dealer", Net::JsonValue::Parse(dealer));
        (void)app.Control("pai-gow", AppLevel::Setting("nextHands", hands));
    }
    // Deals and waits until the hand is the player's to set, its cards turned.
    bool Deal()
    {
        if (!app.Click("slip-action")) return false;
        if (!app.WaitFor([&] { return Setting(); })) return false;
        app.AdvanceMs(600);
        return true;
    }
    // Plays the setting on the table (or the house way's) and waits for the outcome.
    bool Play(bool houseWay = false)
    {
        if (!app.Click(houseWay ? "auto-set" : "slip-action")) return false;
        return SettleWhen([&] { return !Setting() && app.HasClass("verdict", "is-shown"); });
    }
    // The card a player slot shows face up; none when it shows none.
    [[nodiscard]] std::optional<Table::Card> CardIn(PaiGowHand::Zone zone, std::size_t slot) const
    {
        const char* prefix = zone == PaiGowHand::Zone::Back ? "back-slot-" : "front-slot-";
        Platform::Ui::Element* element = app.Find(prefix + std::to_string(slot));
        const auto* card = element != nullptr ? element->Q<Table::PlayingCardElement>() : nullptr;
        if (card == nullptr || card->FaceDown()) return std::nullopt;
        return card->Current();
    }
    // The player's seven as the table shows them, five behind then two in front.
    [[nodiscard]] std::vector<std::optional<Table::Card>> PlayerCards() const
    {
        std::vector<std::optional<Table::Card>> cards;
        for (std::size_t i = 0; i < 5; ++i)
            cards.push_back(CardIn(PaiGowHand::Zone::Back, i));
        for (std::size_t i = 0; i < 2; ++i)
            cards.push_back(CardIn(PaiGowHand::Zone::Front, i));
        return cards;
    }
    // The demonstration hand dims the table until the first deal.
    [[nodiscard]] bool IdleTableShown() const { return app.HasClass("back-slot-0", "is-idle-hand"); }
    // The chips of the history strip, newest first.
    [[nodiscard]] std::size_t HistoryChips() const
    {
        const Platform::Ui::Element* strip = app.Find("history");
        return strip == nullptr ? 0 : strip->ChildCount();
    }
};

using PaiGowTable = AppLevel::GameTableTest<PgTable>;

TEST_F(PaiGowTable, TheDemonstrationHandGivesWayToTheDealtSevenSetTheHouseWay)
{
    EXPECT_TRUE(table.IdleTableShown());
    EXPECT_EQ(app.TextOf("status"), "A HAND SET THE HOUSE WAY");
    EXPECT_EQ(app.TextOf("headline"), "FIVE BEHIND, TWO IN FRONT");
    EXPECT_EQ(app.TextOf("slip-action-label"), "DEAL");
    EXPECT_TRUE(app.Find("auto-set")->HasClass("is-idle"));
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");

    table.Script(kStrong, kWeak);
    ASSERT_TRUE(table.Deal()) << app.TextOf("slip-error");
    EXPECT_FALSE(table.IdleTableShown());
    EXPECT_EQ(app.TextOf("status"), "ARRANGE, OR TAKE THE HOUSE WAY");
    EXPECT_EQ(app.TextOf("headline"), "TAP TWO CARDS TO SWAP");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY THIS SETTING");
    EXPECT_EQ(app.TextOf("dealer-back-cat"), "FACE DOWN UNTIL YOU PLAY");
    EXPECT_TRUE(app.Find("clock")->HasClass("is-running"));
    EXPECT_FALSE(app.Find("auto-set")->HasClass("is-idle"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    // The house way keeps the pair of kings in front of the aces.
    EXPECT_EQ(table.CardIn(PaiGowHand::Zone::Front, 0), Table::Card::Parse("Kh"));
    EXPECT_EQ(table.CardIn(PaiGowHand::Zone::Front, 1), Table::Card::Parse("Kc"));
    // The dealer's seven stay face down until the hand is played.
    for (int i = 0; i < 7; ++i) {
        auto* card = app.Find("dealer-card-" + std::to_string(i))->Q<Games::Table::PlayingCardElement>();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->FaceDown()) << i;
    }
}

TEST_F(PaiGowTable, TwoTapsSwapACardBetweenTheHandsAndTheWinIsShownOnBothChips)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_EQ(app.TextOf("balance-amount"), "1000.00");
    table.Script(kStrong, kWeak);
    ASSERT_TRUE(table.Deal());
    const auto back0 = table.CardIn(PaiGowHand::Zone::Back, 0);
    const auto front0 = table.CardIn(PaiGowHand::Zone::Front, 0);
    ASSERT_TRUE(app.Click("back-slot-0"));
    EXPECT_TRUE(app.Find("back-slot-0")->HasClass("is-selected"));
    ASSERT_TRUE(app.Click("front-slot-0"));
    EXPECT_FALSE(app.Find("back-slot-0")->HasClass("is-selected"));
    EXPECT_EQ(table.CardIn(PaiGowHand::Zone::Back, 0), front0);
    EXPECT_EQ(table.CardIn(PaiGowHand::Zone::Front, 0), back0);
    // And back again: the house way's setting wins both.
    ASSERT_TRUE(app.Click("front-slot-0"));
    ASSERT_TRUE(app.Click("back-slot-0"));
    EXPECT_EQ(table.CardIn(PaiGowHand::Zone::Back, 0), back0);

    ASSERT_TRUE(table.Play());
    EXPECT_EQ(app.TextOf("status"), "YOU WIN BOTH HANDS");
    EXPECT_TRUE(app.Find("status")->HasClass("pg-screen__status--win"));
    EXPECT_EQ(app.TextOf("headline"), "YOU TAKE BOTH HANDS");
    EXPECT_EQ(app.TextOf("back-verdict"), "HIGH \u00b7 YOURS");
    EXPECT_EQ(app.TextOf("front-verdict"), "LOW \u00b7 YOURS");
    EXPECT_TRUE(app.Find("back-vs")->HasClass("pg-screen__vs--won"));
    EXPECT_EQ(app.TextOf("front-note"), "PAIR OVER HIGH CARD") << "kings over the dealer's best two";
    EXPECT_EQ(app.TextOf("verdict-label"), "BOTH HANDS");
    EXPECT_TRUE(app.Find("verify-hand")->HasClass("is-shown"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "1095.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(app.TextOf("session-value"), "1 hand \u00b7 +" + Client::Feel::Money::Amount(Decimal(95)));
    ASSERT_EQ(table.HistoryChips(), 1U);
    EXPECT_TRUE(app.Find("history")->Children().front()->HasClass("is-won"));
    // Every dealer card was turned face up, in the house way's order.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(
            app.Find("dealer-card-" + std::to_string(i))->Q<Games::Table::PlayingCardElement>()->FaceDown())
            << i;
    EXPECT_FALSE(app.TextOf("dealer-back-cat").empty());
    EXPECT_EQ(app.TextOf("slip-action-label"), "DEAL");
}

TEST_F(PaiGowTable, ALostHandLeavesTheDealersChipsAndALossOnTheStrip)
{
    table.Script(kWeak, kStrong);
    ASSERT_TRUE(table.Deal());
    ASSERT_TRUE(table.Play(true)) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "DEALER WINS BOTH HANDS");
    EXPECT_EQ(app.TextOf("headline"), "THE DEALER TAKES BOTH");
    EXPECT_EQ(app.TextOf("back-verdict"), "HIGH \u00b7 DEALER'S");
    EXPECT_TRUE(app.Find("front-vs")->HasClass("pg-screen__vs--lost"));
    EXPECT_TRUE(app.Find("payout")->HasClass("is-lost"));
    EXPECT_TRUE(app.TextOf("session-value").find("\u2212") != std::string::npos)
        << app.TextOf("session-value");
    EXPECT_TRUE(app.Find("session-value")->HasClass("is-down"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    ASSERT_EQ(table.HistoryChips(), 1U);
    EXPECT_TRUE(app.Find("history")->Children().front()->HasClass("is-lost"));
}

TEST_F(PaiGowTable, AHandLeftOpenIsFoundWhenTheLayerReopensAndThePlayersOwnPlayIsKept)
{
    table.Script(kStrong, kWeak);
    ASSERT_TRUE(table.Deal());
    const auto dealt = table.PlayerCards();
    const auto front = table.CardIn(PaiGowHand::Zone::Front, 0);
    table.Close();
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return table.Setting(); })) << app.TextOf("status");
    app.AdvanceMs(600);
    EXPECT_EQ(table.PlayerCards(), dealt) << "the open hand's seven, not a new deal";
    EXPECT_EQ(app.TextOf("status"), "YOUR HAND IS STILL OPEN");
    EXPECT_TRUE(app.Find("clock")->HasClass("is-closing")) << "no countdown for a deadline we cannot know";
    EXPECT_TRUE(app.TextOf("clock-note").starts_with("This hand was already open"));
    EXPECT_FALSE(table.IdleTableShown());
    EXPECT_EQ(table.CardIn(PaiGowHand::Zone::Front, 0), front) << "the house way's suggestion again";
    ASSERT_TRUE(table.Play(true));
    EXPECT_EQ(app.TextOf("status"), "YOU WIN BOTH HANDS");
}

TEST(PaiGowDemo, AGuestPlaysAHandOnPracticeCreditsByTheHouseWay)
{
    PgTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    EXPECT_TRUE(app.TextOf("slip-hint").ends_with(" CREDITS")) << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    table.Script(kStrong, kWeak);
    ASSERT_TRUE(table.Deal()) << app.TextOf("slip-error");
    ASSERT_TRUE(table.Play(true));
    EXPECT_EQ(app.TextOf("status"), "YOU WIN BOTH HANDS");
    EXPECT_EQ(app.TextOf("payout"), "1.95");
    table.Close();
}

// ---- captures

class PaiGowCapture : public AppLevel::TableCapture
{
protected:
    PaiGowCapture() : TableCapture("paigow") {}
};

TEST_P(PaiGowCapture, IdleSettingSettledRefusedAndTheRules)
{
    PgTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(table.WaitForBalance());
    app.AdvanceMs(600);
    Check(app, "idle");

    table.Script(kStrong, kWeak);
    ASSERT_TRUE(table.Deal());
    ASSERT_TRUE(app.Click("back-slot-2"));
    app.AdvanceMs(400);
    Check(app, "setting");

    ASSERT_TRUE(app.Click("back-slot-2"));
    ASSERT_TRUE(table.Play());
    Check(app, "settled-win");

    table.Script(kWeak, kStrong);
    ASSERT_TRUE(table.Deal());
    ASSERT_TRUE(table.Play(true));
    Check(app, "settled-loss");

    // The aces in front of the kings: a foul the server refuses, the hand kept on the table.
    table.Script(kStrong, kWeak);
    ASSERT_TRUE(table.Deal());
    for (const char* tap : {"back-slot-0", "front-slot-0", "back-slot-1", "front-slot-1"})
        ASSERT_TRUE(app.Click(tap));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("slip-error").empty(); }));
    app.AdvanceMs(400);
    EXPECT_TRUE(table.Setting());
    Check(app, "refused");

    ASSERT_TRUE(table.Play(true));
    ASSERT_TRUE(app.Click("rules-toggle"));
    app.AdvanceMs(400);
    Check(app, "rules");
    table.Close();
}

// A guest plays on practice credits, whose amounts spell out their unit: the slip's lines
// and buttons still read whole, each clear of the others.
TEST_P(PaiGowCapture, PracticeCreditsReadWholeOnTheSlip)
{
    Games::Testing::CheckPracticeCreditsReadWhole<PgTable>(GetParam().Width, GetParam().Height,
                                                           {{"slip-hint", true}, {"slip-action"}});
}

INSTANTIATE_TEST_SUITE_P(Sizes, PaiGowCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::PaiGow
