// The dial's angle functions: digits wrap both ways, face 0 sits at the top and the faces run
// clockwise on screen (y down).
#include "Games/ColorPrediction/CpWheelGeometry.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::ColorPrediction {
namespace {

using Platform::Ui::Vec2;

// The negative rows matter because the C++ remainder keeps the sign of its left side: -11 % 10 is
// -1, and the digit has to be 9. Likewise -23 leaves -3, which must become 7.
TEST(CpWheelGeometryDigit, WrapsIntoZeroToNine)
{
    struct Row
    {
        int Index;
        int Digit;
    };
    for (const Row row : {Row{0, 0}, Row{9, 9}, Row{10, 0}, Row{23, 3}, Row{-1, 9}, Row{-10, 0}, Row{-11, 9},
                          Row{-23, 7}, Row{1000007, 7}}) {
        EXPECT_EQ(CpWheelGeometry::Digit(row.Index), row.Digit) << row.Index;
    }
}

struct AngleCase
{
    // Whole numbers are the centres of faces and halves are the boundaries between them.
    float Face;
    float Degrees;
    // Where a unit pointer from (0, 0) at that angle ends.
    Vec2 Tip;
    const char* Why;
};

class CpWheelGeometryAngle : public ::testing::TestWithParam<AngleCase>
{
};

// A face spans 36 degrees and face 0 is at -90, so 2.5 gives 2.5 * 36 - 90 = 0. The angle is not
// wrapped: face 10 gives 270, yet its tip is that of face 0.
TEST_P(CpWheelGeometryAngle, FaceZeroAtTopClockwise)
{
    const AngleCase& row = GetParam();
    EXPECT_FLOAT_EQ(CpWheelGeometry::AngleOf(row.Face), row.Degrees) << row.Why;
    const Vec2 tip = CpWheelGeometry::Polar({0, 0}, 1, CpWheelGeometry::AngleOf(row.Face));
    // The tip is compared with an absolute tolerance because sine and cosine leave tiny remainders
    // where the exact value is 0.
    EXPECT_NEAR(tip.X, row.Tip.X, 1e-5f) << row.Why;
    EXPECT_NEAR(tip.Y, row.Tip.Y, 1e-5f) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CpWheelGeometryAngle,
    ::testing::Values(
        AngleCase{0, -90, {0, -1}, "face 0 straight up"},
        AngleCase{2.5f, 0, {1, 0}, "two and a half faces: right"},
        AngleCase{5, 90, {0, 1}, "face 5 straight down"},
        AngleCase{7.5f, 180, {-1, 0}, "seven and a half faces: left"},
        AngleCase{10, 270, {0, -1}, "a whole turn: back at the top"},
        AngleCase{-0.5f, -108, {-0.309017f, -0.951057f}, "the boundary before face 0 lies left of the top"},
        AngleCase{1, -54, {0.587785f, -0.809017f}, "face 1 right of the top"}),
    TestNames::From([](const AngleCase& c) { return std::string(c.Why); }));

// A start is the centre's angle less 18 degrees; for face 9 that is 9 * 36 - 90 - 18 = 216.
TEST(CpWheelGeometryAngle, FaceStartsHalfAFaceBeforeItsCentre)
{
    EXPECT_FLOAT_EQ(CpWheelGeometry::StartOf(0), -108);
    EXPECT_FLOAT_EQ(CpWheelGeometry::StartOf(1), -72);
    EXPECT_FLOAT_EQ(CpWheelGeometry::StartOf(9), 216);
}

TEST(CpWheelGeometryPolar, OffsetsFromTheCentre)
{
    const Vec2 p = CpWheelGeometry::Polar({100, 50}, 20, 90);
    EXPECT_NEAR(p.X, 100, 1e-4f);
    EXPECT_NEAR(p.Y, 70, 1e-4f) << "90 degrees points down the screen";
    const Vec2 q = CpWheelGeometry::Polar({100, 50}, 20, 180);
    EXPECT_NEAR(q.X, 80, 1e-4f);
    EXPECT_NEAR(q.Y, 50, 1e-4f);
}

TEST(CpWheelGeometryRings, BandBoundaryIsThreeQuartersOutTheRing)
{
    // With the ring running from 0.54 to 0.88 of the radius, as in the paint checks, this is 0.54
    // + 0.76 * 0.34 = 0.7984.
    EXPECT_NEAR(CpWheelGeometry::BandRatio, 0.7984f, 1e-6f);
}

} // namespace
} // namespace Casino::Games::ColorPrediction
