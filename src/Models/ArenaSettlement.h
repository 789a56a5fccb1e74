#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Models {

// The end of a player's arena session.
struct ArenaSettlement
{
    int64_t ArenaId = 0;
    int64_t SessionId = 0;
    // As sent; this system does not interpret it.
    std::optional<std::string> Reason;
    Money BuyIn;
    Money Wagered;
    Money Won;
    Money Payout;
    int32_t Shots = 0;
    int32_t Kills = 0;

    // Always a record; zeros and no reason for a missing value.
    [[nodiscard]] static ArenaSettlement FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
