#pragma once

#include "Games/Crash/CrashFeedRecords.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Casino::Games::Crash {

// What the crash screen and the lobby's crash card follow: the rounds, the other players' bets
// and cash-outs, the player's money and results, and the server's clock. Events are raised on
// the main thread; Subscribe on an event returns the handle that unsubscribes.
class ICrashFeed
{
public:
    using BetPlacedHandler = std::function<void(const BetPlaced&)>;
    using CashOutHandler = std::function<void(const CashOutAck&)>;
    using LiveBetHandler = std::function<void(const LiveBetView&)>;
    using SettlementHandler = std::function<void(const MyBetSettlement&)>;

    virtual ~ICrashFeed() = default;

    virtual Platform::Event<const RoundOpen&>& RoundOpened() = 0;
    virtual Platform::Event<const RoundLocked&>& RoundLockedEvent() = 0;
    virtual Platform::Event<const RoundDrawn&>& RoundDrawnEvent() = 0;
    virtual Platform::Event<const RoundSettled&>& RoundSettledEvent() = 0;
    virtual Platform::Event<>& BetsReset() = 0;
    // A subscription answer's bets and cash-outs, all at once, right after BetsReset.
    virtual Platform::Event<const BetsSnapshot&>& BetsRestored() = 0;
    virtual Platform::Event<const PeerBet&>& PeerBetPlaced() = 0;
    virtual Platform::Event<const PeerCashOut&>& PeerCashedOut() = 0;
    // The balance as a Money wire text; empty while it is unknown (a figure that cannot be a
    // balance), until the feed's read of it answers.
    virtual Platform::Event<const std::string&>& BalanceChanged() = 0;
    virtual Platform::Event<const MyBetSettlement&>& MyBetSettled() = 0;
    // A reconnect found a later round than the one the player's stakes were on: the id of the
    // round left behind, whose stakes the screen stops showing as riding.
    virtual Platform::Event<const std::string&>& RoundMissed() = 0;
    // The server paid one of the player's bets while the curve still runs (its auto target or
    // forced cash-out), before the round's settlement says so.
    virtual Platform::Event<const MyBetSettlement&>& MyBetCashedOut() = 0;
    // The realtime link went down (false) or came back (true).
    virtual Platform::Event<bool>& LinkChanged() = 0;
    [[nodiscard]] virtual bool LinkUp() const = 0;

    [[nodiscard]] virtual int64_t ServerNowUnixMs() const = 0;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    // Fire and forget: each answers once through its callback (which may be null), except that
    // FetchDemoSettlement answers once per settled bet; nothing answers once the feed stopped.
    virtual void PlaceBet(const std::string& stake, const std::optional<std::string>& autoCashOut,
                          BetPlacedHandler onPlaced) = 0;
    virtual void CashOut(const std::string& betId, CashOutHandler onAck) = 0;
    virtual void FetchLiveBet(const std::string& betId, LiveBetHandler onView) = 0;
    virtual void FetchDemoSettlement(const std::string& roundId, SettlementHandler onSettled) = 0;
};

} // namespace Casino::Games::Crash
