#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Casino::Games::Jackpot3Patti {

// The seven hand categories, strongest first; the row is the category's identity everywhere
// (board row, history chip, the jackpot row 0, the fallback row 6). Counts are the three-card
// hands of one deck in each category (22,100 in all), shown as they stand and never used to
// work anything out: what a category pays comes only from the server.
class J3PHands
{
public:
    J3PHands() = delete;

    static constexpr std::size_t Rows = 7;
    static constexpr int32_t FallbackRow = 6;
    static constexpr std::array<std::string_view, Rows> Keys{"aaa",    "trail", "pure_sequence", "sequence",
                                                             "colour", "pair",  "high_card"};
    static constexpr std::array<std::string_view, Rows> Labels{
        "THREE ACES", "TRAIL", "PURE SEQUENCE", "SEQUENCE", "COLOUR", "PAIR", "HIGH CARD"};
    static constexpr std::array<std::string_view, Rows> Short{"AAA",    "TRAIL", "PURE", "SEQ",
                                                              "COLOUR", "PAIR",  "HIGH"};
    static constexpr std::array<std::string_view, Rows> Detail{
        "A-A-A",         "three of a rank", "run, one suit", "run, mixed suits", "one suit, no run",
        "two of a rank", "none of these"};
    static constexpr std::array<int32_t, Rows> Counts{4, 48, 48, 720, 1096, 3744, 16440};

    // The row of a key (ordinal); -1 for an empty key or one that names no row.
    [[nodiscard]] static int32_t IndexOf(std::string_view key);
    // The long name of a key's row; "HIGH CARD" for a key that names none.
    [[nodiscard]] static std::string_view LabelOf(std::string_view key);
    // The row a result lights: its payout key's, else its category's, else the fallback.
    [[nodiscard]] static int32_t RowFor(std::string_view payoutKey, std::string_view category);
};

} // namespace Casino::Games::Jackpot3Patti
