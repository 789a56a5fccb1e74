#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Models/Multiplier.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <string>

namespace Casino::Models {

// How a cash-out came about.
enum class CashOutMode : int32_t
{
    Unknown = 0,
    Manual = 1,
    Auto = 2,
    Forced = 3,
};

// The answer to a cash-out or another round action.
struct RoundActionResult
{
    // "ok" when present; without it, true unless the reply has "error".
    bool Ok = true;
    int64_t BetId = 0;
    int64_t RoundId = 0;
    std::string GameSlug;
    // The multiplier cashed out at.
    Models::Multiplier Multiplier;
    // "manual", "auto", "forced" exactly; anything else Unknown.
    CashOutMode Mode = CashOutMode::Unknown;
    Money Stake;
    Money Payout;
    Money Balance;
    // Milliseconds into the round at the action.
    int64_t ElapsedMs = 0;
    Platform::DateTime At;
    bool AlreadySettled = false;
    // A wire error code.
    std::string Error;
    std::string Message;
    Net::JsonValue Raw;

    static RoundActionResult FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
