#pragma once

#include "GameKit/Rounds/RoundLedger.h"
#include "Games/Crash/ICrashFeed.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {
struct BalanceChangedEvent;
struct RoundActionResult;
struct RoundBetEvent;
struct RoundCashoutEvent;
struct RoundDrawnEvent;
struct RoundLockedEvent;
struct RoundOpenEvent;
struct RoundSettledEvent;
struct SubscribeAck;
} // namespace Casino::Models

namespace Platform {
class Clock;
}

namespace Casino::Net {
class ApiClient;
class JsonValue;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Games::Crash {

// The crash game's one connection to the server: follows the "crash" room on "/rt", keeps an
// estimate of the server clock and of the pause between lock and curve start, and carries the
// player's bets and cash-outs. Main thread only. Unsubscribe finishes a feed for good: whatever
// is in flight then, or started later, ends without an answer.
class CrashFeed final : public ICrashFeed
{
public:
    static constexpr std::string_view kSlug = "crash";
    static constexpr int64_t kDefaultPreCurveMs = 2000;
    static constexpr int64_t kMaxPreCurveMs = 10'000;
    static constexpr int64_t kClockJumpMs = 30'000;
    static constexpr int64_t kClockSampleLifeMs = 60'000;
    static constexpr int32_t kDemoHistoryPage = 25;
    static constexpr std::string_view kOwnCashOutName = "You";
    static constexpr std::string_view kTransportRetryWarning =
        "[crash] socket cash-out failed in transport; retrying over HTTP.";
    static constexpr std::string_view kNoMultiplierWarning =
        "[crash] round.drawn carried no multiplier; nothing to reveal.";

    // A missing client fails with ArgumentNullException ("api" first, then "socket"). The server
    // clock estimate runs on clock; without one on the platform's (the lobby's card has no
    // context to hand one in).
    CrashFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
              Platform::Clock* clock = nullptr);
    // Unsubscribes.
    ~CrashFeed() override;
    CrashFeed(const CrashFeed&) = delete;
    CrashFeed& operator=(const CrashFeed&) = delete;

    Platform::Event<const RoundOpen&>& RoundOpened() override { return _opened; }
    Platform::Event<const RoundLocked&>& RoundLockedEvent() override { return _locked; }
    Platform::Event<const RoundDrawn&>& RoundDrawnEvent() override { return _drawn; }
    Platform::Event<const RoundSettled&>& RoundSettledEvent() override { return _settled; }
    Platform::Event<>& BetsReset() override { return _betsReset; }
    Platform::Event<const BetsSnapshot&>& BetsRestored() override { return _betsRestored; }
    Platform::Event<const PeerBet&>& PeerBetPlaced() override { return _peerBet; }
    Platform::Event<const PeerCashOut&>& PeerCashedOut() override { return _peerCashOut; }
    Platform::Event<const std::string&>& BalanceChanged() override { return _balance; }
    Platform::Event<const MyBetSettlement&>& MyBetSettled() override { return _myBet; }
    Platform::Event<const std::string&>& RoundMissed() override { return _roundMissed; }
    Platform::Event<const MyBetSettlement&>& MyBetCashedOut() override { return _myCashOut; }
    Platform::Event<bool>& LinkChanged() override { return _link; }
    [[nodiscard]] bool LinkUp() const override;

    [[nodiscard]] int64_t ServerNowUnixMs() const override;

    void Subscribe() override;
    void Unsubscribe() override;
    // Same as Unsubscribe; the feed is finished either way.
    void Dispose() { Unsubscribe(); }

    void PlaceBet(const std::string& stake, const std::optional<std::string>& autoCashOut,
                  BetPlacedHandler onPlaced) override;
    void CashOut(const std::string& betId, CashOutHandler onAck) override;
    void FetchLiveBet(const std::string& betId, LiveBetHandler onView) override;
    void FetchDemoSettlement(const std::string& roundId, SettlementHandler onSettled) override;

    // The wire code of a failure as the crash views know them: the server's code when given,
    // else the kit's name of the kind, where a duplicate settlement also reads "internal_error".
    [[nodiscard]] static std::string CodeOf(const std::exception_ptr& failure);
    // A positive invariant integer (white space and a sign allowed around it), else none.
    [[nodiscard]] static std::optional<int64_t> PositiveId(std::string_view text);

private:
    [[nodiscard]] const Platform::Clock& Clock() const;
    [[nodiscard]] int64_t DeviceNowUnixMs() const;
    [[nodiscard]] double Realtime() const;
    void Join();
    void OnConnected();
    void OnDisconnected();
    void OnOpen(const Models::RoundOpenEvent& event);
    void OnLocked(const Models::RoundLockedEvent& event);
    void OnDrawn(const Models::RoundDrawnEvent& event);
    void OnSettled(const Models::RoundSettledEvent& event);
    void OnMySettled(const Models::RoundSettledEvent& event);
    void OnBet(const Models::RoundBetEvent& event);
    void OnCashout(const Models::RoundCashoutEvent& event);
    void OnBalance(const Models::BalanceChangedEvent& event);
    void OnActionAck(const Models::RoundActionResult& ack);
    void OnSubscribed(const Models::SubscribeAck& ack);
    [[nodiscard]] static RoundSettled RecordOf(const Models::RoundSettledEvent& event);

