#pragma once

#include "Platform/Core/Decimal.h"

#include <optional>

namespace Casino::Games::Limbo {

// The slip's stake rule. A balance never read is unknown, not zero: it caps nothing, so only the
// quote's ceiling can bind then (and the bet's own check refuses only against a known balance).
// Pure.
class LimboStakeRules
{
public:
    static const Platform::Decimal MinStake;
    static const Platform::Decimal DefaultStake;

    // The ceiling when it is set (above 0) and below the balance, else the balance; with the
    // balance unknown the ceiling when set, else none.
    [[nodiscard]] static std::optional<Platform::Decimal>
    MaxAffordableStake(const Platform::Decimal& ceiling, const std::optional<Platform::Decimal>& balance);
    // Below MinStake becomes MinStake; above a cap of at least MinStake becomes the cap (a lower cap
    // caps nothing); then cut toward zero to two places.
    [[nodiscard]] static Platform::Decimal Clamp(const Platform::Decimal& value,
                                                 const std::optional<Platform::Decimal>& cap);
    // Whether the win-cap notice shows: a ceiling of at least MinStake below a known balance.
    [[nodiscard]] static bool CapShown(const Platform::Decimal& ceiling,
                                       const std::optional<Platform::Decimal>& balance);
};

} // namespace Casino::Games::Limbo
