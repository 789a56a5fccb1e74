// The duel on the shipped stage: every pose it takes stays inside the arena at both phone sizes,
// and a frame that only moves the hands draws them no more, counted on a renderer as the app
// composes them.
#include "Games/Rps/RpsDuelElement.h"
#include "RpsDuelDrawn.h"
#include "RpsTestWorld.h"

#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

namespace Casino::Games::Rps {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::Element;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using Testing::Answer;
using Testing::Composed;

struct SizeRow
{
    const char* Why;
    Vec2 Screen;
};

// Finds the duel in the arena at the row's screen size and measures how far its drawing reaches.
class RpsStageFit : public Testing::RpsWorld, public ::testing::WithParamInterface<SizeRow>
{
protected:
    void SetUp() override
    {
        // The size is set before the layer opens, so the stage is laid out for it from the start.
        app.SetScreenSize(GetParam().Screen);
        Open();
        // A fatal assertion inside Open returns from Open alone. Without this check the set-up
        // would go on with a layer that did not open.
        ASSERT_FALSE(HasFatalFailure());
        arena = Find("arena");
        ASSERT_NE(arena, nullptr);
        duel = arena->ChildOfExactType<RpsDuelElement>();
        ASSERT_NE(duel, nullptr);
    }

    // Where the duel's drawing reaches, in the arena's coordinates: every point a path passes
    // through or bends toward, widened by half the stroke for strokes.
    Rect Reach()
    {
        // A frame of zero time takes in the pose just set without moving the clock on.
        Frame(0);
        const DrawList list = Composed(*duel);
        // The edges start inside out, so the first point taken sets all four.
        float left = std::numeric_limits<float>::max(), top = left;
        float right = -left, bottom = -left;
        for (const auto& command : list.Commands) {
            const float pad = command.Kind == DrawKind::Stroke ? command.State.LineWidth / 2 : 0.0f;
            const auto take = [&](Vec2 local) {
                const Vec2 p = duel->ChangeCoordinatesTo(*arena, local);
                left = std::min(left, p.X - pad);
                right = std::max(right, p.X + pad);
                top = std::min(top, p.Y - pad);
                bottom = std::max(bottom, p.Y + pad);
            };
            for (const auto& segment : command.Path) {
                // Closing a path adds no new point, so there is nothing to measure.
                if (segment.Verb == PathVerb::Close) continue;
                take(segment.P0);
                // A cubic curve stays within the hull of its end and control points. Taking them
                // all may overstate the reach but cannot understate it.
                if (segment.Verb == PathVerb::CubicTo) {
                    take(segment.P1);
                    take(segment.P2);
                }
            }
        }
        // With no commands the edges are still inside out. An empty box is returned instead, which
        // ExpectInside reports as nothing drawn.
        if (list.Commands.empty()) return {};
        return {left, top, right - left, bottom - top};
    }

    // The assertion leaves this helper alone, so one empty pose does not stop the poses after it.
    // Touching an edge of the arena counts as inside.
    void ExpectInside(const std::string& pose)
    {
        const Rect reach = Reach();
        ASSERT_GT(reach.Width, 0.0f) << pose << ": nothing drawn";
        const Rect room = arena->PaddingRect();
        EXPECT_GE(reach.X, room.X) << pose << " reaches past the arena's left edge";
        EXPECT_LE(reach.Right(), room.Right()) << pose << " reaches past the arena's right edge";
        EXPECT_GE(reach.Y, room.Y) << pose << " reaches past the arena's top";
        EXPECT_LE(reach.Bottom(), room.Bottom()) << pose << " reaches past the arena's bottom";
    }

