#include "Platform/Ui/Tree/PainterShapes.h"

#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Platform::Ui {
namespace {

constexpr float kTol = 1e-3f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr Corner kCorners[] = {Corner::TopLeft, Corner::TopRight, Corner::BottomRight, Corner::BottomLeft};

// Traces with a fresh painter and hands back the recorded path.
template <typename Trace> std::vector<PathSegment> Traced(Trace trace)
{
    DrawList list;
    Painter2D painter(list);
    painter.BeginPath();
    trace(painter);
    painter.Fill();
    return list.Commands.at(0).Path;
}

std::vector<PathVerb> VerbsOf(const std::vector<PathSegment>& path)
{
    std::vector<PathVerb> verbs;
    for (const PathSegment& s : path)
        verbs.push_back(s.Verb);
    return verbs;
}

bool Near(Vec2 a, Vec2 b)
{
    return std::abs(a.X - b.X) < kTol && std::abs(a.Y - b.Y) < kTol;
}

float Distance(Vec2 a, Vec2 b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

Vec2 ArcPoint(const PathSegment& arc, float deg)
{
    return PainterShapes::PointOnCircle(arc.P0, arc.Radius, deg);
}

const std::vector<PathVerb> kSquareVerbs{PathVerb::MoveTo, PathVerb::LineTo, PathVerb::LineTo,
                                         PathVerb::LineTo, PathVerb::Close};
const std::vector<PathVerb> kRoundedVerbs{PathVerb::MoveTo, PathVerb::LineTo, PathVerb::Arc, PathVerb::LineTo,
                                          PathVerb::Arc,    PathVerb::LineTo, PathVerb::Arc, PathVerb::LineTo,
                                          PathVerb::Arc,    PathVerb::Close};

TEST(PainterShapesCorners, ARadiusIsFittedToTheRect)
{
    const struct
    {
        Rect Box;
        float Radius;
        float Fitted;
        const char* Why;
    } cases[] = {
        {{0, 0, 100, 40}, 10, 10, "fits as it is"},
        {{0, 0, 100, 40}, 500, 20, "no more than half the shorter side"},
        {{0, 0, 30, 80}, 500, 15, "the shorter side may be the width"},
        {{0, 0, 100, 40}, -3, 0, "below 0"},
        {{0, 0, 100, 40}, kNaN, 0, "not a number"},
        {{0, 0, 100, 40}, kInf, 0, "not finite"},
        {{0, 0, -5, 40}, 10, 0, "a rect with no width carries none"},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PainterShapes::FitCornerRadius(c.Box, c.Radius), c.Fitted) << c.Why;
}

TEST(PainterShapesCorners, EachQuarterArcSpansItsCornerClockwise)
{
    const Rect box{10, 20, 100, 40};
    constexpr float r = 8;
    const Vec2 boxCorners[] = {{10, 20}, {110, 20}, {110, 60}, {10, 60}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Vec2 centre = PainterShapes::CornerCentre(box, kCorners[i], r);
        const float start = PainterShapes::CornerStartDeg(kCorners[i]);
        EXPECT_NEAR(Distance(centre, boxCorners[i]), r * std::sqrt(2.0f), kTol) << "r in from both edges";
        // Halfway round, the arc comes nearest the box's own corner.
        const Vec2 middle = PainterShapes::PointOnCircle(centre, r, start + 45);
        EXPECT_NEAR(Distance(middle, boxCorners[i]), r * (std::sqrt(2.0f) - 1), kTol);
        // Clockwise, it leaves the edge before the corner and meets the one after it.
        const Vec2 from = PainterShapes::PointOnCircle(centre, r, start);
        const Vec2 to = PainterShapes::PointOnCircle(centre, r, start + 90);
        const Vec2 before = boxCorners[(i + 3) % 4], after = boxCorners[(i + 1) % 4];
        EXPECT_NEAR(Distance(before, from) + Distance(from, boxCorners[i]), Distance(before, boxCorners[i]),
                    kTol);
        EXPECT_NEAR(Distance(boxCorners[i], to) + Distance(to, after), Distance(boxCorners[i], after), kTol);
    }
}

TEST(PainterShapesRoundedRect, SmallOrUnusableRadiiGiveThePlainRectangle)
{
    const Rect box{5, 6, 100, 40};
    const struct
    {
        float Radius;
        bool Rounded;
        float ArcRadius;
        const char* Why;
    } cases[] = {
        {12, true, 12, "a usable radius"},
        {500, true, 20, "clamped to half the height, the ends are half circles"},
        {0.6f, true, 0.6f, "just above half a pixel still rounds"},
        {PainterShapes::SquareCornerRadius, false, 0, "half a pixel would not show"},
        {0, false, 0, "no radius"},
        {-4, false, 0, "a negative radius"},
        {kNaN, false, 0, "not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto path = Traced([&](Painter2D& p) { PainterShapes::TraceRoundedRect(p, box, c.Radius); });
        EXPECT_EQ(VerbsOf(path), c.Rounded ? kRoundedVerbs : kSquareVerbs);
        if (!c.Rounded) {
            const Vec2 corners[] = {{5, 6}, {105, 6}, {105, 46}, {5, 46}};
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_EQ(path[i].P0, corners[i]) << "from the top-left corner, clockwise";
            continue;
        }
        EXPECT_TRUE(Near(path[0].P0, {5 + c.ArcRadius, 6})) << "the top edge after the corner";
        for (const PathSegment& s : path) {
            if (s.Verb == PathVerb::Arc) {
                EXPECT_FLOAT_EQ(s.Radius, c.ArcRadius);
            }
        }
    }
}

TEST(PainterShapesRoundedRect, EdgesAndArcsJoinWithoutGapsAllTheWayRound)
{
    const Rect box{5, 6, 100, 40};
    const auto path = Traced([&](Painter2D& p) { PainterShapes::TraceRoundedRect(p, box, 12); });
    ASSERT_EQ(VerbsOf(path), kRoundedVerbs);
    Vec2 at = path[0].P0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const PathSegment& s = path[i];
        if (s.Verb == PathVerb::LineTo) {
            EXPECT_TRUE(std::abs(s.P0.X - at.X) < kTol || std::abs(s.P0.Y - at.Y) < kTol)
                << i << ": edges run straight along the box";
            at = s.P0;
            continue;
        }
        EXPECT_FALSE(s.Anticlockwise) << i;
        EXPECT_FLOAT_EQ(s.EndDeg - s.StartDeg, 90) << i;
        EXPECT_TRUE(Near(ArcPoint(s, s.StartDeg), at)) << i << ": the arc starts where the edge ends";
        at = ArcPoint(s, s.EndDeg);
    }
    EXPECT_TRUE(Near(at, path[0].P0)) << "the last arc ends where the outline began";
}

TEST(PainterShapesCircles, TraceJoinsThePathAndAddStandsApart)
{
    const Vec2 centre{30, 40};
    const auto traced = Traced([&](Painter2D& p) { PainterShapes::TraceCircle(p, centre, 7); });
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0].Verb, PathVerb::Arc);
    EXPECT_EQ(traced[0].P0, centre);
    EXPECT_FLOAT_EQ(traced[0].Radius, 7);
    EXPECT_FLOAT_EQ(traced[0].StartDeg, 0);
    EXPECT_FLOAT_EQ(traced[0].EndDeg, 360);

