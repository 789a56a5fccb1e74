// Neon Time in the whole app against the development server: a signed-in player opens the show,
// stakes on the screen's own cells in an open round, and watches the wheel land where the
// server's control pinned it: a win on the number it stops on, a loss on another, a bonus the
// wheel lands on, a stall picked in the bazaar's window, and a link that drops while the wheel is
// landing (the room's snapshot lays the landing down at once). A guest plays on practice credits,
// stall pick included. The server settles while the wheel still lands, so the banner waits for
// the landing. Captures at both phone sizes: the open round with stakes, the spin, the landing
// with its banner, the bazaar's announcement, its pick sheet and its landed card.
#include "GameKit/Demo/DemoPlay.h"
#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ShowFlow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using Models::Money;

// The settlement comes while the wheel still turns (three reveal beats and the wobble); the wait
// after it outlasts the landing twice over.
AppFixtureOptions Rounds()
{
    return WithServerOptions(ShowPhases("neon_time", "4500"));
}

// Neon Time's own steps: pins the next landing (a bonus's details with it), picks a stall.
struct Show : ShowFlow
{
    explicit Show(AppFixture& fixture) : ShowFlow(fixture, {"neon_time", "neon-time", "nt-root"}) {}

    // The next round to lock lands on key (with the bonus's details); a dropped link goes with it.
    bool Pin(const char* key, std::optional<Net::JsonValue> bonus = std::nullopt,
             std::optional<Net::JsonValue> drop = std::nullopt)
    {
        auto landing = Net::JsonValue::Object().Set("landed", Net::JsonValue::Str(key));
        if (bonus) landing.Set("bonus", *bonus);
        auto body = Net::JsonValue::Object().Set("nextLanding", landing);
        if (drop) body.Set("dropMidLanding", *drop);
        const Net::JsonValue answer = Control(body);
        return answer["nextLanding"]["landed"].AsString("") == key;
    }
    // The bazaar's 100 stalls pay 1 a unit but the seventh (index 6), which pays seventh; an
    // ignored pick would take the assigned first stall and return only the stake.
    bool PinBazaar(int32_t seventh = 50)
    {
        auto stalls = Net::JsonValue::Array();
        for (int32_t i = 0; i < 100; ++i)
            stalls.Add(Net::JsonValue::Num(i == 6 ? seventh : int32_t{1}));
        return Pin("bazaar_dash", Net::JsonValue::Object()
                                      .Set("stalls", stalls)
                                      .Set("defaultIndex", Net::JsonValue::Num(int32_t{0})));
    }
    // The stall (0-based) on the sheet's grid, once the sheet is up.
    bool PickStall(int32_t index)
    {
        if (!app.WaitFor([&] { return app.Find("pick-sheet")->HasClass("is-shown"); }, kShowRound))
            return false;
        Platform::Ui::Element* grid = app.Find("pick-grid");
        if (grid == nullptr || grid->ChildCount() < 10) return false;
        return app.Click(*grid->ChildAt(static_cast<std::size_t>(index / 10))
                              ->ChildAt(static_cast<std::size_t>(index % 10)));
    }
    // Stakes on the bazaar, waits for its window and picks the seventh stall; the pick recorded.
    bool PlayBazaar()
    {
        if (!FreshRound() || !PinBazaar() || !Stake("bazaar_dash")) return false;
        if (!app.WaitFor([&] { return app.Find("pick-prompt")->HasClass("is-shown"); }, kShowRound))
            return false;
        if (app.TextOf("pick-title") != "BAZAAR DASH") return false;
        if (!PickStall(6)) return false;
        return app.WaitForText("pick-status", "Stall 7 recorded. What it is worth arrives with the result.",
                               kShowRound);
    }
};

class NeonTimeFlow : public SignedInShow<Show>
{
protected:
    NeonTimeFlow() : SignedInShow(Rounds()) {}
};

