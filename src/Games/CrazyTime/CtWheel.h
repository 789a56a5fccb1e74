#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Casino::Games::CrazyTime {

// The Crazy Time wheel: its palette of position keys (Order, with the parallel InkClass and
// Suffix tables) and its 54 segments in rim order. A server outcome names the landed segment by
// its rim index. Static, read-only.
class CtWheel
{
public:
    static constexpr std::string_view kRimMarkPrefix = "ct__rim-mark--";

    [[nodiscard]] static std::span<const std::string_view> Order();
    [[nodiscard]] static std::span<const std::string_view> InkClass();
    // Joined to kRimMarkPrefix, a rim label's class.
    [[nodiscard]] static std::span<const std::string_view> Suffix();
    [[nodiscard]] static std::span<const std::string_view> Rim();

    // -1 for an empty key or one not in Order.
    [[nodiscard]] static int32_t IndexOf(std::string_view key);
    // None outside the rim.
    [[nodiscard]] static std::optional<std::string_view> At(int32_t rimIndex);
    // A fresh array: each segment's palette index, in rim order.
    [[nodiscard]] static std::vector<int32_t> RimInk();
    // None for a key not in Order.
    [[nodiscard]] static std::optional<std::string_view> SuffixOf(std::string_view key);
};

} // namespace Casino::Games::CrazyTime
