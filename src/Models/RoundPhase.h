#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Models {

// Where a shared round stands.
enum class RoundPhase : int32_t
{
    Unknown = 0,
    Open = 1,
    Locked = 2,
    Drawn = 3,
    Settled = 4,
};

// Reads the wire "phase" texts.
class RoundPhases
{
public:
    // "open", "locked", "drawn", "settled" exactly; anything else, or none, is Unknown.
    [[nodiscard]] static RoundPhase Parse(std::optional<std::string_view> text);
};

} // namespace Casino::Models
