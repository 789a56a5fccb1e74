#pragma once

#include "Games/Rummy/RummyCard.h"
#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::Rummy {

// One turn-log entry.
struct RummyPlay
{
    // -1: the entry belongs to no seat.
    int32_t SeatIndex = -1;
    std::optional<std::string> Type;
    // The detail's "card", else its "discarded".
    RummyCard Card;
    // "open" when a card was taken from the open pile.
    std::optional<std::string> From;
    // The detail's "valid" when sent.
    std::optional<bool> DeclarationStood;
    // The detail's "penalty", else its "points".
    int32_t Points = 0;
    std::optional<std::string> Reason;
    // The raw "detail"; JSON null when absent.
    Net::JsonValue Detail;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<RummyPlay> FromJson(const Net::JsonValue& json);

    // The log line, with who as the seat's shown name; none for a type without a line, which the
    // caller skips.
    [[nodiscard]] std::optional<std::string> Describe(std::string_view who) const;
};

} // namespace Casino::Games::Rummy
