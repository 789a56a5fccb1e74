#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {

// What one shot did.
struct ArenaShotResult
{
    // The reasons of an uncharged shot that the fish game tells apart; any other reason is a
    // shot that was not taken.
    struct Reasons
    {
        static constexpr std::string_view TooFast = "too_fast";
        static constexpr std::string_view SessionClosed = "session_closed";
        static constexpr std::string_view InsufficientCredit = "insufficient_credit";
        static constexpr std::string_view ClaimedElsewhere = "claimed_elsewhere";
        static constexpr std::string_view StakeTooLarge = "stake_too_large";
        static constexpr std::string_view TargetGone = "target_gone";
        static constexpr std::string_view IllegalAction = "illegal_action";
    };

    // True when the shot was charged.
    bool Priced = false;
    // Why an uncharged shot was not taken; always none for a charged shot.
    std::optional<std::string> Reason;
    int64_t TargetId = 0;
    int32_t TargetType = 0;
    int32_t Power = 0;
    Money Cost;
    bool Killed = false;
    Money Payout;
    // The session credit after the shot.
    Money Credit;
    int32_t Shots = 0;
    int32_t Kills = 0;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<ArenaShotResult> FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
