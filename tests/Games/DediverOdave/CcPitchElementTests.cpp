/*
 * Drives the pitch's ball, stumps, rope and run-up, and checks them through laid-out positions and
 * recorded strokes rather than pixels. The fixture puts one element in a small styled world and
 * moves the loop and the world's clock together, so timed beats and layout stay in step. Ball
 * checks read the layout after an update. Stump and rope checks count strokes by colour, which
 * works because the style sheet gives those layers different colours. Deliver, Settle, Reset and
 * StartRunUp change the state that these two kinds of check read back.
 */
#include "Games/DediverOdave/CcPitchElement.h"

#include "GameArt/ArtTestKit.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace Casino::Games::DediverOdave {
namespace {

using Games::Testing::CommandsIn;
using Platform::Ui::Color;
using Platform::Ui::DrawKind;

// Every role its own colour, so a command's colour says which layer drew it.
constexpr const char* kPitchCss = R"(
.cc__pitch { position: absolute; left: 0; top: 0; width: 200px; height: 100px;
  background-tint-color: #204010; color: #ffffff; border-top-color: #ffee00; border-left-color: #c08040;
  border-right-color: #00ff00; background-color: #000010; border-bottom-width: 2px;
  border-bottom-color: rgba(0,0,0,0); }
.flat .cc__pitch { border-bottom-width: 0; }
.cc__pitch-ball { position: absolute; width: 10px; height: 8px; }
)";

// These must equal the sheet's values, since strokes are matched by colour: #ffee00 gives a green
// of 238/255, and #c08040 gives 192, 128 and 64 over 255. Change a colour in the sheet and its
// constant has to follow, or the counts fall to zero.
const Color kChalk{1, 1, 1, 1};
const Color kFlood{1, 238.0f / 255, 0, 1};
const Color kWicket{192.0f / 255, 128.0f / 255, 64.0f / 255, 1};

// Member order matters: Element is made by World, so World has to be declared first.
struct Pitch
{
    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World{kPitchCss};
    std::shared_ptr<CcPitchElement> Element = World.Add(std::make_shared<CcPitchElement>());
    int64_t NowMs = 0;

    // The first update gives the element its style and box before a test records or measures it.
    Pitch() { World.Update(0); }

    // Moves in 5 ms steps, the loop before the world, so that work due in a step has run when the
    // world updates. A time that is no multiple of 5 is rounded up: 12 runs 15 ms.
    void Advance(int64_t ms)
    {
        for (int64_t left = ms; left > 0; left -= 5) {
            Loop.Advance(5);
            NowMs += 5;
            World.Update(NowMs);
        }
    }
    // The ball's top as a percentage of the box it is placed in (inside the pitch's line).
    float BallTopPercent()
    {
        // Updates at the present time, so a position or class set since the last step reaches the
        // layout without the clock moving.
        World.Update(NowMs);
        return Element->Ball()->Layout().Y / Element->PaddingRect().Height * 100.0f;
    }
    // What the ground, then its marks (the rope and the far stumps), draw now.
    Platform::Ui::DrawList Paint() { return Record({Element.get(), Element->Marks()}); }
    // The marks first: the far stumps lead the stumps, the near ones the ground draws follow.
    Platform::Ui::DrawList MarksThenGround() { return Record({Element->Marks(), Element.get()}); }
    static Platform::Ui::DrawList Record(std::initializer_list<Platform::Ui::Element*> elements)
    {
        Platform::Ui::DrawList list;
        for (Platform::Ui::Element* each : elements) {
            const Platform::Ui::DrawList one = Games::Testing::PaintWorld::Record(*each);
            // The commands are copied, because the element's own list ends with this turn of the
            // loop.
            list.Commands.insert(list.Commands.end(), one.Commands.begin(), one.Commands.end());
        }
        return list;
    }
    // Rope: the two chalk-or-flood arcs of 41 points; far stumps: the lines that start on the far crease.
    std::size_t StrokesIn(const Color& colour)
    {
        // Held in a local because the commands found point into the list; only their number leaves
        // the method.
        const Platform::Ui::DrawList drawn = Paint();
        return CommandsIn(drawn, DrawKind::Stroke, colour).size();
    }
};

