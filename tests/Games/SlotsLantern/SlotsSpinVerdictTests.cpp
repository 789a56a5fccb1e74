// How a settled spin ends: the verdict bands and history chip classes by multiplier, what a verdict
// writes and plays (a table from a loss to a Max win, with the screen's own sounds and where the
// cabinet's flare falls among them), the line count and the line chip.
#include "Games/SlotsLantern/SlotsSpinVerdict.h"

#include "Feel/Dress/GameIcons.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Games::Testing::RecordingFeedback;
using Platform::Decimal;
using Band = SlotsSpinVerdict::Band;

// Feeds multipliers to the verdict code and reads back what it wrote on labels and into a
// recording feedback. Band and chip class are checked as plain functions of the multiplier; the
// parameterised fixture then runs Conclude on one row per outcome and compares text, classes,
// sounds and flare. The tests after it fill in just the targets they need. Targets is given raw
// pointers, so whoever builds one keeps the elements and the feedback alive through the call.
TEST(SlotsSpinVerdictTest, BandsAndChipClassesFollowTheMultiplier)
{
    const struct
    {
        const char* M;
        Band Kind;
        std::string_view Chip;
    } rows[] = {
        {"-1", Band::Loss, "is-loss"},
        {"0", Band::Loss, "is-loss"},
        {"0.0001", Band::PartReturn, "is-cold"},
        {"1", Band::PartReturn, "is-cold"},
        // Above 1 but Low: a win that still reads cold on the strip.
        {"1.0001", Band::Win, "is-cold"},
        {"1.4999", Band::Win, "is-cold"},
        {"1.5", Band::Win, "is-tier-mid"},
        {"4.99", Band::Win, "is-tier-mid"},
        {"5", Band::Win, "is-tier-high"},
        {"19.99", Band::Win, "is-tier-high"},
        {"20", Band::Win, "is-tier-max"},
        {"250", Band::Win, "is-tier-max"},
    };
    // Two scales are at work. The band turns at 0 and 1, with exactly 1 still a part return, while
    // the chip also turns at 1.5, 5 and 20, where the edge belongs to the higher class. So 1.4999
    // and 1.5 are both a Win, but the first chip is cold and the second mid.
    for (const auto& row : rows) {
        const Decimal m = Decimal::Parse(row.M);
        EXPECT_EQ(SlotsSpinVerdict::BandOf(m), row.Kind) << row.M;
        EXPECT_EQ(SlotsSpinVerdict::ChipClassOf(m), row.Chip) << row.M;
    }
}

// One outcome of Conclude. The amount and the line text passed in are the same for each row, so
// the differences come from M alone. An empty StatusClass or VerdictClass means that neither
// modifier may remain on the element.
struct VerdictRow
{
    const char* Why;
    const char* M;
    const char* Status;
    const char* StatusClass;
    const char* Label;
    const char* VerdictClass;
    // The screen's own sounds ("name@volume", in order) and the flare's tier (-1: none).
    std::vector<std::string> Sounds;
    int Flare;
};

class SlotsVerdictConclude : public ::testing::TestWithParam<VerdictRow>
{
protected:
    SlotsVerdictConclude()
    {
        // Both elements start with a class left over from an earlier spin, so Conclude has to
        // remove what no longer applies: loss from the status on a win, won from the badge on a
        // loss, and both on a part return.
        status->AddClass(SlotsSpinVerdict::StatusLoss);
        verdict->AddClass(SlotsSpinVerdict::VerdictWon);
        targets = {status.get(),
                   verdict.get(),
                   glyph.get(),
                   label.get(),
                   nullptr,
                   nullptr,
                   &feedback,
                   [this](HeatTier tier) {
                       flared = static_cast<int>(tier);
                       // Counts the cues of every kind recorded by the moment of the flare, so the
                       // order can still be checked after Conclude has returned.
                       soundsBeforeFlare = feedback.Cues.size();
                   },
                   true};
    }
    ~SlotsVerdictConclude() override { Client::Feel::GameIcons::ResetForTests(); }

