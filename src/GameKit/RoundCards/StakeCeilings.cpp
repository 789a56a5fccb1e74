/*
 * Learn fills a single map, and both queries weigh the server's maximum against it on each call,
 * so a changed maximum takes effect at once.
 */
#include "GameKit/RoundCards/StakeCeilings.h"

namespace Casino::Games::RoundCards {

using Models::Money;

Money StakeCeilings::MaxStakeOn(std::string_view key, const Money& serverMax) const
{
    const auto it = _byKey.find(key);
    if (it == _byKey.end()) return serverMax;
    const Money& learnt = it->second;
    // A maximum of zero must not win here: with 0 and a learnt 50 the answer is 50.
    return serverMax.IsPositive() && serverMax < learnt ? serverMax : learnt;
}

Money StakeCeilings::SafestStakeNow(const Money& serverMax) const
{
    Money safest = serverMax.IsPositive() ? serverMax : Money::Zero;
    for (const auto& [key, ceiling] : _byKey)
        if (safest.IsZero() || ceiling < safest) safest = ceiling;
    return safest;
}

bool StakeCeilings::Learn(std::string_view key, const Money& ceiling, const Money& minStake,
                          const std::optional<Money>& refused)
{
    // A ceiling below the smallest stake would refuse every bet on it for good.
    if (key.empty() || !ceiling.IsPositive() || ceiling < minStake) return false;
    // A refused stake equal to the ceiling did not break it: 50 against 50 is not kept.
    if (refused && !(ceiling < *refused)) return false;
    _byKey.insert_or_assign(std::string(key), ceiling);
    return true;
}

} // namespace Casino::Games::RoundCards
