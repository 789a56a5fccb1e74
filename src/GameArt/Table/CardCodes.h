#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Table {

// Reads the cards the server sends (a text code or a {rank, suit} object) as short card codes,
// the form Card::Parse and the table clients read. Never fails.
class CardCodes
{
public:
    // Index 0 is empty (no rank), then "A", "2".."10", "J", "Q", "K" for ranks 1..13.
    static constexpr std::array<std::string_view, 14> kRankLabels = {"",  "A", "2", "3",  "4", "5", "6",
                                                                     "7", "8", "9", "10", "J", "Q", "K"};

    // The text code of one card: a JSON string unchanged; an object {rank 1..13, suit non-empty
    // text} as the rank label followed by the suit text exactly as sent; none for anything else
    // (null, arrays, numbers, booleans, other ranks, a missing or empty suit).
    [[nodiscard]] static std::optional<std::string> Read(const Net::JsonValue& card);
    // One entry per element of an array, in order (unreadable ones as none); anything but a
    // non-empty array gives an empty list.
    [[nodiscard]] static std::vector<std::optional<std::string>> ReadAll(const Net::JsonValue& cards);
};

} // namespace Casino::Games::Table
