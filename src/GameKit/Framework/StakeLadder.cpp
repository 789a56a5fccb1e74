/*
 * Keeps stakes inside a game's bounds and at two decimal places.
 */
#include "GameKit/Framework/StakeLadder.h"

namespace Casino::Client::Framework {

namespace {
constexpr int kStakePlaces = 2;
} // namespace

Platform::Decimal StakeLadder::Normalise(const Platform::Decimal& value) const
{
    // Cutting, not rounding, keeps a stake from growing: 12.349 becomes 12.34.
    Platform::Decimal stake = value.Round(kStakePlaces, Platform::MidpointRounding::ToZero);
    if (stake < Min) stake = Min;
    if (Max > Platform::Decimal::Zero && stake > Max) stake = Max;
    return stake;
}

Platform::Decimal StakeLadder::MaxFor(const Platform::Decimal& balance) const
{
    // With Max 500, a balance of 1200 gives 500 and one of 340.567 gives 340.56.
    const bool capped = Max > Platform::Decimal::Zero && Max < balance;
    return Normalise(capped ? Max : balance);
}

Platform::Decimal StakeLadder::Clamp(const Platform::Decimal& value, const Platform::Decimal& min,
                                     const std::optional<Platform::Decimal>& balance)
{
    Platform::Decimal stake = value < min ? min : value;
    // With min 10 and a stake of 50, a balance of 30 lowers it to 30, while a balance of 5 leaves
    // it at 50.
    if (balance && *balance >= min && stake > *balance) stake = *balance;
    return stake.Round(kStakePlaces, Platform::MidpointRounding::ToZero);
}

} // namespace Casino::Client::Framework
