/*
 * Works out stake limits from a ceiling, where zero or less means none, and a balance that may be
 * unknown.
 */
#include "Games/Limbo/LimboStakeRules.h"

namespace Casino::Games::Limbo {

using Platform::Decimal;

namespace {

constexpr int kStakePlaces = 2;

} // namespace

const Decimal LimboStakeRules::MinStake{10};
const Decimal LimboStakeRules::DefaultStake{100};

std::optional<Decimal> LimboStakeRules::MaxAffordableStake(const Decimal& ceiling,
                                                           const std::optional<Decimal>& balance)
{
    const bool ceilingSet = ceiling > Decimal::Zero;
    if (!balance) return ceilingSet ? std::optional<Decimal>(ceiling) : std::nullopt;
    return ceilingSet && ceiling < *balance ? ceiling : *balance;
}

Decimal LimboStakeRules::Clamp(const Decimal& value, const std::optional<Decimal>& cap)
{
    Decimal stake = value < MinStake ? MinStake : value;
    // A cap below MinStake is ignored, so the result never drops under the minimum, even when the
    // balance does.
    if (cap && *cap >= MinStake && stake > *cap) stake = *cap;
    // Rounding towards zero keeps the stake within an applied cap: 12.349 becomes 12.34.
    return stake.Round(kStakePlaces, Platform::MidpointRounding::ToZero);
}

bool LimboStakeRules::CapShown(const Decimal& ceiling, const std::optional<Decimal>& balance)
{
    return ceiling >= MinStake && balance && ceiling < *balance;
}

} // namespace Casino::Games::Limbo