    // Two rings in one path: each opens at its own rightmost point, so no spoke joins them.
    const auto rings = Traced([&](Painter2D& p) {
        PainterShapes::AddCircle(p, centre, 7);
        PainterShapes::AddCircle(p, centre, 12);
    });
    ASSERT_EQ(VerbsOf(rings),
              (std::vector{PathVerb::MoveTo, PathVerb::Arc, PathVerb::MoveTo, PathVerb::Arc}));
    EXPECT_EQ(rings[0].P0, (Vec2{37, 40}));
    EXPECT_EQ(rings[2].P0, (Vec2{42, 40}));
    EXPECT_FLOAT_EQ(rings[3].Radius, 12);
}

TEST(PainterShapesDiamond, ItsTipsRunClockwiseFromTheTop)
{
    const auto path = Traced([](Painter2D& p) { PainterShapes::TraceDiamond(p, {10, 20}, 3, 5); });
    ASSERT_EQ(VerbsOf(path), kSquareVerbs);
    EXPECT_EQ(path[0].P0, (Vec2{10, 15}));
    EXPECT_EQ(path[1].P0, (Vec2{13, 20}));
    EXPECT_EQ(path[2].P0, (Vec2{10, 25}));
    EXPECT_EQ(path[3].P0, (Vec2{7, 20}));
}

