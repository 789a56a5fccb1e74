/*
 * Follows a roll from the draw event to the landed dice, the readout, the history rail and the
 * result banner. Time moves only through Advance, so the tests step between the 40, 50 and 60 ms
 * marks and check what has and has not changed at each. Other tests cover the cases that cut a
 * roll short or never start one, and the sizing of the dice, first as the plain function
 * SudDieSide and then on the mounted screen.
 */
#include "Games/SevenUpDown/SevenUpDownScreen.h"

#include "Games/support/RecordingFeedback.h"
#include "ScreenTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Casino::Games::SevenUpDown {
namespace {

using Games::Testing::RecordingFeedback;
using Testing::TableWorld;

// Finds the face among the die's children and gives the number it shows. A blank die gives 0, so
// -1 tells a missing face element apart from a blank one.
int FaceOf(TableWorld& world, std::string_view die)
{
    auto* body = world.Get<Platform::Ui::Element>(die);
    for (const auto& child : body->Children())
        if (auto* face = dynamic_cast<SudDieFaceElement*>(child.get())) return face->Face();
    return -1;
}

// With reveal 40 and fast 10: die A lands 40 ms after the draw, die B at 50 ms, and the readout,
// the rail and the banner show at 60 ms; the rattle ends with the second die.
TEST(SevenUpDownRoll, LandsTheDiceOneAfterTheOtherThenShowsTheResult)
{
    auto feedback = std::make_shared<RecordingFeedback>();
    TableWorld world(feedback);
    world.OpenFive();
    world.Tap("up");
    world.Ack(0, true, 5, "900");
    world.Lock(5);
    // Tapping and the ack may have left cues of their own; clearing them makes the first cue below
    // the roll's.
    feedback->Cues.clear();
    world.Roll(5, 6, 5);
    // The settlement arrives while the dice are still rolling, so the banner must wait for them;
    // the checks below find it only at the last step.
    world.Settle(5, "[" + TableWorld::Bet("up", "100", "230", "2.3") + "]", "\"1130\"");
    EXPECT_TRUE(world.Has("die-a", "is-rolling"));
    EXPECT_TRUE(world.Has("total", "is-pending"));
    EXPECT_EQ(world.Text("total-value"), "\u2014");
    EXPECT_EQ(world.Text("total-verdict"), "ROLLING");
    ASSERT_FALSE(feedback->Cues.empty());
    EXPECT_EQ(feedback->Cues.front().What, RecordingFeedback::Kind::LoopStart);
    EXPECT_EQ(feedback->Cues.front().Sound, Client::Feel::GameSound::Rising);
    EXPECT_NEAR(feedback->Cues.front().Pitch, 0.72f, 1e-6);

    // The clock stands at 35 ms after this step, then at 45, 55 and 65, each one 5 ms to the side
    // of a mark. That way no check depends on what happens exactly on it.
    world.Advance(35);
    EXPECT_TRUE(world.Has("die-a", "is-rolling")) << "still tumbling before the reveal time";
    world.Advance(10);
    EXPECT_FALSE(world.Has("die-a", "is-rolling"));
    EXPECT_EQ(FaceOf(world, "die-a"), 6);
    EXPECT_TRUE(world.Has("die-a", "is-landed"));
    EXPECT_TRUE(feedback->Looping()) << "the rattle runs until the second die";
    EXPECT_FALSE(world.Has("result", "is-shown"));
    world.Advance(10);
    EXPECT_EQ(FaceOf(world, "die-b"), 5);
    EXPECT_FALSE(feedback->Looping());
    EXPECT_EQ(world.Text("total-verdict"), "ROLLING") << "the readout waits one more fast step";
    world.Advance(10);
    EXPECT_EQ(world.Text("total-value"), "11");
    EXPECT_EQ(world.Text("total-verdict"), "UP");
    EXPECT_TRUE(world.Has("total", "is-up"));
    EXPECT_TRUE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("result-label"), "WON");

    // The two knocks: a light one, then a medium one.
    std::vector<int> knocks;
    // Pulses are picked out of the cue list because the rattle's loop and the result add cues of
    // other kinds between them.
    for (const auto& cue : feedback->Cues)
        if (cue.What == RecordingFeedback::Kind::Pulse) knocks.push_back(cue.Strength);
    // At least two, not exactly two: later steps may add pulses, and only the first two belong to
    // the dice.
    ASSERT_GE(knocks.size(), 2U);
    EXPECT_EQ(knocks[0], static_cast<int>(Client::Feel::HapticStrength::Light));
    EXPECT_EQ(knocks[1], static_cast<int>(Client::Feel::HapticStrength::Medium));
}

