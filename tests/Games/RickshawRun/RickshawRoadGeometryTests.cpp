// Where the road's lanes lie on screen: the depth of each lane from the camera, the lane boxes
// the screen lays its markers on, the finish sign, and when a new box is taken.

#include "RickshawRoadTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Casino::Games::RickshawRun {
namespace {

using namespace RoadTest;

struct DepthCase
{
    const char* Why;
    int Camera;
    float Lane;
    float Exponent; // the depth is 0.02 to this power
};

class RickshawRoadDepth : public ::testing::TestWithParam<DepthCase>
{
};

// The exponent is (lane - camera + 2) / 14, held between 0 and 1. With the camera at 5, lane 10
// gives 7 / 14 = 0.5, while lane 20 would give 17 / 14 and is held at 1.
TEST_P(RickshawRoadDepth, FallsOffExponentiallyFromTwoBehindToTwelveAhead)
{
    const DepthCase& row = GetParam();
    RoadPanel p;
    // Snapping puts the camera on the lane at once, so no clock ticks are needed before the depth
    // is read.
    p.road->MoveTo(row.Camera, true);
    EXPECT_NEAR(p.road->DepthAt(row.Lane), std::pow(0.02f, row.Exponent), 1e-5) << row.Why;
}

// Names come from Why, and googletest wants them unique within a suite, so two rows must not share
// a text.
INSTANTIATE_TEST_SUITE_P(
    Table, RickshawRoadDepth,
    ::testing::Values(DepthCase{"two behind the camera is the near edge", 5, 3, 0},
                      DepthCase{"further behind stays at the near edge", 5, 0, 0},
                      DepthCase{"the camera's own lane", 5, 5, 1.0f / 7},
                      DepthCase{"halfway along the view", 5, 10, 0.5f},
                      DepthCase{"twelve ahead is the farthest drawn depth", 5, 17, 1},
                      DepthCase{"beyond twelve ahead stays at the farthest depth", 5, 20, 1},
                      DepthCase{"before any move the camera stands at the kerb", 0, 12, 1},
                      DepthCase{"a fraction of a lane", 0, 1.5f, 3.5f / 14}),
    TestNames::From(&DepthCase::Why));

TEST(RickshawRoadGeometry, AWithoutLanesRoadIsAllNearEdge)
{
    // With no lanes the falloff is not applied: on a 20-lane road with the camera at 0, lane 30
    // would be at 0.02 rather than 1.
    RoadPanel p({}, 0);
    for (const float lane : {-3.0f, 0.0f, 4.0f, 30.0f})
        EXPECT_FLOAT_EQ(p.road->DepthAt(lane), 1.0f) << lane;
}

TEST(RickshawRoadGeometry, TheCameraIsHeldToTheRoad)
{
    struct Row
    {
        int Lane;
        float Anchor;
    };
    // The camera is clamped to 0 up to the lane count, so on this 20-lane road 31 becomes 20 and
    // -3 becomes the kerb.
    for (const Row row : {Row{-3, 0}, Row{0, 0}, Row{7, 7}, Row{20, 20}, Row{31, 20}}) {
        RoadPanel p;
        p.road->MoveTo(row.Lane, true);
        EXPECT_FLOAT_EQ(p.road->Anchor(), row.Anchor) << row.Lane;
    }
    RoadPanel fresh;
    EXPECT_FLOAT_EQ(fresh.road->Anchor(), 0.0f) << "no spring before the first move";
}

TEST(RickshawRoadGeometry, PerspectiveLinesAreFractionsOfTheBox)
{
    RoadPanel p;
    EXPECT_FLOAT_EQ(p.road->Horizon(), 0.238f * kH);
    EXPECT_FLOAT_EQ(p.road->NearY(), 0.89f * kH);
    EXPECT_FLOAT_EQ(p.road->YAt(0), 0.238f * kH);
    EXPECT_FLOAT_EQ(p.road->YAt(1), 0.89f * kH);
    // The midpoint, 0.564 of the height, fits a straight line between the two ends: y = (0.238 +
    // 0.652 x depth) x height.
    EXPECT_FLOAT_EQ(p.road->YAt(0.5f), (0.238f + 0.89f) / 2 * kH);
    EXPECT_FLOAT_EQ(p.road->HalfAt(1), 0.5f * kW) << "the near edge spans the whole width";
    EXPECT_FLOAT_EQ(p.road->HalfAt(0), 0.192f * kW);
    EXPECT_FLOAT_EQ(p.road->CentreX(), kW / 2);
}

struct EmptyRungCase
{
    const char* Why;
    int Lanes;
    int Lane;
};

class RickshawRoadEmptyRung : public ::testing::TestWithParam<EmptyRungCase>
{
};

TEST_P(RickshawRoadEmptyRung, HasNoBox)
{
    const EmptyRungCase& row = GetParam();
    // The panel does give the road a box here, so only the lane number or the lane count can empty
    // the rung.
    RoadPanel p({}, row.Lanes);
    const Rect box = p.road->RungBoxAt(row.Lane);
    EXPECT_FLOAT_EQ(box.Width, 0.0f) << row.Why;
    EXPECT_FLOAT_EQ(box.Height, 0.0f) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(Table, RickshawRoadEmptyRung,
                         ::testing::Values(EmptyRungCase{"the start kerb", 20, 0},
                                           EmptyRungCase{"a negative lane", 20, -2},
                                           EmptyRungCase{"beyond the far kerb", 20, 21},
                                           EmptyRungCase{"a road without lanes", 0, 1}),
                         TestNames::From(&EmptyRungCase::Why));

TEST(RickshawRoadGeometry, WithoutABoxEveryRungIsEmpty)
{
    // The road is built outside a panel, so no layout hands it a box; lane 3 is valid, which
    // leaves the missing box as the only cause.
    auto road = std::make_shared<RickshawRoadArt>();
    road->SetLaneCount(20);
    EXPECT_FALSE(road->HasBox());
    const Rect box = road->RungBoxAt(3);
    EXPECT_FLOAT_EQ(box.Width, 0.0f);
    EXPECT_FLOAT_EQ(box.Height, 0.0f);
}

TEST(RickshawRoadGeometry, TheLaneTwoBehindTheCameraSitsOnTheNearEdge)
{
    // Camera at 3: lane 2 runs from depth d(1) = 1 to d(2) = 0.02^(1/14).
    RoadPanel p;
    p.road->MoveTo(3, true);
    const Rect box = p.road->RungBoxAt(2);
    const float far = std::pow(0.02f, 1.0f / 14);
    // The far depth is about 0.756, so the far half-width is about 0.425 of the width. The left
    // edge then moves in from 0 to 0.075 along the lane, and a quarter of that puts X near 0.019
    // of the width.
    const float farHalf = (0.192f + 0.308f * far) * kW;
    EXPECT_NEAR(box.Bottom(), 0.89f * kH, 1e-3) << "its near edge is the road's";
    EXPECT_NEAR(box.Y, (0.238f + 0.652f * far) * kH, 1e-3);
    EXPECT_NEAR(box.Width, 0.95f * 0.5f * kW, 1e-3) << "0.95 of the near half-width";
    EXPECT_NEAR(box.X, (0.5f * kW - farHalf) * 0.25f, 1e-3) << "pulled in by a quarter of the taper";
}

TEST(RickshawRoadGeometry, RungsShrinkWithDistanceAndVanishPastTheView)
{
    RoadPanel p;
    // Camera 2 puts the kerb exactly on the near edge, so lane 1 is not cut short, and lane 14
    // ends exactly at the farthest depth.
    p.road->MoveTo(2, true);
    // Infinity lets the nearest lane pass the first comparison.
    float previous = std::numeric_limits<float>::infinity();
    for (int lane = 1; lane <= 14; ++lane) {
        const Rect box = p.road->RungBoxAt(lane);
        EXPECT_LT(box.Height, previous) << "lane " << lane << " is smaller than the nearer one";
        EXPECT_GT(box.Height, 0.0f) << lane;
        previous = box.Height;
    }
    // Lanes 15 and on lie past twelve ahead: both their edges sit at the farthest depth.
    EXPECT_FLOAT_EQ(p.road->RungBoxAt(15).Height, 0.0f);
    // Lane 19 is the last one to check here, because lane 20 is the finish sign and keeps its
    // height at a distance.
    EXPECT_FLOAT_EQ(p.road->RungBoxAt(19).Height, 0.0f);
}

TEST(RickshawRoadGeometry, TheLastLaneIsTheFinishSign)
{
    struct Row
    {
        const char* Why;
        int Camera;
    };
    for (const Row row : {Row{"far away, at the farthest depth", 0}, Row{"close by", 18}}) {
        RoadPanel p;
        p.road->MoveTo(row.Camera, true);
        const Rect sign = p.road->SignBox();
        // From camera 0 this is held at 0.02; from camera 18 it is 0.02^(4/14), about 0.327,
        // making the sign about 0.585 of the width.
        const float f = p.road->DepthAt(20);
        const float half = (0.192f + 0.308f * f) * kW;
        EXPECT_NEAR(sign.Width, 2 * half, 1e-3) << row.Why << ": it spans the road at the far kerb";
        EXPECT_NEAR(sign.X, kW / 2 - half, 1e-3) << row.Why;
        EXPECT_NEAR(sign.Height, 0.032f * kH, 1e-3) << row.Why;
        EXPECT_NEAR(sign.Bottom(), p.road->YAt(f) - 0.9f * 0.032f * kH, 1e-3)
            << row.Why << ": raised by 1.9 of its height";
        // As an ordinary rung, lane 20 would have no height from camera 0, since both its edges
        // lie at the farthest depth. Returning the sign's box keeps it usable.
        EXPECT_TRUE(SameRect(p.road->RungBoxAt(20), sign)) << row.Why;
    }
}

TEST(RickshawRoadGeometry, RungsScaleWithTheBox)
{
    RoadPanel p;
    p.road->MoveTo(4, true);
    const Rect small = p.road->RungBoxAt(6);
    // Different factors for width and height show up any mix-up of the two axes.
    p.road->SetBox(Rect{0, 0, 2 * kW, 3 * kH});
    const Rect big = p.road->RungBoxAt(6);
    EXPECT_NEAR(big.X, 2 * small.X, 1e-3);
    EXPECT_NEAR(big.Width, 2 * small.Width, 1e-3);
    EXPECT_NEAR(big.Y, 3 * small.Y, 1e-3);
    EXPECT_NEAR(big.Height, 3 * small.Height, 1e-3);
}

struct BoxCase
{
    const char* Why;
    Rect Box;
    bool Taken;
};

class RickshawRoadSetBox : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(RickshawRoadSetBox, TakesOnlyANewPositiveSize)
{
    const BoxCase& row = GetParam();
    RoadPanel p;
    ASSERT_TRUE(p.road->HasBox()) << "the layout gave it its box";
    // The layout has already dirtied the scene, so the flag is cleared to leave SetBox as its only
    // cause.
    ClearSceneDirty(*p.road);
    p.road->SetBox(row.Box);
    EXPECT_EQ(SceneDirty(*p.road), row.Taken) << row.Why;
    // CentreX reveals the stored width and NearY the stored height, so either one differing means
    // the box was taken. Exact comparison works because a refused box leaves both values
    // untouched.
    EXPECT_EQ(p.road->CentreX() != kW / 2 || p.road->NearY() != 0.89f * kH, row.Taken) << row.Why;
}

// Infinity is greater than zero, so a check for a positive size alone would let it through.
constexpr float kInf = std::numeric_limits<float>::infinity();
// NaN compares unequal to any number, so a check for change alone would count it as a new size.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// 1 + 1e-7f rounds to the next float above 1, so an exact comparison would take that width as new.
INSTANTIATE_TEST_SUITE_P(
    Table, RickshawRoadSetBox,
    ::testing::Values(BoxCase{"the same size at a new origin", {30, 40, kW, kH}, false},
                      BoxCase{"a size within rounding of the stored one", {0, 0, kW*(1 + 1e-7f), kH}, false},
                      BoxCase{"a new width", {0, 0, kW + 1, kH}, true},
                      BoxCase{"a new height", {0, 0, kW, kH - 0.5f}, true},
                      BoxCase{"no width", {0, 0, 0, kH}, false},
                      BoxCase{"a negative height", {0, 0, kW, -5}, false},
                      BoxCase{"an endless width", {0, 0, kInf, kH}, false},
                      BoxCase{"a height that is not a number", {0, 0, kW, kNaN}, false}),
    TestNames::From(&BoxCase::Why));

TEST(RickshawRoadGeometry, LaneCountsAreNeverNegativeAndRepaintOnlyOnChange)
{
    RoadPanel p;
    ClearSceneDirty(*p.road);
    p.road->SetLaneCount(20);
    EXPECT_FALSE(SceneDirty(*p.road)) << "the same count";
    // The scene is still clean at this point, so the repaint seen below comes from the count
    // falling from 20 to 0.
    p.road->SetLaneCount(-4);
    EXPECT_EQ(p.road->LaneCount(), 0);
    EXPECT_TRUE(SceneDirty(*p.road));
}

TEST(RickshawRoadGeometry, KindsOutsideTheArrayAreAhead)
{
    RoadPanel p;
    // The index is the lane number itself, so the first entry belongs to the start kerb and lane 1
    // reads the second.
    const std::vector<RickshawLaneKind> kinds{RickshawLaneKind::Ahead, RickshawLaneKind::Crossed,
                                              RickshawLaneKind::Live};
    p.road->SetLanes(kinds);
    EXPECT_EQ(p.road->KindAt(1), RickshawLaneKind::Crossed);
    EXPECT_EQ(p.road->KindAt(2), RickshawLaneKind::Live);
    EXPECT_EQ(p.road->KindAt(3), RickshawLaneKind::Ahead) << "beyond the array";
    EXPECT_EQ(p.road->KindAt(-1), RickshawLaneKind::Ahead);
    // Lane 1 was Crossed, so reading Ahead afterwards shows that the new array replaces the old
    // one rather than merging into it.
    p.road->SetLanes({});
    EXPECT_EQ(p.road->KindAt(1), RickshawLaneKind::Ahead) << "an empty array clears every kind";
}

} // namespace
} // namespace Casino::Games::RickshawRun
