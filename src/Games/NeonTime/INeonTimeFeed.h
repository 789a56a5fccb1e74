#pragma once

#include "GameKit/GameShows/ShowFeedRecords.h"
#include "Games/NeonTime/NtPickRecords.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Casino::Games::NeonTime {

using NtBetAck = GameShows::ShowBetAck;

// The Neon Time screen's one view of its rounds ("neon_time"): the round events of its slug,
// every balance change of the player, bets over REST, the stall pick and three reads. It keeps
// no round state. Every answer comes through its callback (any may be null) on the main thread.
class INeonTimeFeed
{
public:
    using AckHandler = std::function<void(const NtBetAck&)>;
    using BalanceHandler = std::function<void(const Models::Money&)>;
    using PickAckHandler = std::function<void(const NtPickAck&)>;
    using PickViewHandler = std::function<void(const NtPickView&)>;
    using PickableHandler = std::function<void(const GameShows::PickableBets&)>;
    using SettlementHandler = std::function<void(const Models::RoundSettledEvent&)>;

    virtual ~INeonTimeFeed() = default;

    virtual Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() = 0;
    virtual Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() = 0;
    virtual Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() = 0;
    // The player's own settlement.
    virtual Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() = 0;
    // A settlement that is not personal.
    virtual Platform::Event<const Models::RoundSettledEvent&>& TableSettled() = 0;
    virtual Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() = 0;
    virtual Platform::Event<const Models::RoundBonusEvent&>& BonusAnnounced() = 0;
    // Other players' bets (the room announces the player's own too).
    virtual Platform::Event<const Models::RoundBetEvent&>& BetPlaced() = 0;
    virtual Platform::Event<const Models::SubscribeAck&>& Resynced() = 0;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void PlaceBet(const std::string& position, const Models::Money& stake, int64_t roundId,
                          AckHandler onAck) = 0;
    // {"type": "pick", "index": index} for the bet.
    virtual void PickStall(int64_t betId, int32_t index, PickAckHandler onAck) = 0;
    virtual void FetchBalance(BalanceHandler onBalance) = 0;
    virtual void FetchPickView(int64_t betId, PickViewHandler onView) = 0;
    virtual void FetchPickableBets(int64_t roundId, PickableHandler onBets) = 0;
    virtual void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) = 0;
};

} // namespace Casino::Games::NeonTime
