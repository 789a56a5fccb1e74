// Colour Prediction in the whole app against the development server, the digit pinned through
// the server's control and every bet tapped on the screen's own cells: a win and a loss that
// the wheel lands and the banner settles, the round cap turning a bet away before it goes out, a
// link dropped while the wheel lands, and a guest on practice credits. The win is captured at
// both phone sizes: open with stakes, spinning, landed with its banner, and the proof sheet.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;
using Models::Money;

// A bound, not a pace: a round takes seconds, but on a loaded machine the app's frames fall far
// behind the server's clock, and a wait that gives up early fails a round that was right.
constexpr std::chrono::milliseconds kRoundBound{40000};
constexpr const char* kSlug = "color_prediction";

// Phases long enough that the wheel's walk (the reveal, then up to 2.5 s of stopping) ends well
// inside the drawn phase, and that two dozen taps fit in one open phase.
std::vector<std::string> RoundServerOptions()
{
    return {"--round-slugs", kSlug,  "--open-ms",    "6000", "--locked-ms", "800",
            "--drawn-ms",    "4500", "--settled-ms", "2500", "--card-bots", "2"};
}

AppFixtureOptions RoundOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    options.ServerOptions.push_back("--feed-bot-ms");
    options.ServerOptions.push_back("0");
    return options;
}

// What every flow does on the table: wait for a fresh round, tap, pin the draw.
class CpTable
{
public:
    explicit CpTable(AppFixture& app) : _app(app) {}

    ::testing::AssertionResult Open()
    {
        GameScreenRegistry::Open(kSlug);
        _app.Frames(3);
        if (_app.Find("cp-root") == nullptr) return ::testing::AssertionFailure() << "no cp-root";
        return ::testing::AssertionSuccess();
    }
    // A round that has just opened, so the taps have its whole open phase: the one after a round
    // seen locked or drawing (the label reads NEXT ROUND before the table joins its room too).
    ::testing::AssertionResult FreshRound()
    {
        if (!_app.WaitFor(
                [&] {
                    const std::string phase = _app.TextOf("phase-label");
                    return phase == "BETS CLOSED" || phase == "DRAWING";
                },
                kRoundBound) ||
            !_app.WaitFor([&] { return _app.TextOf("phase-label") == "BETS OPEN"; }, kRoundBound))
            return ::testing::AssertionFailure() << "no fresh round: " << _app.TextOf("phase-label");
        return ::testing::AssertionSuccess();
    }
    // Taps the cell and waits for its answer: the cell staked with total on its stake label.
    ::testing::AssertionResult Stake(const std::string& key, const std::string& total)
    {
        if (!_app.Click("bet-" + key)) return ::testing::AssertionFailure() << "no cell " << key;
        if (!_app.WaitFor([&] { return _app.TextOf("stakeon-" + key) == total && Staked(key); }))
            return ::testing::AssertionFailure()
                   << key << " shows \"" << _app.TextOf("stakeon-" + key) << "\"; error line \""
                   << _app.TextOf("betline-error") << "\"";
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] bool Staked(const std::string& key) const
    {
        return _app.HasClass("bet-" + key, "is-staked");
    }
    // The digit the round now open draws; the round's id.
    int64_t Pin(int digit, bool dropMidLanding = false)
    {
        auto body = Net::JsonValue::Object().Set(
            "nextLanding", Net::JsonValue::Object().Set("digit", Net::JsonValue::Num(digit)));
        if (dropMidLanding) body.Set("dropMidLanding", Net::JsonValue::Bool(true));
        return ControlRound(_app.Control("color-prediction", body));
    }
    bool WaitForBanner()
    {
        return _app.WaitFor([&] { return _app.HasClass("result", "is-shown"); }, kRoundBound);
    }

private:
    AppFixture& _app;
};

// --- a win, captured at both sizes

class ColorPredictionCapture : public TableCapture
{
protected:
    ColorPredictionCapture() : TableCapture("color-prediction") {}
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    [[nodiscard]] AppFixtureOptions CaptureOptions() const
    {
        AppFixtureOptions options = Options();
        for (const std::string& each : RoundServerOptions())
            options.ServerOptions.push_back(each);
        return options;
    }

