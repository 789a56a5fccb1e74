#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::ColorPrediction {

// One draw of the game: the digit and the colours it carries, read from a round's "outcome".
struct CpOutcome
{
    // Taken as sent: no range test.
    int32_t Digit = 0;
    // The colours in the server's order ("green", "red", "violet"). None when the outcome was
    // absent; an entry that was neither text, number nor bool is none.
    std::optional<std::vector<std::optional<std::string>>> Colors;
    // The outcome object had a "digit" member (a JSON null there counts).
    bool IsPresent = false;

    // Never fails: an absent or null outcome, or one without "digit", gives the empty outcome.
    [[nodiscard]] static CpOutcome FromJson(const Net::JsonValue& json);

    // Colors holds an entry equal (ordinal) to the name.
    [[nodiscard]] bool Carries(std::string_view colour) const;
};

} // namespace Casino::Games::ColorPrediction
