#pragma once

#include "Platform/Core/Decimal.h"

#include <optional>

namespace Casino::Games::Limbo {

// The slip's stake rule. A balance never read is unknown, not zero: it caps nothing and refuses
// nothing here (the server decides), so only the quote's ceiling can bind then. Pure.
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
    // What "slip-max" asks for: the affordable maximum, or the stake as it is when none is known.
    [[nodiscard]] static Platform::Decimal MaxButton(const Platform::Decimal& stake,
                                                     const Platform::Decimal& ceiling,
                                                     const std::optional<Platform::Decimal>& balance);
    // Whether the slip refuses the stake before sending: only against a known balance.
    [[nodiscard]] static bool RefusedLocally(const Platform::Decimal& stake,
                                             const std::optional<Platform::Decimal>& balance);
    // Whether the win-cap notice shows: a ceiling of at least MinStake below a known balance.
    [[nodiscard]] static bool CapShown(const Platform::Decimal& ceiling,
                                       const std::optional<Platform::Decimal>& balance);
};

} // namespace Casino::Games::Limbo
