// The Dream Catcher reveal played step by step as the screen drives it: the wheel's landings and
// their times, the hub after each, the chain meter's value, line and badge, the end of the
// reveal, the landing shown at once and the readout at the next round open.
#include "Games/DreamCatcher/DcChainMeter.h"
#include "Games/DreamCatcher/DcChainReplay.h"

#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::DreamCatcher {
namespace {

using Keys = std::vector<std::optional<std::string>>;

const std::string kRides{DcChainMeter::kRidesLine};
const std::string kCap{DcChainMeter::kCapLine};

// Builds an outcome straight from its parts, without JSON. The chain is passed on its own and not
// worked out from the applied keys, so a case can give a pair such as no applied key with a chain
// of 0.
DcOutcome Outcome(std::vector<int32_t> positions, Keys keys, std::string number, Keys applied, int32_t chain)
{
    DcOutcome o;
    o.Positions = std::move(positions);
    o.SegmentKeys = std::move(keys);
    o.Number = std::move(number);
    o.Applied = std::move(applied);
    o.Chain = chain;
    return o;
}

// The meter's three elements under one root.
struct MeterWorld
{
    // The meter under test is given root and writes into these elements. The members kept here let
    // a check read back the text and class that the meter left on them.
    MeterWorld()
    {
        root = std::make_shared<Platform::Ui::Element>();
        value = Named<Platform::Ui::Label>("chain-value");
        line = Named<Platform::Ui::Label>("chain-line");
        badge = Named<Platform::Ui::Element>("chain-badge");
    }
    // Creates an element, names it and adds it to root. The returned pointer shares ownership with
    // the tree, so the element can be read as long as the world lives.
    template <typename T> std::shared_ptr<T> Named(std::string name)
    {
        auto e = std::make_shared<T>();
        e->SetName(std::move(name));
        root->Add(e);
        return e;
    }

