#pragma once

#include "GameKit/Rounds/IRoundFeed.h"
#include "Games/VirtualFootball/VfBoard.h"
#include "Games/VirtualFootball/VfFeedRecords.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <string>

namespace Casino::Games::VirtualFootball {

using Rounds::BalanceChanged;
using Rounds::BetAck;
using Rounds::MyBet;
using Rounds::MyRoundResult;
using Rounds::RoundLocked;
using Rounds::RoundOpened;
using Rounds::RoundSettled;

// What the football screen follows: the shared matches of "virtual_football" (opened, locked,
// settled, the player's own result and balance from the round feed), the drawn match, and the
// room's bet count and fairness values. Bets go out as a VfBet; the round feed's PlaceBet by
// text is refused.
class IVirtualFootballFeed : public virtual Rounds::IDemoRoundFeed
{
public:
    virtual Platform::Event<const VfDrawn&>& Drawn() = 0;
    // The round's number of bets, from the subscription answer, the room's bets and the public
    // settlement.
    virtual Platform::Event<int32_t>& BetCountSeen() = 0;
    // A round's seed hash when it opens, and its revealed seed when it settles.
    virtual Platform::Event<const VfFairness&>& FairnessSeen() = 0;
    // Hook and unhook the room's count and fairness; beside Subscribe and Unsubscribe, each
    // repeatable.
    virtual void AttachRoom() = 0;
    virtual void DetachRoom() = 0;

    // Places the bet on the open match; onAck (may be null) hears exactly one answer, whose
    // Selection is the bet's Key. A null bet is refused with "validation_error", unsent.
    virtual void PlaceSelection(const VfBet* bet, const std::string& stake, AckHandler onAck) = 0;
};

} // namespace Casino::Games::VirtualFootball