TEST_F(NeonTimeFlow, AStakeOnTheNumberTheWheelStopsOnWins)
{
    const std::optional<Money> before = show.Shown();
    ASSERT_TRUE(before);
    EXPECT_EQ(app.TextOf("share-n10"), "6/60");
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("n10"));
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
    EXPECT_EQ(app.TextOf("result-amount"), "+\u20b9960.00") << "n10 returns 9.60 a unit, the stake included";
    EXPECT_EQ(app.TextOf("hub-caption"), "STOPPED ON");
    EXPECT_EQ(app.TextOf("hub-value"), "10");
    EXPECT_TRUE(app.Find("bet-n10")->HasClass("is-landed"));
    EXPECT_TRUE(app.Find("bet-n10")->HasClass("is-won"));
    EXPECT_EQ(app.TextOf("stakeon-n10"), "+960.00");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > *before; }))
        << "the win is paid: " << app.TextOf("balance-amount");
    Platform::Ui::Element* history = app.Find("history");
    ASSERT_EQ(history->ChildCount(), 1U);
    EXPECT_TRUE(history->ChildAt(0)->HasClass("show-wheel__history-item"));
    EXPECT_EQ(app.TextOf("drought"), "NO BONUS IN 1");
}

TEST_F(NeonTimeFlow, AStakeOnAnotherPositionLosesItsStake)
{
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("n1"));
    ASSERT_TRUE(show.Stake("n5")) << app.TextOf("betline-error");
    const std::optional<Money> staked = show.Shown();
    ASSERT_TRUE(show.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "LOST");
    EXPECT_EQ(app.TextOf("result-amount"), "\u2212\u20b9100.00");
    EXPECT_TRUE(app.Find("bet-n5")->HasClass("is-lost"));
    EXPECT_TRUE(app.Find("bet-n1")->HasClass("is-landed"));
    EXPECT_EQ(app.TextOf("hub-value"), "1");
    EXPECT_EQ(show.Shown(), staked) << "a loss moves nothing more";
    // The next round recalls the landing on the hub.
    ASSERT_TRUE(show.FreshRound());
    EXPECT_EQ(app.TextOf("hub-caption"), "LAST");
    EXPECT_EQ(app.TextOf("hub-value"), "1");
    EXPECT_FALSE(app.Find("result")->HasClass("is-shown"));
}

TEST_F(NeonTimeFlow, TheWheelLandingOnABonusShowsItsCardAndPaysTheBonus)
{
    const std::optional<Money> before = show.Shown();
    ASSERT_TRUE(before);
    ASSERT_TRUE(show.FreshRound());
    // The vault's slot 36 pays what the server's board holds there; the client shows only the
    // settlement.
    ASSERT_TRUE(show.Pin("vault", Net::JsonValue::Object().Set("slot", Net::JsonValue::Num(int32_t{36}))));
    ASSERT_TRUE(show.Stake("vault")) << app.TextOf("betline-error");
    ASSERT_TRUE(show.WaitForBanner());
    EXPECT_EQ(app.TextOf("hub-value"), "THE VAULT");
    EXPECT_TRUE(app.Find("hub-value")->HasClass("nt__readout-value--long"));
    EXPECT_TRUE(app.Find("bonus-card")->HasClass("is-shown"));
    EXPECT_EQ(app.TextOf("bonus-title"), "THE VAULT");
    EXPECT_TRUE(app.Find("bet-vault")->HasClass("is-landed"));
    EXPECT_EQ(app.TextOf("drought"), "BONUS LAST SPIN");
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > *before; }))
        << "the bonus is paid: " << app.TextOf("balance-amount");
    ASSERT_TRUE(show.FreshRound());
    EXPECT_FALSE(app.Find("bonus-card")->HasClass("is-shown")) << "the next round puts the card away";
}

