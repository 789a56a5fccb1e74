// Baccarat in the whole app against the development server: a signed-in player stakes chips on
// an open round with the table's own buttons, the server deals the coup pinned through its
// control, and the screen squeezes the third card, shows the verdict and moves the balance the
// server settled; a loss, a confirmation the server refuses half-way, a link dropped in the
// middle of the deal and a guest's demo round each end as the server says. Captures at both
// phone sizes: chips down, the squeeze, the verdict, the road and the round's proof.
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

// The phases leave room for a whole deal (up to six beats and two squeezes of the shipped
// timings) before the next round opens, on a slow machine too.
constexpr std::chrono::milliseconds kRoundBound{20000};

std::vector<std::string> TablePhases()
{
    return {"--round-slugs", "baccarat", "--open-ms",    "3500", "--locked-ms", "1200",
            "--drawn-ms",    "400",      "--settled-ms", "7000", "--card-bots", "0"};
}

Net::JsonValue Shoe(std::initializer_list<Net::JsonValue> cards)
{
    Net::JsonValue shoe = Net::JsonValue::Array();
    for (const Net::JsonValue& card : cards)
        shoe.Add(card);
    return shoe;
}

Net::JsonValue Card(int rank, const char* suit)
{
    return Net::JsonValue::Object()
        .Set("rank", Net::JsonValue::Num(rank))
        .Set("suit", Net::JsonValue::Str(suit));
}

// Player 2 + 3 draws a 4 to make 9; the banker's 7 stands: the player wins 9 v 7 after a squeeze.
Net::JsonValue PlayerDrawsToNine()
{
    return Shoe({Card(2, "h"), Card(7, "d"), Card(3, "c"), Card(12, "s"), Card(4, "d")});
}

class BaccaratTable
{
public:
    explicit BaccaratTable(AppFixtureOptions options) : app(std::move(options)) {}

    bool Boot(bool signIn)
    {
        app.Boot();
        if (!app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; })) return false;
        if (signIn) app.SignInDirectly();
        GameScreenRegistry::Open("baccarat");
        app.Frames(3);
        return app.Find("bc-root") != nullptr &&
               app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; });
    }
    // Waits out the round in play, then for the next one to open: its whole betting window is ahead.
    bool FreshRound()
    {
        return app.WaitFor([&] { return app.TextOf("status") != "PLACE YOUR BETS"; }, kRoundBound) &&
               app.WaitFor([&] { return app.TextOf("status") == "PLACE YOUR BETS"; }, kRoundBound);
    }
    int64_t PinShoe(const Net::JsonValue& shoe)
    {
        return ControlRound(app.Control("baccarat", Net::JsonValue::Object().Set("nextShoe", shoe)));
    }
    // Chips of one value on each spot, then the confirmation, run until its answer is in.
    bool Stake(std::initializer_list<std::pair<const char*, const char*>> chips)
    {
        for (const auto& [chip, spot] : chips)
            if (!app.Click(chip) || !app.Click(spot)) return false;
        app.Frames(2);
        return true;
    }
    bool Confirm()
    {
        if (!app.Click("confirm")) return false;
        return app.WaitFor([&] { return app.HasClass("dock", "is-loading"); }) &&
               app.WaitFor([&] { return !app.HasClass("dock", "is-loading"); });
    }
    bool WaitForVerdict()
    {
        return app.WaitFor([&] { return app.HasClass("verdict", "is-shown"); }, kRoundBound);
    }

    AppFixture app;
};

AppFixtureOptions SignedInOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = TablePhases();
    return options;
}

class BaccaratFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
        ASSERT_TRUE(table.Boot(true));
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    BaccaratTable table{SignedInOptions()};
    AppFixture& app = table.app;
};

