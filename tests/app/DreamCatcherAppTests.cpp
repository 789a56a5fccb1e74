// Dream Catcher in the whole app against the development server: a signed-in player opens the
// show, stakes on the screen's own cells in an open round, and watches the wheel land where the
// server's control pinned it: a win on the number it stops on, a loss on another, a chain of x2
// and x7 respins that multiplies the win, and a link that drops while the wheel is landing (the
// room's snapshot lays the landing down at once). A guest plays on practice credits. Captures at
// both phone sizes: the open round with stakes, the spin, the chain meter mid-chain, the landing
// with its banner.
#include "GameKit/Demo/DemoPlay.h"
#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ShowFlow.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using Models::Money;

// The settlement comes while the wheel still turns; the wait after it holds a two-step chain.
std::vector<std::string> Phases()
{
    return ShowPhases("dream_catcher", "6500");
}

// Dream Catcher's own step: pins the next chain.
struct Show : ShowFlow
{
    explicit Show(AppFixture& fixture) : ShowFlow(fixture, {"dream_catcher", "dream-catcher", "dc-root"}) {}

    // The next round to lock runs through segments (multipliers, then a number); a dropped link
    // may go with it.
    bool Pin(std::initializer_list<const char*> segments, std::optional<Net::JsonValue> drop = std::nullopt)
    {
        auto steps = Net::JsonValue::Array();
        for (const char* key : segments)
            steps.Add(Net::JsonValue::Str(key));
        auto body =
            Net::JsonValue::Object().Set("nextLanding", Net::JsonValue::Object().Set("segments", steps));
        if (drop) body.Set("dropMidLanding", *drop);
        const Net::JsonValue answer = Control(body);
        return answer["nextLanding"]["segments"].Count() == static_cast<int32_t>(segments.size());
    }
};

class DreamCatcherFlow : public SignedInShow<Show>
{
protected:
    DreamCatcherFlow() : SignedInShow(WithServerOptions(Phases())) {}
};

TEST_F(DreamCatcherFlow, AStakeOnTheNumberTheWheelStopsOnWins)
{
    const std::optional<Money> before = show.Shown();
    ASSERT_TRUE(before);
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin({"n10"}));
    ASSERT_TRUE(show.Stake("n10")) << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("stakeon-n10"), "100.00");
    EXPECT_EQ(app.TextOf("betline-total"), "On the wheel  \u20b9100.00");
    ASSERT_TRUE(app.WaitForText("phase-label", "SPINNING", kShowRound));
    EXPECT_TRUE(app.Find("board")->HasClass("is-locked"));
    EXPECT_EQ(app.TextOf("hub-caption"), "SPINNING");
    ASSERT_TRUE(app.WaitForText("phase-label", "NEXT SPIN", kShowRound));
    EXPECT_FALSE(app.Find("result")->HasClass("is-shown")) << "the settlement waits for the landing";
    ASSERT_TRUE(show.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("hub-caption"), "STOPPED ON");
    EXPECT_EQ(app.TextOf("hub-value"), "10");
    EXPECT_TRUE(app.Find("hub-pays")->HasClass("is-shown"));
    EXPECT_TRUE(app.Find("bet-n10")->HasClass("is-landed"));
    EXPECT_TRUE(app.Find("bet-n10")->HasClass("is-won"));
    EXPECT_EQ(app.TextOf("stakeon-n10").substr(0, 1), "+");
    EXPECT_EQ(app.TextOf("history-tally"), "CHAIN RAN 0 OF LAST 1");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > *before; }))
        << "the win is paid: " << app.TextOf("balance-amount");
}

TEST_F(DreamCatcherFlow, AStakeOnAnotherNumberLosesItsStake)
{
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin({"n1"}));
    ASSERT_TRUE(show.Stake("n5")) << app.TextOf("betline-error");
    const std::optional<Money> staked = show.Shown();
    ASSERT_TRUE(show.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "LOST");
    EXPECT_EQ(app.TextOf("result-amount"), "\u2212\u20b9100.00");
    EXPECT_TRUE(app.Find("bet-n5")->HasClass("is-lost"));
    EXPECT_TRUE(app.Find("bet-n1")->HasClass("is-landed"));
    EXPECT_FALSE(app.Find("hub-pays")->HasClass("is-shown"));
    EXPECT_EQ(app.TextOf("hub-value"), "1");
    EXPECT_EQ(show.Shown(), staked) << "a loss moves nothing more";
}