    // Keeps the recorded order but leaves out cues that are not sounds, so a row does not have to
    // list them.
    std::vector<std::string> Played() const
    {
        std::vector<std::string> out;
        for (const auto& cue : feedback.Cues)
            if (cue.What == RecordingFeedback::Kind::Sound)
                out.push_back(RecordingFeedback::ClipName(cue.Sound) + "@" +
                              RecordingFeedback::Level(cue.Volume));
        return out;
    }

    std::shared_ptr<Platform::Ui::Label> status = std::make_shared<Platform::Ui::Label>();
    std::shared_ptr<Platform::Ui::Element> verdict = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<Platform::Ui::Label> glyph = std::make_shared<Platform::Ui::Label>();
    std::shared_ptr<Platform::Ui::Label> label = std::make_shared<Platform::Ui::Label>();
    RecordingFeedback feedback;
    SlotsSpinVerdict::Targets targets;
    int flared = -1;
    std::size_t soundsBeforeFlare = 0;
};

TEST_P(SlotsVerdictConclude, WritesTheStatusAndBadgeAndPlaysTheTiersOwnSounds)
{
    const VerdictRow& row = GetParam();
    (void)SlotsSpinVerdict::Conclude(targets, Decimal::Parse(row.M), "\u20b9250.00", "2 LINES");
    EXPECT_EQ(status->Text(), row.Status);
    // Compared as a bool in both directions, so a class that should be gone fails just as a
    // missing one does.
    EXPECT_EQ(status->HasClass(SlotsSpinVerdict::StatusWin), std::string_view(row.StatusClass) == "win");
    EXPECT_EQ(status->HasClass(SlotsSpinVerdict::StatusLoss), std::string_view(row.StatusClass) == "loss");
    EXPECT_EQ(label->Text(), row.Label);
    EXPECT_TRUE(verdict->HasClass("is-shown"));
    EXPECT_EQ(verdict->HasClass(SlotsSpinVerdict::VerdictWon), std::string_view(row.VerdictClass) == "won");
    EXPECT_EQ(verdict->HasClass(SlotsSpinVerdict::VerdictLost), std::string_view(row.VerdictClass) == "lost");
    EXPECT_EQ(Played(), row.Sounds);
    EXPECT_EQ(flared, row.Flare);
    // Without a flare the counter would still hold its initial 0 and the check would pass without
    // proving anything.
    if (row.Flare >= 0) {
        EXPECT_EQ(soundsBeforeFlare, 0U) << "the lantern flares before its sounds";
    }
}

// The rows at 1.5, 5 and 20 sit on the lower edge of their tier, so raising a threshold even
// slightly breaks one of them. Sound and flare are independent: a low win flares at tier 0 with no
// sound, while exactly 1 plays a sound with no flare.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotsVerdictConclude,
    ::testing::Values(
        VerdictRow{"no return", "0", "NO LINE PAID", "loss", "NO RETURN", "lost", {}, -1},
        VerdictRow{"exactly one is a part returned",
                   "1",
                   "PARTIAL RETURN \u2014 \u20b9250.00",
                   "",
                   "PART RETURNED",
                   "",
                   {"cashout-ding@0.30"},
                   -1},
        VerdictRow{
            "a low win adds no sound", "1.2", "\u20b9250.00 ON 2 LINES", "win", "LINES PAY", "won", {}, 0},
        VerdictRow{"mid", "1.5", "\u20b9250.00 ON 2 LINES", "win", "LINES PAY", "won", {"win-small@0.75"}, 1},
        VerdictRow{"high",
                   "5",
                   "\u20b9250.00 ON 2 LINES",
                   "win",
                   "LINES PAY",
                   "won",
                   {"coin-shower@0.85", "coin-shimmer@0.70"},
                   2},
        VerdictRow{"max",
                   "20",
                   "\u20b9250.00 ON 2 LINES",
                   "win",
                   "LINES PAY",
                   "won",
                   {"win-big@1.00", "coin-shower@1.00"},
                   3}),
    TestNames::From(&VerdictRow::Why));

