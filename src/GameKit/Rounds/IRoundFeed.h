#pragma once

#include "GameKit/Rounds/RoundEvents.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Casino::Games::Rounds {

// What a shared-round screen follows: the rounds of its game and the player's results and
// balance. Each event takes any number of listeners; Subscribe on the event returns the RAII
// handle that unsubscribes. A game's feed interface extends it virtually, so that its live feed
// can take these members from LiveRoundFeed.
class IRoundFeed
{
public:
    using AckHandler = std::function<void(const BetAck&)>;

    virtual ~IRoundFeed() = default;

    virtual Platform::Event<const RoundOpened&>& Opened() = 0;
    virtual Platform::Event<const RoundLocked&>& LockedEvent() = 0;
    virtual Platform::Event<const RoundSettled&>& SettledEvent() = 0;
    virtual Platform::Event<const MyRoundResult&>& MyResult() = 0;
    virtual Platform::Event<const BalanceChanged&>& BalanceMoved() = 0;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // Places a bet on the current round; onAck (may be null) hears exactly one answer.
    virtual void PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck) = 0;
};

// A round feed that can rebuild a demo round's result, since demo play pushes none.
class IDemoRoundFeed : public virtual IRoundFeed
{
public:
    using ResultHandler = std::function<void(const MyRoundResult&)>;

    // Returns at once; onResult hears at most one result, of at least one bet, while the feed lasts.
    virtual void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) = 0;
};

} // namespace Casino::Games::Rounds