    Element* arena = nullptr;
    RpsDuelElement* duel = nullptr;
};

constexpr RpsHandShape kShapes[] = {RpsHandShape::Fist, RpsHandShape::Palm, RpsHandShape::Vee};

// Each size checks 91 poses: 3 at rest, 61 in the count-in, and 27 thrown, which is 9 pairs of
// shapes with one burst and two pushes each.
TEST_P(RpsStageFit, EveryPoseStaysInsideTheArena)
{
    for (const RpsHandShape shape : kShapes) {
        duel->Reset(shape);
        ExpectInside("at rest, shape " + std::to_string(static_cast<int>(shape)));
    }
    // The count-in's three pumps, at the frames' own step and at every peak.
    duel->BeginCount();
    for (int i = 0; i <= 60; ++i) {
        duel->SetPump(static_cast<float>(i) / 60);
        ExpectInside("counting in at pump " + std::to_string(i) + "/60");
    }
    for (const RpsHandShape mine : kShapes)
        for (const RpsHandShape theirs : kShapes) {
            std::ostringstream pose;
            pose << "shapes " << static_cast<int>(mine) << " v " << static_cast<int>(theirs);
            duel->Throw(mine, theirs);
            duel->SetImpact(1);
            ExpectInside(pose.str() + " thrown with the burst");
            // Both words are tried on each pair, even where the rules would not give them, so the
            // hands are pushed fully both ways in all shapes.
            for (const char* word : {"win", "loss"}) {
                duel->Settle(word, 1);
                ExpectInside(pose.str() + " pushed on a " + word);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RpsStageFit,
                         ::testing::Values(SizeRow{"small phone", {390, 844}},
                                           SizeRow{"large phone", {720, 1280}}),
                         TestNames::From(&SizeRow::Why));

// Counts the rasters drawn while the hands move. The renderer and the app share one text measurer,
// so text is laid out and painted by the same measure.
class RpsStageRedraw : public Testing::RpsWorld
{
protected:
    RpsStageRedraw() : RpsWorld(Measurer()) {}

    static const std::shared_ptr<Platform::Paint::PangoTextMeasurer>& Measurer()
    {
        // The base class is built before this fixture's members, so the measurer cannot be one of
        // them. A function static is ready by then and is made once for all the tests.
        static const auto measurer = std::make_shared<Platform::Paint::PangoTextMeasurer>();
        return measurer;
    }

    void SetUp() override
    {
        Open();
        ASSERT_FALSE(HasFatalFailure());
        duel = Find("arena")->ChildOfExactType<RpsDuelElement>();
        ASSERT_NE(duel, nullptr);
        // Ten frames draw the opened stage first, so those first rasters stay out of the counts
        // below.
        Composes(160);
    }

    // Runs and composes frames for ms; the rasters they drew between them.
    int Composes(int64_t ms)
    {
        int drawn = 0;
        // Each pass is one 16 ms frame, and a part frame counts as a whole: 100 ms runs 7.
        for (int64_t spent = 0; spent < ms; spent += 16) {
            Frame();
            (void)renderer.Render(app.Ui().PanelsInDrawOrder(), surface, 1.0f);
            // The statistics cover the last render, so they are added up after each frame.
            drawn += renderer.LastStats().Rasterized;
        }
        return drawn;
    }

    RpsDuelElement* duel = nullptr;
    Platform::Paint::PanelRenderer renderer{Measurer()};
    Platform::Paint::Surface surface{390, 844};
};

// The bet is left unanswered, which keeps the duel counting in for all 40 measured frames, or 640
// ms.
TEST_F(RpsStageRedraw, TheCountInMovesTheFistsWithoutDrawingThem)
{
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet) << Text("slip-error");
    Composes(64);
    ASSERT_EQ(duel->Phase(), RpsDuelPhase::Count);
    const float pumpBefore = duel->Pump();
    constexpr int kFrames = 40;
    const int drawn = Composes(16 * kFrames);
    // Fists that stood still would meet the raster limit too, so the pump must be seen to change.
    EXPECT_NE(duel->Pump(), pumpBefore) << "the fists pumped";
    // The fists keep their shape all the count-in: at most each hand drawn as it starts to move.
    EXPECT_LE(drawn, 2) << "rasters drawn in " << kFrames << " frames";
}

// The reply is in before the beat, so the run of RevealMs ends with the hands thrown. The burst
// then gets its own span, and counting starts with the push.
TEST_F(RpsStageRedraw, ThePushMovesTheThrownHandsWithoutDrawingThem)
{
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet) << Text("slip-error");
    client->AnswerBet(Answer("classic", {"paper"}, {"rock"}, {"win"}, true, false, "1.9600", "196.0000"));
    Composes(RevealMs());
    ASSERT_NE(duel->Phase(), RpsDuelPhase::Count) << "thrown";
    // The burst grows, then the paper drives the rock for the slow span.
    Composes(NormalMs());
    const float driveBefore = duel->Drive();
    // Stopping 32 ms short of the slow span keeps the count within the push, clear of what follows
    // it.
    const int drawn = Composes(SlowMs() - 32);
    EXPECT_GT(duel->Drive(), driveBefore) << "the paper pushed";
    EXPECT_LE(drawn, 2) << "rasters drawn in " << (SlowMs() - 32) / 16 << " frames of the push";
}

} // namespace
} // namespace Casino::Games::Rps