TEST(CcPitchElement, DrawsNothingWithoutALineWidthButStillPlacesTheBall)
{
    Pitch pitch;
    // Shows that the ground does draw with a line width, so the empty list below can be put down
    // to the flat class.
    EXPECT_FALSE(pitch.Paint().Commands.empty());
    pitch.World.panel.Root().AddClass("flat");
    pitch.World.Update(0);
    EXPECT_TRUE(pitch.Paint().Commands.empty());
    EXPECT_NEAR(pitch.BallTopPercent(), 92.0f, 0.01f) << "at the mark: 94% less half the ball";
    EXPECT_EQ(pitch.Element->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(pitch.Element->Ball()->Picking(), Platform::Ui::PickingMode::Ignore);
}

// One result word and what it leaves behind. Before is an earlier result to settle first, skipped
// when empty. BallTop is a percentage, and a row that names no BallClass expects both result
// classes to be absent.
struct SettleRow
{
    const char* Why;
    const char* Before;
    const char* Word;
    bool Bowled;
    bool Cleared;
    float BallTop;
    const char* BallClass;
};

class CcPitchSettle : public ::testing::TestWithParam<SettleRow>
{
};

TEST_P(CcPitchSettle, PutsTheBallAndTheStumpsWhereTheResultSays)
{
    const SettleRow& row = GetParam();
    Pitch pitch;
    // The delivery puts the ball's top at 32%, which is why the rows that leave it there also
    // expect 32.
    pitch.Element->Deliver();
    if (row.Before[0] != '\0') pitch.Element->Settle(row.Before);
    pitch.Element->Settle(row.Word);
    EXPECT_EQ(pitch.Element->Bowled(), row.Bowled);
    EXPECT_EQ(pitch.Element->Cleared(), row.Cleared);
    EXPECT_NEAR(pitch.BallTopPercent(), row.BallTop, 0.01f);
    for (const std::string_view each : {CcPitchElement::kAwayClass, CcPitchElement::kLostClass})
        EXPECT_EQ(pitch.Element->Ball()->HasClass(each), each == row.BallClass) << each;
    // The rope is lit (flood) exactly for a six; the far stumps turn to flood exactly for a wicket.
    const std::size_t flood = pitch.StrokesIn(kFlood);
    // A six gives 1 + 0 and a wicket 0 + 3. The six after a wicket must give 1, which also proves
    // that the three far stumps have lost their flood colour.
    EXPECT_EQ(flood, (row.Cleared ? 1U : 0U) + (row.Bowled ? 3U : 0U));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CcPitchSettle,
    ::testing::Values(
        SettleRow{"a six clears the stand and lights the rope", "", "batter", false, true, 4, "is-away"},
        SettleRow{"a wicket knocks the far stumps over", "", "bowler", true, false, 32, "is-lost"},
        SettleRow{"a tie rests at the batter", "", "tie", false, false, 32, ""},
        SettleRow{"a six after a wicket stands the stumps up again", "bowler", "batter", false, true, 4,
                  "is-away"},
        SettleRow{"an unknown word leaves the ball where the delivery put it", "", "no-ball", false, false,
                  32, ""}),
    TestNames::From(&SettleRow::Why));

TEST(CcPitchElement, KnockedStumpsSplayAndStandLowerThanUprightOnes)
{
    Pitch pitch;
    // Picks the stumps out as strokes with a two-entry path, which leaves the many-pointed rope
    // out when it shares their colour. The second entry is taken as the stump's top.
    const auto stumpTops = [&pitch](const Color& colour) {
        std::vector<Platform::Ui::Vec2> tops;
        // Kept for the loop: the commands point into it.
        const Platform::Ui::DrawList drawn = pitch.MarksThenGround();
        for (const auto* command : CommandsIn(drawn, DrawKind::Stroke, colour))
            if (command->Path.size() == 2) tops.push_back(command->Path[1].P0);
        return tops;
    };
    const auto upright = stumpTops(kWicket);
    ASSERT_EQ(upright.size(), 6U) << "three far and three near stumps";
    pitch.Element->Settle("bowler");
    const auto knocked = stumpTops(kFlood);
    ASSERT_EQ(knocked.size(), 3U);
    // Y grows downwards, so a lower top has the larger Y. The indices pair up because the marks
    // are recorded first: the first three upright tops are the far stumps, left to right.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_GT(knocked[i].Y, upright[i].Y) << "a knocked stump rises less";
    EXPECT_LT(knocked[0].X, upright[0].X) << "the left stump leans out to the left";
    EXPECT_GT(knocked[2].X, upright[2].X) << "the right stump leans out to the right";
    EXPECT_FLOAT_EQ(knocked[1].X, upright[1].X) << "the middle stump falls straight back";
    EXPECT_EQ(stumpTops(kWicket).size(), 3U) << "the near stumps are never knocked over";

    pitch.Element->Reset();
    EXPECT_FALSE(pitch.Element->Bowled());
    EXPECT_EQ(stumpTops(kWicket).size(), 6U);
}

TEST(CcPitchElement, RunsUpBetweenTheMarkAndTheReleasePointWithoutRestartingTheCount)
{
    Pitch pitch;
    int steps = 0;
    // Beats are 20 ms apart and the first comes on the next update, so they fall at 5, 25 and 45
    // ms.
    pitch.Element->StartRunUp(20, [&steps] { ++steps; });
    EXPECT_TRUE(pitch.Element->RunningUp());
    pitch.Advance(5);
    EXPECT_EQ(steps, 1) << "the first step comes on the next update";
    EXPECT_NEAR(pitch.BallTopPercent(), 92.0f, 0.01f)
        << "the first beat of the element's life goes to the mark";
    pitch.Advance(20);
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(pitch.BallTopPercent(), 64.0f, 0.01f) << "then to the release point";
    pitch.Advance(20);
    EXPECT_EQ(pitch.Element->Beats(), 3);

    // The next over's run-up picks up where the count stands: an odd count steps to the release.
    pitch.Element->Reset();
    EXPECT_FALSE(pitch.Element->RunningUp());
    EXPECT_TRUE(pitch.Element->Ball()->HasClass(CcPitchElement::kPlacingClass));
    pitch.Advance(5);
    EXPECT_FALSE(pitch.Element->Ball()->HasClass(CcPitchElement::kPlacingClass)) << "one tick later";
    EXPECT_NEAR(pitch.BallTopPercent(), 92.0f, 0.01f);
    // The count stands at 3 here. Counts of 0 and 2 sent the ball to the mark and 1 to the release
    // point, so this beat goes to the release point. No step callback is given, and the beat has
    // to manage without one.
    pitch.Element->StartRunUp(20, {});
    pitch.Advance(5);
    EXPECT_NEAR(pitch.BallTopPercent(), 64.0f, 0.01f);

    pitch.Element->Deliver();
    const int64_t beats = pitch.Element->Beats();
    // Long enough for three more beats at 20 ms, had the run-up gone on.
    pitch.Advance(60);
    EXPECT_EQ(pitch.Element->Beats(), beats) << "the delivery ends the run-up";
    EXPECT_NEAR(pitch.BallTopPercent(), 32.0f, 0.01f);
}

// Each fraction is held to 0 to 1 before the ball's offset of 2% down and 2.6% across is taken
// off. So 1.2 becomes 1 and gives 98%, while -0.5 becomes 0 and gives -2%; the ball may overhang
// the edge by that offset.
TEST(CcPitchElement, ClampsTheBallIntoTheGround)
{
    Pitch pitch;
    pitch.Element->PlaceBall(0.5f, 1.2f);
    EXPECT_NEAR(pitch.BallTopPercent(), 98.0f, 0.01f);
    pitch.Element->PlaceBall(-1.0f, -0.5f);
    EXPECT_NEAR(pitch.BallTopPercent(), -2.0f, 0.01f);
    EXPECT_NEAR(pitch.Element->Ball()->Layout().X, -5.2f, 0.01f) << "2.6% of 200 px left of the edge";
}

} // namespace
} // namespace Casino::Games::DediverOdave