TEST_F(BaccaratFlow, AWinningPlayerBetIsSqueezedSettledAndPaid)
{
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00");
    ASSERT_TRUE(table.FreshRound());
    ASSERT_GT(table.PinShoe(PlayerDrawsToNine()), 0);
    ASSERT_TRUE(table.Stake({{"chip-100", "spot-player"}}));
    EXPECT_TRUE(app.HasClass("spot-player", "is-staged"));
    EXPECT_EQ(app.TextOf("confirm-value"), "\u20b9100.00");
    ASSERT_TRUE(table.Confirm());
    EXPECT_TRUE(app.HasClass("spot-player", "is-placed")) << app.TextOf("bet-error");
    EXPECT_EQ(app.TextOf("balance-amount"), "900.00");

    ASSERT_TRUE(app.WaitForText("status", "PLAYER DRAWS  \u00b7  SQUEEZE", kRoundBound));
    EXPECT_TRUE(app.HasClass("bc-root", "is-squeezing"));
    EXPECT_EQ(app.TextOf("balance-amount"), "900.00") << "the money waits for the deal";
    ASSERT_TRUE(table.WaitForVerdict());
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    EXPECT_EQ(app.TextOf("status"), "YOU WIN \u20b9100.00");
    EXPECT_EQ(app.TextOf("player-total-value"), "9");
    EXPECT_EQ(app.TextOf("banker-total-value"), "7");
    EXPECT_TRUE(app.HasClass("seat-player", "is-winner"));
    EXPECT_TRUE(app.HasClass("spot-player", "is-won"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "1100.00")) << "1000 less 100, plus 200";
    EXPECT_EQ(app.TextOf("road-counts"), "P 1  \u00b7  B 0  \u00b7  T 0");
}

TEST_F(BaccaratFlow, ALosingBankerBetThumpsAndKeepsTheStake)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_GT(table.PinShoe(PlayerDrawsToNine()), 0);
    ASSERT_TRUE(table.Stake({{"chip-500", "spot-banker"}}));
    ASSERT_TRUE(table.Confirm());
    EXPECT_TRUE(app.HasClass("spot-banker", "is-placed")) << app.TextOf("bet-error");
    ASSERT_TRUE(table.WaitForVerdict());
    EXPECT_EQ(app.TextOf("verdict-label"), "LOST");
    EXPECT_EQ(app.TextOf("status"), "NO WIN THIS ROUND");
    EXPECT_TRUE(app.HasClass("spot-banker", "is-lost"));
    EXPECT_EQ(app.TextOf("balance-amount"), "500.00");
}

TEST_F(BaccaratFlow, AConfirmationRefusedAtItsSecondSpotKeepsTheRestStaged)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(
        table.Stake({{"chip-500", "spot-player"}, {"chip-100", "spot-tie"}, {"chip-100", "spot-banker"}}));
    // The wallet shrinks behind the table's back: the first bet fits, the second does not.
    (void)app.Control("players", Net::JsonValue::Object()
                                     .Set("username", std::string(AppFixture::kPlayer))
                                     .Set("password", std::string(AppFixture::kPassword))
                                     .Set("balance", "550.0000"));
    ASSERT_TRUE(table.Confirm());
    EXPECT_TRUE(app.HasClass("spot-player", "is-placed"));
    EXPECT_TRUE(app.HasClass("spot-tie", "is-staged")) << "refused, still staged";
    EXPECT_TRUE(app.HasClass("spot-banker", "is-staged")) << "never sent, still staged";
    EXPECT_FALSE(app.TextOf("bet-error").empty());
    EXPECT_TRUE(app.HasClass("dock", "is-error"));
    EXPECT_EQ(app.TextOf("confirm-value"), "\u20b9200.00") << "what is still staged";
    EXPECT_TRUE(app.WaitForText("balance-amount", "50.00"));
}

TEST_F(BaccaratFlow, ALinkDroppedMidDealComesBackToTheServersResult)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_GT(table.PinShoe(PlayerDrawsToNine()), 0);
    ASSERT_TRUE(table.Stake({{"chip-100", "spot-player"}}));
    ASSERT_TRUE(table.Confirm());
    (void)app.Control("drop?mode=close&slug=baccarat&phase=drawn");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("status") == "DEALING"; }, kRoundBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(app.WaitFor(
        [&] {
            return app.TextOf("status").starts_with("PLAYER WINS") ||
                   app.TextOf("status") == "YOU WIN \u20b9100.00";
        },
        kRoundBound))
        << app.TextOf("status");
    EXPECT_EQ(app.TextOf("player-total-value"), "9");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1100.00")) << "the server's settled figure";
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("status") == "PLACE YOUR BETS"; }, kRoundBound));
    ASSERT_TRUE(table.Stake({{"chip-20", "spot-tie"}}));
    EXPECT_TRUE(app.HasClass("spot-tie", "is-staged")) << "the table takes chips again";
}

