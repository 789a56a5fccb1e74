/*
 * Checks how catalogue entries become GameSummary records, and how GameKinds remembers the kind of
 * each game by its slug. The reading tests cover the fallbacks for missing or odd members and the
 * two accepted shapes of a list. The GameKinds tests pass JSON through ListFromJson into Remember
 * and then query the result with Of and MayHaveRoundChain. That store is static and outlives a
 * test, so the fixture resets it around each one.
 */
#include "Json/JsonValue.h"
#include "Models/GameKinds.h"
#include "Models/GameSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Models {
namespace {

using Net::JsonValue;

GameSummary Read(const char* json)
{
    return GameSummary::FromJson(JsonValue::Parse(json));
}

TEST(GameSummaryReading, ReadsAnEntryAndKeepsItWhole)
{
    // The stakes are sent once as a string and once as a number, and both must read as money. The
    // prices member matches none of the fields checked below and can be reached only through
    // Extra.
    const JsonValue entry = JsonValue::Parse(
        R"({"slug":"plinko","kind":"instant","displayName":"Plinko","minStake":"0.10","maxStake":500,"prices":[1,2]})");
    const GameSummary game = GameSummary::FromJson(entry);
    EXPECT_EQ(game.Slug, "plinko");
    EXPECT_EQ(game.Kind, "instant");
    EXPECT_EQ(game.DisplayName, "Plinko");
    // The entry has no enabled member, and absence means enabled.
    EXPECT_TRUE(game.Enabled);
    EXPECT_EQ(game.MinStake.ToWire(), "0.1000");
    EXPECT_EQ(game.MaxStake.ToWire(), "500.0000");
    EXPECT_TRUE(game.Extra == entry);
    EXPECT_TRUE(GameSummary{}.Extra.IsNull());
}

TEST(GameSummaryReading, DisplayNameFallsBackThroughNameAndSlug)
{
    // The first of displayName, name and slug that reads as a text wins. Null and an object don't
    // read as one and pass the choice on, while the number 7 does and gives "7".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"slug":"s","name":"N","displayName":"D"})", "D"},
        {R"({"slug":"s","name":"N","displayName":""})", ""}, // an empty text counts as present
        {R"({"slug":"s","name":"N","displayName":null})", "N"},
        {R"({"slug":"s","name":"N","displayName":{}})", "N"},
        {R"({"slug":"s"})", "s"},
        {R"({"slug":7})", "7"},
        {"{}", ""},
    };
    for (const auto& [json, name] : cases)
        EXPECT_EQ(Read(json).DisplayName, name) << json;
}

TEST(GameSummaryReading, EnabledOnlyWhenAbsentOrTrue)
{
    // The default of true covers only an absent member. Once the member is there it goes through
    // the usual bool reading, so null gives false although leaving it out gives true.
    const std::pair<const char*, bool> cases[] = {
        {"{}", true},
        {R"({"enabled":true})", true},
        {R"({"enabled":false})", false},
        {R"({"enabled":"true"})", false}, // strings read false
        {R"({"enabled":null})", false},
        {R"({"enabled":1})", true},
    };
    for (const auto& [json, enabled] : cases)
        EXPECT_EQ(Read(json).Enabled, enabled) << json;
}

