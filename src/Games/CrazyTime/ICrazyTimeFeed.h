#pragma once

#include "GameKit/GameShows/ShowFeedRecords.h"
#include "Games/CrazyTime/CtPickRecords.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Casino::Games::CrazyTime {

using CtBetAck = GameShows::ShowBetAck;
using CtPeerBet = GameShows::ShowPeerBet;

// The Crazy Time screen's one view of its rounds ("crazy_time"): the round events of its slug,
// every balance change of the player, bets over REST, the bonus picks and four reads. It keeps
// no round state. Every answer comes through its callback (any may be null) on the main thread.
class ICrazyTimeFeed
{
public:
    using AckHandler = std::function<void(const CtBetAck&)>;
    using BalanceHandler = std::function<void(const Models::Money&)>;
    using PickAckHandler = std::function<void(const CtPickAck&)>;
    using PickViewHandler = std::function<void(const CtPickView&)>;
    using PickableHandler = std::function<void(const GameShows::PickableBets&)>;
    using SettlementHandler = std::function<void(const Models::RoundSettledEvent&)>;

    virtual ~ICrazyTimeFeed() = default;

    virtual Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() = 0;
    virtual Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() = 0;
    virtual Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() = 0;
    // The player's own settlement.
    virtual Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() = 0;
    // A settlement that is not personal.
    virtual Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() = 0;
    virtual Platform::Event<const CtPeerBet&>& PeerBetPlaced() = 0;
    virtual Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() = 0;
    virtual Platform::Event<const Models::RoundBonusEvent&>& BonusAnnounced() = 0;
    // An accepted subscription: the first join and each restore after a reconnect.
    virtual Platform::Event<const Models::SubscribeAck&>& Resynced() = 0;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // One bet on a position key; a round id below 1 sends none.
    virtual void PlaceBet(const std::string& position, const Models::Money& stake, int64_t roundId,
                          AckHandler onAck) = 0;
    // {"type": "pick", "index": index} for the bet.
    virtual void PickTarget(int64_t betId, int32_t index, PickAckHandler onAck) = 0;
    // {"type": "pick", "flapper": flapper} for the bet; none is sent as JSON null.
    virtual void PickFlapper(int64_t betId, const std::optional<std::string>& flapper,
                             PickAckHandler onAck) = 0;
    virtual void FetchBalance(BalanceHandler onBalance) = 0;
    virtual void FetchPickView(int64_t betId, PickViewHandler onView) = 0;
    virtual void FetchPickableBets(int64_t roundId, PickableHandler onBets) = 0;
    virtual void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) = 0;
};

} // namespace Casino::Games::CrazyTime
