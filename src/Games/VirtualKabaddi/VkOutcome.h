#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualKabaddi {

// One raid of a drawn duel as the server sent it.
struct VkRaid
{
    // The raiding side, "a" or "b"; none when missing.
    std::optional<std::string> By;
    // A raid kind of the board's law ("touch" ... "super_raid"); none when missing.
    std::optional<std::string> Event;

    friend bool operator==(const VkRaid&, const VkRaid&) = default;
};

// A drawn duel read from a round's "outcome". The default is the absent duel; one without a
// single raid is absent too, whatever its score says.
struct VkOutcome
{
    // In playing order.
    std::vector<VkRaid> Raids;
    int32_t ScoreA = 0;
    int32_t ScoreB = 0;
    // "a" or "b"; none when missing.
    std::optional<std::string> Winner;
    // The names of side a and side b as sent; either may be missing or empty.
    std::vector<std::string> Teams;
    bool IsPresent = false;

    [[nodiscard]] static VkOutcome FromJson(const Net::JsonValue& json);

    // The duel's name for side 0 or 1, else the board's.
    [[nodiscard]] std::string TeamName(int32_t index) const;
    // "10-7".
    [[nodiscard]] std::string Scoreline() const;
    // "ANGAAR WIN 10-7". Any winner but "b", none included, names side a.
    [[nodiscard]] std::string Verdict() const;
};

} // namespace Casino::Games::VirtualKabaddi
