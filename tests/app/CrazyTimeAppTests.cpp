// Crazy Time in the whole app against the development server: a signed-in player opens the show,
// stakes on the screen's own cells in an open round, and watches the wheel land where the
// server's control pinned it: a win on the number it stops on, a loss on another, and a link that
// drops while the wheel is landing (the room's snapshot lays the landing down at once). A guest
// plays on practice credits. The server settles while the wheel still lands, so the banner waits
// for the landing. Captures at both phone sizes: the open round with stakes, the spin, the
// landing with its banner. The bonus rounds: a bet on a bonus the control pins gets its fanfare
// and, for cash hunt and crazy time, the pick window, where the player taps a target or a flapper
// of the sheet before the draw; the landed bonus's card tells the pick; in demo play
// the pick goes through the demo layer. Captures of the fanfare, both pick sheets and each
// bonus's card.
#include "GameKit/Demo/DemoPlay.h"
#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ShowFlow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using Models::Money;

// The settlement comes while the wheel still turns (three reveal beats and the wobble); the wait
// after it outlasts the landing twice over.
std::vector<std::string> Phases()
{
    return ShowPhases("crazy_time", "4500");
}

// Crazy Time's own steps: pins the next landing (a bonus's details with it), picks on the sheet.
struct Show : ShowFlow
{
    explicit Show(AppFixture& fixture) : ShowFlow(fixture, {"crazy_time", "crazy-time", "ct-root"}) {}

    // The next round to lock lands on key; extra controls (a dropped link) go with it.
    bool Pin(const char* key, std::optional<Net::JsonValue> drop = std::nullopt)
    {
        auto body = Net::JsonValue::Object().Set(
            "nextLanding", Net::JsonValue::Object().Set("landed", Net::JsonValue::Str(key)));
        if (drop) body.Set("dropMidLanding", *drop);
        const Net::JsonValue answer = Control(body);
        return answer["nextLanding"]["landed"].AsString("") == key;
    }
    // A pinned landing with the bonus's own details ({"slot": 41}, {"targets": [...]}).
    bool PinBonus(const char* key, Net::JsonValue bonus)
    {
        auto landing =
            Net::JsonValue::Object().Set("landed", Net::JsonValue::Str(key)).Set("bonus", std::move(bonus));
        const Net::JsonValue answer = Control(Net::JsonValue::Object().Set("nextLanding", landing));
        return answer["nextLanding"]["landed"].AsString("") == key;
    }
    // The sheet raised for the bonus staked on, once the lock has announced it.
    bool WaitForSheet()
    {
        return app.WaitFor([&] { return app.Find("pick-sheet")->HasClass("is-entered"); }, kShowRound);
    }
    // Taps the index-th cash-hunt target (0-based) on the sheet, rows of nine.
    bool TapTarget(int index)
    {
        Platform::Ui::Element* grid = app.Find("pick-grid");
        if (grid == nullptr || grid->ChildCount() < static_cast<std::size_t>(index / 9 + 1)) return false;
        Platform::Ui::Element* row = grid->ChildAt(static_cast<std::size_t>(index / 9));
        return app.Click(*row->ChildAt(static_cast<std::size_t>(index % 9)));
    }
    bool WaitForCard()
    {
        return app.WaitFor([&] { return app.Find("bonus-card")->HasClass("is-shown"); }, kShowRound);
    }
};

class CrazyTimeFlow : public SignedInShow<Show>
{
protected:
    CrazyTimeFlow() : SignedInShow(WithServerOptions(Phases())) {}
};

TEST_F(CrazyTimeFlow, AStakeOnTheNumberTheWheelStopsOnWins)
{
    const std::optional<Money> before = show.Shown();
    ASSERT_TRUE(before);
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("n10"));
    ASSERT_TRUE(show.Stake("n10")) << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("stakeon-n10"), "100.00");
    EXPECT_EQ(app.TextOf("betline-total"), "On the wheel  \u20b9100.00");
    ASSERT_TRUE(app.WaitForText("phase-label", "SPINNING", kShowRound));
    EXPECT_TRUE(app.Find("board")->HasClass("is-locked"));
    ASSERT_TRUE(app.WaitForText("phase-label", "NEXT SPIN", kShowRound));
    EXPECT_FALSE(app.Find("result")->HasClass("is-shown")) << "the settlement waits for the landing";
    ASSERT_TRUE(show.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("hub-caption"), "STOPPED ON");
    EXPECT_EQ(app.TextOf("hub-value"), "10");
    EXPECT_TRUE(app.Find("bet-n10")->HasClass("is-landed"));
    EXPECT_TRUE(app.Find("bet-n10")->HasClass("is-won"));
    EXPECT_EQ(app.TextOf("stakeon-n10").substr(0, 1), "+");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > *before; }))
        << "the win is paid: " << app.TextOf("balance-amount");
    auto* history = static_cast<Platform::Ui::ScrollView*>(app.Find("history"));
    ASSERT_EQ(history->ContentContainer()->ChildCount(), 1U);
    EXPECT_FALSE(history->ContentContainer()->ChildAt(0)->HasClass("show-wheel__history-item--empty"));
}