    std::shared_ptr<Platform::Ui::Element> root;
    std::shared_ptr<Platform::Ui::Label> value, line;
    std::shared_ptr<Platform::Ui::Element> badge;
};

// One landed step as the screen saw it.
struct Seen
{
    int64_t LandedAtMs = 0; // since the drawn event, without the wheel's settle wobble
    int32_t Position = 0;
    float DurationMs = 0;
    DcHubText Hub;
    std::string ChainValue; // "chain-value" after the step
    std::string ChainLine;
    bool Live = false;
};

// Plays the reveal as the screen does: each landing takes its duration, each multiplier pause
// its milliseconds, and a finish ends it. At most 10 steps, so a broken replay cannot hang.
struct Played
{
    std::vector<Seen> Steps;
    std::optional<DcOutcome> Recorded;
    bool Finished = false;
};

// Runs the reveal on a simulated clock with no real waiting. A turn asks for the next step, adds
// its duration, reports the landing and then adds the pause. The reveal can end in two ways, by a
// Finish from ReplayStep or by landing on a number, and both call FinishReveal once. The meter
// passed in must be the one the replay writes to if the recorded texts are to mean anything.
Played Play(DcChainReplay& replay, const MeterWorld& meter)
{
    Played played;
    int64_t now = 0;
    for (int guard = 0; guard < 10; ++guard) {
        const DcReplayNext next = replay.ReplayStep();
        // Idle means there is no reveal to drive, so Finished stays false and Recorded stays
        // empty.
        if (next.What == DcReplayNext::Kind::Idle) break;
        if (next.What == DcReplayNext::Kind::Finish) {
            played.Finished = true;
            played.Recorded = replay.FinishReveal();
            break;
        }
        // The time is taken before the pause is added, so a pause shows up in the next step's
        // landing. With 250 ms pauses the cases give 300, then 300 + 250 + 160 = 710, then 710 +
        // 250 + 160 = 1120.
        now += static_cast<int64_t>(next.Landing.DurationMs);
        const DcStepLanded landed = replay.OnStepLanded(next.Landing.Step, next.Landing.Key);
        // The meter is read after OnStepLanded, which has moved it by then, but before
        // FinishReveal. That is why the last step still shows the riding or cap line and not the
        // "This round paid" line.
        played.Steps.push_back({now, next.Landing.Position, next.Landing.DurationMs, landed.Hub,
                                meter.value->Text(), meter.line->Text(), meter.badge->HasClass("is-live")});
        // A landing that is not a multiplier is the number that ends the reveal, so no pause
        // follows and no further step is asked for.
        if (!landed.Multiplier) {
            played.Finished = true;
            played.Recorded = replay.FinishReveal();
            break;
        }
        // Even with default beats the pause between respins is at least 1 ms, never zero.
        EXPECT_GE(landed.PauseMs, 1);
        now += landed.PauseMs;
    }
    return played;
}

// 100 is the R and 250 the N used in the cases below. The first landing takes 3 x 100 = 300 ms and
// a respin takes 1.6 x 100 = 160 ms.
constexpr DcRevealBeats kBeats{true, 100.0f, 250.0f};

// One drawn outcome with the beats it is played at. Expected holds what is seen at the landings,
// while FinalValue and FinalLine are read after FinishReveal, so the line can differ between the
// last step and the end. Name also becomes the name of the test.
struct ChainCase
{
    const char* Name;
    DcOutcome Drawn;
    DcRevealBeats Beats;
    std::vector<Seen> Expected;
    std::string FinalValue;
    std::string FinalLine;
};

class DcChainReplayTable : public ::testing::TestWithParam<ChainCase>
{
};

// Start puts the meter back to x1 before the first landing, and the checks then go through the
// steps in order. The drawn outcome is compared again at the end, because FinishReveal must hand
// back the round that was started.
TEST_P(DcChainReplayTable, LandsEachStepAndMovesTheMeter)
{
    const ChainCase& row = GetParam();
    MeterWorld world;
    DcChainMeter meter(world.root.get());
    DcChainReplay replay(meter);
    replay.SetBeats(row.Beats);
    replay.Start(row.Drawn);
    EXPECT_TRUE(replay.RevealRunning());
    EXPECT_EQ(world.value->Text(), "\u00D71") << "a reveal starts at x1";

    const Played played = Play(replay, world);
    // Must stop the test when the counts differ, because the loop below indexes both lists by the
    // same i.
    ASSERT_EQ(played.Steps.size(), row.Expected.size()) << row.Name;
    for (std::size_t i = 0; i < row.Expected.size(); ++i) {
        const Seen& want = row.Expected[i];
        const Seen& got = played.Steps[i];
        const std::string where = std::string(row.Name) + " step " + std::to_string(i);
        EXPECT_EQ(got.LandedAtMs, want.LandedAtMs) << where;
        EXPECT_EQ(got.Position, want.Position) << where;
        EXPECT_FLOAT_EQ(got.DurationMs, want.DurationMs) << where;
        EXPECT_EQ(got.Hub, want.Hub) << where << ": " << got.Hub.Caption << " " << got.Hub.Value;
        EXPECT_EQ(got.ChainValue, want.ChainValue) << where;
        EXPECT_EQ(got.ChainLine, want.ChainLine) << where;
        EXPECT_EQ(got.Live, want.Live) << where;
    }
    EXPECT_TRUE(played.Finished);
    ASSERT_TRUE(played.Recorded.has_value()) << "the finished reveal hands its outcome to the history";
    EXPECT_EQ(played.Recorded->Number, row.Drawn.Number);
    // Play has already called FinishReveal, and from then on the reveal no longer counts as
    // running.
    EXPECT_FALSE(replay.RevealRunning());
    EXPECT_EQ(world.value->Text(), row.FinalValue) << row.Name;
    EXPECT_EQ(world.line->Text(), row.FinalLine) << row.Name;
}

// The third field stays empty while a reveal is played. It carries the number's key in the
// readouts shown without a reveal, such as {"LAST", "10", "n10"}.
const DcHubText kHubX2{"MULTIPLIER", "\u00D72", ""};
const DcHubText kHubX7{"MULTIPLIER", "\u00D77", ""};

// The meter multiplies by the applied keys as their steps land. For x2, x7, n10 it reads 2 with
// the riding line, then 2 x 7 = 14 with the cap line, and the landing on 10 changes neither. Two
// applied multipliers are what brings the cap line, so a third x7 after 7 x 7 = 49 leaves value
// and line as they are, though the hub still shows the x7 it landed on. With nothing applied the
// meter stays at x1, without a line and without the live badge, to the end.
INSTANTIATE_TEST_SUITE_P(
    Chains, DcChainReplayTable,
    ::testing::Values(
        // x2 lands after 3 R, x7 after a pause of N and 1.6 R, then 10 after N and 1.6 R.
        ChainCase{"x2_x7_then_10_pays_x14",
                  Outcome({28, 0, 7}, {"x2", "x7", "n10"}, "n10", {"x2", "x7"}, 14),
                  kBeats,
                  {{300, 28, 300, kHubX2, "\u00D72", kRides, true},
                   {710, 0, 160, kHubX7, "\u00D714", kCap, true},
                   {1120, 7, 160, {"STOPPED ON", "10", ""}, "\u00D714", kCap, true}},
                  "\u00D714",
                  "This round paid at \u00D714."},
        // Without motion every landing snaps; the pauses between respins still take N.
        ChainCase{"reveal_ms_0_snaps",
                  Outcome({28, 0, 7}, {"x2", "x7", "n10"}, "n10", {"x2", "x7"}, 14),
                  DcRevealBeats{true, 0.0f, 250.0f},
                  {{0, 28, 0, kHubX2, "\u00D72", kRides, true},
                   {250, 0, 0, kHubX7, "\u00D714", kCap, true},
                   {500, 7, 0, {"STOPPED ON", "10", ""}, "\u00D714", kCap, true}},
                  "\u00D714",
                  "This round paid at \u00D714."},
        // Before the tokens resolve everything snaps and a pause is 1 ms.
        ChainCase{"no_motion_tokens",
                  Outcome({28, 7}, {"x2", "n10"}, "n10", {"x2"}, 2),
                  DcRevealBeats{},
                  {{0, 28, 0, kHubX2, "\u00D72", kRides, true},
                   {1, 7, 0, {"STOPPED ON", "10", ""}, "\u00D72", kRides, true}},
                  "\u00D72",
                  "This round paid at \u00D72."},
        // One landing on a number: the meter stays x1 with no line.
        ChainCase{"no_multipliers",
                  Outcome({4}, {"n5"}, "n5", {}, 1),
                  kBeats,
                  {{300, 4, 300, {"STOPPED ON", "5", ""}, "\u00D71", "", false}},
                  "\u00D71",
                  ""},
        // A third multiplier after the cap is a plain respin: the meter keeps x49 and says so.
        ChainCase{"cap_at_x49",
                  Outcome({0, 0, 0, 27}, {"x7", "x7", "x7", "n40"}, "n40", {"x7", "x7"}, 49),
                  kBeats,
                  {{300, 0, 300, kHubX7, "\u00D77", kRides, true},
                   {710, 0, 160, kHubX7, "\u00D749", kCap, true},
                   {1120, 0, 160, kHubX7, "\u00D749", kCap, true},
                   {1530, 27, 160, {"STOPPED ON", "40", ""}, "\u00D749", kCap, true}},
                  "\u00D749",
                  "This round paid at \u00D749."},
        // A multiplier the server did not apply leaves the meter alone; the server's chain is final.
        ChainCase{"multiplier_not_applied",
                  Outcome({28, 1}, {"x2", "n1"}, "n1", {}, 0),
                  kBeats,
                  {{300, 28, 300, kHubX2, "\u00D71", "", false},
                   {710, 1, 160, {"STOPPED ON", "1", ""}, "\u00D71", "", false}},
                  "\u00D71",
                  ""}),
    TestNames::From(&ChainCase::Name));

// The chain goes on only from multipliers. Step 0 lands on n5, so the x2 and n10 behind it are
// ignored even though they are part of the outcome.
TEST(DcChainReplay, TheRevealEndsAtTheFirstNumber)
{
    // A meter can be built without a root. It then has no elements to write to, which is enough
    // for tests that look at the replay alone.
    DcChainMeter meter(nullptr);
    DcChainReplay replay(meter);
    replay.Start(Outcome({4, 28, 7}, {"n5", "x2", "n10"}, "n5", {}, 1));
    const DcReplayNext first = replay.ReplayStep();
    ASSERT_EQ(first.What, DcReplayNext::Kind::Land);
    EXPECT_FALSE(replay.OnStepLanded(first.Landing.Step, first.Landing.Key).Multiplier);
    EXPECT_EQ(replay.FinishReveal()->Number, "n5");
    // FinishReveal closes the reveal, so a further ReplayStep answers Idle and neither lands nor
    // finishes again.
    EXPECT_EQ(replay.ReplayStep().What, DcReplayNext::Kind::Idle)
        << "positions after the number are not replayed";
    EXPECT_EQ(replay.LastPosition(), 4);
}

// An outcome with no positions still answers Finish and not Idle, so the caller goes on to
// FinishReveal instead of waiting for a landing that cannot come.
TEST(DcChainReplay, WithoutPositionsTheRevealFinishesAtOnce)
{
    DcChainMeter meter(nullptr);
    DcChainReplay replay(meter);
    replay.Start(Outcome({}, {}, "n1", {}, 0));
    EXPECT_EQ(replay.ReplayStep().What, DcReplayNext::Kind::Finish);
}

// The drawn key decides what is shown, and the rim table is used to compare. At position 1 the
// table says n1 and the outcome n20, so the landing reads 20 and the difference goes to the log.
TEST(DcChainReplay, TheServerKeyWinsOverTheRimTableAndTheMismatchIsLogged)
{
    // Declared before the reveal starts so that it catches whatever Start and ReplayStep write.
    Platform::LogCapture log;
    DcChainMeter meter(nullptr);
    DcChainReplay replay(meter);
    replay.Start(Outcome({1}, {"n20"}, "n20", {}, 1)); // the rim holds "n1" at 1
    const DcReplayNext next = replay.ReplayStep();
    ASSERT_EQ(next.What, DcReplayNext::Kind::Land);
    // The whole sentence is matched, with position and both keys, so rewording the log message
    // means changing this text too.
    EXPECT_TRUE(log.Contains(
        "dream_catcher: rim position 1 is 'n1' here but the server said 'n20'. Trusting the server."));
    const DcStepLanded landed = replay.OnStepLanded(next.Landing.Step, next.Landing.Key);
    EXPECT_EQ(landed.Hub.Value, "20");
    EXPECT_EQ(replay.LastSegment(), "n20");

    // Drops the first mismatch, so that the empty check below speaks for the second reveal alone.
    // That reveal starts while the first is still unfinished, and Start simply replaces it.
    log.Clear();
    replay.Start(Outcome({28}, {"x2"}, "", {}, 0));
    (void)replay.ReplayStep();
    EXPECT_TRUE(log.Lines().empty()) << "an agreeing key is not reported";
}

TEST(DcChainReplay, ANextRoundReadsTheLastNumberOrNoSpinWhenCutShortOnAMultiplier)
{
    DcChainMeter meter(nullptr);
    DcChainReplay replay(meter);
    // Before any round there is no landing to recall: the hub has its placeholder and the position
    // is -1, which is no place on the rim.
    EXPECT_EQ(replay.LastResultHub(), (DcHubText{"NO SPIN YET", "", ""}));
    EXPECT_EQ(replay.RecallPosition(), -1);

    // The MeterWorld given to Play here is a throwaway that lives for the call. The replay writes
    // to its own meter without a root, so the texts Play records are of no use and the result is
    // dropped.
    replay.Start(Outcome({28, 7}, {"x2", "n10"}, "n10", {"x2"}, 2));
    (void)Play(replay, MeterWorld());
    replay.RoundOpened();
    EXPECT_EQ(replay.LastResultHub(), (DcHubText{"LAST", "10", "n10"}));
    EXPECT_EQ(replay.RecallPosition(), 7);

    // The next round opens while its reveal waits between respins: nothing more is replayed,
    // nothing is recorded, and the hub cannot name a number.
    replay.Start(Outcome({28, 7}, {"x2", "n10"}, "n10", {"x2"}, 2));
    // One landing is played and reported, with no further ReplayStep, which leaves the replay
    // waiting between x2 and n10 when RoundOpened comes.
    const DcReplayNext first = replay.ReplayStep();
    const DcStepLanded landed = replay.OnStepLanded(first.Landing.Step, first.Landing.Key);
    ASSERT_TRUE(landed.Multiplier);
    replay.RoundOpened();
    EXPECT_EQ(replay.ReplayStep().What, DcReplayNext::Kind::Idle);
    // RoundOpened has already ended the reveal, so there is no outcome left to hand over and the
    // cut round adds nothing to the history.
    EXPECT_FALSE(replay.FinishReveal().has_value());
    // The last landing was x2, which is not a number on the board. The readout does not fall back
    // to the 10 of the round before, nor does it give away the n10 that was never reached.
    EXPECT_EQ(replay.LastResultHub(), (DcHubText{"NO SPIN YET", "", ""}));
    EXPECT_EQ(replay.RecallPosition(), -1);
}

// Skips the steps and goes straight to the end state: the last position of the chain, the full x14
// and the closing line. No beats are set because nothing is timed. The hub's third field holds
// "n10" here, unlike the same landing in a played reveal, where it is empty.
TEST(DcChainReplay, ASnapshotShowsTheLandingAtOnceInkedWithTheNumber)
{
    MeterWorld world;
    DcChainMeter meter(world.root.get());
    DcChainReplay replay(meter);
    const auto shown =
        replay.ShowLandedImmediately(Outcome({28, 0, 7}, {"x2", "x7", "n10"}, "n10", {"x2", "x7"}, 14));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->Position, 7);
    EXPECT_EQ(shown->Hub, (DcHubText{"STOPPED ON", "10", "n10"}));
    EXPECT_EQ(world.value->Text(), "\u00D714");
    EXPECT_EQ(world.line->Text(), "This round paid at \u00D714.");
    EXPECT_TRUE(world.badge->HasClass("is-live"));
    EXPECT_FALSE(replay.RevealRunning());
    // The landing is remembered as if it had been played, so the wheel can be put back on 7 later.
    EXPECT_EQ(replay.RecallPosition(), 7);

