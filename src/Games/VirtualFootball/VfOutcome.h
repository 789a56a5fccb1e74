#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualFootball {

// One goal of a drawn match as the server sent it.
struct VfGoal
{
    // The scoring side, "home" or "away"; none when missing.
    std::optional<std::string> Team;
    // 0 when missing.
    int32_t Minute = 0;

    friend bool operator==(const VfGoal&, const VfGoal&) = default;
};

// A drawn match read from a round's "outcome". The default is the absent match; one without both
// scores is absent too. A present match may have no goal (0-0).
struct VfOutcome
{
    int32_t Home = -1;
    int32_t Away = -1;
    // The names of the home and away sides as sent; either may be missing or empty.
    std::vector<std::string> Teams;
    // In timeline order.
    std::vector<VfGoal> Goals;
    bool IsPresent = false;

    [[nodiscard]] static VfOutcome FromJson(const Net::JsonValue& json);

    // The match's name for side 0 (home) or 1 (away), else the board's.
    [[nodiscard]] std::string TeamName(int32_t index) const;
    // "2-1", home goals first.
    [[nodiscard]] std::string Scoreline() const;
    // "DRAW 1-1", or the winner upper-cased: "SHAAN FC WIN 2-1".
    [[nodiscard]] std::string Verdict() const;
};

} // namespace Casino::Games::VirtualFootball