// One draw and how it must read. Tone is the class on the readout, HistoryClass the one on the
// rail's new item.
struct ReadoutRow
{
    const char* Why;
    int First;
    int Second;
    int Total;
    bool IsDouble;
    const char* Verdict;
    const char* Tone;
    const char* HistoryClass;
};

class SevenUpDownReadout : public ::testing::TestWithParam<ReadoutRow>
{
};

TEST_P(SevenUpDownReadout, NamesTheTotalsSide)
{
    const ReadoutRow& row = GetParam();
    TableWorld world;
    world.OpenFive();
    world.Roll(5, row.First, row.Second, row.Total, row.IsDouble);
    // Well past the 60 ms at which the readout and the rail are filled in.
    world.Advance(100);
    EXPECT_EQ(world.Text("total-value"), std::to_string(row.Total));
    EXPECT_EQ(world.Text("total-verdict"), row.Verdict);
    EXPECT_TRUE(world.Has("total", row.Tone));
    EXPECT_EQ(world.Has("die-a", "is-double"), row.IsDouble);
    auto* rail = world.Get<Platform::Ui::Element>("history-rail");
    ASSERT_EQ(rail->ChildCount(), 1U);
    EXPECT_TRUE(rail->Children()[0]->HasClass(row.HistoryClass));
}

// The side follows the total sent and the DOUBLE note follows the flag sent; neither is worked out
// from the faces. So 3 and 4 with the flag set read as a double, and 3 and 4 with a total of 9
// read as UP.
INSTANTIATE_TEST_SUITE_P(
    Table, SevenUpDownReadout,
    ::testing::Values(
        ReadoutRow{"a seven", 3, 4, 7, false, "SEVEN", "is-seven", "sud__history-item--seven"},
        ReadoutRow{"a seven flagged double", 3, 4, 7, true, "SEVEN  \u00b7  DOUBLE", "is-seven",
                   "sud__history-item--seven"},
        ReadoutRow{"a double six", 6, 6, 12, true, "UP  \u00b7  DOUBLE", "is-up", "sud__history-item--up"},
        ReadoutRow{"snake eyes", 1, 1, 2, true, "DOWN  \u00b7  DOUBLE", "is-down", "sud__history-item--down"},
        ReadoutRow{"the server's total is the one read", 3, 4, 9, false, "UP", "is-up",
                   "sud__history-item--up"}),
    TestNames::From(&ReadoutRow::Why));

TEST(SevenUpDownRoll, TheRailKeepsTheLastFiveNewestOnTheRight)
{
    TableWorld world;
    for (int round = 1; round <= 6; ++round) {
        world.Open(round);
        // The dice are the round number and 1, so rounds 1 to 6 give totals 2 to 7 and each item
        // on the rail can be told by its total.
        world.Roll(round, round, 1);
        // Each roll has to finish before the next opening, since an opening cancels a roll under
        // way and it would never reach the rail.
        world.Advance(100);
    }
    auto* rail = world.Get<Platform::Ui::Element>("history-rail");
    ASSERT_EQ(rail->ChildCount(), 5U);
    const auto totalOf = [&](std::size_t i) {
        return static_cast<Platform::Ui::Label*>(rail->Children()[i]->Children()[0].get())->Text();
    };
    EXPECT_EQ(totalOf(0), "3") << "the first roll (2) is gone";
    EXPECT_EQ(totalOf(4), "7");
    EXPECT_TRUE(rail->Children()[4]->HasClass("is-now"));
    EXPECT_FALSE(rail->Children()[3]->HasClass("is-now"));
    ASSERT_EQ(world.Screen->Recent().size(), 5U);
    // Recent and the rail run in opposite directions: the newest roll is first in Recent and last
    // among the rail's children.
    EXPECT_EQ(world.Screen->Recent().front().RoundId, 6);
    // Tapping an item on the rail writes its two dice in the bet line's message, here for round 6.
    Platform::Testing::Click(*static_cast<Platform::Ui::Button*>(rail->Children()[4].get()));
    EXPECT_EQ(world.Text("betline-error"), "Rolled 6 and 1.");
}

