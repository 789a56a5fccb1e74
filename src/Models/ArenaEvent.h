#pragma once

#include "Json/JsonValue.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {

// A named arena event ("arena.state", "arena.joined", "arena.left", "fish.killed"); the fish
// client reads the rest of the payload itself.
struct ArenaEvent
{
    // The event name, as received.
    std::string Name;
    int64_t ArenaId = 0;
    std::optional<std::string> GameSlug;
    std::optional<std::string> Level;
    Platform::DateTime At;
    int32_t Version = 0;
    // The whole payload.
    Net::JsonValue Payload;

    // Always a record.
    [[nodiscard]] static ArenaEvent FromJson(std::string_view name, const Net::JsonValue& json);
};

} // namespace Casino::Models
