/*
 * Runs a table of JSON lexemes through one member for each reading kind and compares the results
 * as text, which lets numbers, money, times and raw JSON share one table. Readers() maps a kind's
 * name to a JSON key and a function that reads the whole record and prints the member, while
 * kCases pairs the same name with a lexeme and the expected text. The first test joins the two by
 * that name, and the second counts rows so that no reader stands without cases. The last two check
 * the kept raw object and replies that are not objects.
 */
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/RoundActionResult.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

// Every reading kind of the wire records, through one record member each: an absent member,
// JSON null, the wrong kind and readable values.
namespace Casino::Models {
namespace {

using Net::JsonValue;

constexpr const char* kNone = "<none>";

struct Reader
{
    // The row's lexeme is stored under this key, so it must be the key that Render's record reads;
    // with another key the member would look absent in every row.
    const char* Key;
    // Reads the record from its object and renders the member as text.
    std::function<std::string(const JsonValue&)> Render;
};

// Calls show only when there is a value, so the callbacks can take a plain reference and need no
// empty case.
template <typename T, typename Show> std::string ShowOptional(const std::optional<T>& value, Show show)
{
    return value ? show(*value) : kNone;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid for each test.
const std::map<std::string, Reader>& Readers()
{
    // A name ending in "?" reads an optional member. "multiplier" and "multiplier?" use the same
    // JSON key but different records: RoundActionResult falls back to 0, BetHistoryEntry to no
    // value.
    static const std::map<std::string, Reader> readers{
        {"long",
         {"betId", [](const JsonValue& j) { return std::to_string(BetHistoryEntry::FromJson(j).BetId); }}},
        {"int",
         {"step", [](const JsonValue& j) { return std::to_string(InstantBetState::FromJson(j).Step); }}},
        {"text", {"message", [](const JsonValue& j) { return RoundActionResult::FromJson(j).Message; }}},
        {"bool",
         {"forced",
          [](const JsonValue& j) { return InstantBetState::FromJson(j).Forced ? "true" : "false"; }}},
        {"money", {"stake", [](const JsonValue& j) { return BetHistoryEntry::FromJson(j).Stake.ToWire(); }}},
        {"money?",
         {"payout",
          [](const JsonValue& j) {
              return ShowOptional(BetHistoryEntry::FromJson(j).Payout,
                                  [](const Money& m) { return m.ToWire(); });
          }}},
        {"multiplier",
         {"multiplier",
          [](const JsonValue& j) { return RoundActionResult::FromJson(j).Multiplier.ToWire(); }}},
        {"multiplier?",
         {"multiplier",
          [](const JsonValue& j) {
              return ShowOptional(BetHistoryEntry::FromJson(j).Multiplier,
                                  [](const Multiplier& m) { return m.ToWire(); });
          }}},
        {"long?",
         {"roundId",
          [](const JsonValue& j) {
              return ShowOptional(BetHistoryEntry::FromJson(j).RoundId,
                                  [](int64_t v) { return std::to_string(v); });
          }}},
        {"time",
         {"placedAt",
          [](const JsonValue& j) { return BetHistoryEntry::FromJson(j).PlacedAt.ToIsoString(); }}},
        {"time?",
         {"settledAt",
          [](const JsonValue& j) {
              return ShowOptional(BetHistoryEntry::FromJson(j).SettledAt,
                                  [](const Platform::DateTime& t) { return t.ToIsoString(); });
          }}},
        {"JSON",
         {"selection",
          [](const JsonValue& j) {
              // With the key absent, the lookup in j must still compare equal to the member, which
              // is what the "shared null" row expects.
              const JsonValue member = BetHistoryEntry::FromJson(j).Selection;
              // The member is the reply's own sub-tree, never a copy.
              return std::string(member == j["selection"] ? "shared " : "copied ") + member.ToJson();
          }}},
    };
    return readers;
}

struct ReadingCase
{
    // Has to match a name in Readers() exactly, because the lookup by at() throws for an unknown
    // one.
    const char* Reading;
    const char* Lexeme; // the member's JSON text; null leaves the member out
    const char* Expected;
    // Appears only in the failure message, and is empty where the row explains itself.
    const char* Why;
};

// The text of a time that could not be read; the optional time gives kNone for the same inputs.
constexpr const char* kZeroTime = "0001-01-01T00:00:00.0000000Z";

// The long 9007199254740993 is 2^53 + 1, which a double can't hold, so a reading that went through
// a double would end in 992. The time 15:30 at +05:30 becomes 10:00 UTC.
const ReadingCase kCases[] = {
    {"long", nullptr, "0", "absent"},
    {"long", "null", "0", ""},
    {"long", "true", "0", "wrong kind"},
    {"long", "9007199254740993", "9007199254740993", "64-bit exact"},
    {"long", "\"42\"", "42", "numeric string"},
    {"long", "-7.9", "-7", "truncated toward zero"},
    {"int", nullptr, "0", "absent"},
    {"int", "null", "0", ""},
    {"int", "[3]", "0", "wrong kind"},
    {"int", "3", "3", ""},
    {"int", "\"3\"", "3", "numeric string"},
    {"text", nullptr, "", "absent"},
    {"text", "null", "", ""},
    {"text", "{}", "", "wrong kind"},
    {"text", "\"hi\"", "hi", ""},
    {"text", "12.50", "12.50", "a number's lexeme"},
    {"text", "true", "true", "a bool's text"},
    {"bool", nullptr, "false", "absent"},
    {"bool", "null", "false", ""},
    {"bool", "\"true\"", "false", "strings read false"},
    {"bool", "true", "true", ""},
    {"bool", "0", "false", ""},
    {"bool", "2", "true", "a number other than 0"},
    {"money", nullptr, "0.0000", "absent"},
    {"money", "null", "0.0000", ""},
    {"money", "false", "0.0000", "wrong kind"},
    {"money", "\"x\"", "0.0000", "unreadable"},
    {"money", "\"1.5\"", "1.5000", ""},
    {"money", "2.25", "2.2500", "a number"},
    {"money?", nullptr, kNone, "absent"},
    {"money?", "null", kNone, ""},
    {"money?", "[]", kNone, "wrong kind"},
    {"money?", "\"x\"", kNone, "unreadable"},
    {"money?", "0", "0.0000", "zero is a value"},
    {"multiplier", nullptr, "0", "absent"},
    {"multiplier", "null", "0", ""},
    {"multiplier", "{}", "0", "wrong kind"},
    {"multiplier", "\"2.50\"", "2.50", "scale kept"},
    {"multiplier?", nullptr, kNone, "absent"},
    {"multiplier?", "null", kNone, ""},
    {"multiplier?", "true", kNone, "wrong kind"},
    {"multiplier?", "1.10", "1.10", ""},
    {"long?", nullptr, kNone, "absent"},
    {"long?", "null", kNone, ""},
    {"long?", "\"abc\"", "0", "present but unreadable: a value of 0"},
    {"long?", "{}", "0", "wrong kind: still a value"},
    {"long?", "77", "77", ""},
    {"time", nullptr, kZeroTime, "absent"},
    {"time", "null", kZeroTime, ""},
    {"time", "1714557600000", kZeroTime, "Unix milliseconds are not a time"},
    {"time", "\"yesterday\"", kZeroTime, "unreadable"},
    {"time", "\"2024-05-01T10:00:00\"", "2024-05-01T10:00:00.0000000Z", "no zone counts as UTC"},
    {"time", "\"2024-05-01T15:30:00+05:30\"", "2024-05-01T10:00:00.0000000Z", "converted to UTC"},
    {"time?", nullptr, kNone, "absent"},
    {"time?", "null", kNone, ""},
    {"time?", "1714557600000", kNone, "Unix milliseconds"},
    {"time?", "\"2024-05-01T10:00:00Z\"", "2024-05-01T10:00:00.0000000Z", ""},
    {"JSON", nullptr, "shared null", "absent: the shared null"},
    {"JSON", "null", "shared null", ""},
    {"JSON", "{\"a\":[1]}", "shared {\"a\":[1]}", ""},
    {"JSON", "\"s\"", "shared \"s\"", "any kind"},
};

TEST(RecordReading, EveryReadingKindFallsBackOrReads)
{
    for (const ReadingCase& c : kCases) {
        const Reader& reader = Readers().at(c.Reading);
        // The lexeme is pasted in as it stands, so a text needs its own quotes: "betId" with -7.9
        // gives {"betId":-7.9}, and a null lexeme gives {}.
        const std::string json =
            c.Lexeme ? std::string("{\"") + reader.Key + "\":" + c.Lexeme + "}" : std::string("{}");
        // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the failing rows.
        EXPECT_EQ(reader.Render(JsonValue::Parse(json)), c.Expected)
            << c.Reading << " " << json << " " << c.Why;
    }
}

// Catches a reader added without cases; the opposite mistake, a case without a reader, already
// fails in at().
TEST(RecordReading, EveryReadingKindIsCovered)
{
    for (const auto& [reading, reader] : Readers()) {
        int rows = 0;
        for (const ReadingCase& c : kCases)
            rows += std::string(c.Reading) == reading ? 1 : 0;
        // Three rows are enough for an absent member, JSON null and one further input.
        EXPECT_GE(rows, 3) << reading;
    }
}

TEST(RecordReading, RawIsTheWholeObject)
{
    const JsonValue reply = JsonValue::Parse(R"({"ok":true,"extra":{"x":1}})");
    EXPECT_TRUE(RoundActionResult::FromJson(reply).Raw == reply);
    EXPECT_TRUE(BetResponse::FromJson(reply).Raw == reply);
    EXPECT_TRUE(RoundActionResult{}.Raw.IsNull()) << "before reading";
}

// The expected text is taken from an empty object instead of being written out, so the rule under
// test is that a reply of another kind reads just like {}. For the "JSON" reader this also means
// that looking up a key in an array, text or number gives null and does not fail.
TEST(RecordReading, ANonObjectGivesEveryFallback)
{
    for (const char* json : {"null", "[1,2]", "\"text\"", "12"}) {
        for (const auto& [reading, reader] : Readers()) {
            const std::string absent = reader.Render(JsonValue::Parse("{}"));
            EXPECT_EQ(reader.Render(JsonValue::Parse(json)), absent) << reading << " of " << json;
        }
    }
}

} // namespace
} // namespace Casino::Models
