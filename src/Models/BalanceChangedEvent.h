#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {

// Why the balance changed; the wire texts are "bet", "win" and "refund".
enum class BalanceChangeReason : int32_t
{
    Unknown = 0,
    Bet = 1,
    Win = 2,
    Refund = 3,
};

// "balance.changed": the player's balance moved. Not a round event.
struct BalanceChangedEvent
{
    int32_t UserId = 0;
    // The new balance; Zero when BalanceKnown is false.
    Money Balance;
    // Whether Balance is a figure a balance can be. FromJson sets it false for a missing, null,
    // unreadable, negative or absurd "balance" (BalanceFigure), which is shown as unknown and
    // read again; an event made in code states its balance.
    bool BalanceKnown = true;
    std::string Currency;
    // The signed change.
    Money Delta;
    BalanceChangeReason Reason = BalanceChangeReason::Unknown;
    // The "reason" text as sent, so an unknown reason can still be shown.
    std::string ReasonRaw;
    Platform::DateTime At;
    std::string GameSlug;
    // No value when the key is absent; a present key reads as a long, so JSON null gives 0.
    std::optional<int64_t> RoundId;
    // As RoundId.
    std::optional<int64_t> BetId;
    Net::JsonValue Raw;

    // Never fails on content.
    [[nodiscard]] static BalanceChangedEvent FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
