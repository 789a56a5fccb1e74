#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Rounds/RoundRoom.h"
#include "GameKit/Transport/ServerClock.h"
#include "GameKit/Transport/TableDemoTally.h"
#include "Games/Baccarat/IBaccaratClient.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Models {
class Deadline;
struct BalanceChangedEvent;
struct RoundBetEvent;
struct RoundDrawnEvent;
struct RoundLockedEvent;
struct RoundOpenEvent;
struct RoundSettledEvent;
struct SubscribeAck;
} // namespace Casino::Models

namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Platform {
class Clock;
}

namespace Casino::Games::Baccarat {

// The baccarat table's link to the server ("baccarat"): turns each "/rt" round event of its slug
// into a BaccaratRound as it comes (no order enforced, no round dropped as stale), keeps the road
// of the last 30 hands and the table's bet tally, anchors its server clock on the events that
// carry server time, and reads the last outcome and the balance. A personal settlement or a
// balance push that names another user than the signed-in one is not passed on. After Dispose
// nothing is ever called again.
class BaccaratLiveClient final : public IBaccaratClient
{
public:
    static constexpr std::string_view kSlug = "baccarat";
    static constexpr size_t kRoadCapacity = 30;
    static constexpr int32_t kLastOutcomePage = 10;

    // Over the context's clients, demo view and clock.
    explicit BaccaratLiveClient(const Client::Framework::GameContext& context);
    // A missing client fails with ArgumentNullException naming "api", then "socket"; the clock
    // (the screen's) must outlive the client.
    BaccaratLiveClient(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                       const Platform::Clock& clock,
                       std::shared_ptr<Client::Framework::IDemoView> demo = nullptr);
    // Disposes.
    ~BaccaratLiveClient() override;
    BaccaratLiveClient(const BaccaratLiveClient&) = delete;
    BaccaratLiveClient& operator=(const BaccaratLiveClient&) = delete;

    [[nodiscard]] int64_t ServerNowUnixMs() const override { return _clock.NowUnixMs(); }
    void Subscribe(RoundHandler onOpen, RoundHandler onLocked, RoundHandler onDrawn, RoundHandler onSettled,
                   BalanceHandler onBalance) override;
    Platform::Event<const BaccaratTable&>& TableChanged() override { return *_tableChanged; }
    void Unsubscribe() override;
    // Empty selections answer at once with the round id text unchanged. A round id text that is
    // no whole number bets into the current round; below 1 the bets name no round.
    void PlaceBets(const std::string& roundId, const std::vector<BaccaratSelection>& selections,
                   AckHandler onResult) override;
    // Only while demo play routes "baccarat", and only for a round id of 1 or more: the totals of
    // that round's finished bets among the 25 newest, on the drawn record of that round when it
    // was seen; no per-bet rows.
    void FetchDemoSettlement(int64_t roundId, RoundHandler onResult) override;
    void LastOutcome(OutcomeHandler onOutcome) override;
    void Balance(BalanceHandler onResult) override;

    // Once: unsubscribes, then drops the callbacks and every TableChanged handler; answers in
    // flight end silently.
    void Dispose();

    [[nodiscard]] bool Attached() const noexcept { return _attached; }
    [[nodiscard]] bool Disposed() const noexcept { return _disposed; }

private:
    [[nodiscard]] static bool Mine(std::string_view slug) { return slug == kSlug; }
    // A user id of 0, or no signed-in user, passes.
    [[nodiscard]] bool ForThisPlayer(int32_t userId) const;

    void OnSnapshot(const Models::SubscribeAck& answer);
    void OnOpen(const Models::RoundOpenEvent& event);
    void OnLocked(const Models::RoundLockedEvent& event);
    void OnDrawn(const Models::RoundDrawnEvent& event);
    void OnMySettlement(const Models::RoundSettledEvent& event);
    void OnPublicSettlement(const Models::RoundSettledEvent& event);
    void OnPeerBet(const Models::RoundBetEvent& event);
    void OnBalanceChanged(const Models::BalanceChangedEvent& event);

    // A fresh record of the round with the road and limits as they are now; LockAtUnixMs from the
    // lock deadline's server time.
    [[nodiscard]] BaccaratRound Base(int64_t roundId, BaccaratRoundState state,
                                     const Models::Deadline& lock) const;
    // Appends a hand that has a winner; the oldest hand goes beyond 30.
    void RecordRoad(const BaccaratRound& record);
    void RaiseTable();
    [[nodiscard]] BaccaratRound DemoRecord(int64_t roundId, const Table::TableDemoTally& tally) const;
    // Calls a copy, so a callback that disposes the client cannot destroy itself mid-call.
    static void Call(const RoundHandler& handler, const BaccaratRound& record);

    [[nodiscard]] static Platform::Task<> LastOutcomeAsync(Platform::LifetimeWatch life,
                                                           std::shared_ptr<Net::ApiClient> api,
                                                           OutcomeHandler onOutcome);
    [[nodiscard]] static Platform::Task<>
    BalanceAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api, BalanceHandler onResult);

    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    const std::shared_ptr<Client::Framework::IDemoView> _demo;
    Table::ServerClock _clock;
    std::vector<BaccaratRoadEntry> _road;

    RoundHandler _onOpen;
    RoundHandler _onLocked;
    RoundHandler _onDrawn;
    RoundHandler _onSettled;
    BalanceHandler _onBalance;
    // Replaced on Dispose, which lets every handler go.
    std::unique_ptr<Platform::Event<const BaccaratTable&>> _tableChanged =
        std::make_unique<Platform::Event<const BaccaratTable&>>();

    BaccaratTable _table;
    std::optional<std::string> _minStake;
    std::optional<std::string> _maxStake;
    bool _attached = false;
    bool _disposed = false;
    // The round bets go to when the caller's round id text does not parse.
    int64_t _currentRoundId = 0;
    // The record of the last drawn event; none at first and after each open event.
    std::optional<BaccaratRound> _lastDrawn;

    // The life of the answers in flight; ended by Dispose.
    Platform::Lifetime _life;
    Rounds::RoundRoom _room;
    std::array<Platform::Subscription, 8> _hooks;
};

} // namespace Casino::Games::Baccarat
