/*
 * Checks the fixed tables behind the Crazy Time wheel and board, and the lookups built on them.
 * The order of keys in CtWheel ties them together: board positions, ink classes and suffixes are
 * read by the same index, and RimInk turns each rim segment into such an index. Absence has its
 * own form in each lookup: a null pointer, -1 or an empty optional. The plain tests walk the
 * tables, while the two parameterized suites run At and PositionOf over rows of input and expected
 * answer.
 */
#include "Games/CrazyTime/CtBoard.h"
#include "Games/CrazyTime/CtWheel.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::CrazyTime {
namespace {

TEST(CtWheel, TheRimHas54SegmentsEachOfAKeyInOrder)
{
    ASSERT_EQ(CtWheel::Rim().size(), 54U);
    for (std::string_view key : CtWheel::Rim())
        EXPECT_GE(CtWheel::IndexOf(key), 0) << key;
}

TEST(CtWheel, EachPositionCarriesAsManySegmentsAsTheBoardSays)
{
    // The loop reads both tables with one index, so unequal sizes have to stop the test here.
    ASSERT_EQ(CtBoard::All().size(), CtWheel::Order().size());
    for (size_t i = 0; i < CtBoard::All().size(); ++i) {
        const CtPosition& position = CtBoard::All()[i];
        EXPECT_EQ(position.Key, CtWheel::Order()[i]) << "the palette follows the board";
        // The rim is counted key by key, so a segment added to or taken from the rim must also
        // change Segments on the board.
        EXPECT_EQ(std::count(CtWheel::Rim().begin(), CtWheel::Rim().end(), position.Key), position.Segments)
            << position.Key;
    }
    EXPECT_EQ(CtBoard::BonusSegments(), 9);
}

TEST(CtWheel, ClassTablesRunParallelToTheOrder)
{
    ASSERT_EQ(CtWheel::InkClass().size(), CtWheel::Order().size());
    ASSERT_EQ(CtWheel::Suffix().size(), CtWheel::Order().size());
    for (size_t i = 0; i < CtWheel::Order().size(); ++i) {
        EXPECT_TRUE(CtWheel::InkClass()[i].starts_with("ct__ink--")) << CtWheel::InkClass()[i];
        // The prefix "ct__ink--" is nine characters long, so substr(9) leaves the suffix:
        // "ct__ink--hunt" gives "hunt".
        EXPECT_EQ(CtWheel::InkClass()[i].substr(9), CtWheel::Suffix()[i])
            << "ink and rim mark share the suffix";
    }
    EXPECT_EQ(CtWheel::SuffixOf("cash_hunt"), "hunt");
    EXPECT_EQ(CtWheel::SuffixOf("x2"), std::nullopt);
}

TEST(CtWheel, RimInkIsEachSegmentsPaletteIndex)
{
    const std::vector<int32_t> ink = CtWheel::RimInk();
    ASSERT_EQ(ink.size(), 54U);
    // Rim segment 0 is n1 and its palette index is 0, so the leading 0, 0, 1 reads as two n1
    // segments and then one of the second key in the order.
    EXPECT_EQ(std::vector<int32_t>(ink.begin(), ink.begin() + 10),
              (std::vector<int32_t>{0, 0, 1, 0, 2, 0, 1, 4, 3, 0}));
    EXPECT_NE(&CtWheel::RimInk()[0], &ink[0]) << "a fresh array each call";
}

// Why becomes the test's name, and gtest needs the names within a suite to differ.
struct AtRow
{
    const char* Why;
    int32_t Index;
    std::optional<std::string_view> Entry;
};

class CtWheelAt : public ::testing::TestWithParam<AtRow>
{
};

TEST_P(CtWheelAt, GivesTheSegmentOrNone)
{
    // The rows take both ends of the range: 0 and 53 give a segment, while 54 and -1 give nothing
    // instead of wrapping round.
    EXPECT_EQ(CtWheel::At(GetParam().Index), GetParam().Entry);
}

INSTANTIATE_TEST_SUITE_P(Table, CtWheelAt,
                         ::testing::Values(AtRow{"the first segment", 0, "n1"},
                                           AtRow{"the crazy time segment", 27, "crazy_time"},
                                           AtRow{"the last segment", 53, "n1"},
                                           AtRow{"one past the rim", 54, std::nullopt},
                                           AtRow{"a negative index", -1, std::nullopt}),
                         TestNames::From(&AtRow::Why));

TEST(CtBoard, FindsPositionsByTheirExactKey)
{
    ASSERT_NE(CtBoard::Find("coin_flip"), nullptr);
    EXPECT_EQ(CtBoard::Find("coin_flip")->Label, "COIN FLIP");
    EXPECT_EQ(CtBoard::Find("coin_flip")->Mark, "CF");
    EXPECT_EQ(CtBoard::Find("N1"), nullptr) << "keys are case-sensitive";
    EXPECT_EQ(CtBoard::Find(""), nullptr);
    EXPECT_EQ(CtWheel::IndexOf(""), -1);
    EXPECT_EQ(CtBoard::MinStake(), Models::Money::Parse("10"));
    EXPECT_EQ(std::vector<std::string_view>(CtBoard::Flappers().begin(), CtBoard::Flappers().end()),
              (std::vector<std::string_view>{"green", "blue", "yellow"}));
}

TEST(CtBoard, OnlyCashHuntAndCrazyTimePick)
{
    EXPECT_TRUE(CtBoard::IsPickable("cash_hunt"));
    EXPECT_TRUE(CtBoard::IsPickable("crazy_time"));
    EXPECT_FALSE(CtBoard::IsPickable("coin_flip"));
    EXPECT_FALSE(CtBoard::IsPickable("pachinko"));
    EXPECT_FALSE(CtBoard::IsPickable("bazaar_dash")) << "a key of another wheel";
}

// A null Selection stands for a default-built JsonValue, which is a different case from the parsed
// text "null". Key is an owned string in the expected result, as a selection of the number 10 is
// answered with the text "10".
struct PositionRow
{
    const char* Why;
    const char* Selection;
    std::optional<std::string> Key;
};

class CtBoardPositionOf : public ::testing::TestWithParam<PositionRow>
{
};

TEST_P(CtBoardPositionOf, ReadsTheKeyABetWasPlacedOn)
{
    const Net::JsonValue selection =
        GetParam().Selection == nullptr ? Net::JsonValue() : Net::JsonValue::Parse(GetParam().Selection);
    // An object counts only through its "position" member, so {"key":"n5"} gives nothing, and an
    // empty string is treated like no selection.
    EXPECT_EQ(CtBoard::PositionOf(selection), GetParam().Key);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CtBoardPositionOf,
    ::testing::Values(PositionRow{"an absent selection", nullptr, std::nullopt},
                      PositionRow{"a JSON null", "null", std::nullopt},
                      PositionRow{"a key as a string", R"("pachinko")", "pachinko"},
                      PositionRow{"an empty string", R"("")", std::nullopt},
                      PositionRow{"a number gives its text", "10", "10"},
                      PositionRow{"an object's position", R"({"position":"n5","x":1})", "n5"},
                      PositionRow{"an object without a position", R"({"key":"n5"})", std::nullopt},
                      PositionRow{"an object whose position is null", R"({"position":null})", std::nullopt}),
    TestNames::From(&PositionRow::Why));

} // namespace
} // namespace Casino::Games::CrazyTime
