#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Models/Multiplier.h"
#include "Platform/Core/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The readings every wire record uses for its members. Each one takes the member itself
// (`json["key"]`, the shared Null on a miss) and never fails: an absent member, a JSON null
// and a member of the wrong kind all give the reading's fallback.
namespace Casino::Models::Reading {

// --- always a value

// A number or a numeric string, fractions truncated toward zero; else 0.
[[nodiscard]] inline int64_t Long(const Net::JsonValue& member)
{
    return member.AsLong(0);
}
[[nodiscard]] inline int32_t Int(const Net::JsonValue& member)
{
    return member.AsInt(0);
}
// A JSON bool, or a number whose lexeme is not "0"; strings read false.
[[nodiscard]] inline bool Bool(const Net::JsonValue& member)
{
    return member.AsBool(false);
}
// A string's text or a number's lexeme ("true"/"false" for a bool); empty for anything else,
// for records whose callers never tell a missing text from an empty one.
[[nodiscard]] inline std::string Text(const Net::JsonValue& member)
{
    return member.AsString(std::string_view{});
}
[[nodiscard]] inline Money Amount(const Net::JsonValue& member)
{
    return Money::FromJson(member);
}
[[nodiscard]] inline Multiplier Factor(const Net::JsonValue& member)
{
    return Multiplier::FromJson(member);
}
// An ISO 8601 string converted to UTC; the zero timestamp for anything else, numbers included.
[[nodiscard]] inline Platform::DateTime Time(const Net::JsonValue& member)
{
    return member.AsTimestamp(Platform::DateTime{});
}

// --- none when there is no value

// A string's text or a number's lexeme ("true"/"false" for a bool); missing otherwise.
[[nodiscard]] inline std::optional<std::string> NullableText(const Net::JsonValue& member)
{
    return member.AsString();
}
// None when absent or JSON null; otherwise Long, so an unreadable text gives 0.
[[nodiscard]] inline std::optional<int64_t> NullableLong(const Net::JsonValue& member)
{
    if (member.IsNull()) return std::nullopt;
    return member.AsLong(0);
}
// None when absent or JSON null; any other kind reads as an int with fallback 0, so a member
// of the wrong kind still counts as given.
[[nodiscard]] inline std::optional<int32_t> NullableInt(const Net::JsonValue& member)
{
    if (member.IsNull()) return std::nullopt;
    return member.AsInt(0);
}
[[nodiscard]] inline std::optional<Money> NullableAmount(const Net::JsonValue& member)
{
    return Money::FromJsonNullable(member);
}
[[nodiscard]] inline std::optional<Multiplier> NullableFactor(const Net::JsonValue& member)
{
    return Multiplier::FromJsonNullable(member);
}
// None unless the member is a readable ISO 8601 string.
[[nodiscard]] inline std::optional<Platform::DateTime> NullableTime(const Net::JsonValue& member)
{
    return member.AsNullableTimestamp();
}

// --- lists and record-level readings

// One element per array element, in order, none skipped; empty for anything but an array.
template <typename T, typename ElementReader>
[[nodiscard]] std::vector<T> List(const Net::JsonValue& member, ElementReader&& read)
{
    std::vector<T> list;
    if (!member.IsArray()) return list;
    list.reserve(static_cast<std::size_t>(member.Count()));
    for (const Net::JsonValue& element : member.GetItems())
        list.push_back(read(element));
    return list;
}

// True when the record lacks the key; a present key reads as a bool with fallback false.
[[nodiscard]] inline bool FlagTrueWhenAbsent(const Net::JsonValue& record, std::string_view key)
{
    if (!record.Has(key)) return true;
    return record[key].AsBool(false);
}

} // namespace Casino::Models::Reading
