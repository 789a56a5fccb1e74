/*
 * Checks how a seated level is read from JSON, shown as text and looked up by game slug. The
 * helpers at the top turn JSON literals into levels and game entries, and the tests compare
 * fields, display texts or lists of keys. Most tests walk a table of cases and put each row's
 * reason into the trace, so a failure names its row. The buy-in test also depends on process-wide
 * culture and currency, which its fixture sets and resets.
 */
#include "Json/JsonValue.h"
#include "Models/Currencies.h"
#include "Models/GameSummary.h"
#include "Models/SeatedLevel.h"
#include "Models/SeatedLevels.h"
#include "Platform/Core/Culture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
namespace {

using Net::JsonValue;

SeatedLevel Level(const char* json)
{
    return SeatedLevel::FromJson(JsonValue::Parse(json));
}

// A null pointer leaves Extra a default JsonValue, while the text "null" goes through the parser;
// the empty-list test needs both.
GameSummary Entry(std::string slug, const char* extra)
{
    GameSummary entry;
    entry.Slug = std::move(slug);
    entry.Extra = extra == nullptr ? JsonValue() : JsonValue::Parse(extra);
    return entry;
}

// Puts "(none)" in place of a missing key, so such a level shows up in the comparison instead of
// vanishing from it.
std::vector<std::string> KeysOf(const std::vector<SeatedLevel>& levels)
{
    std::vector<std::string> keys;
    for (const SeatedLevel& level : levels)
        keys.push_back(level.Level.value_or("(none)"));
    return keys;
}

// Absent and null differ here: only a missing key gives true, while null and the string "true"
// both end as false.
TEST(SeatedLevelReading, EnabledIsTrueOnlyWhenAbsentOrTruthy)
{
    const struct
    {
        const char* Json;
        bool Expected;
        const char* Why;
    } cases[] = {
        {R"({})", true, "absent means enabled"},
        {R"({"enabled":null})", false, "a present null disables"},
        {R"({"enabled":true})", true, ""},
        {R"({"enabled":false})", false, ""},
        {R"({"enabled":"true"})", false, "a string reads as the fallback"},
        {R"({"enabled":1})", true, "a number other than 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + " " + c.Why);
        EXPECT_EQ(Level(c.Json).Enabled, c.Expected);
    }
    EXPECT_TRUE(SeatedLevel::FromJson(JsonValue()).Enabled) << "a missing level has no key at all";
}

// Expected is optional because an empty text and no text are different results: {} must give "",
// and null must give none.
TEST(SeatedLevelReading, VariantNoteTellsAbsentFromNull)
{
    const struct
    {
        const char* Json;
        std::optional<std::string> Expected;
        const char* Why;
    } cases[] = {
        {R"({})", "", "absent gives the empty text"},
        {R"({"variantNote":null})", std::nullopt, "a present null gives none"},
        {R"({"variantNote":"13 cards"})", "13 cards", ""},
        {R"({"variantNote":101})", "101", "a number's lexeme"},
        {R"({"variantNote":[]})", std::nullopt, "the wrong kind gives none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + " " + c.Why);
        EXPECT_EQ(Level(c.Json).VariantNote, c.Expected);
    }
}

TEST(SeatedLevelDisplay, DisplayNameIsTheKeyUpperCased)
{
    EXPECT_EQ(Level(R"({"level":"pro"})").DisplayName(), "PRO");
    EXPECT_EQ(Level(R"({"level":"high-roller 2"})").DisplayName(), "HIGH-ROLLER 2");
    // The JSON parser decodes the escape in the input, so the upper-casing sees the accented
    // letter itself, not six ASCII characters.
    EXPECT_EQ(Level(R"({"level":"\u00e9lite"})").DisplayName(), "\u00c9LITE") << "beyond ASCII too";
    EXPECT_EQ(Level(R"({"level":""})").DisplayName(), "");
    EXPECT_EQ(Level(R"({})").DisplayName(), "");
}

// Culture and active currency are global, so they are set before each test and reset after it;
// otherwise they would leak into later tests.
class SeatedLevelBuyInText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Platform::Culture* culture = Platform::Culture::Find("en-US");
        // A fatal failure here skips the test body, so no amounts are compared under the wrong
        // culture.
        ASSERT_NE(culture, nullptr);
        Platform::Culture::SetCurrent(culture);
        // The active currency differs from every level's own, so a mix-up shows.
        Currencies::Set("EUR");
    }
    void TearDown() override
    {
        Platform::Culture::SetCurrent(nullptr);
        Currencies::ResetForTests();
    }
};

// The GBP row fixes the rounding: 5.125 lies midway between 5.12 and 5.13, and the even last digit
// wins. Rounding half up would give 5.13.
TEST_F(SeatedLevelBuyInText, UsesTheLevelsOwnCurrencyAndTheCurrentCulture)
{
    const struct
    {
        const char* Json;
        const char* Expected;
        const char* Why;
    } cases[] = {
        {R"({"buyIn":"1234.5","currency":"USD"})", "$1,234.50", "grouped, two decimals"},
        {R"({"buyIn":"10","currency":"INR"})", "\u20b910.00", ""},
        {R"({"buyIn":"5.125","currency":"GBP"})", "GBP 5.12", "an unknown code and a space; half to even"},
        {R"({"buyIn":"-5","currency":"USD"})", "-$5.00", "the sign before the symbol"},
        {R"({"buyIn":"5"})", "5.00", "no currency, no symbol"},
        {R"({"buyIn":"79228162514264337593543950335","currency":"USD"})",
         "$79,228,162,514,264,337,593,543,950,335.00", "the largest decimal still shows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + " " + c.Why);
        EXPECT_EQ(Level(c.Json).BuyInText(), c.Expected);
    }
}

TEST(SeatedLevelsOf, ReadsTheEntrysLevelsDroppingOnlyThoseWithoutAKey)
{
    // Of the six elements, the empty key, the missing key and the null are dropped. The number 7
    // counts as a key and reads as "7".
    const GameSummary entry = Entry("rummy", R"({"slug":"rummy","levels":[
        {"level":"micro","enabled":false},{"level":""},{"buyIn":"5"},null,{"level":"pro"},{"level":7}]})");
    const std::vector<SeatedLevel> levels = SeatedLevels::Of(&entry);
    EXPECT_EQ(KeysOf(levels), (std::vector<std::string>{"micro", "pro", "7"}));
    // Stops the test before levels[0] is read from an empty vector.
    ASSERT_FALSE(levels.empty());
    EXPECT_FALSE(levels[0].Enabled) << "disabled levels stay in the list";
}

