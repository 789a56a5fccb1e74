#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Models {

// Where a seated table is in its life, as the server reports it.
enum class TableState : int32_t
{
    Unknown = 0,
    Waiting = 1,
    Starting = 2,
    InProgress = 3,
    Complete = 4,
};

class TableStates
{
public:
    // Exact, case-sensitive wire texts ("WAITING", "STARTING", "IN_PROGRESS", "COMPLETE");
    // Unknown for any other text and for none.
    [[nodiscard]] static TableState Parse(std::optional<std::string_view> text);
};

} // namespace Casino::Models