TEST_F(NeonTimeFlow, ALinkThatDropsWhileTheWheelLandsComesBackToTheLanding)
{
    const std::optional<Money> before = show.Shown();
    ASSERT_TRUE(before);
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("n2", std::nullopt, Net::JsonValue::Str("close")));
    ASSERT_TRUE(show.Stake("n2")) << app.TextOf("betline-error");
    ASSERT_TRUE(app.WaitForText("phase-label", "RESULT", kShowRound));
    // The room's snapshot after the link returns shows the landing where the server put it.
    ASSERT_TRUE(show.StoppedOn("2")) << app.TextOf("hub-caption") << " " << app.TextOf("hub-value");
    EXPECT_TRUE(app.Find("bet-n2")->HasClass("is-landed"));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    // The win reaches the balance, whichever of the settlement and the read brings it.
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > *before; }, kShowRound))
        << "the win is paid: " << app.TextOf("balance-amount");
    // The next round is played as usual.
    ASSERT_TRUE(show.FreshRound());
    EXPECT_FALSE(app.Find("result")->HasClass("is-shown"));
    EXPECT_EQ(app.TextOf("stakeon-n2"), "");
    ASSERT_TRUE(show.Stake("n1")) << app.TextOf("betline-error");
}

// Rounds whose spin is long enough to pick a stall while the wheel turns.
AppFixtureOptions BonusOptions()
{
    AppFixtureOptions options = Rounds();
    options.ServerOptions[kLockedMsAt] = "4000";
    return options;
}

class NeonTimeBonusFlow : public SignedInShow<Show>
{
protected:
    NeonTimeBonusFlow() : SignedInShow(BonusOptions()) {}
};

TEST_F(NeonTimeBonusFlow, AStallPickedInTheBazaarsWindowIsTheOneThatPays)
{
    const std::optional<Money> before = show.Shown();
    ASSERT_TRUE(before);
    ASSERT_TRUE(show.PlayBazaar()) << app.TextOf("pick-status") << " / " << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("hub-caption"), "BONUS");
    EXPECT_EQ(app.TextOf("hub-value"), "BAZAAR DASH");
    EXPECT_TRUE(app.Find("pick-sheet")->HasClass("is-recorded"));
    ASSERT_TRUE(show.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "WON") << "the picked stall paid, not the assigned one";
    EXPECT_EQ(app.TextOf("result-amount"), "+\u20b95000.00");
    EXPECT_FALSE(app.Find("pick-sheet")->HasClass("is-shown")) << "the landing put the sheet away";
    EXPECT_EQ(app.TextOf("bonus-title"), "BAZAAR DASH");
    EXPECT_TRUE(app.Find("dash-stage")->HasClass("is-shown"));
    EXPECT_EQ(app.TextOf("dash-stall"), "7") << "the stall the settlement names";
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > *before; }))
        << "the bonus is paid: " << app.TextOf("balance-amount");
}

// A guest on practice credits, on rounds long enough to pick a stall in.
class NeonTimeDemoFlow : public GuestAtShow<Show>
{
protected:
    NeonTimeDemoFlow() : GuestAtShow(BonusOptions()) {}
};

TEST_F(NeonTimeDemoFlow, AGuestPlaysASpinOnPracticeCredits)
{
    ASSERT_TRUE(show.BootAsGuest());
    ASSERT_TRUE(Demo::DemoPlay::Supports("neon_time")) << "the server lists the show for demo play";
    ASSERT_TRUE(show.OpenShow());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor("neon_time"));
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() == Money::Parse("1000"); }))
        << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Find("demo-card")->HasClass("is-shown")) << "the show is played in demo";
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("n1"));
    ASSERT_TRUE(show.Stake("n1")) << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("betline-total"), "On the wheel  100.00 CREDITS");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() == Money::Parse("900"); }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(show.WaitForBanner()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_NE(app.TextOf("result-amount").find("CREDITS"), std::string::npos) << app.TextOf("result-amount");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > Money::Parse("900"); }))
        << "the credits the demo history settled: " << app.TextOf("balance-amount");
}

