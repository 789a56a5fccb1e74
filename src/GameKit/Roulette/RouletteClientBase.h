#pragma once

#include "GameKit/Roulette/RouletteRecords.h"
#include "GameKit/Roulette/RouletteSelection.h"
#include "GameKit/Rounds/RoundHooks.h"
#include "GameKit/Rounds/RoundRoom.h"
#include "GameKit/Transport/ServerClock.h"
#include "GameKit/Transport/TableDemoTally.h"
#include "Json/JsonValue.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
class IDemoView;
}

namespace Casino::Models {
class Deadline;
struct BalanceChangedEvent;
struct RoundBetEvent;
struct RoundBonusEvent;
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

namespace Casino::Games::Roulette {

// What tells the two roulette clients apart in the base: the slug, and the two places where the
// variant's records and events differ.
struct RouletteClientRules
{
    std::string_view Slug;
    // The open and snapshot records carry the table's stake bounds.
    bool StakeBounds = true;
    // The client follows "round.bonus" (the Bonus hook).
    bool FollowsBonus = false;
};

// The roulette tables' client, written once: follows one slug's timed rounds on "/rt" and turns
// each event into a round record, anchors a server clock on the round deadlines and event times,
// places a tray of selections one REST bet at a time, reads the balance, relays the player's
// settlement and in demo play rebuilds it from the history. Events are filtered by slug only; no
// round ids are compared. What a table adds (a book of bets, struck numbers) comes in through the
// hooks, which run on the main thread inside the realtime handlers. Nothing is called back after
// Dispose; answers that arrive later are dropped. Main thread only.
class RouletteClientBase
{
public:
    using RoundHandler = std::function<void(const RouletteRound&)>;
    using SettledHandler = std::function<void(const RouletteSettled&)>;
    using BalanceHandler = std::function<void(const std::string&)>;
    using BetsPlacedHandler = std::function<void(const RouletteBetsPlaced&)>;

    static constexpr int32_t kDemoHistoryPage = Table::TableDemoTally::kHistoryLimit;
    static constexpr std::string_view kNoStake = "0.0000";

    virtual ~RouletteClientBase();
    RouletteClientBase(const RouletteClientBase&) = delete;
    RouletteClientBase& operator=(const RouletteClientBase&) = delete;

    // The first call unsubscribes and drops every callback and handler; later calls do nothing.
    void Dispose();

    [[nodiscard]] const std::string& Slug() const noexcept { return _slug; }
    [[nodiscard]] bool Attached() const noexcept { return _hooks.Attached(); }
    [[nodiscard]] bool Disposed() const noexcept { return _disposed; }
    // The round last opened or snapshotted; 0 before any.
    [[nodiscard]] int64_t LatestRoundId() const noexcept { return _roundId; }

    // --- the wire vocabulary both tables read
    [[nodiscard]] static RoundState StateOf(Models::RoundPhase phase);
    // When the server sent the deadline: its end time minus the milliseconds left at receipt.
    [[nodiscard]] static int64_t SentAt(const Models::Deadline& deadline);
    // An outcome's numeric "number", else -1.
    [[nodiscard]] static int32_t NumberIn(const Net::JsonValue& outcome);
    // A settled bet's "type" read back exactly; every other text ("high" among them) is High.
    [[nodiscard]] static RouletteBetType TypeOf(std::string_view wireName);
    // A JSON array's numbers (-1 for an element that is not one); empty for anything else.
    [[nodiscard]] static std::vector<int32_t> NumbersIn(const Net::JsonValue& value);
    // {"type": the selection's wire name, "numbers": [...]}.
    [[nodiscard]] static Net::JsonValue SelectionJson(const RouletteSelection& selection);
    // An invariant decimal in the number style; 0 when it does not read.
    [[nodiscard]] static Platform::Decimal ParseAmount(std::string_view wire);

protected:
    // A missing client fails with ArgumentNullException: "api" first, then "socket", then "clock".
    RouletteClientBase(RouletteClientRules rules, std::shared_ptr<Net::ApiClient> api,
                       std::shared_ptr<Net::SocketClient> socket, Platform::Clock* clock,
                       std::shared_ptr<Client::Framework::IDemoView> demo);

