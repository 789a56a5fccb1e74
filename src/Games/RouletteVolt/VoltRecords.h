#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the struck-number table's client hands its screen besides the roulette records.
namespace Casino::Games::RouletteVolt {

// One struck pocket (0 to 36) and its level (1 or more, shown as a multiplier).
struct VoltStrike
{
    int32_t Number = 0;
    int32_t Level = 1;

    friend bool operator==(const VoltStrike&, const VoltStrike&) = default;
};

// A drawn pocket (never negative when raised), the server's colour word as sent, and the
// outcome's strikes (empty when none).
struct VoltReveal
{
    int32_t Number = 0;
    std::optional<std::string> Colour;
    std::vector<VoltStrike> Strikes;
};

// A public bet: the round's bet count, the player's name and the stake as wire text; a
// count-only update has neither name nor stake.
struct VoltCrowd
{
    int32_t BetCount = 0;
    std::optional<std::string> DisplayName;
    std::optional<std::string> Stake;
};

} // namespace Casino::Games::RouletteVolt