    EXPECT_FALSE(replay.ShowLandedImmediately(DcOutcome{}).has_value()) << "no position, nothing to show";
}

// The value comes from the chain the meter holds, not from a label, so it reads x1 even when the
// meter has no elements.
TEST(DcChainReplay, TheSpinningHubReadsTheMeter)
{
    DcChainMeter meter(nullptr);
    DcChainReplay replay(meter);
    EXPECT_EQ(replay.SpinningHub(), (DcHubText{"SPINNING", "\u00D71", ""}));
}

// The chain is clamped from below: 0 is stored and shown as 1, while the line is written as given.
// The badge follows the clamped value, so it is off at 1 and on at 14, and Reset takes it off
// again.
TEST(DcChainMeter, SetChainKeepsAtLeastOneAndTheBadgeLiveAboveOne)
{
    MeterWorld world;
    DcChainMeter meter(world.root.get());
    meter.SetChain(0, "line");
    EXPECT_EQ(meter.ChainNow(), 1);
    EXPECT_EQ(world.value->Text(), "\u00D71");
    EXPECT_EQ(world.line->Text(), "line");
    EXPECT_FALSE(world.badge->HasClass("is-live"));
    meter.SetChain(14, "");
    EXPECT_TRUE(world.badge->HasClass("is-live"));
    meter.Reset();
    EXPECT_FALSE(world.badge->HasClass("is-live"));
    EXPECT_EQ(world.value->Text(), "\u00D71");
}