TEST_F(BaccaratFlow, ALayerLeftMidSqueezeOpensAgainOnAWorkingTable)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_GT(table.PinShoe(PlayerDrawsToNine()), 0);
    ASSERT_TRUE(table.Stake({{"chip-100", "spot-player"}}));
    ASSERT_TRUE(table.Confirm());
    ASSERT_TRUE(app.WaitForText("status", "PLAYER DRAWS  \u00b7  SQUEEZE", kRoundBound));
    GameScreenRegistry::Close();
    app.Frames(30);
    EXPECT_EQ(app.Find("bc-root"), nullptr) << "the layer went with its table";
    GameScreenRegistry::Open("baccarat");
    app.Frames(3);
    ASSERT_NE(app.Find("bc-root"), nullptr);
    ASSERT_TRUE(app.WaitForText("balance-amount", "1100.00")) << "the settled figure, read afresh";
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("status") == "PLACE YOUR BETS"; }, kRoundBound));
    ASSERT_TRUE(table.Stake({{"chip-20", "spot-banker"}}));
    EXPECT_TRUE(app.HasClass("spot-banker", "is-staged"));
    EXPECT_TRUE(app.HasClass("last-hand", "is-shown")) << "the last hand is painted from the history";
}

// A guest on practice credits: the confirmation reads PLAY DEMO and the credits move.
class BaccaratDemoFlow : public ::testing::Test
{
protected:
    static AppFixtureOptions Options()
    {
        AppFixtureOptions options;
        options.ServerOptions = TablePhases();
        options.ServerOptions.insert(options.ServerOptions.end(), {"--guest-namespaces", "/rt"});
        return options;
    }
    void SetUp() override
    {
        Demo::DemoPlay::ResetForTests();
        Demo::DemoSession::ResetForTests();
        if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    BaccaratTable table{Options()};
    AppFixture& app = table.app;
};

TEST_F(BaccaratDemoFlow, AGuestsPracticeBetSettlesOnTheCredits)
{
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports("baccarat"));
    GameScreenRegistry::Open("baccarat");
    app.Frames(3);
    ASSERT_TRUE(app.WaitForText("balance-amount", "1000.00"));
    EXPECT_FALSE(app.HasClass("guest-cta", "is-shown")) << "demo play needs no sign-in";
    ASSERT_TRUE(table.FreshRound());
    ASSERT_GT(table.PinShoe(PlayerDrawsToNine()), 0);
    ASSERT_TRUE(table.Stake({{"chip-100", "spot-player"}}));
    EXPECT_EQ(app.TextOf("confirm-label"), "PLAY DEMO");
    ASSERT_TRUE(table.Confirm());
    EXPECT_TRUE(app.HasClass("spot-player", "is-placed")) << app.TextOf("bet-error");
    ASSERT_TRUE(table.WaitForVerdict());
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    EXPECT_EQ(app.TextOf("status"), "YOU WIN 100.00 CREDITS");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1100.00")) << "the credits the demo history settled";
}

// --- captures at both phone sizes

class BaccaratCapture : public TableCapture
{
protected:
    BaccaratCapture() : TableCapture("baccarat") {}
    void TearDown() override { GameScreenRegistry::Close(); }
};