TEST_F(DreamCatcherFlow, AnX2ThenX7ChainMultipliesTheWinFourteenTimes)
{
    const std::optional<Money> before = show.Shown();
    ASSERT_TRUE(before);
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin({"x2", "x7", "n2"}));
    ASSERT_TRUE(show.Stake("n2")) << app.TextOf("betline-error");
    ASSERT_TRUE(app.WaitFor(
        [&] { return app.TextOf("hub-caption") == "MULTIPLIER" && app.TextOf("hub-value") == "\u00D72"; },
        kShowRound));
    EXPECT_EQ(app.TextOf("chain-value"), "\u00D72");
    EXPECT_TRUE(app.Find("chain-badge")->HasClass("is-live"));
    EXPECT_FALSE(app.Find("result")->HasClass("is-shown")) << "a multiplier pays nothing yet";
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("chain-value") == "\u00D714"; }, kShowRound));
    EXPECT_EQ(app.TextOf("hub-value"), "\u00D77");
    ASSERT_TRUE(show.WaitForBanner());
    EXPECT_EQ(app.TextOf("hub-caption"), "STOPPED ON");
    EXPECT_EQ(app.TextOf("hub-value"), "2");
    EXPECT_EQ(app.TextOf("chain-line"), "This round paid at \u00D714.");
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_TRUE(app.Find("bet-n2")->HasClass("is-won"));
    EXPECT_EQ(app.TextOf("history-tally"), "CHAIN RAN 1 OF LAST 1");
    // 100 on the 2 at x14: 2 x 14 + the stake back, 2900.
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() == *before + Money::Parse("2800"); }, kShowRound))
        << app.TextOf("balance-amount");
}

TEST_F(DreamCatcherFlow, ALinkThatDropsWhileTheWheelLandsComesBackToTheLanding)
{
    const std::optional<Money> before = show.Shown();
    ASSERT_TRUE(before);
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin({"x2", "n1"}, Net::JsonValue::Str("close")));
    ASSERT_TRUE(show.Stake("n1")) << app.TextOf("betline-error");
    ASSERT_TRUE(app.WaitForText("phase-label", "RESULT", kShowRound));
    // The room's snapshot after the link returns shows the landing where the server put it.
    ASSERT_TRUE(show.StoppedOn("1")) << app.TextOf("hub-caption") << " " << app.TextOf("hub-value");
    EXPECT_TRUE(app.Find("bet-n1")->HasClass("is-landed"));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    // The win reaches the balance, whichever of the settlement and the read brings it.
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > *before; }, kShowRound))
        << "the win is paid: " << app.TextOf("balance-amount");
    // The next round is played as usual.
    ASSERT_TRUE(show.FreshRound());
    EXPECT_FALSE(app.Find("result")->HasClass("is-shown"));
    EXPECT_EQ(app.TextOf("stakeon-n1"), "");
    EXPECT_EQ(app.TextOf("chain-value"), "\u00D71");
    ASSERT_TRUE(show.Stake("n5")) << app.TextOf("betline-error");
}

// A guest on practice credits.
class DreamCatcherDemoFlow : public GuestAtShow<Show>
{
protected:
    DreamCatcherDemoFlow() : GuestAtShow(WithServerOptions(Phases())) {}
};

TEST_F(DreamCatcherDemoFlow, AGuestPlaysASpinOnPracticeCredits)
{
    ASSERT_TRUE(show.BootAsGuest());
    ASSERT_TRUE(Demo::DemoPlay::Supports("dream_catcher")) << "the server lists the show for demo play";
    ASSERT_TRUE(show.OpenShow());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor("dream_catcher"));
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() == Money::Parse("1000"); }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin({"n1"}));
    ASSERT_TRUE(show.Stake("n1")) << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("betline-total"), "On the wheel  100.00 CREDITS");
    EXPECT_EQ(app.Find("book-rows")->ChildCount(), 0U) << "no room rows in demo play";
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() == Money::Parse("900"); }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(show.WaitForBanner()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_NE(app.TextOf("result-amount").find("CREDITS"), std::string::npos) << app.TextOf("result-amount");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > Money::Parse("900"); }))
        << "the credits the demo history settled: " << app.TextOf("balance-amount");
}

// --- captures at both phone sizes

class DreamCatcherCapture : public ShowCapture
{
protected:
    DreamCatcherCapture() : ShowCapture("dreamcatcher") {}
};

TEST_P(DreamCatcherCapture, OpenWithStakesSpinningMidChainAndLanded)
{
    // A longer wait between rounds, so the banner stands well after the celebration has passed.
    std::vector<std::string> phases = Phases();
    phases.back() = "10000";
    AppFixture app{ShowOptions(phases)};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    Show show{app};
    ASSERT_TRUE(show.OpenSignedIn());
    // Two spins first, one of them chained, so the strip has a history and the hub recalls it.
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin({"x2", "n5"}));
    ASSERT_TRUE(app.WaitForText("hub-caption", "STOPPED ON", kShowRound));
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin({"n20"}));
    ASSERT_TRUE(app.WaitForText("hub-caption", "STOPPED ON", kShowRound));
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin({"x7", "x2", "n10"}));
    ASSERT_TRUE(show.Stake("n10")) << app.TextOf("betline-error");
    ASSERT_TRUE(app.Click("stake-double"));
    ASSERT_TRUE(show.Stake("n2")) << app.TextOf("betline-error");
    ASSERT_NO_FATAL_FAILURE(CheckOpenAndSpinning(app));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("chain-value") == "\u00D77"; }, kShowRound));
    app.Frames(10);
    Check(app, "chain");
    ASSERT_TRUE(show.WaitForBanner());
    app.Frames(180);
    Check(app, "landed");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DreamCatcherCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