TEST_F(CrazyTimeFlow, AStakeOnAnotherPositionLosesItsStake)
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
}

TEST_F(CrazyTimeFlow, ALinkThatDropsWhileTheWheelLandsComesBackToTheLanding)
{
    const std::optional<Money> before = show.Shown();
    ASSERT_TRUE(before);
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("n2", Net::JsonValue::Str("close")));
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

// The bonus rounds: a lock long enough to pick in (the window closes at the draw).
std::vector<std::string> BonusPhases()
{
    std::vector<std::string> phases = Phases();
    phases[kLockedMsAt] = "5000";
    return phases;
}

// 108 cash-hunt targets worth 2 each but one, worth 50.
Net::JsonValue TargetsWithOneRich(int rich)
{
    auto targets = Net::JsonValue::Array();
    for (int i = 0; i < 108; ++i)
        targets.Add(Net::JsonValue::Num(i == rich ? 50 : 2));
    return Net::JsonValue::Object().Set("targets", targets);
}

class CrazyTimeBonusFlow : public SignedInShow<Show>
{
protected:
    CrazyTimeBonusFlow() : SignedInShow(WithServerOptions(BonusPhases())) {}
};

TEST_F(CrazyTimeBonusFlow, ACashHuntBetPicksATargetOnTheSheetAndIsPaidWhatItHid)
{
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.PinBonus("cash_hunt", TargetsWithOneRich(20)));
    ASSERT_TRUE(show.Stake("cash_hunt")) << app.TextOf("betline-error");
    const std::optional<Money> staked = show.Shown();
    ASSERT_TRUE(staked);
    ASSERT_TRUE(app.WaitForText("phase-label", "SPINNING", kShowRound));
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("fanfare")->HasClass("is-shown"); }, kShowRound));
    EXPECT_EQ(app.TextOf("fanfare-name"), "CASH HUNT");
    EXPECT_EQ(app.TextOf("hub-caption"), "BONUS");
    EXPECT_EQ(app.TextOf("hub-value"), "CH");
    EXPECT_TRUE(app.Find("pick-prompt")->HasClass("is-shown"));
    ASSERT_TRUE(show.WaitForSheet());
    EXPECT_EQ(app.TextOf("pick-title"), "CASH HUNT");
    EXPECT_EQ(app.TextOf("pick-line").substr(0, 12), "108 targets,");
    ASSERT_TRUE(show.TapTarget(7));
    ASSERT_TRUE(app.WaitForText("pick-status", "Target 8 recorded. What it is worth arrives with the result.",
                                kShowRound))
        << app.TextOf("pick-status");
    ASSERT_TRUE(show.TapTarget(20));
    ASSERT_TRUE(app.WaitForText(
        "pick-status",
        "Target 21 recorded. It replaced your last one. What it is worth arrives with the result.",
        kShowRound))
        << app.TextOf("pick-status");
    EXPECT_TRUE(app.Find("pick-sheet")->HasClass("is-recorded"));
    ASSERT_TRUE(app.WaitForText("phase-label", "RESULT", kShowRound));
    EXPECT_FALSE(app.Find("pick-sheet")->HasClass("is-shown")) << "the draw takes the sheet down";
    EXPECT_FALSE(app.Find("pick-prompt")->HasClass("is-shown"));
    ASSERT_TRUE(show.WaitForCard());
    EXPECT_EQ(app.TextOf("bonus-title"), "CASH HUNT");
    EXPECT_EQ(app.TextOf("bonus-line"), "Your target was 21 of 108.");
    ASSERT_TRUE(show.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() == *staked + Money::Parse("5000"); }, kShowRound))
        << "the rich target pays 50 times the stake: " << app.TextOf("balance-amount");
}

TEST_F(CrazyTimeBonusFlow, ACrazyTimeBetPicksAFlapperAndTheCardNamesIt)
{
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("crazy_time"));
    ASSERT_TRUE(show.Stake("crazy_time")) << app.TextOf("betline-error");
    ASSERT_TRUE(show.WaitForSheet());
    EXPECT_EQ(app.TextOf("pick-title"), "CRAZY TIME");
    EXPECT_EQ(app.TextOf("pick-status"), "Choose a flapper. What it is worth arrives with the result.");
    EXPECT_NE(app.Find("pick-flappers")->Resolved().Display(), Platform::Ui::Display::None);
    EXPECT_EQ(app.Find("pick-grid")->Resolved().Display(), Platform::Ui::Display::None);
    ASSERT_TRUE(app.Click("flapper-blue"));
    ASSERT_TRUE(app.WaitForText("pick-status", "BLUE recorded. What it is worth arrives with the result.",
                                kShowRound))
        << app.TextOf("pick-status");
    EXPECT_TRUE(app.Find("flapper-blue")->HasClass("is-picked"));
    ASSERT_TRUE(show.WaitForCard());
    EXPECT_EQ(app.TextOf("bonus-title"), "CRAZY TIME");
    EXPECT_EQ(app.TextOf("bonus-line"), "Your flapper was BLUE.");
    ASSERT_TRUE(show.WaitForBanner());
}

