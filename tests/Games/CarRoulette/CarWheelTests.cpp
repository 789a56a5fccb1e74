/*
 * Checks that the wheel's separate tables agree with one another. The class index, 0 to 7, joins
 * them: key lookup yields it, the ring's 48 positions hold it, and the counts, labels, marks and
 * style classes are indexed by it. A change to one table therefore has to be carried into the
 * others.
 */
#include "Games/CarRoulette/CarWheel.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::CarRoulette {
namespace {

struct IndexRow
{
    const char* Why;
    // No key and an empty key are separate inputs, and both give -1.
    std::optional<std::string_view> Key;
    int Index;
};

class CarWheelIndexOf : public ::testing::TestWithParam<IndexRow>
{
};

TEST_P(CarWheelIndexOf, FindsAClassByItsExactKey)
{
    EXPECT_EQ(CarWheel::IndexOf(GetParam().Key), GetParam().Index) << GetParam().Why;
}

INSTANTIATE_TEST_SUITE_P(Table, CarWheelIndexOf,
                         ::testing::Values(IndexRow{"the first class", "hatchback", 0},
                                           IndexRow{"the last class", "supercar", 7},
                                           IndexRow{"the three-letter class", "suv", 2},
                                           IndexRow{"keys are lower case, compared exactly", "Hatchback", -1},
                                           IndexRow{"a display name is not a key", "Coup\u00e9", -1},
                                           IndexRow{"empty text", "", -1},
                                           IndexRow{"no text", std::nullopt, -1},
                                           IndexRow{"a key with a space", "sedan ", -1}));

TEST(CarWheelRing, EachClassHoldsAsManySegmentsAsItsCountAndLabel)
{
    // The counts must fill the ring exactly, or some position would be left over or claimed twice.
    EXPECT_EQ(std::accumulate(CarWheel::SegmentCounts.begin(), CarWheel::SegmentCounts.end(), 0),
              CarWheel::kSegments);
    std::map<int, int> held;
    for (int ink : CarWheel::RimInk())
        ++held[ink];
    EXPECT_EQ(held.count(-1), 0U) << "every segment names a class";
    for (int i = 0; i < CarWheel::kClassCount; ++i) {
        // Indexing the map adds a zero for a class the ring never uses, so a missing class shows
        // up as a wrong count.
        EXPECT_EQ(held[i], CarWheel::SegmentCounts[static_cast<std::size_t>(i)]) << CarWheel::Classes[i];
        EXPECT_EQ(std::string(CarWheel::SegmentLabel[static_cast<std::size_t>(i)]),
                  std::to_string(CarWheel::SegmentCounts[static_cast<std::size_t>(i)]));
    }
}

TEST(CarWheelRing, TheInkMapFollowsTheRingInOrder)
{
    std::vector<int> ink = CarWheel::RimInk();
    // Fatal because the checks below index up to position 47.
    ASSERT_EQ(ink.size(), 48U);
    // Position 0 holds class 2, the suv, and position 1 holds class 0, the hatchback.
    EXPECT_EQ(std::vector<int>(ink.begin(), ink.begin() + 4), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(ink[45], 7) << "the one supercar";
    for (int p : {8, 15, 17})
        EXPECT_EQ(ink[static_cast<std::size_t>(p)], 6) << "a limousine at " << p;
    for (int p = 0; p < 48; ++p)
        EXPECT_EQ(CarWheel::ClassAt(p), ink[static_cast<std::size_t>(p)]);
}

TEST(CarWheelRing, PositionsOffTheRingHaveNoClass)
{
    // Position 48 is one past the end. It gives -1 and does not wrap round to position 0, which
    // would give 2.
    for (int p : {-1, 48, 1000})
        EXPECT_EQ(CarWheel::ClassAt(p), -1) << p;
}

TEST(CarWheelTables, MarksFollowTheClassIndexAndClassesNameTheirKey)
{
    for (int i = 0; i < CarWheel::kClassCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Mark values run one ahead of the class index, so the supercar at index 7 has mark value
        // 8.
        EXPECT_EQ(static_cast<int>(CarWheel::Marks[at]), i + 1);
        // The style class names are built from the key, so renaming a key means renaming both of
        // its classes.
        EXPECT_EQ(CarWheel::InkClass[at], "car__ink--" + std::string(CarWheel::Classes[at]));
        EXPECT_EQ(CarWheel::MarkClass[at], "car__mark--" + std::string(CarWheel::Classes[at]));
    }
}

} // namespace
} // namespace Casino::Games::CarRoulette
