#pragma once

#include "GameKit/GameShows/ShowFeedRecords.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/FairnessRecords.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Casino::Games::ColorPrediction {

using CpBetAck = GameShows::ShowBetAck;
using CpPeerBet = GameShows::ShowPeerBet;

// The Colour Prediction screen's one view of its rounds ("color_prediction"): the round events of
// its slug (a drawn outcome as the server's JSON), every balance change of the player, bets over
// REST and three reads. It keeps no round state. Every answer comes through its callback (any
// may be null) on the main thread.
class IColorPredictionFeed
{
public:
    using AckHandler = std::function<void(const CpBetAck&)>;
    using BalanceHandler = std::function<void(const Models::Money&)>;
    using FairnessHandler = std::function<void(const std::optional<Models::RoundFairness>&)>;
    using SettlementHandler = std::function<void(const Models::RoundSettledEvent&)>;

    virtual ~IColorPredictionFeed() = default;

    virtual Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() = 0;
    virtual Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() = 0;
    virtual Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() = 0;
    // The player's own settlement.
    virtual Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() = 0;
    // A settlement that is not personal.
    virtual Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() = 0;
    virtual Platform::Event<const CpPeerBet&>& PeerBetPlaced() = 0;
    virtual Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() = 0;
    virtual Platform::Event<const Models::SubscribeAck&>& Resynced() = 0;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // One bet on a selection key (a colour, a size or a digit); a round id below 1 sends none.
    virtual void PlaceBet(const std::string& selection, const Models::Money& stake, int64_t roundId,
                          AckHandler onAck) = 0;
    virtual void FetchBalance(BalanceHandler onBalance) = 0;
    // None at once, before it returns, for a round id below 1; none on any failure.
    virtual void FetchRoundFairness(int64_t roundId, FairnessHandler onFairness) = 0;
    virtual void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) = 0;
};

} // namespace Casino::Games::ColorPrediction