TEST_F(CrazyTimeBonusFlow, APickAnswerHeldUntilTheNextRoundIsNotThatRoundsPick)
{
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("cash_hunt"));
    ASSERT_TRUE(app.Control("crazy-time", Net::JsonValue::Object().Set(
                                              "holdPickAck", Net::JsonValue::Bool(true)))["holdPickAck"]
                    .AsBool(false));
    ASSERT_TRUE(show.Stake("cash_hunt")) << app.TextOf("betline-error");
    ASSERT_TRUE(show.WaitForSheet());
    ASSERT_TRUE(show.TapTarget(11));
    EXPECT_EQ(app.TextOf("pick-status"), "Sending\u2026");
    ASSERT_TRUE(show.WaitForCard());
    // No answer came while the round lasted, so nothing was confirmed to the player.
    EXPECT_EQ(app.TextOf("bonus-line").substr(0, 16), "No pick from you");
    ASSERT_TRUE(show.FreshRound());
    // The held answer arrives now; it was the last round's bet, and shows nowhere.
    app.AdvanceMs(1500);
    EXPECT_EQ(app.TextOf("pick-status"), "");
    EXPECT_FALSE(app.Find("pick-sheet")->HasClass("is-recorded"));
    EXPECT_FALSE(app.Find("pick-prompt")->HasClass("is-shown"));
}

TEST_F(CrazyTimeBonusFlow, APachinkoBetHasItsFanfareAndCardButNoPick)
{
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.PinBonus("pachinko", Net::JsonValue::Object().Set("slot", Net::JsonValue::Num(41))));
    ASSERT_TRUE(show.Stake("pachinko")) << app.TextOf("betline-error");
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("fanfare")->HasClass("is-shown"); }, kShowRound));
    EXPECT_EQ(app.TextOf("fanfare-name"), "PACHINKO");
    EXPECT_EQ(app.TextOf("fanfare-line"), "One ball, 100 equal slots");
    ASSERT_TRUE(app.WaitForText("phase-label", "RESULT", kShowRound));
    EXPECT_FALSE(app.Find("pick-prompt")->HasClass("is-shown")) << "pachinko asks for nothing";
    EXPECT_FALSE(app.Find("pick-sheet")->HasClass("is-shown"));
    ASSERT_TRUE(show.WaitForCard());
    EXPECT_EQ(app.TextOf("bonus-title"), "PACHINKO");
    EXPECT_EQ(app.TextOf("bonus-line"), "The ball landed in slot 42 of 100.");
    ASSERT_TRUE(show.WaitForBanner());
    ASSERT_TRUE(show.FreshRound());
    EXPECT_FALSE(app.Find("bonus-card")->HasClass("is-shown")) << "the card stays until the next round";
}

// A guest on practice credits, on the bonus rounds' lock, long enough for a pick.
class CrazyTimeDemoFlow : public GuestAtShow<Show>
{
protected:
    CrazyTimeDemoFlow() : GuestAtShow(WithServerOptions(BonusPhases())) {}
};

TEST_F(CrazyTimeDemoFlow, AGuestPlaysASpinOnPracticeCredits)
{
    ASSERT_TRUE(show.BootAsGuest());
    ASSERT_TRUE(Demo::DemoPlay::Supports("crazy_time")) << "the server lists the show for demo play";
    ASSERT_TRUE(show.OpenShow());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor("crazy_time"));
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() == Money::Parse("1000"); }))
        << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Find("guest-cta")->HasClass("is-shown")) << "demo play needs no sign-in";
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("n1"));
    ASSERT_TRUE(show.Stake("n1")) << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("betline-total"), "On the wheel  100.00 CREDITS");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() == Money::Parse("900"); }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(show.WaitForBanner()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount").find("CREDITS") != std::string::npos, true)
        << app.TextOf("result-amount");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() > Money::Parse("900"); }))
        << "the credits the demo history settled: " << app.TextOf("balance-amount");
}

