#pragma once

#include "Games/VirtualKabaddi/VkOutcome.h"

#include <cstdint>

// What the kabaddi feed hands its screen besides the round records every round feed shares.
namespace Casino::Games::VirtualKabaddi {

// A drawn duel, always present.
struct VkDrawn
{
    VkOutcome Outcome;
    // True when the duel had already settled as the feed learnt it (a snapshot on joining): show
    // the final at once rather than replay the raids.
    bool Immediate = false;
};

// The room's bet count on a round.
struct VkWatchers
{
    // 0 when the snapshot named no round.
    int64_t RoundId = 0;
    int32_t BetCount = 0;
};

} // namespace Casino::Games::VirtualKabaddi
