#pragma once

#include "GameKit/Rounds/ISocialRoundFeed.h"
#include "Platform/Async/Event.h"

#include <optional>
#include <string>

namespace Casino::Games::CarRoulette {

using CarPeerBet = Rounds::RoundPeerBet;
using CarTableSnapshot = Rounds::RoundTableSnapshot;

// A drawn round as the server sent it: the segment and the class key, unchecked against the ring.
struct CarOutcome
{
    // The drawn segment, 0 to 47; -1 when missing.
    int Position = -1;
    // The drawn class key; none when missing, null, an array or an object.
    std::optional<std::string> Car;
};

// The Car Roulette screen's view of its rounds: the shared rounds, the table's other players,
// each drawn outcome and the demo settlement. Main thread.
class ICarRouletteFeed : public virtual Rounds::ISocialRoundFeed
{
public:
    virtual Platform::Event<const CarOutcome&>& Drawn() = 0;
};

} // namespace Casino::Games::CarRoulette
