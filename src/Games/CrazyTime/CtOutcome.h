#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <string>

namespace Casino::Games::CrazyTime {

// What one Crazy Time spin drew: the landed segment's rim index and key, and the bonus it
// started with its one detail. The screens trust Landed over the rim entry at Position.
struct CtOutcome
{
    int32_t Position = 0;
    std::string Landed;
    // Empty when no bonus came up.
    std::string BonusType;
    // "coin_flip": "blue" means blue, anything else red; empty for another bonus.
    std::string CoinSide;
    // "pachinko": the 0-based slot of 100; -1 for another bonus.
    int32_t PachinkoSlot = 0;
    // "cash_hunt": the target of a player who made no pick; -1 for another bonus.
    int32_t DefaultIndex = 0;

    [[nodiscard]] bool IsPresent() const { return !Landed.empty(); }
    [[nodiscard]] bool IsBonus() const { return !BonusType.empty(); }

    // An absent or JSON-null outcome gives the empty record, every int 0 (not -1).
    [[nodiscard]] static CtOutcome FromJson(const Net::JsonValue& outcome);
};

} // namespace Casino::Games::CrazyTime
