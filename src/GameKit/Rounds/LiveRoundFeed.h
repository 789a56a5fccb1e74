#pragma once

#include "GameKit/Rounds/IRoundFeed.h"
#include "GameKit/Rounds/IRoundLink.h"
#include "GameKit/Rounds/RoundDemoSettlement.h"
#include "GameKit/Rounds/RoundHooks.h"
#include "GameKit/Rounds/RoundLedger.h"
#include "GameKit/Rounds/RoundRoom.h"
#include "Json/JsonValue.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {
struct BalanceChangedEvent;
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

namespace Casino::Client::Framework {
class IDemoView;
}

namespace Casino::Games::Rounds {

// The base of the round feeds: follows one game's rounds on the "/rt" channel (dropping events
// of rounds older than the current one and repeats of a round's phase), places bets over REST,
// reports the player's settlements of the bets it placed and the pushed balance.
// A subclass supplies PublishOutcome and, where it needs them, bet methods of its own over Send.
// It also tells the realtime link's drops and returns while it follows (IRoundLink).
// Main thread only. Requests and subscriptions in flight never touch a feed that has gone.
class LiveRoundFeed : public virtual IRoundFeed, public virtual IRoundLink
{
public:
    static constexpr std::string_view kSlugRequiredMessage = "A game slug is required.";
    static constexpr std::string_view kSnapshotReason = "snapshot";
    static constexpr std::string_view kInternalError = "internal_error";

    // An empty slug fails with ArgumentException ("gameSlug"), a missing client with
    // ArgumentNullException ("api" or "socket").
    LiveRoundFeed(std::string gameSlug, std::shared_ptr<Net::ApiClient> api,
                  std::shared_ptr<Net::SocketClient> socket);
    ~LiveRoundFeed() override;
    LiveRoundFeed(const LiveRoundFeed&) = delete;
    LiveRoundFeed& operator=(const LiveRoundFeed&) = delete;

    Platform::Event<const RoundOpened&>& Opened() override { return _opened; }
    Platform::Event<const RoundLocked&>& LockedEvent() override { return _locked; }
    Platform::Event<const RoundSettled&>& SettledEvent() override { return _settled; }
    Platform::Event<const MyRoundResult&>& MyResult() override { return _myResult; }
    Platform::Event<const BalanceChanged&>& BalanceMoved() override { return _balanceMoved; }
    Platform::Event<bool>& LinkChanged() override { return _linkChanged; }
    [[nodiscard]] bool LinkUp() const override { return _linkUp; }

    // Hooks the channel once, then (every time) starts the connection, claims the game's room
    // and reads the balance, neither awaited.
    void Subscribe() override;
    // Unhooks, sets Unknown and lets the room go (the channel leaves it with its last holder).
    void Unsubscribe() override;
    void PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck) override;

    [[nodiscard]] virtual Models::RoundPhase Phase() const noexcept { return _phase; }
    [[nodiscard]] int64_t CurrentRoundId() const noexcept { return _currentRoundId; }
    [[nodiscard]] const std::string& Slug() const noexcept { return _slug; }

    // None for a missing or JSON-null selection, a string's text, else the compact JSON.
    [[nodiscard]] static std::optional<std::string> SelectionText(const Net::JsonValue& selection);

    // The demo view whose credits a rebuilt demo result carries; without one it carries none.
    void UseDemoView(std::shared_ptr<Client::Framework::IDemoView> demo) { _demo = std::move(demo); }

protected:
    // Places a bet whose selection is any JSON; the ack reports `echo` as its selection.
    void Send(Net::JsonValue selection, std::string echo, const std::string& stake, AckHandler onAck);
    // Called when a round is drawn and for a snapshot of a drawn or settled round.
    virtual void PublishOutcome(const Net::JsonValue& outcome) = 0;
    // A demo round's result rebuilt from the first page of the game's demo history under the
    // game's rules, handed over once when it keeps a bet and the feed still lives. Nothing is read
    // unless demo play routes this game; a failed read is only logged.
    void ReadDemoSettlement(const DemoSettlementRules& rules, int64_t roundId,
                            std::function<void(const MyRoundResult&)> onResult);

    [[nodiscard]] const std::shared_ptr<Net::ApiClient>& Api() const noexcept { return _api; }
    [[nodiscard]] const std::shared_ptr<Net::SocketClient>& Socket() const noexcept { return _socket; }

private:
    void OnOpen(const Models::RoundOpenEvent& event);
    void OnLocked(const Models::RoundLockedEvent& event);
    void OnDrawn(const Models::RoundDrawnEvent& event);
    void OnSettled(const Models::RoundSettledEvent& event);
    void OnMySettled(const Models::RoundSettledEvent& event);
    void OnBalance(const Models::BalanceChangedEvent& event);
    void OnSubscribed(const Models::SubscribeAck& ack);
    void SetLink(bool up);
    // The stale-round guard: false drops the event; otherwise a positive id becomes current. The
    // one policy in which this feed differs from SharedRounds::LiveSharedRoundFeed, which passes stale
    // rounds on and leaves the rule to its table.
    [[nodiscard]] bool Admit(int64_t roundId);
    // A push addressed to a user id (0: none given) is for this feed only when it is the
    // signed-in player's: a misrouted push must not show another player's money.
    [[nodiscard]] bool ForThisPlayer(int32_t userId) const;
    [[nodiscard]] static double Now();

    [[nodiscard]] static Platform::Task<> ReadBalanceAsync(LiveRoundFeed* feed, Platform::LifetimeWatch life,
                                                           std::shared_ptr<Net::ApiClient> api);
    [[nodiscard]] static Platform::Task<>
    DemoSettlementAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                        std::shared_ptr<Client::Framework::IDemoView> demo, std::string slug,
                        DemoSettlementRules rules, int64_t roundId,
                        std::function<void(const MyRoundResult&)> onResult);
    [[nodiscard]] static Platform::Task<> SendAsync(Platform::LifetimeWatch life,
                                                    std::shared_ptr<Net::ApiClient> api, std::string slug,
                                                    Net::JsonValue selection, std::string echo,
                                                    std::string stake, AckHandler onAck);

    const std::string _slug;
    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    std::shared_ptr<Client::Framework::IDemoView> _demo;
    // The life of work in flight: ended once the feed is gone.
    Platform::Lifetime _life;
    RoundRoom _room;
    RoundHooks _hooks;
    int64_t _currentRoundId = 0;
    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    RoundLedger _ledger;
    bool _linkUp = true;

    Platform::Event<const RoundOpened&> _opened;
    Platform::Event<const RoundLocked&> _locked;
    Platform::Event<const RoundSettled&> _settled;
    Platform::Event<const MyRoundResult&> _myResult;
    Platform::Event<const BalanceChanged&> _balanceMoved;
    Platform::Event<bool> _linkChanged;
};

} // namespace Casino::Games::Rounds
