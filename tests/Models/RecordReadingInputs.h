#pragma once

// Shared tables for the record tests: what each reading kind must give for an absent member,
// JSON null, the wrong kind and a readable value, and a loop that runs every listed member of
// every record through them.

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Platform/Core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Models::RecordTesting {

// A record object holding only `key` with the JSON text `lexeme`; no lexeme leaves it out.
inline Net::JsonValue Holding(std::string_view key, const char* lexeme)
{
    if (lexeme == nullptr) return Net::JsonValue::Parse("{}");
    return Net::JsonValue::Parse("{\"" + std::string(key) + "\":" + lexeme + "}");
}

// One member of one record: reads the record from its JSON and gives the member's value.
template <typename T> struct MemberReader
{
    const char* Member;
    const char* Key;
    std::function<T(const Net::JsonValue&)> Read;
};

// One JSON text for a member and what the member must read as; a null lexeme means absent.
template <typename T> struct MemberInput
{
    const char* Lexeme;
    T Expected;
    const char* Why;
};

template <typename T>
void ExpectEveryReading(std::span<const MemberReader<T>> members, std::span<const MemberInput<T>> inputs)
{
    for (const MemberReader<T>& member : members) {
        for (const MemberInput<T>& input : inputs) {
            SCOPED_TRACE(std::string(member.Member) + " from " + (input.Lexeme ? input.Lexeme : "(absent)") +
                         ": " + input.Why);
            EXPECT_EQ(member.Read(Holding(member.Key, input.Lexeme)), input.Expected);
        }
    }
}

inline const MemberInput<int64_t> kLongInputs[] = {
    {nullptr, 0, "absent"},
    {"null", 0, "JSON null"},
    {"42", 42, "a number"},
    {"\"42\"", 42, "a numeric string"},
    {"-7.9", -7, "fractions truncate toward zero"},
    {"9007199254740993", 9007199254740993, "exact beyond double precision"},
    {"\"abc\"", 0, "an unreadable string"},
    {"true", 0, "a bool is the wrong kind"},
    {"[1]", 0, "an array is the wrong kind"},
};

inline const MemberInput<int32_t> kIntInputs[] = {
    {nullptr, 0, "absent"},
    {"null", 0, "JSON null"},
    {"42", 42, "a number"},
    {"\"-3\"", -3, "a numeric string"},
    {"7.9", 7, "fractions truncate toward zero"},
    {"4294967296", 0, "beyond 32 bits gives the fallback"},
    {"\"abc\"", 0, "an unreadable string"},
    {"true", 0, "a bool is the wrong kind"},
    {"{}", 0, "an object is the wrong kind"},
};

inline const MemberInput<bool> kBoolInputs[] = {
    {nullptr, false, "absent"},
    {"null", false, "JSON null"},
    {"true", true, "a bool"},
    {"false", false, "a bool"},
    {"1", true, "a number other than 0"},
    {"0", false, "the number 0"},
    {"\"true\"", false, "strings read as the fallback"},
    {"[true]", false, "an array is the wrong kind"},
};

inline const MemberInput<std::optional<std::string>> kTextInputs[] = {
    {nullptr, std::nullopt, "absent"},
    {"null", std::nullopt, "JSON null"},
    {"\"abc\"", "abc", "a string"},
    {"\"\"", "", "the empty text stays empty, not missing"},
    {"12.50", "12.50", "a number's lexeme"},
    {"true", "true", "a bool's text"},
    {"[]", std::nullopt, "an array is the wrong kind"},
    {"{}", std::nullopt, "an object is the wrong kind"},
};

// Money members compare by their wire text.
inline const MemberInput<std::string> kMoneyInputs[] = {
    {nullptr, "0.0000", "absent"},
    {"null", "0.0000", "JSON null"},
    {"12.5", "12.5000", "a number"},
    {"\"12.5\"", "12.5000", "a decimal string"},
    {"\" 12.5 \"", "12.5000", "white space around a string"},
    {"1e3", "0.0000", "no exponent in money"},
    {"123456789012345678901234567890123", "0.0000", "beyond the decimal range gives zero, never a failure"},
    {"\"abc\"", "0.0000", "an unreadable string"},
    {"true", "0.0000", "a bool is the wrong kind"},
};

inline int64_t TicksOf(int year, int month, int day, int hour, int minute)
{
    return Platform::DateTime(year, month, day, hour, minute).Ticks();
}

// Time members compare by their ticks; 0 is the zero timestamp.
inline const MemberInput<int64_t> kTimeInputs[] = {
    {nullptr, 0, "absent"},
    {"null", 0, "JSON null"},
    {"\"2024-05-01T10:00:00Z\"", TicksOf(2024, 5, 1, 10, 0), "an ISO string"},
    {"\"2024-05-01T10:00:00+05:30\"", TicksOf(2024, 5, 1, 4, 30), "an offset converts to UTC"},
    {"1714557600000", 0, "Unix milliseconds are not a time here"},
    {"\"soon\"", 0, "an unreadable string"},
};

inline const MemberInput<std::optional<int32_t>> kNullableIntInputs[] = {
    {nullptr, std::nullopt, "absent"},
    {"null", std::nullopt, "JSON null"},
    {"0", 0, "zero is a value"},
    {"3", 3, "a number"},
    {"\"3\"", 3, "a numeric string"},
    {"\"abc\"", 0, "the wrong kind still counts as given"},
    {"[]", 0, "an array still counts as given"},
};

// --- plain texts (empty when missing), optional money and multipliers, optional times and the
// optional counts that need a readable number

// Texts of records whose callers never tell missing from empty.
inline const MemberInput<std::string> kPlainTextInputs[] = {
    {nullptr, "", "absent"},
    {"null", "", "JSON null"},
    {"\"abc\"", "abc", "a string"},
    {"\"\"", "", "the empty text"},
    {"\" a \"", " a ", "never trimmed"},
    {"12.50", "12.50", "a number's lexeme"},
    {"false", "false", "a bool's text"},
    {"[\"abc\"]", "", "an array is the wrong kind"},
    {"{}", "", "an object is the wrong kind"},
};

// Optional money compares by its wire text; "none" stands for no value.
inline const MemberInput<std::string> kNullableMoneyInputs[] = {
    {nullptr, "none", "absent"},
    {"null", "none", "JSON null"},
    {"0", "0.0000", "zero is a value"},
    {"12.5", "12.5000", "a number"},
    {"\"12.5\"", "12.5000", "a decimal string"},
    {"\"abc\"", "none", "an unreadable string"},
    {"\"\"", "none", "an empty string"},
    {"{}", "none", "an object is the wrong kind"},
};

// Multipliers compare by their wire text, which keeps the scale sent.
inline const MemberInput<std::string> kMultiplierInputs[] = {
    {nullptr, "0", "absent"},
    {"null", "0", "JSON null"},
    {"2.50", "2.50", "a number keeps its scale"},
    {"\"1.75\"", "1.75", "a decimal string"},
    {"\"abc\"", "0", "an unreadable string"},
    {"[2]", "0", "an array is the wrong kind"},
};

inline const MemberInput<std::optional<int64_t>> kNullableTimeInputs[] = {
    {nullptr, std::nullopt, "absent"},
    {"null", std::nullopt, "JSON null"},
    {"\"2024-05-01T10:00:00+05:30\"", TicksOf(2024, 5, 1, 4, 30), "an offset converts to UTC"},
    {"\"2024-05-01T10:00:00\"", TicksOf(2024, 5, 1, 10, 0), "no zone counts as UTC"},
    {"1714557600000", std::nullopt, "Unix milliseconds are not a time"},
    {"\"later\"", std::nullopt, "an unreadable string"},
};

// The wallet's optional counts: a value only for a number or a numeric string.
inline const MemberInput<std::optional<int32_t>> kReadableIntInputs[] = {
    {nullptr, std::nullopt, "absent"},
    {"null", std::nullopt, "JSON null"},
    {"6", 6, "a number"},
    {"\"6\"", 6, "a numeric string"},
    {"0", 0, "zero is a value"},
    {"\"\"", std::nullopt, "an empty string"},
    {"\"six\"", std::nullopt, "an unreadable string"},
    {"true", std::nullopt, "a bool is the wrong kind"},
};

// --- renderings the tables compare by

// An optional money member by its wire text, "none" for no value (kNullableMoneyInputs).
inline std::string OptionalWire(const std::optional<Money>& money)
{
    return money ? money->ToWire() : std::string("none");
}

// An optional time member by its ticks (kNullableTimeInputs).
inline std::optional<int64_t> OptionalTicks(const std::optional<Platform::DateTime>& at)
{
    return at ? std::optional<int64_t>(at->Ticks()) : std::nullopt;
}

// A raw member shares the reply's sub-tree, and is the shared Null when absent.
inline void ExpectRawMember(const char* member, const char* key,
                            const std::function<Net::JsonValue(const Net::JsonValue&)>& read)
{
    SCOPED_TRACE(member);
    const Net::JsonValue holding = Holding(key, "{\"a\":[1,2]}");
    EXPECT_TRUE(read(holding) == holding[key]) << "the sub-tree itself, not a copy";
    EXPECT_TRUE(read(Holding(key, nullptr)).IsNull());
}

} // namespace Casino::Models::RecordTesting