TEST(PainterShapesChords, AnArcTakesChordsOfAtMostTheLimitOnTheCircle)
{
    const Vec2 centre{50, 50};
    constexpr float r = 20;
    const struct
    {
        float From, Sweep, MaxChord;
        std::size_t Chords;
        const char* Why;
    } cases[] = {
        {-90, 360, 4, 90, "a whole turn in 4 degree chords"},
        {0, 10, 4, 3, "a part chord counts as one"},
        {30, 1, 4, 1, "at least one chord"},
        {0, -90, 4, 23, "anticlockwise takes as many"},
        {0, 90, 0, 1440, "a limit of 0 stops at a quarter degree a chord"},
        {0, kNaN, 4, 1, "a sweep that is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto path = Traced(
            [&](Painter2D& p) { PainterShapes::TraceChordArc(p, centre, r, c.From, c.Sweep, c.MaxChord); });
        ASSERT_EQ(path.size(), c.Chords + 1);
        EXPECT_EQ(path[0].Verb, PathVerb::MoveTo);
        EXPECT_TRUE(Near(path[0].P0, PainterShapes::PointOnCircle(centre, r, c.From)));
        if (std::isnan(c.Sweep)) continue;
        for (const PathSegment& s : path)
            EXPECT_NEAR(Distance(s.P0, centre), r, kTol);
        EXPECT_TRUE(Near(path.back().P0, PainterShapes::PointOnCircle(centre, r, c.From + c.Sweep)));
    }
}

TEST(PainterShapesChords, AChordCircleEndsOnItsFirstPoint)
{
    const auto path = Traced([](Painter2D& p) { PainterShapes::TraceChordCircle(p, {0, 0}, 10, -90, 4); });
    ASSERT_EQ(path.size(), 91u);
    EXPECT_TRUE(Near(path.front().P0, {0, -10})) << "from twelve o'clock";
    EXPECT_TRUE(Near(path.back().P0, path.front().P0));
}

TEST(PainterShapesChords, ASectorRunsOutAlongTheRimAndBackAlongTheInnerEdge)
{
    const Vec2 centre{100, 100};
    const struct
    {
        float Inner, Sweep;
        std::size_t Chords;
        const char* Why;
    } cases[] = {
        {40, 30, 8, "30 degrees in 4 degree chords"},
        {40, 1, 2, "a narrow sector keeps a point mid-rim"},
        {0, 30, 8, "a pie slice returns to the centre once"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto path =
            Traced([&](Painter2D& p) { PainterShapes::TraceSector(p, centre, c.Inner, 80, 10, c.Sweep, 4); });
        const std::size_t rim = c.Chords + 1;
        const std::size_t back = c.Inner > 0 ? rim : 1;
        ASSERT_EQ(path.size(), 1 + rim + back);
        EXPECT_EQ(path[0].Verb, PathVerb::MoveTo);
        EXPECT_TRUE(Near(path[0].P0, PainterShapes::PointOnCircle(centre, c.Inner, 10)));
        for (std::size_t i = 1; i <= rim; ++i)
            EXPECT_NEAR(Distance(path[i].P0, centre), 80, kTol) << i;
        EXPECT_TRUE(Near(path[rim].P0, PainterShapes::PointOnCircle(centre, 80, 10 + c.Sweep)));
        for (std::size_t i = rim + 1; i < path.size(); ++i)
            EXPECT_NEAR(Distance(path[i].P0, centre), c.Inner, kTol) << i;
        EXPECT_TRUE(Near(path.back().P0, path[0].P0)) << "back where it began, for the caller to close";
    }
}

} // namespace
} // namespace Platform::Ui