TEST_F(NeonTimeDemoFlow, AGuestPicksAStallOnPracticeCredits)
{
    ASSERT_TRUE(show.BootAsGuest());
    ASSERT_TRUE(show.OpenShow());
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() == Money::Parse("1000"); }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(show.PlayBazaar()) << app.TextOf("pick-status") << " / " << app.TextOf("betline-error");
    ASSERT_TRUE(show.WaitForBanner()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON") << "the demo pick reached the demo bet, not the live server";
    EXPECT_EQ(app.TextOf("result-amount"), "+5000.00 CREDITS");
    EXPECT_EQ(app.TextOf("dash-stall"), "7");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > Money::Parse("900"); }))
        << "the credits the demo history settled: " << app.TextOf("balance-amount");
}

// --- captures at both phone sizes

class NeonTimeCapture : public ShowCapture
{
protected:
    NeonTimeCapture() : ShowCapture("neontime") {}
};

TEST_P(NeonTimeCapture, OpenWithStakesSpinningLandedAndTheBazaarsPick)
{
    // A spin long enough to pick in.
    AppFixture app{ShowOptions(BonusOptions().ServerOptions)};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    Show show{app};
    ASSERT_TRUE(show.OpenSignedIn());
    // Two spins first, so the strip has a history and the hub recalls the last landing.
    for (const char* key : {"duel", "n5"}) {
        ASSERT_TRUE(show.FreshRound());
        ASSERT_TRUE(show.Pin(key));
        ASSERT_TRUE(app.WaitForText("hub-caption", "STOPPED ON", kShowRound));
    }
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("n2"));
    ASSERT_TRUE(show.Stake("n2")) << app.TextOf("betline-error");
    ASSERT_TRUE(app.Click("stake-500"));
    ASSERT_TRUE(show.Stake("vault")) << app.TextOf("betline-error");
    ASSERT_NO_FATAL_FAILURE(CheckOpenAndSpinning(app));
    ASSERT_TRUE(show.WaitForBanner());
    app.Frames(30);
    Check(app, "landed");
    // The bazaar: its announcement, the stall picked on the sheet, and the landed card.
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(app.Click("stake-100"));
    // A modest win, whose celebration has settled by the capture.
    ASSERT_TRUE(show.PinBazaar(2));
    ASSERT_TRUE(show.Stake("bazaar_dash")) << app.TextOf("betline-error");
    // Counted from the lock, as the spin is, so the wheel stands where it stood before. It turns
    // on under the sheet, so the pick too is captured a fixed number of frames after the lock,
    // however many the sheet and the record's ack took; the pick window's clock still follows the
    // bonus's arrival, so the wheel may stand a frame off.
    constexpr int kPickFrame = 120;
    int sinceLock = 0;
    const auto waitCounting = [&](const std::function<bool()>& done) {
        int polls = 0;
        const bool met = app.WaitFor(
            [&] {
                ++polls;
                return done();
            },
            kShowRound);
        sinceLock += polls - 1;
        return met;
    };
    ASSERT_TRUE(app.WaitForText("phase-label", "SPINNING", kShowRound));
    app.Frames(30);
    ASSERT_TRUE(app.Find("fanfare")->HasClass("is-entered"));
    Check(app, "bonus");
    sinceLock = 30 + 2;
    ASSERT_TRUE(waitCounting([&] { return app.Find("pick-sheet")->HasClass("is-shown"); }));
    ASSERT_TRUE(show.PickStall(6));
    sinceLock += 1;
    ASSERT_TRUE(waitCounting([&] { return app.Find("pick-sheet")->HasClass("is-recorded"); }));
    ASSERT_LT(sinceLock, kPickFrame) << "the record's ack came after the capture's frame";
    app.Frames(kPickFrame - sinceLock);
    CheckTurning(app, "pick");
    const std::optional<Money> staked = show.Shown();
    ASSERT_TRUE(show.WaitForBanner());
    // The win's coins fly to the balance once it moves; the capture waits for them to land.
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > staked; }, kShowRound));
    app.Frames(90);
    ASSERT_TRUE(app.Find("bonus-card")->HasClass("is-shown"));
    Check(app, "bazaar");
}

INSTANTIATE_TEST_SUITE_P(Sizes, NeonTimeCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
