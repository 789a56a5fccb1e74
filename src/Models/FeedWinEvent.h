#pragma once

#include "Json/JsonValue.h"
#include "Platform/Core/DateTime.h"

#include <optional>
#include <string>

namespace Casino::Models {

// One win of the lobby's wins feed, with the server's texts unconverted.
struct FeedWinEvent
{
    std::string DisplayName;
    std::string GameSlug;
    // The server's decimal text; never empty in a read event.
    std::string Payout;
    // None when absent or JSON null.
    std::optional<std::string> Multiplier;
    // A currency code; may be empty.
    std::string Currency;
    Platform::DateTime At;

    // None for a missing or null value, or when "payout" reads as missing or empty.
    static std::optional<FeedWinEvent> FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
