#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Models {

// The state of an instant or stepwise bet.
enum class InstantStatus : int32_t
{
    Unknown = 0,
    Open = 1,
    Won = 2,
    Lost = 3,
    Void = 4,
};

class InstantStatuses
{
public:
    // "open", "won", "lost", "void" exactly; anything else, a missing text or another case
    // gives Unknown.
    static InstantStatus Parse(std::optional<std::string_view> text);
};

} // namespace Casino::Models
