#pragma once

#include <cstdint>
#include <string>

namespace Casino::Games::Rounds {

// Numbers on round screens, independent of the player's culture.
class RoundText
{
public:
    // The integer in invariant digits ("-12", "1500"), no grouping.
    [[nodiscard]] static std::string Int(int32_t value);
};

} // namespace Casino::Games::Rounds
