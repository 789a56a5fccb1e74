#pragma once

#include "GameKit/SharedRounds/SharedFeedRecords.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Casino::Net {
class JsonValue;
}
namespace Casino::Models {
struct BalanceChangedEvent;
struct RoundDrawnEvent;
struct RoundFairness;
struct RoundLockedEvent;
struct RoundOpenEvent;
struct RoundSettledEvent;
struct SubscribeAck;
} // namespace Casino::Models

namespace Casino::Games::SharedRounds {

// A card game screen's one view of its shared rounds: the round events of its own game, every
// balance change, the room join and leave, bets over REST and four reads. It keeps no round
// state: stale rounds, limits and the settlement's display are the screen's. Main thread.
class ISharedRoundFeed
{
public:
    using AckHandler = std::function<void(const BetAck&)>;
    using BalanceHandler = std::function<void(const Models::Money&)>;
    using OutcomeHandler = std::function<void(const Net::JsonValue&)>;
    using FairnessHandler = std::function<void(const std::optional<Models::RoundFairness>&)>;
    using SettlementHandler = std::function<void(const Models::RoundSettledEvent&)>;

    virtual ~ISharedRoundFeed() = default;

    virtual Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() = 0;
    virtual Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() = 0;
    virtual Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() = 0;
    // The player's own settlement.
    virtual Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() = 0;
    // A settlement that is not personal.
    virtual Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() = 0;
    virtual Platform::Event<const PeerBet&>& PeerBetPlaced() = 0;
    // The player's own balance changes in the active currency, whatever their game. One with
    // BalanceKnown false leaves the balance unknown ("—"); the feed's read of it follows.
    virtual Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() = 0;
    // An accepted subscription of this game: the first join and each restore after a reconnect.
    virtual Platform::Event<const Models::SubscribeAck&>& Resynced() = 0;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // roundId 0 or less sends none. onAck (may be null) hears at most one answer.
    virtual void PlaceBet(const std::string& selection, const Models::Money& stake, int64_t roundId,
                          AckHandler onAck) = 0;
    // The same for a selection that is a JSON object of its own (a ticket, not a key).
    virtual void PlaceSelectionBet(const Net::JsonValue& selection, const Models::Money& stake,
                                   int64_t roundId, AckHandler onAck) = 0;
    virtual void FetchBalance(BalanceHandler onBalance) = 0;
    virtual void FetchLastOutcome(OutcomeHandler onOutcome) = 0;
    // None at once for roundId 0 or less; none on any failure.
    virtual void FetchRoundFairness(int64_t roundId, FairnessHandler onFairness) = 0;
    virtual void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) = 0;
};

} // namespace Casino::Games::SharedRounds
