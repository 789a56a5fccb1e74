#pragma once

#include "Net/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Readings of the seated-table and arena records beside those of RecordReading.h; each takes
// the member itself (`json["key"]`) and never fails.
namespace Casino::Models::Reading {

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

// None when absent or JSON null; any other kind reads as an int with fallback 0, so a member
// of the wrong kind still counts as given.
[[nodiscard]] inline std::optional<int32_t> NullableInt(const Net::JsonValue& member)
{
    if (member.IsNull()) return std::nullopt;
    return member.AsInt(0);
}

// True when the record lacks the key; a present key reads as a bool with fallback false.
[[nodiscard]] inline bool FlagTrueWhenAbsent(const Net::JsonValue& record, std::string_view key)
{
    if (!record.Has(key)) return true;
    return record[key].AsBool(false);
}

} // namespace Casino::Models::Reading