    // Subscribe: stores the callbacks, attaches to the channel once, then every call connects and
    // claims the room without waiting (a failure is logged "<slug>: subscribe failed — ").
    void Follow(RoundHandler onRound, SettledHandler onSettled, BalanceHandler onBalance);
    // Unsubscribe: detaches when attached; every call lets the room go.
    void Unfollow();
    // The selections one bet at a time in order, stopping at the first refusal.
    void RunBets(const std::string& roundId, const std::vector<RouletteSelection>& selections,
                 BetsPlacedHandler onResult);
    // The wallet balance as wire text; a failure is swallowed.
    void ReadBalance(BalanceHandler onResult);
    [[nodiscard]] int64_t ClockNowUnixMs() const { return _clock.NowUnixMs(); }

    // Calls the round callback when one is set.
    void Emit(const RouletteRound& round);
    // Watches the client's life: a hook or a callback may dispose of it (or destroy it) on the
    // way, after which a handler touches nothing more.
    [[nodiscard]] Platform::LifetimeWatch Watch() const { return _life.Watch(); }
    [[nodiscard]] bool Ours(std::string_view slug) const { return slug == _slug; }
    // Whether a push names the signed-in player (a user id of 0 names nobody).
    [[nodiscard]] bool IsThisPlayer(int32_t userId) const;

    // --- hooks of a table
    // Before the open record is emitted (the round id is already stored).
    virtual void Opening(const Models::RoundOpenEvent& event) { (void)event; }
    // After the drawn record.
    virtual void AfterDrawn(const Models::RoundDrawnEvent& event) { (void)event; }
    // After the personal settlement's record, before the settlement is reported.
    virtual void AfterPersonalRecord(const Models::RoundSettledEvent& event) { (void)event; }
    // A public settlement of this slug, before the demo settlement (record and read) if demo play
    // routes the slug.
    virtual void PublicSettled(const Models::RoundSettledEvent& event) { (void)event; }
    virtual void PeerBet(const Models::RoundBetEvent& event) { (void)event; }
    // After an accepted snapshot's record.
    virtual void AfterSnapshot(const Models::SubscribeAck& ack) { (void)ack; }
    // A bonus event of this slug; only for rules that follow the bonus.
    virtual void Bonus(const Models::RoundBonusEvent& event) { (void)event; }
    // Dispose: the table drops its own events' handlers.
    virtual void DropHandlers() {}

private:
    void OnOpen(const Models::RoundOpenEvent& event);
    void OnLocked(const Models::RoundLockedEvent& event);
    void OnDrawn(const Models::RoundDrawnEvent& event);
    void OnMySettled(const Models::RoundSettledEvent& event);
    void OnPublicSettled(const Models::RoundSettledEvent& event);
    void OnBalance(const Models::BalanceChangedEvent& event);
    void OnSubscribed(const Models::SubscribeAck& ack);
    // The record of an event stamped at At: lock and now both that time.
    [[nodiscard]] RouletteRound StampedRecord(int64_t roundId, RoundState state, int64_t atUnixMs) const;
    void ReportSettlement(const Models::RoundSettledEvent& event);
    void FetchDemoSettlement(int64_t roundId, int32_t drawn);
    // A push naming another user than the signed-in one is not this player's; a user id of 0, or
    // no signed-in user, passes.
    [[nodiscard]] bool ForThisPlayer(int32_t userId) const;
    void Detach();

    const RouletteClientRules _rules;
    const std::string _slug;
    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    Table::ServerClock _clock;
    const std::shared_ptr<Client::Framework::IDemoView> _demo;
    Platform::Lifetime _life;
    Rounds::RoundRoom _room;
    Rounds::RoundHooks _hooks;
    RoundHandler _onRound;
    SettledHandler _onSettled;
    BalanceHandler _onBalance;
    bool _disposed = false;
    int64_t _roundId = 0;
};

} // namespace Casino::Games::Roulette
