#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Casino::Games::Diamonds {

// The seven hands five gems of seven cuts can make, highest first (also the odds sheet's order):
// wire key, label, two-letter initial and how many of the 16,807 ordered draws make it. The
// client never works a hand out from the gems: the server's key is looked up here. Stateless.
class DiamondsHands
{
public:
    DiamondsHands() = delete;

    static constexpr int32_t kCount = 7;
    // 7^5 ordered draws.
    static constexpr int32_t kDraws = 16807;

    static constexpr std::array<std::string_view, kCount> All{
        "five_kind", "four_kind", "full_house", "three_kind", "two_pair", "one_pair", "all_distinct"};
    static constexpr std::array<std::string_view, kCount> Labels{
        "FIVE OF A KIND", "FOUR OF A KIND", "FULL HOUSE",   "THREE OF A KIND",
        "TWO PAIR",       "ONE PAIR",       "ALL DIFFERENT"};
    static constexpr std::array<std::string_view, kCount> Initials{"5K", "4K", "FH", "3K", "2P", "1P", "AD"};
    static constexpr std::array<int32_t, kCount> Counts{7, 210, 420, 2100, 3150, 8400, 2520};

    // The first key equal to hand (ordinal); -1 for none, an empty hand included.
    [[nodiscard]] static int32_t IndexOf(std::string_view hand) noexcept;
    // "HAND" for a key outside the table.
    [[nodiscard]] static std::string_view LabelOf(std::string_view hand) noexcept;
    // "?" for a key outside the table.
    [[nodiscard]] static std::string_view InitialOf(std::string_view hand) noexcept;
    // The draws of 16,807 that make the hand; 0 outside the table.
    [[nodiscard]] static int32_t CountOf(std::string_view hand) noexcept;
    // The rounded "1 in" figure: (16,807 + count div 2) div count; 0 for a count not above 0.
    [[nodiscard]] static int32_t OneIn(int32_t count) noexcept;

    // The cells of repeated gem values: walking the first `cells` gems in order, a gem whose value
    // (0..6; others count as none) occurs more than once among them joins its value's group, made
    // at its first such cell, so groups come in the order of their first cell.
    [[nodiscard]] static std::vector<std::vector<int32_t>> Groups(const std::vector<int32_t>& gems,
                                                                  std::size_t cells);
    // The largest count of one gem value (0..6) in the draw; 0 without any.
    [[nodiscard]] static int32_t MostAlike(const std::vector<int32_t>& gems) noexcept;
};

} // namespace Casino::Games::Diamonds
