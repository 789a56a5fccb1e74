#pragma once

#include "Platform/Core/Decimal.h"

#include <optional>

namespace Casino::Client::Framework {

// A game's stake bounds and steps. Plain values; the slip reads them on every change, so a
// screen may adjust them once the server's limits are known.
struct StakeLadder
{
    Platform::Decimal Min{10};
    Platform::Decimal Step{10};
    Platform::Decimal QuickAdd{100};
    Platform::Decimal Default{100};
    // 0 is no upper bound.
    Platform::Decimal Max{0};

    // Cut toward zero to two places, raised to Min, then lowered to Max when Max is set (Max wins
    // over a larger Min).
    [[nodiscard]] Platform::Decimal Normalise(const Platform::Decimal& value) const;
    // The largest stake the balance allows: the balance, or Max when set and below it, normalised.
    [[nodiscard]] Platform::Decimal MaxFor(const Platform::Decimal& balance) const;

    // A stake that follows the balance: raised to min, lowered to a known balance of at least min
    // (a smaller one leaves the refusal to the bet's own check), then cut toward zero to two places.
    [[nodiscard]] static Platform::Decimal Clamp(const Platform::Decimal& value, const Platform::Decimal& min,
                                                 const std::optional<Platform::Decimal>& balance);
};

} // namespace Casino::Client::Framework
