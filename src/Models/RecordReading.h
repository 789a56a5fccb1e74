#pragma once

#include "Models/Money.h"
#include "Models/Multiplier.h"
#include "Models/ReadingRules.h"
#include "Net/JsonValue.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

// The readings every wire record uses for its members (Text and Time, with the empty text and
// the zero timestamp as fallbacks, live in ReadingRules.h). Each one takes the member itself
// (`json["key"]`, the shared Null on a miss) and never fails: an absent member, a JSON null
// and a member of the wrong kind all give the reading's fallback.
namespace Casino::Models::Reading {

// A number or a numeric string, fractions truncated toward zero; else 0.
inline int64_t Long(const Net::JsonValue& member)
{
    return member.AsLong(0);
}
inline int32_t Int(const Net::JsonValue& member)
{
    return member.AsInt(0);
}
// A string's text or a number's lexeme ("true"/"false" for a bool); missing otherwise.
inline std::optional<std::string> NullableText(const Net::JsonValue& member)
{
    return member.AsString();
}
// A JSON bool, or a number whose lexeme is not "0"; strings read false.
inline bool Bool(const Net::JsonValue& member)
{
    return member.AsBool(false);
}
inline Money Amount(const Net::JsonValue& member)
{
    return Money::FromJson(member);
}
inline std::optional<Money> NullableAmount(const Net::JsonValue& member)
{
    return Money::FromJsonNullable(member);
}
inline Multiplier Factor(const Net::JsonValue& member)
{
    return Multiplier::FromJson(member);
}
inline std::optional<Multiplier> NullableFactor(const Net::JsonValue& member)
{
    return Multiplier::FromJsonNullable(member);
}
// None when absent or JSON null; otherwise Long, so an unreadable text gives 0.
inline std::optional<int64_t> NullableLong(const Net::JsonValue& member)
{
    if (member.IsNull()) return std::nullopt;
    return member.AsLong(0);
}
// None unless the member is a readable ISO 8601 string.
inline std::optional<Platform::DateTime> NullableTime(const Net::JsonValue& member)
{
    return member.AsNullableTimestamp();
}

} // namespace Casino::Models::Reading
