#pragma once

#include "Platform/Core/Decimal.h"

#include <optional>

namespace Casino::Games::NumberGuess {

// The number guess stake rule without the screen: a floor of MinStake, a cap of the stake bound
// or the balance (whichever is lower, when known), cut to cents toward zero. An unknown balance
// is not zero: it caps nothing and the server decides. Stateless.
class NumberGuessStake
{
public:
    NumberGuessStake() = delete;

    static const Platform::Decimal MinStake;
    static const Platform::Decimal DefaultStake;
    static const Platform::Decimal StakeStep;
    static const Platform::Decimal QuickAdd;

    // The most the player can stake: the bound (above 0) when it is below the balance or the
    // balance is unknown, else the balance; none when neither is known.
    [[nodiscard]] static std::optional<Platform::Decimal>
    MaxAffordable(const Platform::Decimal& maxStake, const std::optional<Platform::Decimal>& balance);
    // A proposed stake on the rule: under MinStake it is MinStake; above a cap of at least MinStake
    // it is the cap; then cut to two decimals toward zero.
    [[nodiscard]] static Platform::Decimal Clamp(const Platform::Decimal& value,
                                                 const Platform::Decimal& maxStake,
                                                 const std::optional<Platform::Decimal>& balance);
    // What "slip-max" proposes: the cap, or the stake as it is when nothing is known.
    [[nodiscard]] static Platform::Decimal MaxOffer(const Platform::Decimal& stake,
                                                    const Platform::Decimal& maxStake,
                                                    const std::optional<Platform::Decimal>& balance);
};

} // namespace Casino::Games::NumberGuess
