#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <string>

namespace Casino::Games::NeonTime {

// What one Neon Time spin drew: the landed segment's rim index and key, and the bonus it started
// with its one detail.
struct NtOutcome
{
    int32_t Position = 0;
    std::string Landed;
    // Empty when no bonus came up.
    std::string BonusType;
    // "duel": "right" means the right fighter, anything else the left; empty for another bonus.
    std::string DuelSide;
    // "vault": the 0-based slot of 100; -1 for another bonus.
    int32_t VaultSlot = 0;

    [[nodiscard]] bool IsPresent() const { return !Landed.empty(); }
    [[nodiscard]] bool IsBonus() const { return !BonusType.empty(); }

    // An absent or JSON-null outcome gives the empty record, every int 0 (not -1).
    [[nodiscard]] static NtOutcome FromJson(const Net::JsonValue& outcome);
};

} // namespace Casino::Games::NeonTime
