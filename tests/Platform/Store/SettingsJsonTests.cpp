/*
 * Checks the JSON form of a setting map in both directions. Write is held to exact bytes, Read to
 * the text it decodes from spellings that Write does not use, and a failed Read to the byte
 * position in its message. The table rows run in one loop, each tagged with its reason so a
 * failure names the row.
 */
#include "Platform/Store/SettingsJson.h"

#include <gtest/gtest.h>

#include <vector>

using Platform::SettingMap;
using Platform::SettingsJson;
using Platform::SettingValue;

namespace StoreSettingsJsonTest {

TEST(SettingsJson, WritesOneMemberPerLineWithControlCharactersEscaped)
{
    SettingMap values;
    // The length 6 is explicit: q, quote, s, backslash, newline and \x01. "b" goes in before "a",
    // yet "a" must be written first, so the output follows key order.
    values.emplace("b", SettingValue(std::string("q\"s\\\n\x01", 6)));
    values.emplace("a", SettingValue(-3));
    EXPECT_EQ(SettingsJson::Write(values), "{\n  \"a\": -3,\n  \"b\": \"q\\\"s\\\\\\n\\u0001\"\n}\n");
    EXPECT_EQ(SettingsJson::Write({}), "{}\n");
}

struct ReadCase
{
    const char* Why;
    const char* Json;
    std::string Expected;
};

// Forms a hand-edited or older file may hold that Write itself never produces.
const std::vector<ReadCase> kReadCases = {
    {"escaped solidus", R"({"k": "a\/b"})", "a/b"},
    {"upper-case hex escape", R"({"k": "\u00E9"})", "\xC3\xA9"},
    {"escaped surrogate pair joins into one character", R"({"k": "\ud83d\ude00"})", "\xF0\x9F\x98\x80"},
    {"escaped lone surrogate keeps its WTF-8 form", R"({"k": "\ud800"})", "\xED\xA0\x80"},
    {"escaped NUL", R"({"k": "a\u0000b"})", std::string("a\0b", 3)},
    {"white space everywhere", " \t\r\n{ \"k\" \n:\t\"v\" \r\n} \n", "v"},
    {"the last of a repeated key wins", R"({"k": "old", "k": "new"})", "new"},
};

TEST(SettingsJson, ReadsEveryJsonSpellingOfAText)
{
    for (const auto& row : kReadCases) {
        SCOPED_TRACE(row.Why);
        std::string error;
        std::optional<SettingMap> values = SettingsJson::Read(row.Json, error);
        ASSERT_TRUE(values) << error;
        ASSERT_EQ(values->size(), 1U);
        EXPECT_EQ(std::get<std::string>(values->at("k")), row.Expected);
    }
}

TEST(SettingsJson, ReportsWhereAFileGoesWrong)
{
    std::string error;
    EXPECT_FALSE(SettingsJson::Read(R"({"a": 1, "b": true})", error));
    // Positions count from zero: the t of true is byte 14, after {"a": 1, "b": and a space.
    EXPECT_EQ(error, "expected a string or an integer at byte 14");
}

} // namespace StoreSettingsJsonTest