TEST(SlotsSpinVerdictTest, AScreenMayFlareAfterItsSounds)
{
    RecordingFeedback feedback;
    // A start value that the expected count cannot match: if the flare did not run, 99 would
    // remain and the check would fail.
    std::size_t before = 99;
    SlotsSpinVerdict::Targets targets;
    targets.Feedback = &feedback;
    targets.FlareBeforeSounds = false;
    targets.Flare = [&](HeatTier) { before = feedback.Cues.size(); };
    (void)SlotsSpinVerdict::Conclude(targets, Decimal(25), "x", "THE SPIN");
    EXPECT_EQ(before, 2U) << "both Max sounds came first";
}

TEST(SlotsSpinVerdictTest, HidingTheVerdictRemovesAllThreeClasses)
{
    auto verdict = std::make_shared<Platform::Ui::Element>();
    SlotsSpinVerdict::Targets targets;
    targets.Verdict = verdict.get();
    SlotsSpinVerdict::ShowVerdict(targets, "\u2715", "NO RETURN", SlotsSpinVerdict::VerdictLost);
    EXPECT_TRUE(verdict->HasClass("is-shown"));
    // Shown again with no hide in between, so ShowVerdict itself has to drop the class of the
    // previous verdict.
    SlotsSpinVerdict::ShowVerdict(targets, "\u2713", "LINES PAY", SlotsSpinVerdict::VerdictWon);
    EXPECT_FALSE(verdict->HasClass(SlotsSpinVerdict::VerdictLost)) << "one modifier at a time";
    SlotsSpinVerdict::HideVerdict(verdict.get());
    EXPECT_FALSE(verdict->HasClass("is-shown"));
    EXPECT_FALSE(verdict->HasClass(SlotsSpinVerdict::VerdictWon));
    // Null is accepted; the check is simply that the call returns.
    SlotsSpinVerdict::HideVerdict(nullptr);
}

TEST(SlotsSpinVerdictTest, LineCountsAndChips)
{
    // The flag decides the text at zero lines, where it tells a scatter win from no win at all.
    // With a line count above zero, the number is what shows.
    EXPECT_EQ(SlotsSpinVerdict::LineCount(1, true), "1 LINE");
    EXPECT_EQ(SlotsSpinVerdict::LineCount(3, false), "3 LINES");
    EXPECT_EQ(SlotsSpinVerdict::LineCount(0, true), "THE SCATTER");
    EXPECT_EQ(SlotsSpinVerdict::LineCount(0, false), "NOTHING");
    EXPECT_EQ(SlotsSpinVerdict::Times(Decimal::Parse("1.5"), "x"), "1.50x");
    // An exact half goes up: 12.345 becomes 12.35, where rounding half to even would give 12.34.
    EXPECT_EQ(SlotsSpinVerdict::Times(Decimal::Parse("12.345"), "\u00d7"), "12.35\u00d7");

    const auto chip = SlotsSpinVerdict::LineChip("L4 FALLING", "1.50x");
    EXPECT_TRUE(chip->HasClass("sl-screen__line-chip"));
    EXPECT_EQ(chip->Picking(), Platform::Ui::PickingMode::Ignore);
    // These asserts end the test early, because ChildAt needs both children to exist and the
    // checks below dereference the cast pointers.
    ASSERT_EQ(chip->ChildCount(), 2U);
    const auto* name = dynamic_cast<Platform::Ui::Label*>(chip->ChildAt(0));
    const auto* value = dynamic_cast<Platform::Ui::Label*>(chip->ChildAt(1));
    ASSERT_TRUE(name && value);
    EXPECT_EQ(name->Text(), "L4 FALLING");
    EXPECT_TRUE(name->HasClass("sl-screen__line-chip-name"));
    EXPECT_EQ(value->Text(), "1.50x");
    EXPECT_TRUE(value->HasClass("sl-screen__line-chip-value"));
    EXPECT_TRUE(value->HasClass("t-num"));
    EXPECT_EQ(value->Picking(), Platform::Ui::PickingMode::Ignore);
}

} // namespace
} // namespace Casino::Games::SlotsLantern
