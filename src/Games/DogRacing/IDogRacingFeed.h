#pragma once

#include "GameKit/Rounds/IRoundFeed.h"
#include "GameKit/Rounds/IRoundLink.h"
#include "Games/DogRacing/DrFeedRecords.h"
#include "Games/DogRacing/DrSelection.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <string>

namespace Casino::Games::DogRacing {

using Rounds::BalanceChanged;
using Rounds::BetAck;
using Rounds::MyBet;
using Rounds::MyRoundResult;
using Rounds::RoundLocked;
using Rounds::RoundOpened;
using Rounds::RoundSettled;

// What the greyhound screen follows: the shared races of "dog_racing" (opened, locked, settled,
// the player's own result and balance from the round feed), and on top of them the finishing
// order, the room's bets and bet count, each race's fairness values, and the realtime link's
// drops and returns. Bets go out as a DrSelection; the round feed's PlaceBet by text is refused.
class IDogRacingFeed : public virtual Rounds::IDemoRoundFeed, public virtual Rounds::IRoundLink
{
public:
    virtual Platform::Event<const DrDrawn&>& Drawn() = 0;
    virtual Platform::Event<const DrBetSeen&>& BetSeen() = 0;
    // The number of bets in the room.
    virtual Platform::Event<int32_t>& BetCountSeen() = 0;
    virtual Platform::Event<const DrFairness&>& FairnessSeen() = 0;

    // Hook and unhook the room's bets, counts and fairness; beside Subscribe and Unsubscribe,
    // each repeatable.
    virtual void AttachRoom() = 0;
    virtual void DetachRoom() = 0;
    // Places the bet on the open race; onAck (may be null) hears exactly one answer, whose
    // Selection is the selection's Key.
    virtual void PlaceSelection(const DrSelection& selection, const std::string& stake, AckHandler onAck) = 0;
};

} // namespace Casino::Games::DogRacing