// The second argument is the index of the last landed step, counted in. For x2, x7, n10 an index
// of -1 gives 1, 0 gives 2 and 5 gives 2 x 7 = 14.
TEST(DcChainMeter, ReadingCountsOnlyTheLandedMultipliersTheServerApplied)
{
    const DcOutcome o = Outcome({28, 0, 7}, {"x2", "x7", "n10"}, "n10", {"x2", "x7"}, 14);
    // Nothing applied gives no reading at all, which differs from a reading of 1 and tells the
    // caller to leave the meter alone.
    EXPECT_FALSE(DcChainMeter::ReadingAfter(Outcome({28}, {"x2"}, "", {}, 0), 0).has_value());
    EXPECT_EQ(DcChainMeter::ReadingAfter(o, -1), (DcChainReading{1, kRides})) << "before any step";
    EXPECT_EQ(DcChainMeter::ReadingAfter(o, 0), (DcChainReading{2, kRides}));
    EXPECT_EQ(DcChainMeter::ReadingAfter(o, 5), (DcChainReading{14, kCap}))
        << "past the keys it goes as far as they do";
    // An applied entry that is not "x7" counts as x2.
    EXPECT_EQ(DcChainMeter::ReadingAfter(Outcome({0}, {"x7"}, "", {std::nullopt}, 0), 0),
              (DcChainReading{2, kRides}));
}

} // namespace
} // namespace Casino::Games::DreamCatcher
