#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::Models {

// Any pushed "/seats" event other than "seat.view" and "balance.changed"; the game clients
// read the rest of the payload themselves.
struct SeatEvent
{
    // The event name, as received.
    std::string Name;
    // The payload's "tableId".
    int64_t TableId = 0;
    // The whole payload.
    Net::JsonValue Payload;

    // Always a record.
    [[nodiscard]] static SeatEvent FromJson(std::string_view name, const Net::JsonValue& json);
};

} // namespace Casino::Models
