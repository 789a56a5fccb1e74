#pragma once

#include "Games/VirtualCricket/VcBoard.h"
#include "Games/VirtualCricket/VcFeedRecords.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>

namespace Casino::Games::VirtualCricket {

// The cricket screen's only link to the server: the cricket rounds on "/rt" relayed as they come
// (filtered by game only; ordering rounds is the screen's business), bets over REST, the wallet
// read and, in demo play, the player's settlement rebuilt from the bet history. Events take any
// number of listeners, called in the order added, on the main thread.
class IVirtualCricketFeed
{
public:
    using AckHandler = std::function<void(const VcBetAck&)>;
    using BalanceHandler = std::function<void(const Models::Money&)>;
    using SettledHandler = std::function<void(const Models::RoundSettledEvent&)>;

    virtual ~IVirtualCricketFeed() = default;

    virtual Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() = 0;
    virtual Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() = 0;
    // Its Outcome reads through VcOutcome::FromJson.
    virtual Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() = 0;
    // The player's own settlement, once.
    virtual Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() = 0;
    // The room's public settlement, once; never a personal one.
    virtual Platform::Event<const Models::RoundSettledEvent&>& RoundPubliclySettled() = 0;
    // Every balance change of the player's wallet, whatever game caused it.
    virtual Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() = 0;
    // A bet of anybody in the room, with the room's count.
    virtual Platform::Event<const Models::RoundBetEvent&>& BetPlaced() = 0;
    // An accepted subscription, also when the channel joins the room again after a reconnect:
    // the cue to rebuild from its snapshot.
    virtual Platform::Event<const Models::SubscribeAck&>& Resynced() = 0;

    // Starts relaying and joins the room; safe to call again (the handlers are hooked once).
    virtual void Subscribe() = 0;
    // Stops relaying and lets the room go (asked even without a Subscribe).
    virtual void Unsubscribe() = 0;
    // One bet; "roundId" goes on the wire only when roundId is 1 or more. onAck (may be null)
    // hears exactly one answer.
    virtual void PlaceBet(const VcBet& selection, const Models::Money& stake, int64_t roundId,
                          AckHandler onAck) = 0;
    // The wallet balance; onBalance hears it once on success, nothing on a failure.
    virtual void FetchBalance(BalanceHandler onBalance) = 0;
    // Demo play of this game only: the settled demo bets of that round (every round for 0 or
    // less) as one personal settlement, once, or nothing at all.
    virtual void FetchDemoSettlement(int64_t roundId, SettledHandler onSettled) = 0;
};

} // namespace Casino::Games::VirtualCricket