    AppFixture app{CaptureOptions()};
    CpTable table{app};
};

TEST_P(ColorPredictionCapture, AGreenDigitPaysTheGreenBetTwiceAndTheBeadOpensItsProof)
{
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; })) << "the first balance";
    ASSERT_TRUE(table.FreshRound());
    // The round's opening writes the win chances over the published prices.
    EXPECT_EQ(app.TextOf("chance-green"), "50.00%");
    EXPECT_EQ(app.TextOf("chance-number_7"), "10.00%");
    ASSERT_TRUE(table.Stake("green", "\u20b9100.00"));
    ASSERT_TRUE(table.Stake("number_7", "\u20b9100.00"));
    EXPECT_EQ(app.TextOf("corner-staked"), "\u20b9200.00");
    EXPECT_EQ(app.TextOf("balance-amount"), "800.00");
    // Seven is green only: green pays twice its stake, the digit nine and a half times.
    const int64_t round = table.Pin(7);
    ASSERT_GT(round, 0);
    Check(app, "open");

    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "DRAWING"; }, kRoundBound));
    EXPECT_TRUE(app.HasClass("board", "is-locked"));
    app.AdvanceMs(300);
    Check(app, "spinning");

    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(app.TextOf("wheel-digit"), "7");
    EXPECT_EQ(app.TextOf("wheel-carries"), "GREEN");
    EXPECT_TRUE(app.HasClass("color-green", "is-carried"));
    EXPECT_FALSE(app.HasClass("color-red", "is-carried"));
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+\u20b91150.00") << "200 for green and 950 for the seven";
    EXPECT_TRUE(app.HasClass("bet-green", "is-won"));
    EXPECT_EQ(app.TextOf("stakeon-green"), "+\u20b9200.00");
    EXPECT_EQ(app.TextOf("chance-green"), "2.00\u00d7");
    EXPECT_EQ(app.TextOf("corner-won"), "\u20b91150.00");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1950.00"; }))
        << "1000 less 200, plus 1150: " << app.TextOf("balance-amount");
    // Once the celebration's coins have gone (they scatter at random), with the banner still up.
    app.AdvanceMs(1800);
    Check(app, "landed");

    // The bead of the round just landed opens its published proof.
    auto* history = static_cast<Platform::Ui::ScrollView*>(app.Find("history"));
    ASSERT_NE(history, nullptr);
    ASSERT_GT(history->ContentContainer()->ChildCount(), 0U);
    Platform::Ui::Element* bead =
        history->ContentContainer()->ChildAt(history->ContentContainer()->ChildCount() - 1);
    EXPECT_TRUE(bead->HasClass("cp__history-item--green"));
    ASSERT_TRUE(app.Click(*bead));
    Platform::Ui::Element* sheet = nullptr;
    ASSERT_TRUE(app.WaitFor([&] {
        sheet = OpenProofSheet(app, "cp-root", "cp");
        return sheet != nullptr && !ProofValue(*sheet, "cp", "ALGORITHM").empty();
    })) << "the published proof arrives";
    EXPECT_EQ(ProofTitle(*sheet), "ROUND " + std::to_string(round));
    app.AdvanceMs(500);
    Check(app, "proof");
    app.PressBack();
    app.Frames(30);
    EXPECT_EQ(OpenProofSheet(app, "cp-root", "cp"), nullptr);
    EXPECT_TRUE(GameScreenRegistry::IsOpen()) << "the back key closed the proof, not the table";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ColorPredictionCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

// --- the other flows at the phone's size

class ColorPredictionFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{RoundOptions()};
    CpTable table{app};
};

