// The plot's pure layout: the axis label pitch, which grid lines keep their labels apart, and
// where a label and the readout sit.
#include "Games/Limbo/LimboPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Casino::Games::Limbo {
namespace {

using Box = LimboPlot::LabelBox;

TEST(LimboPlot, LabelPitchIsTheFirstLaidOutLabelAndItsMargin)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row
    {
        // The three numbers of a box are its height, its margin and its font size, in that order.
        std::vector<Box> Labels;
        float Pitch;
        const char* Why;
    };
    // The pitch is height plus margin of the first label with a height above zero: in the fifth
    // row the first label has none, so the second gives 14 + 3 = 17. The font size is only the
    // fallback when no label has a height. NaN fails every comparison, so it needs its own rows to
    // prove that it never reaches the result.
    const Row rows[] = {
        {{}, 0, "no labels"},
        {{{0, 0, 12}}, 12, "none laid out: the first font size"},
        {{{0, 0, 0}}, 0, "no font size"},
        {{{0, 0, -3}}, 0, "a negative font size"},
        {{{0, 2, 12}, {14, 3, 11}}, 17, "the first with a height"},
        {{{14, -2, 12}}, 14, "a negative margin counts 0"},
        {{{14, nan, 12}}, 14, "an undefined margin counts 0"},
        {{{nan, 0, 10}}, 10, "an undefined height is not laid out"},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(LimboPlot::AxisLabelPitch(row.Labels), row.Pitch) << row.Why;
}

TEST(LimboPlot, TicksHideWhereTheirLabelsWouldCrowd)
{
    // The lines sit at a quarter, a half and three quarters of a plot 200 high (lowest first).
    const float h = 200;
    // Y runs downwards, so the lines lie at 150, 100 and 50, and the lowest on screen has the
    // largest y.
    std::vector<float> ys;
    for (double at : LimboPlot::GridAt)
        ys.push_back(h - static_cast<float>(at) * h);
    struct Row
    {
        float Pitch;
        std::vector<bool> Shown;
        const char* Why;
    };
    // Each line is measured against the last one shown, not against its neighbour. At a pitch of
    // 60 the middle is 50 from the lowest and hides; the top is then 100 from the lowest and
    // stays. At 120 that is too close as well.
    const Row rows[] = {
        {0, {true, true, true}, "no pitch"},
        {20, {true, true, true}, "room for all"},
        {50, {true, true, true}, "a quarter of the height is not closer than 50"},
        {60, {true, false, true}, "a quarter too close: the middle hides, the top is a half away"},
        {100, {true, false, true}, "a half exactly fits"},
        {120, {true, false, false}, "a half too close: only the lowest"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LimboPlot::SelectAxisTicks(ys, row.Pitch), row.Shown) << row.Why;
    EXPECT_TRUE(LimboPlot::SelectAxisTicks({}, 10).empty());
}

TEST(LimboPlot, ALabelRunningPastTheFloorSitsAboveItsLine)
{
    EXPECT_FLOAT_EQ(LimboPlot::LabelTop(150, 20, 200), 150);
    EXPECT_FLOAT_EQ(LimboPlot::LabelTop(180, 20, 200), 180) << "touching the floor fits";
    // 190 + 20 passes the floor at 200, so the label moves up by its height to 170.
    EXPECT_FLOAT_EQ(LimboPlot::LabelTop(190, 20, 200), 170);
    // Moving up would give 5 - 20 = -15, which is held at 0.
    EXPECT_FLOAT_EQ(LimboPlot::LabelTop(5, 20, 10), 0) << "never above the plot";
}

TEST(LimboPlot, TheReadoutStaysBetweenTheRailAndTheConsole)
{
    struct Row
    {
        float HeadY;
        float Top;
        const char* Why;
    };
    // A readout 20 high, the rail's bottom at 30, the console's top at 180.
    const Row rows[] = {
        {100, 80, "beside the head"},
        {40, 30, "held under the rail"},
        {195, 160, "held over the console"},
        {180, 160, "the head on the console"},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(LimboPlot::ReadoutTop(row.HeadY, 20, 30, 180), row.Top) << row.Why;
    EXPECT_FLOAT_EQ(LimboPlot::ReadoutTop(10, 20, -5, 180), 0) << "a rail above the plot counts 0";
}

} // namespace
} // namespace Casino::Games::Limbo
