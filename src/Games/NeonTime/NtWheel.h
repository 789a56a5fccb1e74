#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Casino::Games::NeonTime {

// The Neon Time wheel: its palette of position keys (Order, with the parallel InkClass and
// MarkClass tables) and its 60 segments in rim order. Static, read-only.
class NtWheel
{
public:
    [[nodiscard]] static std::span<const std::string_view> Order();
    [[nodiscard]] static std::span<const std::string_view> InkClass();
    // Complete class names of the rim labels.
    [[nodiscard]] static std::span<const std::string_view> MarkClass();
    [[nodiscard]] static std::span<const std::string_view> Rim();

    [[nodiscard]] static int32_t IndexOf(std::string_view key);
    [[nodiscard]] static std::optional<std::string_view> At(int32_t rimIndex);
    [[nodiscard]] static std::vector<int32_t> RimInk();
    [[nodiscard]] static std::optional<std::string_view> MarkClassFor(std::string_view key);
};

} // namespace Casino::Games::NeonTime
