#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Casino::Games::DreamCatcher {

// The Dream Catcher wheel: its palette of keys (Order, with the parallel InkClass), six numbers
// and the two multipliers, and its 54 segments in rim order. Static, read-only.
class DcWheel
{
public:
    static constexpr int32_t kSegments = 54;

    [[nodiscard]] static std::span<const std::string_view> Order();
    [[nodiscard]] static std::span<const std::string_view> InkClass();
    [[nodiscard]] static std::span<const std::string_view> Rim();

    [[nodiscard]] static int32_t IndexOf(std::string_view key);
    [[nodiscard]] static std::optional<std::string_view> At(int32_t rimIndex);
    [[nodiscard]] static std::vector<int32_t> RimInk();
    // True exactly for "x2" and "x7".
    [[nodiscard]] static bool IsMultiplier(std::string_view key);
};

} // namespace Casino::Games::DreamCatcher
