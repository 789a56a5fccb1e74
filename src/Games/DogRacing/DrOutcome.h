#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::DogRacing {

// A race's result read from a round's "outcome". Read whole or not at all: anything but an
// object whose "order" holds exactly six traps leaves the default (not present).
struct DrOutcome
{
    // Trap numbers in finishing order, winner first; six when present.
    std::vector<int32_t> Order;
    // The winning margin's code, or none.
    std::optional<std::string> Margin;
    // Names in the order of Order; may be empty or shorter.
    std::vector<std::optional<std::string>> Names;
    bool IsPresent = false;

    [[nodiscard]] static DrOutcome FromJson(const Net::JsonValue& json);

    // The name the result gives at that place, else "Trap " and the trap's number; empty for an
    // index off the order or an outcome not present. The card is never asked: the result names
    // its runners.
    [[nodiscard]] std::string NameAt(int32_t index) const;
    [[nodiscard]] std::string WinnerName() const { return NameAt(0); }
};

} // namespace Casino::Games::DogRacing
