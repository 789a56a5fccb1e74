/*
 * Moves a card's picks on from tap to tap and tells when they make a bet.
 */
#include "GameKit/Racing/Track/RacePicks.h"

namespace Casino::Games::Racing {

RacePicks TapPick(RacePicks picks, int32_t runner, bool forecast)
{
    if (!forecast) return {runner, 0};
    // Must precede the next test, which would store the runner as its own second.
    if (runner == picks.First) return {};
    if (picks.First > 0) return {picks.First, runner};
    return {runner, picks.Second};
}

bool PicksComplete(RacePicks picks, bool forecast)
{
    if (forecast) return picks.First > 0 && picks.Second > 0 && picks.First != picks.Second;
    return picks.First > 0;
}

} // namespace Casino::Games::Racing
