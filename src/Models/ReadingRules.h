#pragma once

#include "Net/JsonValue.h"
#include "Platform/Core/DateTime.h"

#include <string>
#include <string_view>

// The readings that the round, fairness and wallet records share beyond JsonValue's own.
namespace Casino::Models::Reading {

// A string's text or a number's lexeme ("true"/"false" for a bool); empty for anything else,
// for records whose callers never tell a missing text from an empty one.
[[nodiscard]] inline std::string Text(const Net::JsonValue& member)
{
    return member.AsString(std::string_view{});
}

// An ISO 8601 string converted to UTC; the zero timestamp for anything else, numbers included.
[[nodiscard]] inline Platform::DateTime Time(const Net::JsonValue& member)
{
    return member.AsTimestamp(Platform::DateTime{});
}

} // namespace Casino::Models::Reading