TEST_P(BaccaratCapture, ChipsSqueezeVerdictRoadAndProof)
{
    AppFixtureOptions options = Options();
    const std::vector<std::string> phases = TablePhases();
    options.ServerOptions.insert(options.ServerOptions.end(), phases.begin(), phases.end());
    options.ServerOptions.insert(options.ServerOptions.end(), {"--seed", "7"});
    BaccaratTable table(options);
    AppFixture& app = table.app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(table.Boot(true));
    ASSERT_TRUE(table.FreshRound());
    ASSERT_GT(table.PinShoe(PlayerDrawsToNine()), 0);
    ASSERT_TRUE(
        table.Stake({{"chip-500", "spot-player"}, {"chip-100", "spot-tie"}, {"chip-20", "spot-ppair"}}));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    Check(app, "chips");
    ASSERT_TRUE(table.Confirm());
    ASSERT_TRUE(app.WaitForText("status", "PLAYER DRAWS  \u00b7  SQUEEZE", kRoundBound));
    app.Frames(12);
    Check(app, "squeeze");
    ASSERT_TRUE(table.WaitForVerdict());
    app.Frames(40);
    Check(app, "verdict");
    // Two more coups fill the road; the last hand stays on the felt as a ghost while bets open.
    int64_t lastCoup = 0;
    for (const auto& shoe :
         {Shoe({Card(9, "h"), Card(3, "d"), Card(13, "c"), Card(4, "s")}),
          Shoe({Card(3, "h"), Card(2, "s"), Card(3, "d"), Card(4, "c"), Card(1, "c"), Card(2, "d")})}) {
        ASSERT_TRUE(table.FreshRound());
        lastCoup = table.PinShoe(shoe);
        ASSERT_GT(lastCoup, 0);
        ASSERT_TRUE(app.WaitFor(
            [&] {
                return app.TextOf("status").find("WINS") != std::string::npos ||
                       app.TextOf("status").starts_with("TIE");
            },
            kRoundBound));
    }
    ASSERT_TRUE(table.FreshRound());
    app.Frames(30);
    Check(app, "road");
    ASSERT_TRUE(app.Click("road-verify"));
    // While bets are open the panel proves the hand on the felt, not the round still in play.
    const std::string settled = "#" + std::to_string(lastCoup);
    ASSERT_TRUE(app.WaitFor([&] {
        Platform::Ui::Element* root = app.Find("bc-root");
        Platform::Ui::Element* host = root != nullptr ? root->Parent() : nullptr;
        Platform::Ui::Element* sheet =
            host != nullptr ? host->Q<Platform::Ui::Element>({}, "fairness") : nullptr;
        if (sheet == nullptr || !sheet->HasClass("is-entered")) return false;
        for (auto* label : sheet->Query<Platform::Ui::Label>())
            if (label->Text() == settled) return true;
        return false;
    })) << "the fairness panel opens over the table on round "
        << settled;
    app.Frames(40);
    Check(app, "proof");
}

// A guest on practice credits after a run of hands: the confirmation carries its caption and the
// staked credits, and the road keeps every hand in its strip.
TEST_P(BaccaratCapture, ADemoConfirmBesideALongRoad)
{
    constexpr std::size_t kHands = 18;
    AppFixtureOptions options = Options();
    // Short betting windows, but each deal runs whole: the last hand lies on the felt as it ended.
    for (const char* each :
         {"--round-slugs", "baccarat", "--open-ms", "1500", "--locked-ms", "150", "--drawn-ms", "100",
          "--settled-ms", "150", "--card-bots", "0", "--guest-namespaces", "/rt", "--seed", "7"})
        options.ServerOptions.emplace_back(each);
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    BaccaratTable table(options);
    AppFixture& app = table.app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(table.Boot(false));
    ASSERT_TRUE(app.WaitForText("balance-amount", "1000.00"));
    const auto hands = [&] {
        const Platform::Ui::Element* road = app.Find("road");
        return road != nullptr ? road->ChildCount() : 0U;
    };
    ASSERT_TRUE(app.WaitFor([&] { return hands() >= kHands; }, std::chrono::milliseconds(kHands * 9000)));
    ASSERT_EQ(hands(), kHands) << "one more hand than the scene was drawn for";
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("status") == "PLACE YOUR BETS"; }, kRoundBound));
    ASSERT_TRUE(table.Stake({{"chip-100", "spot-player"}}));
    EXPECT_EQ(app.TextOf("confirm-label"), "PLAY DEMO");
    EXPECT_EQ(app.TextOf("confirm-value"), "100.00 CREDITS");
    ASSERT_TRUE(app.WaitOutConnectionPill());
    Check(app, "demo-road");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BaccaratCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
