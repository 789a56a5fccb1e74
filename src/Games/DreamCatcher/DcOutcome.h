#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::DreamCatcher {

// The multiplier chain of one Dream Catcher round: the first spin and each respin after a
// multiplier segment, the number it ended on and the total multiplier paid.
struct DcOutcome
{
    // The rim index at each step, in step order.
    std::vector<int32_t> Positions;
    // The rim key at each step; an element without a text form stays in its place as none.
    std::vector<std::optional<std::string>> SegmentKeys;
    // The number key the chain ended on.
    std::string Number;
    // The multiplier keys applied.
    std::vector<std::optional<std::string>> Applied;
    // The total multiplier; the screen shows it when above 1.
    int32_t Chain = 0;

    [[nodiscard]] bool IsPresent() const { return !Positions.empty() && !Number.empty(); }

    // An absent or JSON-null outcome, or an absent array member, reads empty.
    [[nodiscard]] static DcOutcome FromJson(const Net::JsonValue& outcome);
};

} // namespace Casino::Games::DreamCatcher
