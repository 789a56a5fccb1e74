/*
 * Checks the rim and the board against each other: the rim is the physical order of the wheel's
 * segments, the board is the set of numbers that can be bet. Both are read through static lookups,
 * so the tests need no setup and may run in any order. Segment counts stated on the board must
 * match what is counted on the rim, because the chance labels are built from them.
 */
#include "Games/DreamCatcher/DcBoard.h"
#include "Games/DreamCatcher/DcWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::DreamCatcher {
namespace {

TEST(DcWheel, TheRimHas54SegmentsOfSixNumbersAndTwoMultipliers)
{
    ASSERT_EQ(DcWheel::Rim().size(), 54U);
    for (std::string_view key : DcWheel::Rim())
        EXPECT_GE(DcWheel::IndexOf(key), 0) << key;
    // The expected count comes from the board's own Segments, so changing the rim without the
    // board, or the reverse, fails here.
    for (const DcNumber& number : DcBoard::All())
        EXPECT_EQ(std::count(DcWheel::Rim().begin(), DcWheel::Rim().end(), number.Key), number.Segments)
            << number.Key;
    EXPECT_EQ(std::count(DcWheel::Rim().begin(), DcWheel::Rim().end(), "x2"), 1);
    EXPECT_EQ(std::count(DcWheel::Rim().begin(), DcWheel::Rim().end(), "x7"), 1);
    // 52 number segments and 2 multiplier segments add up to the 54 of the rim.
    EXPECT_EQ(DcBoard::NumberSegments(), 52);
    EXPECT_EQ(DcBoard::MultiplierSegments(), 2);
}

TEST(DcWheel, InkAndLookupsFollowTheRim)
{
    ASSERT_EQ(DcWheel::InkClass().size(), DcWheel::Order().size());
    for (size_t i = 0; i < DcWheel::Order().size(); ++i)
        EXPECT_EQ(DcWheel::InkClass()[i], "dc__ink--" + std::string(DcWheel::Order()[i]));
    EXPECT_EQ(DcWheel::At(0), "x7");
    EXPECT_EQ(DcWheel::At(28), "x2");
    // Valid positions run from 0 to 53, so 54 is the first one outside and gives nullopt instead
    // of wrapping round to 0.
    EXPECT_EQ(DcWheel::At(54), std::nullopt);
    const std::vector<int32_t> ink = DcWheel::RimInk();
    ASSERT_EQ(ink.size(), 54U);
    // The rim starts x7, n1, n2 and their inks are 7, 0 and 1, so an ink number is not a rim
    // position.
    EXPECT_EQ(std::vector<int32_t>(ink.begin(), ink.begin() + 3), (std::vector<int32_t>{7, 0, 1}));
}

TEST(DcBoard, MultipliersAreOnTheRimOnly)
{
    EXPECT_EQ(DcBoard::Find("x2"), nullptr);
    EXPECT_TRUE(DcWheel::IsMultiplier("x2"));
    EXPECT_TRUE(DcWheel::IsMultiplier("x7"));
    EXPECT_FALSE(DcWheel::IsMultiplier("n2"));
    // Keys are matched with their case, so "X2" is not a multiplier.
    EXPECT_FALSE(DcWheel::IsMultiplier("X2"));
    EXPECT_EQ(DcBoard::MultiplierLabel("x2"), "\u00D72");
    EXPECT_EQ(DcBoard::MultiplierLabel("x7"), "\u00D77");
    // A key that is no multiplier comes back unchanged instead of as an empty label.
    EXPECT_EQ(DcBoard::MultiplierLabel("n5"), "n5");
}

TEST(DcBoard, ChanceLabelsCountSegmentsIn54)
{
    ASSERT_EQ(DcBoard::All().size(), 6U);
    EXPECT_EQ(DcBoard::Find("n1")->ChanceLabel(), "23 in 54");
    EXPECT_EQ(DcBoard::Find("n40")->ChanceLabel(), "1 in 54");
    EXPECT_EQ(DcBoard::Find("n20")->Label, "20");
    EXPECT_EQ(DcBoard::MinStake(), Models::Money::Parse("10"));
}

} // namespace
} // namespace Casino::Games::DreamCatcher
