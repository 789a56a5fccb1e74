// The stage fit: the fullest fit whose frame reaches the floor, from each current fit, and the
// mend that keeps a frame just short of the floor from flipping between fits on every measure.
#include "Games/Cases/CasesFit.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Casino::Games::Cases {
namespace {

// Lean cost 60 (the shelf), bare cost 40 (the quick row), floor 300.
constexpr float kLean = 60;
constexpr float kBare = 40;
constexpr float kFloor = 300;

struct FitRow
{
    const char* Why;
    StageFit Current;
    float Frame;
    StageFit Expected;
};

class CasesFitChoice : public ::testing::TestWithParam<FitRow>
{
};

TEST_P(CasesFitChoice, IsTheFullestThatReachesTheFloor)
{
    const FitRow& row = GetParam();
    EXPECT_EQ(CasesFit::Choose(row.Current, kFloor, row.Frame, kLean, kBare), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CasesFitChoice,
    ::testing::Values(
        FitRow{"full and tall enough stays full", StageFit::Full, 300, StageFit::Full},
        FitRow{"full and short by the shelf goes lean", StageFit::Full, 240, StageFit::Lean},
        FitRow{"full and shorter goes bare", StageFit::Full, 239, StageFit::Bare},
        // Lean measures 60 more than full would: 330 lean is 270 full.
        FitRow{"lean that would be short when full stays lean", StageFit::Lean, 330, StageFit::Lean},
        FitRow{"lean with room for the shelf goes full", StageFit::Lean, 360, StageFit::Full},
        FitRow{"lean still short goes bare", StageFit::Lean, 290, StageFit::Bare},
        // Bare measures 100 more: 380 bare is 280 full, 340 lean.
        FitRow{"bare with room for the quick row goes lean", StageFit::Bare, 380, StageFit::Lean},
        FitRow{"bare with room for both goes full", StageFit::Bare, 400, StageFit::Full},
        FitRow{"bare still short stays bare", StageFit::Bare, 339, StageFit::Bare}),
    TestNames::From(&FitRow::Why));

TEST(CasesFitSettles, AFrameJustShortOfTheFloorStaysLean)
{
    // Full measures 250: short by 50, the shelf gives 60. Once lean the frame measures 310; the
    // choice must stay lean there, not swing back to full and round again.
    StageFit fit = StageFit::Full;
    float frame = 250;
    for (int measure = 0; measure < 4; ++measure) {
        const StageFit next = *CasesFit::Choose(fit, kFloor, frame, kLean, kBare);
        frame += CasesFit::Hidden(next, kLean, kBare) - CasesFit::Hidden(fit, kLean, kBare);
        fit = next;
        EXPECT_EQ(fit, StageFit::Lean) << "measure " << measure;
    }
}

TEST(CasesFitGuards, NothingIsDecidedWithoutAFloorOrCosts)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(CasesFit::Choose(StageFit::Full, 0, 100, kLean, kBare).has_value());
    EXPECT_FALSE(CasesFit::Choose(StageFit::Full, nan, 100, kLean, kBare).has_value());
    EXPECT_FALSE(CasesFit::Choose(StageFit::Full, kFloor, 100, 0, kBare).has_value());
    EXPECT_FALSE(CasesFit::Choose(StageFit::Full, kFloor, 100, kLean, -1).has_value());
    EXPECT_FALSE(CasesFit::Choose(StageFit::Full, kFloor, nan, kLean, kBare).has_value());
}

TEST(CasesFitGuards, OuterHeightCountsMarginsThatAreNumbers)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(CasesFit::OuterHeight(50, 4, 6), 60.0f);
    EXPECT_FLOAT_EQ(CasesFit::OuterHeight(50, nan, 6), 56.0f);
    EXPECT_FLOAT_EQ(CasesFit::OuterHeight(nan, 4, 6), 0.0f);
}

} // namespace
} // namespace Casino::Games::Cases