TEST(GameSummaryList, ReadsABareArrayOrTheGamesMember)
{
    EXPECT_EQ(GameSummary::ListFromJson(JsonValue::Parse(R"([{"slug":"a"},{"slug":"b"}])")).size(), 2u);
    EXPECT_TRUE(GameSummary::ListFromJson(JsonValue::Parse(R"({"games":[]})")).empty());
    // Only the games member is looked up, so a list under another name gives an empty result, not
    // an error.
    EXPECT_TRUE(GameSummary::ListFromJson(JsonValue::Parse(R"({"items":[{"slug":"a"}]})")).empty());
    EXPECT_TRUE(GameSummary::ListFromJson(JsonValue{}).empty());

    const std::vector<GameSummary> games =
        GameSummary::ListFromJson(JsonValue::Parse(R"({"games":[{"slug":"a","kind":"round"},5,null]})"));
    // Asserted, not just expected, because the lines below index up to games[2].
    ASSERT_EQ(games.size(), 3u) << "elements that are not objects still give entries";
    EXPECT_EQ(games[0].Kind, "round");
    EXPECT_EQ(games[1].Slug, "");
    // The number 5 has no members, so the entry made from it takes the defaults, enabled included.
    EXPECT_TRUE(games[1].Enabled);
    EXPECT_TRUE(games[2].MinStake.IsZero());
}

class GameKindsTest : public ::testing::Test
{
protected:
    // Kinds left by an earlier test in the same process would make lookups succeed that should
    // find nothing.
    void SetUp() override { GameKinds::ResetForTests(); }
    // Resetting afterwards as well keeps these kinds away from tests that don't use this fixture.
    void TearDown() override { GameKinds::ResetForTests(); }

    static void Remember(const char* json)
    {
        GameKinds::Remember(GameSummary::ListFromJson(JsonValue::Parse(json)));
    }
};

TEST_F(GameKindsTest, RemembersKindsOfCompleteEntriesOnly)
{
    // The two literals join into one array of five entries. Three are stored: crash, mines and
    // Crash. The dice entry has an empty kind and the fourth has no slug.
    Remember(
        R"([{"slug":"crash","kind":"round"},{"slug":"mines","kind":"instant"},{"slug":"dice","kind":""},)"
        R"({"kind":"round"},{"slug":"Crash","kind":"instant"}])");
    EXPECT_EQ(GameKinds::Of("crash"), "round");
    EXPECT_EQ(GameKinds::Of("mines"), "instant");
    EXPECT_EQ(GameKinds::Of("Crash"), "instant") << "slugs are case-sensitive";
    EXPECT_FALSE(GameKinds::Of("dice").has_value()) << "an empty kind is not stored";
    // The entry without a slug must not end up stored under the empty slug.
    EXPECT_FALSE(GameKinds::Of("").has_value());
    EXPECT_FALSE(GameKinds::Of("keno").has_value());
}

TEST_F(GameKindsTest, ALaterEntryOverwritesAndNothingIsCleared)
{
    // Entries are taken in order, so for a slug listed twice the last kind stays.
    Remember(R"([{"slug":"wheel","kind":"instant"},{"slug":"wheel","kind":"round"}])");
    EXPECT_EQ(GameKinds::Of("wheel"), "round");
    Remember(R"([{"slug":"mines","kind":"instant"}])");
    EXPECT_EQ(GameKinds::Of("wheel"), "round") << "a later catalogue adds, it does not replace";
    // An empty list leaves the earlier kinds in place.
    GameKinds::Remember({});
    EXPECT_EQ(GameKinds::Of("mines"), "instant");
}

TEST_F(GameKindsTest, OnlyRoundAndUnknownGamesMayHaveARoundChain)
{
    // The answer is false only when a kind is stored and it is not exactly "round". A slug that
    // was never remembered gives true, so a game is not ruled out before its kind is known.
    Remember(
        R"([{"slug":"crash","kind":"round"},{"slug":"mines","kind":"instant"},{"slug":"odd","kind":"Round"}])");
    EXPECT_TRUE(GameKinds::MayHaveRoundChain("crash"));
    EXPECT_TRUE(GameKinds::MayHaveRoundChain("unlisted"));
    EXPECT_TRUE(GameKinds::MayHaveRoundChain(""));
    EXPECT_FALSE(GameKinds::MayHaveRoundChain("mines"));
    EXPECT_FALSE(GameKinds::MayHaveRoundChain("odd")) << "the kind must be exactly round";
}

} // namespace
} // namespace Casino::Models
