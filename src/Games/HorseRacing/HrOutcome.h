#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::HorseRacing {

// A race's result as the drawn event (or a subscription's round view) carries it in "outcome".
// The default value has every field null. Reading never fails: a malformed result is simply
// not present.
struct HrOutcome
{
    // Runner numbers in finishing order, the winner first.
    std::optional<std::vector<int32_t>> Order;
    // The winning margin's code ("nose", "neck", ...), or null.
    std::optional<std::string> Margin;
    // Runner names in the order of Order; may be empty or shorter. An entry with no text is null.
    std::optional<std::vector<std::optional<std::string>>> Names;

    // Only a full field of eight finishers is a result the screen shows.
    [[nodiscard]] bool IsPresent() const;
    // Empty unless present; then the first name when it is not empty, else the card name of the
    // first finisher, else (off the card) empty.
    [[nodiscard]] std::string WinnerName() const;

    // Null, a non-object or no non-null "order" gives the default. Every "order" element is read
    // as an int (a number or numeric text, else 0), however many there are.
    [[nodiscard]] static HrOutcome FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Games::HorseRacing
