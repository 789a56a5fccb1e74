// The Dream Catcher stake limits and the rail kept inside them: the reading of a refusal's
// figures, which refusals teach a number's ceiling, the window and the caps, and the rail's
// chips and taps as the limits move.
#include "Games/DreamCatcher/DcStakeLimits.h"

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::DreamCatcher {
namespace {

using Models::Money;
using Platform::Ui::Button;
using Platform::Ui::Label;

Money M(const char* text)
{
    return Money::Parse(text);
}

// Amount is in wire form with four decimals, so "1000.00" in a sentence is expected as
// "1000.0000". An expected "0.0000" means that no usable figure was found.
struct SentenceRow
{
    const char* Why;
    const char* Sentence;
    const char* Amount;
};

class DcLastAmountIn : public ::testing::TestWithParam<SentenceRow>
{
};

TEST_P(DcLastAmountIn, ReadsTheLastPositiveFigure)
{
    const SentenceRow& row = GetParam();
    EXPECT_EQ(DcStakeLimits::LastAmountIn(row.Sentence).ToWire(), row.Amount) << row.Sentence;
}

// A comma joins digits in "1,000.00" but separates them in "10, 20", which therefore ends on 20.
// The stop in "250." closes the sentence and is left out. In "The 20 takes at most 0.00" the last
// figure is zero and is passed over, so the 20 before it is the answer, even though it names the
// number on the wheel. "1.2.3" is dropped whole and not read as 1.2.
INSTANTIATE_TEST_SUITE_P(
    Table, DcLastAmountIn,
    ::testing::Values(
        SentenceRow{"the ceiling is last", "The 40 takes at most 1000.00 a bet.", "1000.0000"},
        SentenceRow{"a grouped figure reads whole", "The 40 takes at most 1,000.00 a bet.", "1000.0000"},
        SentenceRow{"the table range gives its top", "This table takes stakes from 10.00 to 5000.00.",
                    "5000.0000"},
        SentenceRow{"a sentence's full stop is not a decimal point", "The cap is 250.", "250.0000"},
        SentenceRow{"a list comma is not a group", "Stakes of 10, 20 only", "20.0000"},
        SentenceRow{"zero is not an amount", "The 20 takes at most 0.00 a bet.", "20.0000"},
        SentenceRow{"no figure", "Stake out of range.", "0.0000"},
        SentenceRow{"two points are no figure", "Read 1.2.3 here", "0.0000"}),
    TestNames::From(&SentenceRow::Why));

// Refused is the stake the server turned down. Where Learnt is false, Ceiling is the 5000 adopted
// as the server's maximum, because that is what remains in force.
struct CeilingRow
{
    const char* Why;
    const char* Code;
    const char* Message;
    const char* Refused;
    bool Learnt;
    const char* Ceiling; // MaxStakeOn("n40") afterwards
};

class DcCeilingFromRefusal : public ::testing::TestWithParam<CeilingRow>
{
};

// A refusal teaches a ceiling when its code is "stake_out_of_range" and the last figure of its
// message is below the refused stake and not below the minimum. The limits of 20 and 5000 are
// adopted first, because the minimum takes part in that decision.
TEST_P(DcCeilingFromRefusal, LearnsOnlyACeilingTheRefusedStakeBroke)
{
    const CeilingRow& row = GetParam();
    DcStakeLimits limits;
    limits.AdoptLimits(M("20"), M("5000"));
    EXPECT_EQ(limits.AdoptCeilingFrom("n40", row.Code, row.Message, M(row.Refused)), row.Learnt);
    EXPECT_EQ(limits.HasCeiling("n40"), row.Learnt);
    EXPECT_EQ(limits.MaxStakeOn("n40").ToWire(), row.Ceiling);
}

// With 1500 refused and 1000 in the message, 1000 < 1500 and 1000 >= 20, so it is learnt. With 5
// refused, the table range ends in 5000, which is not below 5: the stake was too low and no
// ceiling was broken. A figure of 1 is under the minimum of 20 and is turned down, since no stake
// could then satisfy both, while exactly 20 still leaves one possible stake.
INSTANTIATE_TEST_SUITE_P(
    Table, DcCeilingFromRefusal,
    ::testing::Values(CeilingRow{"the server's sentence", "stake_out_of_range",
                                 "The 40 takes at most 1000.00 a bet.", "1500", true, "1000.0000"},
                      CeilingRow{"a grouped ceiling", "stake_out_of_range",
                                 "The 40 takes at most 1,000.00 a bet.", "1500", true, "1000.0000"},
                      CeilingRow{"the last of two figures", "stake_out_of_range",
                                 "Between 10.00 and 250.00 here.", "300", true, "250.0000"},
                      CeilingRow{"below the minimum it would lock the number", "stake_out_of_range",
                                 "The 40 takes at most 1 a bet.", "1500", false, "5000.0000"},
                      CeilingRow{"exactly the minimum can still be bet", "stake_out_of_range",
                                 "The 40 takes at most 20.00 a bet.", "30", true, "20.0000"},
                      CeilingRow{"not below the refused stake: another limit", "stake_out_of_range",
                                 "This table takes stakes from 10.00 to 5000.00.", "5", false, "5000.0000"},
                      CeilingRow{"equal to the refused stake did not refuse it", "stake_out_of_range",
                                 "The 40 takes at most 1000.00 a bet.", "1000", false, "5000.0000"},
                      CeilingRow{"another code teaches nothing", "insufficient_funds",
                                 "The 40 takes at most 1000.00 a bet.", "1500", false, "5000.0000"},
                      CeilingRow{"no message", "stake_out_of_range", "", "1500", false, "5000.0000"},
                      CeilingRow{"no figure", "stake_out_of_range", "Too much.", "1500", false, "5000.0000"}),
    TestNames::From(&CeilingRow::Why));

// Follows one set of limits through a series of changes, so the order of the steps matters: each
// check builds on the ceilings learnt before it.
TEST(DcStakeLimits, ALaterCeilingReplacesTheEarlierAndTheSmallerOfServerAndNumberWins)
{
    DcStakeLimits limits;
    EXPECT_EQ(limits.MinStakeNow().ToWire(), "10.0000") << "the board's minimum without the server's";
    // Zero stands for no known maximum here, not for a maximum of nothing. Callers have to test
    // for it before they compare.
    EXPECT_TRUE(limits.MaxStakeOn("n20").IsZero());
    EXPECT_TRUE(limits.SafestStakeNow().IsZero());
    EXPECT_FALSE(limits.AdoptCeilingFrom("", "stake_out_of_range", "at most 100.00", M("200")))
        << "no key, no ceiling";

    ASSERT_TRUE(limits.AdoptCeilingFrom("n20", "stake_out_of_range", "The 20 takes at most 2500.00 a bet.",
                                        M("3000")));
    ASSERT_TRUE(limits.AdoptCeilingFrom("n40", "stake_out_of_range", "The 40 takes at most 1000.00 a bet.",
                                        M("3000")));
    // The safest stake is one that every known ceiling allows, here the smaller of 2500 for n20
    // and 1000 for n40.
    EXPECT_EQ(limits.SafestStakeNow().ToWire(), "1000.0000");
    // 1200 is looser than the 1000 already learnt and still takes its place, so the newest word on
    // a number counts and not the strictest.
    ASSERT_TRUE(limits.AdoptCeilingFrom("n40", "stake_out_of_range", "The 40 takes at most 1200.00 a bet.",
                                        M("3000")));
    EXPECT_EQ(limits.MaxStakeOn("n40").ToWire(), "1200.0000") << "the later one replaces the earlier";

    // 800 is below both learnt ceilings, so it applies to n40 as well as to n1, which has no
    // ceiling of its own.
    limits.AdoptLimits(std::nullopt, M("800"));
    EXPECT_EQ(limits.MaxStakeOn("n40").ToWire(), "800.0000") << "the server's maximum is lower";
    EXPECT_EQ(limits.MaxStakeOn("n1").ToWire(), "800.0000");
    EXPECT_EQ(limits.SafestStakeNow().ToWire(), "800.0000");
    // Adopting limits does not clear what was learnt. With the server's 800 gone, the 2500 for n20
    // shows again, and a minimum of zero falls back to the board's 10.
    limits.AdoptLimits(M("0"), M("0"));
    EXPECT_EQ(limits.MaxStakeOn("n20").ToWire(), "2500.0000") << "zero: no server maximum; learnt ones stay";
    EXPECT_EQ(limits.MinStakeNow().ToWire(), "10.0000");
}

struct WindowRow
{
    const char* Why;
    const char* Min; // none: not given
    const char* Max;
    const char* Value;
    const char* Window;
};

class DcStakeWindow : public ::testing::TestWithParam<WindowRow>
{
};

// The order of the two steps settles crossed limits. With a minimum of 600 and a maximum of 500, a
// stake of 550 first falls to 500 and then rises to 600, so the minimum wins.
TEST_P(DcStakeWindow, LowersToTheMaximumThenRaisesToTheMinimum)
{
    const WindowRow& row = GetParam();
    DcStakeLimits limits;
    limits.AdoptLimits(row.Min ? std::optional<Money>(M(row.Min)) : std::nullopt,
                       row.Max ? std::optional<Money>(M(row.Max)) : std::nullopt);
    EXPECT_EQ(limits.Window(M(row.Value)).ToWire(), row.Window);
}

// The rows without limits pass null, which becomes nullopt: 90000 then goes through untouched,
// while 3 still rises to the board's minimum of 10.
INSTANTIATE_TEST_SUITE_P(
    Table, DcStakeWindow,
    ::testing::Values(WindowRow{"inside stays", "20", "500", "100", "100.0000"},
                      WindowRow{"below the minimum rises", "20", "500", "10", "20.0000"},
                      WindowRow{"above the maximum falls", "20", "500", "900", "500.0000"},
                      WindowRow{"no maximum, no ceiling", nullptr, nullptr, "90000", "90000.0000"},
                      WindowRow{"the board minimum without the server's", nullptr, nullptr, "3", "10.0000"},
                      WindowRow{"the minimum wins when they cross", "600", "500", "550", "600.0000"}),
    TestNames::From(&WindowRow::Why));

// A cap belongs to a single number. With just the server's 500 known, a stake of 900 gives a zero
// ceiling and is not marked as over, because that limit is the rail's to keep. Once 250 is learnt
// for n40, 300 is over it and 250 is not.
TEST(DcStakeLimits, TheCapShowsOnlyALearntCeilingAndTheStakeAboveIt)
{
    DcStakeLimits limits;
    limits.AdoptLimits(M("10"), M("500"));
    const DcStakeLimits::Cap plain = limits.CapOn("n40", M("900"));
    EXPECT_TRUE(plain.Ceiling.IsZero()) << "a server maximum alone shows no cap";
    EXPECT_FALSE(plain.Over);

    ASSERT_TRUE(limits.AdoptCeilingFrom("n40", "stake_out_of_range", "at most 250.00", M("400")));
    EXPECT_EQ(limits.CapOn("n40", M("300")).Ceiling.ToWire(), "250.0000");
    EXPECT_TRUE(limits.CapOn("n40", M("300")).Over);
    EXPECT_FALSE(limits.CapOn("n40", M("250")).Over) << "at the ceiling is not over it";
}

// The rail under a layout with every stake button, the chips labelled inside their buttons.
struct RailWorld
{
    Testing::PaintWorld World{""};
    DcStakeLimits Limits;
    std::shared_ptr<Games::Testing::RecordingFeedback> Feel =
        std::make_shared<Games::Testing::RecordingFeedback>();
    int Caps = 0;
    // Declared last so that it is destroyed first, while the tree, the limits and the feedback it
    // was built with still exist.
    std::unique_ptr<RoundCards::StakeRail> Rail;

    // The tree is filled before BuildRail receives its root, so the amount label, the step buttons
    // and the chips are there to be found.
    RailWorld()
    {
        auto amount = std::make_shared<Label>();
        amount->SetName("stake-amount");
        World.Add(amount);
        for (const char* name : {"stake-minus", "stake-plus", "stake-double", "stake-half"}) {
            auto button = std::make_shared<Button>();
            button->SetName(name);
            World.Add(button);
        }
        for (const char* name : {"stake-min", "stake-mid", "stake-max"}) {
            auto button = std::make_shared<Button>();
            button->SetName(name);
            // ChipText reads this inner label, so a chip without one could not be checked.
            button->Add(std::make_shared<Label>());
            World.Add(button);
        }
        const Client::Feel::AmountTexts credits([] { return true; }, [] { return true; },
                                                [] { return "INR"; });
        // The callback counts the calls and redraws the quick chips. It goes through Rail, which
        // is set once BuildRail has returned, so it relies on not being called during the build.
        // It also captures this, so a RailWorld has to stay where it was constructed.
        Rail = Limits.BuildRail(&World.panel.Root(), nullptr, Feel, credits, [this] {
            ++Caps;
            Rail->RenderQuick();
        });
    }

    // The screen's part of a change of limits: the stake into the window, the caps again.
    void Adopt(const char* min, const char* max)
    {
        // The limits have to change before the clamp, which would otherwise keep the stake inside
        // the old window. "0" for either side means that the server gives no limit.
        Limits.AdoptLimits(M(min), M(max));
        Rail->ClampIntoWindow();
    }
    // The button is used without a check, so the name has to be one of those added in the
    // constructor.
    void Tap(std::string_view name) { Platform::Testing::Click(*World.panel.Root().Q<Button>(name)); }
    Button* Chip(std::string_view name) { return World.panel.Root().Q<Button>(name); }
    std::string ChipText(std::string_view name) { return Chip(name)->Q<Label>()->Text(); }
    std::string Amount() { return World.panel.Root().Q<Label>("stake-amount")->Text(); }
};

// Without server limits the rail starts at its default of 100 and the min chip has the board's 10.
// The max chip has no amount to offer, so it shows plain "MAX", is disabled, and a tap leaves the
// stake at 100.
TEST(DcStakeRail, WithoutServerLimitsTheMaxChipWaits)
{
    RailWorld rail;
    EXPECT_EQ(rail.Rail->Stake().ToWire(), "100.0000");
    EXPECT_EQ(rail.Amount(), "100.00");
    EXPECT_EQ(rail.ChipText("stake-min"), "10.00 CREDITS");
    EXPECT_EQ(rail.ChipText("stake-mid"), "100.00 CREDITS");
    EXPECT_TRUE(rail.Chip("stake-mid")->EnabledSelf());
    EXPECT_EQ(rail.ChipText("stake-max"), "MAX");
    EXPECT_FALSE(rail.Chip("stake-max")->EnabledSelf());
    rail.Tap("stake-max");
    EXPECT_EQ(rail.Rail->Stake().ToWire(), "100.0000") << "no maximum known: the chip does nothing";
}

TEST(DcStakeRail, ARoundsLimitsMoveTheStakeAndTheChipsAtOnce)
{
    RailWorld rail;
    // Puts the stake at the board's minimum, so that the new minimum of 20 has something to push
    // up.
    rail.Tap("stake-min");
    ASSERT_EQ(rail.Rail->Stake().ToWire(), "10.0000");
    rail.Adopt("20", "500");
    EXPECT_EQ(rail.Rail->Stake().ToWire(), "20.0000");
    EXPECT_EQ(rail.Amount(), "20.00");
    EXPECT_EQ(rail.ChipText("stake-min"), "20.00 CREDITS");
    EXPECT_EQ(rail.ChipText("stake-mid"), "100.00 CREDITS");
    EXPECT_EQ(rail.ChipText("stake-max"), "500.00 CREDITS");

    // The default of 100 no longer fits under 50, so the mid chip offers the maximum instead.
    rail.Adopt("10", "50");
    EXPECT_EQ(rail.ChipText("stake-mid"), "50.00 CREDITS") << "a maximum below the default lowers mid";
}

struct TapRow
{
    const char* Why;
    const char* Min;
    const char* Max;
    const char* Start;
    const char* Tap;
    const char* Stake;
};

class DcStakeRailTaps : public ::testing::TestWithParam<TapRow>
{
};

// The limits are adopted before the start stake is set, so the start is placed in the row's own
// window and the tap is the last thing to move it.
TEST_P(DcStakeRailTaps, StayInsideTheWindow)
{
    const TapRow& row = GetParam();
    RailWorld rail;
    rail.Adopt(row.Min, row.Max);
    rail.Rail->Set(M(row.Start));
    rail.Tap(row.Tap);
    EXPECT_EQ(rail.Rail->Stake().ToWire(), row.Stake);
}

// Half of 15 is 7.5 and rises to 10. Double of 300 is 600 and falls to 500. Where a step would
// cross a limit, the stake stops on the limit itself: 25 goes down to 20 and 100 goes up to 105.
// The mid chip treats the two sides differently: a maximum below the default lowers its offer, but
// a minimum of 150 above the default of 100 leaves it with none, so the stake stays at 400.
INSTANTIATE_TEST_SUITE_P(
    Table, DcStakeRailTaps,
    ::testing::Values(TapRow{"half of 15 rises to the minimum", "0", "0", "15", "stake-half", "10.0000"},
                      TapRow{"double stops at the maximum", "0", "500", "300", "stake-double", "500.0000"},
                      TapRow{"minus at 10 does nothing", "0", "0", "10", "stake-minus", "10.0000"},
                      TapRow{"minus never goes below the minimum", "20", "0", "25", "stake-minus", "20.0000"},
                      TapRow{"plus stops at the maximum", "0", "105", "100", "stake-plus", "105.0000"},
                      TapRow{"mid is the default", "50", "500", "400", "stake-mid", "100.0000"},
                      TapRow{"mid offers nothing when the minimum is above the default", "150", "500", "400",
                             "stake-mid", "400.0000"}),
    TestNames::From(&TapRow::Why));

TEST(DcStakeRail, ATapPulsesThenTicksSoftlyAndRendersTheCaps)
{
    RailWorld rail;
    // Drops any cues from building the rail, and the count below is compared as a difference for
    // the same reason.
    rail.Feel->Cues.clear();
    const int before = rail.Caps;
    rail.Tap("stake-plus");
    using Kind = Games::Testing::RecordingFeedback::Kind;
    // Stops the test before Cues[0] and Cues[1] are read if there are fewer. The order is part of
    // the check: the pulse comes before the sound.
    ASSERT_EQ(rail.Feel->Cues.size(), 2u);
    EXPECT_EQ(rail.Feel->Cues[0].What, Kind::Pulse);
    EXPECT_EQ(rail.Feel->Cues[0].Pulses, 1);
    EXPECT_EQ(rail.Feel->Cues[1].What, Kind::Sound);
    EXPECT_EQ(rail.Feel->Cues[1].Sound, Client::Feel::GameSound::BetTick);
    EXPECT_FLOAT_EQ(rail.Feel->Cues[1].Volume, DcStakeLimits::kStakeTickVolume);
    EXPECT_EQ(rail.Caps, before + 1);
}

TEST(DcStakeRail, ALearntCeilingBecomesTheMaxChipAndATapAboveItIsLowered)
{
    RailWorld rail;
    rail.Adopt("10", "5000");
    rail.Rail->Set(M("300"));
    // The message holds several figures and the last one, 250, is taken. It is below the refused
    // 300 and above the minimum of 10, so it becomes the ceiling of n40.
    ASSERT_TRUE(rail.Limits.AdoptCeilingFrom(
        "n40", "stake_out_of_range", "Stakes from 10.00 to 5000.00; the 40 takes at most 250.00 a bet.",
        rail.Rail->Stake()));
    // Leaves the stake alone, since 300 lies between 10 and 5000, but brings the chips up to date.
    // The max chip then offers 250, the lowest ceiling known, which no number refuses as too high
    // as far as the limits tell.
    rail.Rail->ClampIntoWindow();
    EXPECT_EQ(rail.Rail->Stake().ToWire(), "300.0000") << "a number's ceiling is not the rail's window";
    EXPECT_EQ(rail.ChipText("stake-max"), "250.00 CREDITS");
    EXPECT_TRUE(rail.Limits.CapOn("n40", rail.Rail->Stake()).Over);

    // The screen lowers the rail to the number's ceiling on a tap above it.
    rail.Rail->ClampTo(rail.Limits.MaxStakeOn("n40"));
    // The lowering is a separate call for the number that is tapped, so a stake of 300 stays
    // possible on the numbers without a ceiling.
    EXPECT_EQ(rail.Rail->Stake().ToWire(), "250.0000");
    EXPECT_FALSE(rail.Limits.CapOn("n40", rail.Rail->Stake()).Over);
}

} // namespace
} // namespace Casino::Games::DreamCatcher
