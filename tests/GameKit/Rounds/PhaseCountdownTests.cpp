/*
 * Checks how a phase countdown drives a label, a bar and an optional seconds label. SetPhase
 * chooses the word and the classes, and Tick reads a round clock to set the bar's width, the
 * seconds and the closing mark. The tests move a test loop's clock forward by hand, so shares and
 * seconds are exact and no real time passes.
 */
#include "GameKit/Rounds/PhaseCountdown.h"

#include "GameKit/Rounds/RoundClock.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>

namespace Casino::Games::Rounds {
namespace {

using Models::RoundPhase;

// Words and LabelClasses are matched to phases by place: unknown, open, locked, drawn, settled. An
// empty class means the label carries none in that phase.
PhaseCountdownLook CarLook()
{
    PhaseCountdownLook look;
    look.Words = {"WAITING", "BETS OPEN", "SPINNING", "LANDING", "NEXT ROUND"};
    look.LabelClasses = {"", "", "car__countdown-label--locked", "car__countdown-label--locked",
                         "car__countdown-label--settled"};
    look.ClosingShare = 0.25f;
    return look;
}

// Members are built in the order declared, so the loop exists before the clock and the controls
// before Bind takes their raw pointers. The countdown comes last and is therefore destroyed before
// the controls it points to.
struct CountdownWorld
{
    explicit CountdownWorld(PhaseCountdownLook look, bool withClock = true) : countdown(std::move(look))
    {
        countdown.Bind(label.get(), bar.get(), withClock ? clockLabel.get() : nullptr);
    }

    // Gives the bar's inline width rounded to a whole number, or "none" if no width was set or it
    // is not a length.
    std::string Width() const
    {
        const auto* value = bar->Style().Get(Platform::Ui::PropertyId::Width);
        if (value == nullptr) return "none";
        const auto* length = std::get_if<Platform::Ui::Length>(value);
        return length != nullptr ? std::to_string(static_cast<int>(std::lround(length->Value))) : "none";
    }

    Platform::Testing::TestLoop loop;
    std::shared_ptr<Platform::Ui::Label> label = std::make_shared<Platform::Ui::Label>();
    std::shared_ptr<Platform::Ui::Element> bar = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<Platform::Ui::Label> clockLabel = std::make_shared<Platform::Ui::Label>();
    RoundClock clock;
    PhaseCountdown countdown;
};

TEST(PhaseCountdown, EachPhaseHasItsWordAndOneClassAndOnlyTheLockLocksTheBar)
{
    CountdownWorld w(CarLook());
    struct Row
    {
        RoundPhase Phase;
        const char* Word;
        const char* Class;
        bool BarLocked;
    };
    const Row rows[] = {
        {RoundPhase::Open, "BETS OPEN", "", false},
        {RoundPhase::Locked, "SPINNING", "car__countdown-label--locked", true},
        {RoundPhase::Drawn, "LANDING", "car__countdown-label--locked", false},
        {RoundPhase::Settled, "NEXT ROUND", "car__countdown-label--settled", false},
        {RoundPhase::Unknown, "WAITING", "", false},
    };
    // One countdown goes through all the rows, so each step also proves that the previous phase's
    // class was removed. Unknown comes after Settled and must leave no class at all.
    for (const Row& row : rows) {
        w.countdown.SetPhase(row.Phase);
        EXPECT_EQ(w.label->Text(), row.Word);
        const std::string expected = row.Class;
        EXPECT_EQ(w.label->Classes(),
                  expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected})
            << row.Word;
        EXPECT_EQ(w.bar->HasClass("is-locked"), row.BarLocked) << row.Word;
    }
}

TEST(PhaseCountdown, TheBarShowsTheShareLeftAndClosesAtAQuarterOnlyWhileOpen)
{
    CountdownWorld w(CarLook());
    w.countdown.SetPhase(RoundPhase::Open);
    w.clock.Start(120000);
    w.countdown.Tick(w.clock);
    EXPECT_EQ(w.Width(), "100");
    EXPECT_EQ(w.clockLabel->Text(), "120s");

    // 31 of 120 s is a share of about 0.258, just above the closing share of 0.25. One second
    // later 30 of 120 is exactly 0.25, which already counts as closing.
    w.loop.Clock().Advance(89000);
    w.countdown.Tick(w.clock);
    EXPECT_FALSE(w.bar->HasClass("is-closing")) << "31 s of 120 s left";
    EXPECT_EQ(w.clockLabel->Text(), "31s");
    w.loop.Clock().Advance(1000);
    w.countdown.Tick(w.clock);
    EXPECT_EQ(w.Width(), "25");
    EXPECT_TRUE(w.bar->HasClass("is-closing")) << "30 s of 120 s left";

    w.countdown.SetPhase(RoundPhase::Locked);
    EXPECT_FALSE(w.bar->HasClass("is-closing")) << "a phase change clears it";
    // Half a second of four is a share of 0.125, well below the closing share, so only the locked
    // phase keeps the mark off. The seconds round up to 1.
    w.clock.Start(4000);
    w.loop.Clock().Advance(3500);
    w.countdown.Tick(w.clock);
    EXPECT_FALSE(w.bar->HasClass("is-closing")) << "only while open";
    EXPECT_EQ(w.clockLabel->Text(), "1s");
    EXPECT_EQ(w.label->Text(), "SPINNING");

    // A cleared clock empties the bar, and the seconds label goes blank instead of showing "0s".
    w.clock.Clear();
    w.countdown.Tick(w.clock);
    EXPECT_EQ(w.Width(), "0");
    EXPECT_EQ(w.clockLabel->Text(), "");
}

TEST(PhaseCountdown, TheSecondsCanStandInTheOpenLabelAndNothingTicksWithoutABar)
{
    PhaseCountdownLook look = CarLook();
    look.SecondsInOpenLabel = true;
    look.ClosingShare = 0;
    CountdownWorld w(look, false);
    w.countdown.SetPhase(RoundPhase::Open);
    // 9.5 s rounds up to 10 in the label, and the 0.5 s left after the advance rounds up to 1.
    w.clock.Start(9500);
    w.countdown.Tick(w.clock);
    EXPECT_EQ(w.label->Text(), "BETS OPEN \u00B7 10s");
    w.loop.Clock().Advance(9000);
    w.countdown.Tick(w.clock);
    EXPECT_FALSE(w.bar->HasClass("is-closing")) << "no closing share, no closing mark";
    EXPECT_EQ(w.label->Text(), "BETS OPEN \u00B7 1s");

    // Bind accepts a missing bar and clock label. The label is shared with the first countdown, so
    // the text with seconds it left there has to be overwritten.
    PhaseCountdown barless(CarLook());
    barless.Bind(w.label.get(), nullptr, nullptr);
    barless.SetPhase(RoundPhase::Open);
    barless.Tick(w.clock);
    EXPECT_EQ(w.label->Text(), "BETS OPEN");
}

} // namespace
} // namespace Casino::Games::Rounds
