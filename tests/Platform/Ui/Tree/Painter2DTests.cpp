#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

namespace Platform::Ui {
namespace {

TEST(Painter2DTests, FillAndStrokeRecordThePathWithTheStateAtTheCall)
{
    DrawList list;
    Painter2D painter(list);
    painter.BeginPath();
    painter.MoveTo({1, 2});
    painter.LineTo({3, 4});
    painter.SetFillColor(Color::Rgba8(255, 0, 0, 128));
    painter.Fill(FillRule::EvenOdd);
    painter.SetStrokeColor(Color::Rgba8(0, 0, 255));
    painter.SetLineWidth(3);
    painter.SetLineCap(LineCap::Round);
    painter.SetLineJoin(LineJoin::Bevel);
    painter.LineTo({5, 6});
    painter.Stroke();
    painter.SetFillColor(Color::White()); // after the calls: must not reach what was recorded

    ASSERT_EQ(list.Commands.size(), 2u);
    const DrawCommand& fill = list.Commands[0];
    EXPECT_EQ(fill.Kind, DrawKind::Fill);
    EXPECT_EQ(fill.Rule, FillRule::EvenOdd);
    EXPECT_EQ(fill.State.FillColor, Color::Rgba8(255, 0, 0, 128));
    ASSERT_EQ(fill.Path.size(), 2u); // the later LineTo is not in the fill's copy
    EXPECT_EQ(fill.Path[1].P0, (Vec2{3, 4}));

    const DrawCommand& stroke = list.Commands[1];
    EXPECT_EQ(stroke.Kind, DrawKind::Stroke);
    EXPECT_EQ(stroke.State.StrokeColor, Color::Rgba8(0, 0, 255));
    EXPECT_EQ(stroke.State.FillColor, Color::Rgba8(255, 0, 0, 128));
    EXPECT_EQ(stroke.State.LineWidth, 3);
    EXPECT_EQ(stroke.State.Cap, LineCap::Round);
    EXPECT_EQ(stroke.State.Join, LineJoin::Bevel);
    ASSERT_EQ(stroke.Path.size(), 3u); // the path carries on after a fill
    EXPECT_EQ(stroke.Path[2].P0, (Vec2{5, 6}));
}

TEST(Painter2DTests, BeginPathStartsAnEmptyPath)
{
    DrawList list;
    Painter2D painter(list);
    painter.MoveTo({0, 0});
    painter.LineTo({10, 0});
    painter.Stroke();
    painter.BeginPath();
    painter.MoveTo({7, 7});
    painter.Fill();
    ASSERT_EQ(list.Commands.size(), 2u);
    ASSERT_EQ(list.Commands[1].Path.size(), 1u);
    EXPECT_EQ(list.Commands[1].Path[0].P0, (Vec2{7, 7}));
}

TEST(Painter2DTests, EachVerbRecordsItsOperands)
{
    DrawList list;
    Painter2D painter(list);
    painter.MoveTo({1, 1});
    painter.BezierCurveTo({2, 2}, {3, 3}, {4, 4});
    painter.Arc({50, 60}, 20, 90, 180, true);
    painter.ArcTo({10, 0}, {10, 10}, 5);
    painter.ClosePath();
    painter.Stroke();
    ASSERT_EQ(list.Commands.size(), 1u);
    const auto& path = list.Commands[0].Path;
    ASSERT_EQ(path.size(), 5u);

    struct Expected
    {
        PathVerb Verb;
        Vec2 P0, P1, P2;
        float Radius, StartDeg, EndDeg;
        bool Anticlockwise;
    };
    const Expected expected[] = {
        {PathVerb::MoveTo, {1, 1}, {}, {}, 0, 0, 0, false},
        {PathVerb::CubicTo, {2, 2}, {3, 3}, {4, 4}, 0, 0, 0, false}, // control, control, end
        {PathVerb::Arc, {50, 60}, {}, {}, 20, 90, 180, true},        // centre and degrees as given
        {PathVerb::ArcTo, {10, 0}, {10, 10}, {}, 5, 0, 0, false},    // the two tangent points
        {PathVerb::Close, {}, {}, {}, 0, 0, 0, false},
    };
    for (std::size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(path[i].Verb, expected[i].Verb);
        EXPECT_EQ(path[i].P0, expected[i].P0);
        EXPECT_EQ(path[i].P1, expected[i].P1);
        EXPECT_EQ(path[i].P2, expected[i].P2);
        EXPECT_EQ(path[i].Radius, expected[i].Radius);
        EXPECT_EQ(path[i].StartDeg, expected[i].StartDeg);
        EXPECT_EQ(path[i].EndDeg, expected[i].EndDeg);
        EXPECT_EQ(path[i].Anticlockwise, expected[i].Anticlockwise);
    }
}

TEST(Painter2DTests, ArcIsClockwiseUnlessAskedOtherwise)
{
    DrawList list;
    Painter2D painter(list);
    painter.Arc({0, 0}, 1, 0, 90);
    painter.Fill();
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_FALSE(list.Commands[0].Path[0].Anticlockwise);
}

} // namespace
} // namespace Platform::Ui
