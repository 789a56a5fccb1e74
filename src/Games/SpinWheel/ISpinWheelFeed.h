#pragma once

#include "GameKit/Rounds/IRoundFeed.h"
#include "Games/SpinWheel/SpinOutcome.h"
#include "Platform/Async/Event.h"

namespace Casino::Games::SpinWheel {

// What the Spin Wheel screen follows: the shared rounds of "spin_wheel", each drawn position with
// its ring tiers, and the demo rebuild of a round's result. Main thread only.
class ISpinWheelFeed : public virtual Rounds::IDemoRoundFeed
{
public:
    virtual Platform::Event<const SpinOutcome&>& Drawn() = 0;
};

} // namespace Casino::Games::SpinWheel