TEST_F(ColorPredictionFlow, ARedBetOnAGreenDigitIsLostAndTheNextRoundOffersItAgain)
{
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("red", "\u20b9100.00"));
    ASSERT_GT(table.Pin(3), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(app.TextOf("wheel-digit"), "3");
    EXPECT_EQ(app.TextOf("result-label"), "LOST");
    EXPECT_EQ(app.TextOf("result-amount"), "\u2212\u20b9100.00");
    EXPECT_TRUE(app.HasClass("bet-red", "is-lost"));
    EXPECT_EQ(app.TextOf("corner-won"), "");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "900.00"; }))
        << app.TextOf("balance-amount");

    ASSERT_TRUE(table.FreshRound());
    EXPECT_FALSE(app.HasClass("result", "is-shown"));
    EXPECT_EQ(app.TextOf("stakeon-red"), "");
    EXPECT_EQ(app.TextOf("chance-red"), "50.00%");
    EXPECT_EQ(app.TextOf("rebet-label"), "REPEAT  \u20b9100.00");
    ASSERT_TRUE(app.Click("rebet"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Staked("red"); })) << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("stakeon-red"), "\u20b9100.00");
}

TEST_F(ColorPredictionFlow, TheRoundCapTurnsABetAwayBeforeItLeaves)
{
    (void)app.Control("players", Net::JsonValue::Object()
                                     .Set("username", std::string(AppFixture::kPlayer))
                                     .Set("password", std::string(AppFixture::kPassword))
                                     .Set("balance", "200000.0000"));
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitFor([&] {
        std::string shown = app.TextOf("balance-amount");
        std::erase(shown, ',');
        return shown == "200000.00";
    })) << app.TextOf("balance-amount");
    // 100 doubled six times: 6400 a bet, within the table's 10000; 23 of them make 147200.
    ASSERT_TRUE(app.Click("stake-100"));
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(app.Click("stake-double"));
    app.Frames(2);
    ASSERT_TRUE(table.FreshRound());
    for (int accepted = 0; accepted < 23; ++accepted) {
        const std::string total = std::to_string(6400 * (accepted + 1)) + ".00";
        ASSERT_TRUE(app.Click("bet-green"));
        ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("corner-staked").find(total) != std::string::npos; }))
            << "bet " << accepted << ": " << app.TextOf("corner-staked") << " / "
            << app.TextOf("betline-error");
    }
    ASSERT_TRUE(app.Click("bet-green"));
    app.Frames(2);
    EXPECT_NE(app.TextOf("betline-error").find("One round takes at most "), std::string::npos)
        << app.TextOf("betline-error");
    EXPECT_NE(app.TextOf("betline-error").find(" across all bets."), std::string::npos);
    app.AdvanceMs(500);
    EXPECT_EQ(app.TextOf("corner-staked"), "\u20b9147200.00");
    std::string balance = app.TextOf("balance-amount");
    std::erase(balance, ',');
    EXPECT_EQ(balance, "52800.00")
        << "200000 less 23 bets of 6400, the refused one never reached the server: "
        << app.TextOf("balance-amount");
}

TEST_F(ColorPredictionFlow, ALinkDroppedWhileTheWheelLandsStillEndsOnTheDrawAndTheMoney)
{
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("violet", "\u20b9100.00"));
    // Zero carries red and violet: violet pays 4.75 times.
    ASSERT_GT(table.Pin(0, true), 0);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "DRAWING"; }, kRoundBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("wheel-digit") == "0"; }, kRoundBound))
        << "the draw shows once the link is back";
    EXPECT_EQ(app.TextOf("wheel-carries"), "RED + VIOLET");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1375.00"; }, kRoundBound))
        << "1000 less 100, plus 475: " << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(app.TextOf("stakeon-violet"), "");
    ASSERT_TRUE(table.Stake("big", "\u20b9100.00")) << "the table plays on after the drop";
}

// --- a guest on practice credits

TEST(ColorPredictionDemo, AGuestsPracticeWinSettlesOnTheCreditsAlone)
{
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    for (const char* each : {"--guest-namespaces", "/rt", "--feed-bot-ms", "0"})
        options.ServerOptions.emplace_back(each);
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    CpTable table{app};
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1000.00"; }))
        << app.TextOf("balance-amount");
    EXPECT_FALSE(app.HasClass("guest-cta", "is-shown")) << "demo play needs no sign-in";
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("big", "100.00 CREDITS"));
    ASSERT_GT(table.Pin(8), 0);
    ASSERT_TRUE(table.WaitForBanner()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+190.00 CREDITS");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1090.00"; }))
        << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    GameScreenRegistry::Close();
}

} // namespace
} // namespace Casino::AppLevel
