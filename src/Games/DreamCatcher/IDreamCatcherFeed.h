#pragma once

#include "GameKit/GameShows/ShowFeedRecords.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Casino::Games::DreamCatcher {

using DcBetAck = GameShows::ShowBetAck;

// The Dream Catcher screen's one view of its rounds ("dream_catcher"): the round events of its
// slug, every balance change of the player, bets over REST and two reads. It keeps no round
// state. Every answer comes through its callback (any may be null) on the main thread.
class IDreamCatcherFeed
{
public:
    using AckHandler = std::function<void(const DcBetAck&)>;
    using BalanceHandler = std::function<void(const Models::Money&)>;
    using SettlementHandler = std::function<void(const Models::RoundSettledEvent&)>;

    virtual ~IDreamCatcherFeed() = default;

    virtual Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() = 0;
    virtual Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() = 0;
    virtual Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() = 0;
    // The player's own settlement.
    virtual Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() = 0;
    // A settlement that is not personal.
    virtual Platform::Event<const Models::RoundSettledEvent&>& PublicSettled() = 0;
    virtual Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() = 0;
    virtual Platform::Event<const Models::RoundBetEvent&>& RoundBetPlaced() = 0;
    virtual Platform::Event<const Models::SubscribeAck&>& Resynced() = 0;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // One bet on a number key ("n1" ... "n40"); a round id below 1 sends none.
    virtual void PlaceBet(const std::string& number, const Models::Money& stake, int64_t roundId,
                          AckHandler onAck) = 0;
    virtual void FetchBalance(BalanceHandler onBalance) = 0;
    virtual void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) = 0;
};

} // namespace Casino::Games::DreamCatcher
