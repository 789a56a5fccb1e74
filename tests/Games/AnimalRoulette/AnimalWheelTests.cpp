/*
 * Checks the wheel's fixed tables against each other: key lookup, the ring of 60 segments, the
 * counts per animal, the groups and the rim inks. Most checks start from a ring key and follow it
 * to an animal index, then to a group or an ink, so reordering one table without the others shows
 * up here. The tests share no state and need no screen.
 */
#include "Games/AnimalRoulette/AnimalWheel.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::AnimalRoulette {
namespace {

// Each key is looked up both as an animal and as a group, and -1 means not found. No key here is
// both.
struct KeyRow
{
    const char* Why;
    std::string_view Key;
    int32_t Animal;
    int32_t Group;
};

class AnimalKeys : public ::testing::TestWithParam<KeyRow>
{
};

TEST_P(AnimalKeys, AreFoundByOrdinalComparisonOnly)
{
    const KeyRow& row = GetParam();
    EXPECT_EQ(AnimalWheel::IndexOfAnimal(row.Key), row.Animal);
    EXPECT_EQ(AnimalWheel::IndexOfGroup(row.Key), row.Group);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimalKeys,
                         ::testing::Values(KeyRow{"the first animal", "rabbit", 0, -1},
                                           KeyRow{"the last animal", "tiger", 11, -1},
                                           KeyRow{"case matters", "Rabbit", -1, -1},
                                           KeyRow{"a group is no animal", "hunters", -1, 2},
                                           KeyRow{"the first group", "birds", -1, 0},
                                           KeyRow{"an empty key", "", -1, -1},
                                           KeyRow{"a key with a trailing space", "wolf ", -1, -1}),
                         TestNames::From(&KeyRow::Why));

TEST(AnimalRing, CountsAgreeWithTheTableAndEachGroupHoldsTwentySegments)
{
    std::map<std::string_view, int32_t> perAnimal;
    std::vector<int32_t> perGroup(AnimalWheel::kGroupCount, 0);
    for (std::string_view key : AnimalWheel::Ring) {
        const int32_t animal = AnimalWheel::IndexOfAnimal(key);
        // Stops the test before a -1 could be turned into a huge index below.
        ASSERT_GE(animal, 0) << key;
        ++perAnimal[key];
        ++perGroup[static_cast<std::size_t>(AnimalWheel::AnimalGroup[static_cast<std::size_t>(animal)])];
    }
    int32_t total = 0;
    for (std::size_t i = 0; i < AnimalWheel::kAnimalCount; ++i) {
        // An animal missing from the ring is added here with a count of 0, so it fails against its
        // table count instead of being passed over.
        EXPECT_EQ(perAnimal[AnimalWheel::Animals[i]], AnimalWheel::AnimalCounts[i])
            << AnimalWheel::Animals[i];
        EXPECT_EQ(AnimalWheel::AnimalSegmentLabel[i], std::to_string(AnimalWheel::AnimalCounts[i]));
        total += AnimalWheel::AnimalCounts[i];
    }
    EXPECT_EQ(total, 60);
    // Twenty segments each give every group an equal third of the 60.
    EXPECT_EQ(perGroup, (std::vector<int32_t>{20, 20, 20}));
}

TEST(AnimalRing, IsThirtyPairsOfTheSixKindsInTheirOrder)
{
    const std::map<std::string_view, std::string_view> follower{{"rabbit", "pigeon"},  {"deer", "peacock"},
                                                                {"fox", "wolf"},       {"panther", "bear"},
                                                                {"eagle", "elephant"}, {"lion", "tiger"}};
    // Steps over whole pairs, so an even segment opens a pair and the next one closes it: rabbit
    // on 0, pigeon on 1. The segment count has to be even for i + 1 to stay inside the ring.
    for (std::size_t i = 0; i < AnimalWheel::kSegments; i += 2) {
        const auto pair = follower.find(AnimalWheel::Ring[i]);
        ASSERT_NE(pair, follower.end()) << "segment " << i << " opens no pair";
        EXPECT_EQ(AnimalWheel::Ring[i + 1], pair->second) << "segment " << i + 1;
    }
}

TEST(AnimalRing, InksFollowEachSegmentsAnimalAndGroup)
{
    const std::vector<int32_t> animal = AnimalWheel::AnimalRimInk();
    const std::vector<int32_t> group = AnimalWheel::GroupRimInk();
    ASSERT_EQ(animal.size(), 60U);
    ASSERT_EQ(group.size(), 60U);
    // Segment 0 is a rabbit with ink 3, in group 1, and segment 1 a pigeon with ink 0, in group 0.
    // Fox and wolf on 4 and 5 share ink 6, so two animals of a group may have the same shade.
    EXPECT_EQ(std::vector<int32_t>(animal.begin(), animal.begin() + 10),
              (std::vector<int32_t>{3, 0, 4, 1, 6, 6, 3, 0, 7, 7}));
    EXPECT_EQ(std::vector<int32_t>(group.begin(), group.begin() + 10),
              (std::vector<int32_t>{1, 0, 1, 0, 2, 2, 1, 0, 2, 2}));
    // The rarest animals take the last shade of their group: lion and tiger on 30 and 31.
    EXPECT_EQ(animal[30], 8);
    EXPECT_EQ(animal[31], 8);
    // The 9 is an animal index, not a segment: segment 9 belongs to the hunters and couldn't give
    // a grazers class.
    EXPECT_EQ(AnimalWheel::AnimalInkClass[static_cast<std::size_t>(AnimalWheel::InkOf(9))],
              "animal__ink--grazers-2");
    for (std::size_t i = 0; i < AnimalWheel::kSegments; ++i) {
        const auto a = static_cast<std::size_t>(AnimalWheel::IndexOfAnimal(AnimalWheel::Ring[i]));
        // Whole division by three turns an ink into its group: 3 to 5 give 1, and 6 to 8 give 2.
        EXPECT_EQ(animal[i] / 3, group[i]) << "segment " << i << ": an ink lies in its group's three";
        // The shared class prefix is 13 characters long.
        EXPECT_EQ(AnimalWheel::AnimalInkClass[static_cast<std::size_t>(animal[i])].substr(0, 13),
                  "animal__ink--");
        EXPECT_EQ(group[i], AnimalWheel::AnimalGroup[a]);
    }
}

} // namespace
} // namespace Casino::Games::AnimalRoulette
