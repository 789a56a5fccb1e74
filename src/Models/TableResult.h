#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {

// Why a seated table ended; the wire texts are lower case ("played_out", "abandoned", "walkover").
enum class TableEndReason : int32_t
{
    Unknown = 0,
    PlayedOut = 1,
    Abandoned = 2,
    Walkover = 3,
};

// How a finished table ended.
struct TableResult
{
    TableEndReason Reason = TableEndReason::Unknown;
    // The "reason" text as sent, so a screen can still show a reason it does not know.
    std::optional<std::string> ReasonRaw;
    // Seat indexes of the winners.
    std::vector<int32_t> Winners;
    Money Pot;
    Money Rake;
    // One amount per seat, indexed by seat index.
    std::vector<Money> Payouts;
    Net::JsonValue Detail;
    // Sent as Unix milliseconds; an absent member reads as the Unix epoch, one outside the
    // timestamp range as the zero timestamp.
    Platform::DateTime EndedAt = Platform::DateTime(Platform::DateTime::UnixEpochTicks);

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<TableResult> FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