    void AnchorUnixMs(int64_t serverUnixMs);
    void RaiseOpen(int64_t roundId, int64_t lockInMs, int64_t lockAtUnixMs,
                   std::optional<std::string> minStake, std::optional<std::string> maxStake,
                   const Net::JsonValue& raw);
    void RaiseLocked(int64_t roundId, int64_t drawInMs, int64_t drawAtUnixMs);
    void RaiseBalance(const std::string& balance);
    void MeasurePreCurve(int64_t curveMs);
    // Notes the round the feed now follows; a later one than before while the player's stakes
    // may ride raises RoundMissed (only a snapshot can skip rounds).
    void Follow(int64_t roundId, bool fromSnapshot);
    // A personal push addressed to another user (0: none given) is not this player's.
    [[nodiscard]] bool ForThisPlayer(int32_t userId) const;

    [[nodiscard]] static Platform::Task<> JoinAsync(Platform::LifetimeWatch life,
                                                    std::shared_ptr<Net::SocketClient> socket,
                                                    std::shared_ptr<const void> holder,
                                                    Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<> ReadBalanceAsync(CrashFeed* feed, Platform::LifetimeWatch life,
                                                           std::shared_ptr<Net::ApiClient> api,
                                                           Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<>
    PlaceBetAsync(CrashFeed* feed, Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                  std::string stake, std::optional<std::string> autoCashOut, BetPlacedHandler onPlaced,
                  Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<>
    CashOutAsync(CrashFeed* feed, Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                 std::shared_ptr<Net::SocketClient> socket, std::string betText, int64_t betId,
                 CashOutHandler onAck, Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<> DemoCashOutAsync(CrashFeed* feed, Platform::LifetimeWatch life,
                                                           std::shared_ptr<Net::ApiClient> api,
                                                           std::string betText, int64_t betId,
                                                           CashOutHandler onAck,
                                                           Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<>
    FetchLiveBetAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api, std::string betText,
                      int64_t betId, LiveBetHandler onView, Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<> FetchDemoSettlementAsync(Platform::LifetimeWatch life,
                                                                   std::shared_ptr<Net::ApiClient> api,
                                                                   int64_t roundFilter,
                                                                   SettlementHandler onSettled,
                                                                   Platform::CancellationToken token);

    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    Platform::Clock* const _clock;
    // The life of the feed's work in flight: ended when the feed stops, so every answer after that
    // finds it ended.
    Platform::Lifetime _life;
    // Who holds the room on the channel. Not the life: a join or leave in flight keeps its holder
    // alive, and the life must still expire the moment the feed goes.
    const std::shared_ptr<int> _roomHolder = std::make_shared<int>(0);
    Platform::CancellationTokenSource _cancel;
    std::array<Platform::Subscription, 12> _hooks;
    bool _running = false;
    bool _stopped = false;

    bool _clockAnchored = false;
    int64_t _clockOffsetMs = 0;
    double _clockSampledAtRealtime = 0;
    int64_t _preCurveMs = kDefaultPreCurveMs;
    int64_t _drawsInMsAtLock = -1;
    int64_t _locksAtUnixMs = 0;
    int64_t _locksAtRoundId = -1;
    int64_t _lockedLocksAtUnixMs = 0;
    int64_t _lockedDrawsAtUnixMs = 0;
    int64_t _lastOpenedRoundId = -1;
    int64_t _lastSettledRoundId = -1;
    // The latest round the feed has heard of, and whether it was settled (its stakes are done).
    int64_t _followedRoundId = -1;
    Rounds::RoundLedger _ledger;

    Platform::Event<const RoundOpen&> _opened;
    Platform::Event<const RoundLocked&> _locked;
    Platform::Event<const RoundDrawn&> _drawn;
    Platform::Event<const RoundSettled&> _settled;
    Platform::Event<> _betsReset;
    Platform::Event<const BetsSnapshot&> _betsRestored;
    Platform::Event<const PeerBet&> _peerBet;
    Platform::Event<const PeerCashOut&> _peerCashOut;
    Platform::Event<const std::string&> _balance;
    Platform::Event<const MyBetSettlement&> _myBet;
    Platform::Event<const std::string&> _roundMissed;
    Platform::Event<const MyBetSettlement&> _myCashOut;
    Platform::Event<bool> _link;
};

} // namespace Casino::Games::Crash
