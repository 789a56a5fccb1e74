/*
 * Drives the sparkline through pushes and resets and checks the drawing commands its element
 * records when painted. The plot holds the samples and the element paints them, so a test pushes
 * first and then records. With two or more samples the commands come in a fixed order of grid,
 * area, line and dot, and the tests index them by that order. Heights are measured upwards from a
 * multiplier of 1.00 on the bottom edge.
 */
#include "LobbyArtTestKit.h"
#include "Shell/Lobby/GameArt.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Shell {
namespace {

using namespace ArtTest;

// A 200 x 100 sparkline: line width 3, dot radius 5, so the plot area is inset by 5 on every
// side: x 5..195, y 5..95.
constexpr float kBottom = 95;
constexpr float kPlotHeight = 90;

class SparklineTest : public ::testing::Test
{
protected:
    // The three colours are pure and distinct, so a command's colour tells which style property it
    // was drawn with.
    SparklineTest()
        : _element(_panel.Add("width: 200px; height: 100px; color: #ff0000; border-top-color: #00ff00; "
                              "border-bottom-color: #0000ff")),
          _plot(_element.get())
    {
    }
    // The end dot's centre: the last command's arc.
    Vec2 Dot()
    {
        const DrawList list = Record(*_element);
        EXPECT_EQ(list.Commands.size(), 4u) << "grid, area, line and dot";
        // The size check above does not stop the test, and back() on an empty list would be
        // undefined.
        if (list.Commands.empty()) return {};
        return list.Commands.back().Path.front().P0;
    }

    // The initialisers use these members in turn, so the panel must stay declared first and the
    // plot last.
    PanelFixture _panel;
    std::shared_ptr<Element> _element;
    GameArt::Plot _plot;
};

TEST_F(SparklineTest, OneSampleDrawsOnlyTheGridInTheTopBorderColour)
{
    _plot.Push(1.5f);
    const DrawList list = Record(*_element);
    ASSERT_EQ(list.Commands.size(), 1u);
    const auto& grid = list.Commands.front();
    EXPECT_EQ(grid.Kind, DrawKind::Stroke);
    EXPECT_TRUE(SameRgb(grid.State.StrokeColor, {0, 1, 0, 1}));
    const auto points = PointsOf(grid);
    // Three level lines of two points each, at quarters of the full height and not of the inset
    // plot area.
    ASSERT_EQ(points.size(), 6u);
    EXPECT_FLOAT_EQ(points[0].Y, 25);
    EXPECT_FLOAT_EQ(points[2].Y, 50);
    EXPECT_FLOAT_EQ(points[4].Y, 75);
    EXPECT_FLOAT_EQ(points[1].X, 200);
}

TEST_F(SparklineTest, ANarrowRangeIsNotStretchedOverTheWholeHeight)
{
    for (const float sample : {1.00f, 1.10f, 1.20f})
        _plot.Push(sample);
    const Vec2 dot = Dot();
    EXPECT_NEAR(dot.X, 195, 1e-3);
    // The vertical scale spans at least 0.35, so 1.20 lands at 95 - 90 * 0.2 / 0.35, about 43.6,
    // instead of on the top edge.
    EXPECT_NEAR(dot.Y, kBottom - kPlotHeight * (0.2f / 0.35f), 1e-3);
}

TEST_F(SparklineTest, ThePeakSitsOnTheTopEdgeAndASampleBelowOneOnTheBottom)
{
    _plot.Push(3.0f);
    _plot.Push(0.90f);
    // 0.90 would fall below the plot, so it is held at the bottom edge.
    EXPECT_NEAR(Dot().Y, kBottom, 1e-3);
    _plot.Push(4.0f);
    EXPECT_NEAR(Dot().Y, kBottom - kPlotHeight, 1e-3);
}

TEST_F(SparklineTest, PaintsAreaLineAndDotInTheirStyleColours)
{
    _plot.Push(1.0f);
    _plot.Push(2.0f);
    const DrawList list = Record(*_element);
    ASSERT_EQ(list.Commands.size(), 4u);
    EXPECT_EQ(list.Commands[1].Kind, DrawKind::Fill);
    EXPECT_TRUE(SameRgb(list.Commands[1].State.FillColor, {0, 0, 1, 1}));
    EXPECT_EQ(list.Commands[2].Kind, DrawKind::Stroke);
    EXPECT_TRUE(SameRgb(list.Commands[2].State.StrokeColor, {1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(list.Commands[2].State.LineWidth, 3);
    EXPECT_TRUE(SameRgb(list.Commands[3].State.FillColor, {1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(list.Commands[3].Path.front().Radius, 5);
}

TEST_F(SparklineTest, The161stPushDropsTheOldestSample)
{
    for (int i = 0; i < 161; ++i)
        _plot.Push(1.0f + static_cast<float>(i) / 100.0f);
    ASSERT_EQ(_plot.Samples().size(), GameArt::Plot::kMaxSamples);
    // The pushes run from 1.00 to 2.60, and losing the first one leaves 1.01 in front.
    EXPECT_FLOAT_EQ(_plot.Samples().front(), 1.01f);
    EXPECT_FLOAT_EQ(_plot.Samples().back(), 2.60f);
}

TEST_F(SparklineTest, ResetLeavesOnlyTheGrid)
{
    _plot.Push(1.0f);
    _plot.Push(2.0f);
    _plot.Reset();
    EXPECT_TRUE(_plot.Samples().empty());
    EXPECT_EQ(Record(*_element).Commands.size(), 1u);
}

TEST(SparklineWithoutElement, IgnoresPushesAndResets)
{
    GameArt::Plot plot(nullptr);
    plot.Push(1.5f);
    plot.Reset();
    EXPECT_TRUE(plot.Samples().empty());
}

TEST(SparklineBox, ABoxOnePixelHighDrawsNothing)
{
    PanelFixture panel;
    auto element = panel.Add("width: 200px; height: 1px; color: #ff0000");
    GameArt::Plot plot(element.get());
    plot.Push(1.0f);
    plot.Push(2.0f);
    // Two samples would normally give four commands; here even the grid is left out.
    EXPECT_TRUE(Record(*element).IsEmpty());
}

} // namespace
} // namespace Casino::Shell