TEST_F(CrazyTimeDemoFlow, AGuestsCashHuntPickGoesThroughTheDemoLayer)
{
    ASSERT_TRUE(show.BootAsGuest());
    ASSERT_TRUE(show.OpenShow());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor("crazy_time"));
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.PinBonus("cash_hunt", TargetsWithOneRich(3)));
    ASSERT_TRUE(show.Stake("cash_hunt")) << app.TextOf("betline-error");
    ASSERT_TRUE(show.WaitForSheet());
    ASSERT_TRUE(show.TapTarget(3));
    ASSERT_TRUE(app.WaitForText("pick-status", "Target 4 recorded. What it is worth arrives with the result.",
                                kShowRound))
        << app.TextOf("pick-status");
    ASSERT_TRUE(show.WaitForCard());
    EXPECT_EQ(app.TextOf("bonus-line"), "Your target was 4 of 108.");
    ASSERT_TRUE(show.WaitForBanner()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    ASSERT_TRUE(app.WaitFor([&] { return show.Shown() == Money::Parse("5900"); }, kShowRound))
        << "the picked target's 50 times on the credits: " << app.TextOf("balance-amount");
}

// --- captures at both phone sizes

class CrazyTimeCapture : public ShowCapture
{
protected:
    CrazyTimeCapture() : ShowCapture("crazytime") {}
};

TEST_P(CrazyTimeCapture, OpenWithStakesSpinningAndLanded)
{
    AppFixture app{ShowOptions(Phases())};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    Show show{app};
    ASSERT_TRUE(show.OpenSignedIn());
    // Two spins first, so the strip has a history and the hub recalls the last landing.
    for (const char* key : {"pachinko", "n5"}) {
        ASSERT_TRUE(show.FreshRound());
        ASSERT_TRUE(show.Pin(key));
        ASSERT_TRUE(app.WaitForText("hub-caption", "STOPPED ON", kShowRound));
    }
    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("n2"));
    ASSERT_TRUE(show.Stake("n2")) << app.TextOf("betline-error");
    ASSERT_TRUE(app.Click("stake-500"));
    ASSERT_TRUE(show.Stake("coin_flip")) << app.TextOf("betline-error");
    ASSERT_NO_FATAL_FAILURE(CheckOpenAndSpinning(app));
    ASSERT_TRUE(show.WaitForBanner());
    app.Frames(30);
    Check(app, "landed");
}

// The four bonus rounds: the fanfare over the wheel with the pick prompt, both pick sheets with a
// pick recorded, and each bonus's card over its banner.
TEST_P(CrazyTimeCapture, BonusFanfarePickSheetsAndCards)
{
    // A long wait between rounds, so each card is captured once the bonus's celebration is over.
    std::vector<std::string> phases = BonusPhases();
    phases.back() = "7500";
    AppFixture app{ShowOptions(phases)};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    Show show{app};
    ASSERT_TRUE(show.OpenSignedIn());
    const auto landed = [&](const char* scene) {
        ASSERT_TRUE(show.WaitForCard());
        ASSERT_TRUE(show.WaitForBanner());
        app.AdvanceMs(3300);
        Check(app, scene);
    };

    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.PinBonus("cash_hunt", TargetsWithOneRich(20)));
    ASSERT_TRUE(show.Stake("cash_hunt")) << app.TextOf("betline-error");
    ASSERT_TRUE(app.WaitOutConnectionPill());
    // Counted from the lock, as the spin capture is, so the turning wheel stands where it did.
    ASSERT_TRUE(app.WaitForText("phase-label", "SPINNING", kShowRound));
    app.Frames(30);
    ASSERT_TRUE(app.Find("fanfare")->HasClass("is-entered"));
    Check(app, "fanfare");
    ASSERT_TRUE(show.WaitForSheet());
    ASSERT_TRUE(show.TapTarget(20));
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("pick-sheet")->HasClass("is-recorded"); }, kShowRound));
    app.Frames(30);
    Check(app, "pick-targets");
    landed("cash-hunt");

    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.Pin("crazy_time"));
    ASSERT_TRUE(show.Stake("crazy_time")) << app.TextOf("betline-error");
    ASSERT_TRUE(show.WaitForSheet());
    ASSERT_TRUE(app.Click("flapper-yellow"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("pick-sheet")->HasClass("is-recorded"); }, kShowRound));
    app.Frames(30);
    Check(app, "pick-flappers");
    landed("crazy-time");

    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(
        show.PinBonus("coin_flip", Net::JsonValue::Object().Set("side", Net::JsonValue::Str("blue"))));
    ASSERT_TRUE(show.Stake("coin_flip")) << app.TextOf("betline-error");
    landed("coin-flip");

    ASSERT_TRUE(show.FreshRound());
    ASSERT_TRUE(show.PinBonus("pachinko", Net::JsonValue::Object().Set("slot", Net::JsonValue::Num(41))));
    ASSERT_TRUE(show.Stake("pachinko")) << app.TextOf("betline-error");
    landed("pachinko");
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrazyTimeCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
