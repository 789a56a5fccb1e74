#pragma once

#include <optional>
#include <string>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Table {

// The table games' transport. So far only its card-code reader, which the shared card art uses.
class TableTransport
{
public:
    // The text code of one card: a JSON string unchanged; an object {rank 1..13, suit non-empty
    // text} as the rank label ("A", "2".."10", "J", "Q", "K") followed by the suit text; none for
    // anything else (null, arrays, numbers, booleans, other ranks, a missing or empty suit).
    // Never fails.
    [[nodiscard]] static std::optional<std::string> CardCode(const Net::JsonValue& card);
};

} // namespace Casino::Games::Table
