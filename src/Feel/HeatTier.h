#pragma once

#include <cstdint>
#include <string_view>

namespace Casino::Client::Feel {

// How hot a win is, from its payout multiplier (MultiplierHeat::TierOf). Picks win sounds,
// haptics, celebration classes and coin showers.
enum class HeatTier : int32_t
{
    Low = 0,
    Mid = 1,
    High = 2,
    Max = 3
};

inline constexpr int32_t HeatTierCount = 4;

// The tier's lower-case member name ("low", "mid", "high", "max"), from which the spark, coin
// and wash classes are formed; a value outside the enumeration reads as "low".
[[nodiscard]] constexpr std::string_view HeatTierName(HeatTier tier)
{
    switch (tier) {
    case HeatTier::Mid:
        return "mid";
    case HeatTier::High:
        return "high";
    case HeatTier::Max:
        return "max";
    case HeatTier::Low:
        break;
    }
    return "low";
}

// Whether the value is one of the four tiers (table lookups by tier check it first).
[[nodiscard]] constexpr bool IsHeatTier(HeatTier tier)
{
    return static_cast<int32_t>(tier) >= 0 && static_cast<int32_t>(tier) < HeatTierCount;
}

} // namespace Casino::Client::Feel
