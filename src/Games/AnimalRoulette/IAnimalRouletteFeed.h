#pragma once

#include "GameKit/Rounds/ISocialRoundFeed.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Games::AnimalRoulette {

using AnimalPeerBet = Rounds::RoundPeerBet;
using AnimalTableSnapshot = Rounds::RoundTableSnapshot;

// A drawn round as the server names it; the three fields are taken as sent, not checked against
// each other or the ring.
struct AnimalOutcome
{
    // The ring segment; -1 when the outcome lacks it.
    int32_t Position = -1;
    std::optional<std::string> Animal;
    std::optional<std::string> Group;
};

// The Animal Roulette screen's view of its rounds ("animal_roulette"): the shared round events,
// the drawn segment, the table's other players and the demo round's rebuilt result. A bet's
// selection is one animal or group key.
class IAnimalRouletteFeed : public virtual Rounds::ISocialRoundFeed
{
public:
    virtual Platform::Event<const AnimalOutcome&>& Drawn() = 0;
};

} // namespace Casino::Games::AnimalRoulette
