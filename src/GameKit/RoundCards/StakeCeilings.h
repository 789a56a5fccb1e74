#pragma once

#include "Models/Money.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::RoundCards {

// The per-bet ceilings a table learns from the server's refusals, and what they make of the
// server's own maximum (zero or less: none): a bet's ceiling is the smaller of the two, and the
// safest stake the smallest of all. Only positive ceilings are kept; a later one for the same
// bet replaces the earlier one.
class StakeCeilings
{
public:
    // The smaller positive one of serverMax and the bet's learnt ceiling; zero: no ceiling.
    [[nodiscard]] Models::Money MaxStakeOn(std::string_view key, const Models::Money& serverMax) const;
    // The smallest positive one of serverMax and every learnt ceiling; zero when none.
    [[nodiscard]] Models::Money SafestStakeNow(const Models::Money& serverMax) const;
    [[nodiscard]] bool Has(std::string_view key) const { return _byKey.contains(key); }

    // Keeps ceiling for key when it can be bet (at least minStake) and, when the refused stake is
    // known, when that stake broke it (ceiling below it). True when kept.
    bool Learn(std::string_view key, const Models::Money& ceiling, const Models::Money& minStake,
               const std::optional<Models::Money>& refused = std::nullopt);
    void Clear() { _byKey.clear(); }

private:
    std::map<std::string, Models::Money, std::less<>> _byKey;
};

} // namespace Casino::Games::RoundCards
