#pragma once

#include "Games/HorseRacing/HrSelection.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::HorseRacing {

// The answer to one bet, handed to the bet's callback exactly once.
struct HrBetAck
{
    bool Ok = false;
    // The reply's bet id; 0 on a failure.
    int64_t BetId = 0;
    // The round of the reply's acceptance, else the round id the bet was placed with; 0 on a failure.
    int64_t RoundId = 0;
    // The balance the reply carried (a string or a number); none when it carried none, and on a
    // failure, so that a missing figure never shows as zero.
    std::optional<Models::Money> Balance;
    // The server's wire error code, or "unknown"; none on success.
    std::optional<std::string> Error;
    // The failure's message text; none on success.
    std::optional<std::string> Message;
};

// The horse racing screen's only link to the server: the horse rounds on "/rt" relayed as they
// come (filtered by slug only: dropping an older round's event is the screen's business), bets
// over REST, the wallet read and, in demo play, the settlement rebuilt from the bet history.
// Events take any number of listeners, called in the order added; everything runs on the main
// thread. Once the feed is gone no answer reaches anybody.
class IHorseRacingFeed
{
public:
    using AckHandler = std::function<void(const HrBetAck&)>;
    using BalanceHandler = std::function<void(const Models::Money&)>;
    using BetsHandler = std::function<void(const std::vector<Models::SettledBet>&)>;

    virtual ~IHorseRacingFeed() = default;

    virtual Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() = 0;
    virtual Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() = 0;
    virtual Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() = 0;
    // The player's own settlement only; the public one is never relayed.
    virtual Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() = 0;
    // Every balance change of the account, whatever game caused it.
    virtual Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() = 0;
    // An accepted subscription (also when the channel joins the room again on reconnect).
    virtual Platform::Event<const Models::SubscribeAck&>& Resynced() = 0;
    virtual Platform::Event<const Models::RoundBetEvent&>& PublicBet() = 0;
    // The realtime link while subscribed: false when the connection drops, true when it is back
    // (the room's answer then follows as Resynced).
    virtual Platform::Event<bool>& LinkChanged() = 0;

    // Joins the horse room and relays; safe to call again (handlers are registered once).
    virtual void Subscribe() = 0;
    // Stops relaying and lets go of the room.
    virtual void Unsubscribe() = 0;
    // One bet; "roundId" goes on the wire only when roundId is 1 or more. onAck (may be null)
    // hears exactly one answer.
    virtual void PlaceBet(const HrSelection& selection, const Models::Money& stake, int64_t roundId,
                          AckHandler onAck) = 0;
    // The wallet balance; onBalance hears it once on success, never on a failure.
    virtual void FetchBalance(BalanceHandler onBalance) = 0;
    // Demo play only: onBets hears the settled bets of that round once, or nothing at all.
    virtual void FetchDemoSettlement(int64_t roundId, BetsHandler onBets) = 0;
};

} // namespace Casino::Games::HorseRacing
