#pragma once

#include <optional>
#include <string>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::SpinWheel {

// One drawn round: the position and each ring's tier key as the server sent them. The screen
// judges the position's range.
struct SpinOutcome
{
    static constexpr int kNoPosition = -1;

    int Position = kNoPosition;
    std::optional<std::string> CalmTier;
    std::optional<std::string> SteadyTier;
    std::optional<std::string> WildTier;

    // {"position": n, "tiers": {"calm": key, "steady": key, "wild": key}}; anything missing
    // reads as none (a number keeps its text, an array or object is none).
    [[nodiscard]] static SpinOutcome FromJson(const Net::JsonValue& outcome);
    // The tier key of ring 0 (calm), 1 (steady) and every other ring (wild).
    [[nodiscard]] const std::optional<std::string>& TierOf(int ring) const noexcept;
};

} // namespace Casino::Games::SpinWheel
