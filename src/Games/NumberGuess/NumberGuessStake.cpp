/*
 * Works out stake limits as pure functions of the values passed in, with Clamp and MaxOffer both
 * taking their cap from MaxAffordable.
 */
#include "Games/NumberGuess/NumberGuessStake.h"

namespace Casino::Games::NumberGuess {

using Platform::Decimal;

namespace {

constexpr int kCents = 100;

} // namespace

const Decimal NumberGuessStake::MinStake{10};
const Decimal NumberGuessStake::DefaultStake{100};
const Decimal NumberGuessStake::StakeStep{10};
const Decimal NumberGuessStake::QuickAdd{100};

std::optional<Decimal> NumberGuessStake::MaxAffordable(const Decimal& maxStake,
                                                       const std::optional<Decimal>& balance)
{
    const bool bound = maxStake > Decimal::Zero;
    // With a bound of 500, a balance of 250 gives 250 and an unknown one gives 500.
    if (bound && (!balance || maxStake < *balance)) return maxStake;
    return balance;
}

Decimal NumberGuessStake::Clamp(const Decimal& value, const Decimal& maxStake,
                                const std::optional<Decimal>& balance)
{
    Decimal stake = value < MinStake ? MinStake : value;
    const std::optional<Decimal> cap = MaxAffordable(maxStake, balance);
    // A cap below the minimum is ignored: with a balance of 5 the stake stays at 10.
    if (cap && *cap >= MinStake && stake > *cap) stake = *cap;
    // 12.349 becomes 1234.9, then 1234, then 12.34.
    return (stake * Decimal(kCents)).Truncate() / Decimal(kCents);
}

Decimal NumberGuessStake::MaxOffer(const Decimal& stake, const Decimal& maxStake,
                                   const std::optional<Decimal>& balance)
{
    return MaxAffordable(maxStake, balance).value_or(stake);
}

} // namespace Casino::Games::NumberGuess