TEST(SeatedLevelsOf, NoLevelsGiveAnEmptyList)
{
    const struct
    {
        const char* Extra;
        const char* Why;
    } cases[] = {
        {nullptr, "no extra at all"},
        {"null", "extra is JSON null"},
        {R"({"slug":"rummy"})", "no levels member"},
        {R"({"levels":[]})", "an empty array"},
        {R"({"levels":{"level":"pro"}})", "levels is not an array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const GameSummary entry = Entry("rummy", c.Extra);
        EXPECT_TRUE(SeatedLevels::Of(&entry).empty());
    }
    EXPECT_TRUE(SeatedLevels::Of(nullptr).empty());
}

TEST(SeatedLevelsFor, FindsTheFirstEntryWithTheExactSlug)
{
    // The crash entry catches a lookup that ignores the slug, and the second rummy entry one that
    // merges matches or takes the last.
    const std::vector<GameSummary> catalogue = {
        Entry("crash", R"({"levels":[{"level":"wrong"}]})"),
        Entry("rummy", R"({"levels":[{"level":"first"}]})"),
        Entry("rummy", R"({"levels":[{"level":"second"}]})"),
        Entry("ludo", R"({"levels":[{"level":"pro"}]})"),
    };
    const struct
    {
        const char* Slug;
        std::vector<std::string> Expected;
        const char* Why;
    } cases[] = {
        {"rummy", {"first"}, "the first match wins"},
        {"ludo", {"pro"}, ""},
        {"Rummy", {}, "slugs compare case-sensitively"},
        {"", {}, "an empty slug"},
        {"poker", {}, "no match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Slug) + " " + c.Why);
        EXPECT_EQ(KeysOf(SeatedLevels::For(catalogue, c.Slug)), c.Expected);
    }
    EXPECT_TRUE(SeatedLevels::For({}, "rummy").empty()) << "no catalogue";
}

} // namespace
} // namespace Casino::Models