TEST(SevenUpDownRoll, AnOpeningMidRollCancelsTheRestAndGreysTheDice)
{
    TableWorld world;
    world.OpenFive();
    world.Roll(5, 2, 2);
    // At 45 ms die A has landed and die B has not, so the opening falls in the middle of the
    // sequence.
    world.Advance(45);
    world.Open(6);
    // Long enough for every cancelled step to have fired, had it still been scheduled.
    world.Advance(100);
    EXPECT_TRUE(world.Screen->Recent().empty()) << "the cut-short roll never finished";
    EXPECT_TRUE(world.Has("die-a", "is-stale"));
    EXPECT_FALSE(world.Has("die-a", "is-rolling"));
    EXPECT_EQ(world.Text("total-verdict"), "LAST ROLL");
}

TEST(SevenUpDownRoll, ADrawWithoutBothDiceRollsNothing)
{
    TableWorld world;
    world.OpenFive();
    // One die only. The phase still moves on, as the label shows, but no animation starts.
    world.DrawOutcome(5, R"({"dice":[4],"total":4})");
    EXPECT_FALSE(world.Screen->Rolling());
    EXPECT_FALSE(world.Has("die-a", "is-rolling"));
    EXPECT_EQ(world.Text("phase-label"), "ROLLING");
}

TEST(SevenUpDownRoll, TheFairnessChipNeedsARound)
{
    TableWorld world;
    // An opening with round id 0 names no round, so the chip has nothing to show the proof of and
    // says so instead.
    world.Open(0);
    world.Press("fair-chip");
    EXPECT_EQ(world.Text("betline-error"), "Nothing settled on this table yet.");
}

// A blank die is face 0, not the -1 of a missing element; the total shows a dash until there is
// one.
TEST(SevenUpDownRoll, BlankDiceUntilTheFirstRoll)
{
    TableWorld world;
    EXPECT_EQ(FaceOf(world, "die-a"), 0);
    EXPECT_EQ(FaceOf(world, "die-b"), 0);
    EXPECT_EQ(world.Text("total-value"), "\u2014");
}

struct SideRow
{
    const char* Why;
    float Width, Height, Gap, Smallest, Largest;
    // NaN stands in for an empty optional, so the row can stay a plain set of floats. It is never
    // compared for equality, as NaN equals nothing; the test asks isnan.
    float Side; // NaN: none
};

class SevenUpDownDieSide : public ::testing::TestWithParam<SideRow>
{
};

TEST_P(SevenUpDownDieSide, FitsTwoDiceAndAGap)
{
    const SideRow& row = GetParam();
    const std::optional<float> side = SudDieSide(row.Width, row.Height, row.Gap, row.Smallest, row.Largest);
    if (std::isnan(row.Side)) {
        EXPECT_FALSE(side.has_value());
        return;
    }
    ASSERT_TRUE(side.has_value());
    EXPECT_FLOAT_EQ(*side, row.Side);
}

// The side is (width - gap) / 2, held to the height and then to the two limits. Width 220 gives
// (220 - 20) / 2 = 100; width 60 gives 20, raised to 40; width 600 gives 290, cut to 150. A
// largest side of 0 leaves the smallest, 40, while a smallest of 0 or an empty row gives no side.
INSTANTIATE_TEST_SUITE_P(
    Table, SevenUpDownDieSide,
    ::testing::Values(SideRow{"half the width less the gap", 220, 200, 20, 40, 150, 100},
                      SideRow{"no taller than the row", 300, 80, 20, 40, 150, 80},
                      SideRow{"at least the smallest", 60, 200, 20, 40, 150, 40},
                      SideRow{"at most the largest", 600, 400, 20, 40, 150, 150},
                      SideRow{"no largest holds to the smallest", 600, 400, 20, 40, 0, 40},
                      SideRow{"no smallest fits nothing", 300, 200, 20, 0, 150, std::nanf("")},
                      SideRow{"an empty row fits nothing", 0, 200, 20, 40, 150, std::nanf("")}),
    TestNames::From(&SideRow::Why));

TEST(SevenUpDownRoll, SizesBothDiceFromTheProbe)
{
    TableWorld world;
    // The dice row is 200 x 100 with a 20 px gap and sides of 40 to 80: (200 - 20) / 2 = 90, held to 80.
    EXPECT_FLOAT_EQ(world.Screen->DieSide(), 80.0f);
    // The computed side must also reach the element itself, not just the screen's own figure.
    EXPECT_FLOAT_EQ(world.Get<Platform::Ui::Element>("die-a")->Resolved().Width(), 80.0f);
}

} // namespace
} // namespace Casino::Games::SevenUpDown
