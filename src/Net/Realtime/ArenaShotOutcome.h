#pragma once

#include "Models/ArenaShotResult.h"
#include "Models/ArenaViews.h"

#include <optional>

namespace Casino::Net {

// The answer to a shot: what it did and the player's arena afterwards.
struct ArenaShotOutcome
{
    std::optional<Models::ArenaShotResult> Result;
    std::optional<Models::PersonalArenaView> View;
};

} // namespace Casino::Net
