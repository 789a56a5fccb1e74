#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Games::Rounds {

// Where a wheel lands for a drawn outcome. A drawn position on the wheel is landed on as drawn.
// A position off the wheel is never landed on as if drawn: the wheel lands on the first segment
// that holds the drawn key instead, and with no such key it does not land anywhere (none).
[[nodiscard]] inline std::optional<int> LandingSegment(int position, std::span<const std::string_view> ring,
                                                       std::optional<std::string_view> key)
{
    if (position >= 0 && static_cast<std::size_t>(position) < ring.size()) return position;
    if (!key) return std::nullopt;
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (ring[i] == *key) return static_cast<int>(i);
    return std::nullopt;
}

// Whether a landing on that segment is the drawn position itself (else the screen warns).
[[nodiscard]] inline bool LandsAsDrawn(int position, std::size_t segments)
{
    return position >= 0 && static_cast<std::size_t>(position) < segments;
}

} // namespace Casino::Games::Rounds
