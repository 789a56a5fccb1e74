/*
 * Checks the fixed tables behind the wheel and the board against each other: the rim's segments,
 * the order of the positions, the style classes and the marks. The tables are matched by index or
 * by key, so a position added to one and not to the others fails here. Lookups are also tried with
 * keys that are not on the wheel, to fix what they give back.
 */
#include "Games/NeonTime/NtBoard.h"
#include "Games/NeonTime/NtWheel.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::NeonTime {
namespace {

TEST(NtWheel, TheRimHas60SegmentsAndEachPositionItsCount)
{
    ASSERT_EQ(NtWheel::Rim().size(), 60U);
    // A negative index would mean that the rim names a position missing from the order.
    for (std::string_view key : NtWheel::Rim())
        EXPECT_GE(NtWheel::IndexOf(key), 0) << key;
    ASSERT_EQ(NtBoard::All().size(), NtWheel::Order().size());
    for (size_t i = 0; i < NtBoard::All().size(); ++i) {
        const NtPosition& position = NtBoard::All()[i];
        EXPECT_EQ(position.Key, NtWheel::Order()[i]);
        // Ties the segment count that a position states to the number of times its key really
        // occurs on the rim, so neither can change alone.
        EXPECT_EQ(std::count(NtWheel::Rim().begin(), NtWheel::Rim().end(), position.Key), position.Segments)
            << position.Key;
    }
}

TEST(NtWheel, ClassTablesRunParallelToTheOrder)
{
    ASSERT_EQ(NtWheel::InkClass().size(), NtWheel::Order().size());
    ASSERT_EQ(NtWheel::MarkClass().size(), NtWheel::Order().size());
    for (size_t i = 0; i < NtWheel::Order().size(); ++i) {
        EXPECT_TRUE(NtWheel::InkClass()[i].starts_with("nt__ink--")) << NtWheel::InkClass()[i];
        EXPECT_TRUE(NtWheel::MarkClass()[i].starts_with("nt__rim-mark--")) << NtWheel::MarkClass()[i];
        // The two prefixes are 9 and 14 characters long; what remains is the position's own
        // suffix, which must be the same in both tables at the same index.
        EXPECT_EQ(NtWheel::InkClass()[i].substr(9), NtWheel::MarkClass()[i].substr(14));
    }
    EXPECT_EQ(NtWheel::MarkClassFor("vault"), "nt__rim-mark--vault");
    EXPECT_EQ(NtWheel::MarkClassFor("cash_hunt"), std::nullopt);
}

TEST(NtWheel, AtAndRimInkFollowTheRim)
{
    EXPECT_EQ(NtWheel::At(0), "bazaar_dash");
    EXPECT_EQ(NtWheel::At(59), "n5");
    // The rim does not wrap: 60 is one past the last segment and gives nothing, not segment 0
    // again.
    EXPECT_EQ(NtWheel::At(60), std::nullopt);
    const std::vector<int32_t> ink = NtWheel::RimInk();
    ASSERT_EQ(ink.size(), 60U);
    // Segment 0, bazaar_dash, has ink 4; n1 and n2 at segments 1 and 2 have 0 and 1.
    EXPECT_EQ(std::vector<int32_t>(ink.begin(), ink.begin() + 5), (std::vector<int32_t>{4, 0, 1, 0, 1}));
}

struct MarkRow
{
    const char* Key;
    const char* Mark;
};

class NtBoardRimMark : public ::testing::TestWithParam<MarkRow>
{
};

TEST_P(NtBoardRimMark, DerivesTheMark)
{
    EXPECT_EQ(NtBoard::RimMark(GetParam().Key), GetParam().Mark);
}

// Two words give their initials, a single word its first two letters, and a number loses its "n".
// Unknown or empty keys come back unchanged.
INSTANTIATE_TEST_SUITE_P(Table, NtBoardRimMark,
                         ::testing::Values(MarkRow{"bazaar_dash", "BD"}, MarkRow{"duel", "DU"},
                                           MarkRow{"vault", "VA"}, MarkRow{"n10", "10"}, MarkRow{"n1", "1"},
                                           MarkRow{"coin_flip", "coin_flip"}, MarkRow{"", ""}),
                         TestNames::From([](const MarkRow& row) {
                             // An empty key would leave its test case without a readable name, so
                             // it is given one.
                             return std::string(row.Key).empty() ? std::string("empty key")
                                                                 : std::string(row.Key);
                         }));

TEST(NtBoard, OnlyBazaarDashPicks)
{
    EXPECT_TRUE(NtBoard::IsPickable("bazaar_dash"));
    EXPECT_FALSE(NtBoard::IsPickable("duel"));
    EXPECT_FALSE(NtBoard::IsPickable("vault"));
    EXPECT_FALSE(NtBoard::IsPickable("cash_hunt"));
    EXPECT_EQ(NtBoard::Find("vault")->Label, "THE VAULT");
    EXPECT_EQ(NtBoard::PositionOf(Net::JsonValue::Parse(R"({"position":"bazaar_dash"})")), "bazaar_dash");
    EXPECT_EQ(NtBoard::MinStake(), Models::Money::Parse("10"));
}

} // namespace
} // namespace Casino::Games::NeonTime
