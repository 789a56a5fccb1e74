#pragma once

#include "GameKit/GameShows/ShowFeedRecords.h"
#include "GameKit/Rounds/RoundHooks.h"
#include "GameKit/Rounds/RoundRoom.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/FairnessRecords.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Client::Framework {
class IDemoView;
struct GameContext;
} // namespace Casino::Client::Framework

namespace Casino::Models {
struct GameHistoryPage;
}

namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Platform {
class Clock;
}

namespace Casino::Games::GameShows {

// The one round feed under the four game shows' faces: a thin relay that keeps no round state.
// It passes on the "/rt" events of its slug (exact, case-sensitive) as they come, every balance
// change of the player whatever its game, joins and leaves the slug's room with its own holder,
// places bets over REST and answers the reads and picks of the shows through callbacks.
// A personal settlement or a balance push naming another user than the signed-in one is not
// passed on: a misrouted push must not show another player's money. Main thread only; answers
// that arrive after the feed is gone reach nobody (the screen that held it has gone too).
class ShowFeed
{
public:
    static constexpr std::string_view kUnknownError = GameShows::kUnknownError;
    static constexpr int32_t kPickableHistoryLimit = 20;

    using AckHandler = std::function<void(const ShowBetAck&)>;
    using BalanceHandler = std::function<void(const Models::Money&)>;
    using SettlementHandler = std::function<void(const Models::RoundSettledEvent&)>;
    using FairnessHandler = std::function<void(const std::optional<Models::RoundFairness>&)>;
    using ReplyHandler = std::function<void(const ShowReply&)>;
    using PickableHandler = std::function<void(const PickableBets&)>;
    // The position key a bet's stored selection names, and whether that position picks.
    using PositionReader = std::function<std::optional<std::string>(const Net::JsonValue&)>;
    using PickableTest = std::function<bool(std::string_view)>;

    // A missing client fails with ArgumentNullException naming "api", then "socket". Without a
    // demo view the process's demo play is read; without a clock the current one. Hooks nothing,
    // sends nothing.
    ShowFeed(ShowFeedRules rules, std::shared_ptr<Net::ApiClient> api,
             std::shared_ptr<Net::SocketClient> socket,
             std::shared_ptr<Client::Framework::IDemoView> demo = nullptr,
             const Platform::Clock* clock = nullptr);
    ~ShowFeed();
    ShowFeed(const ShowFeed&) = delete;
    ShowFeed& operator=(const ShowFeed&) = delete;

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() { return _opened; }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() { return _locked; }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() { return _drawn; }
    // The player's own settlement.
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() { return _settled; }
    // A settlement that is not personal.
    Platform::Event<const Models::RoundSettledEvent&>& PublicSettled() { return _publicSettled; }
    Platform::Event<const Models::RoundBetEvent&>& BetPlaced() { return _bet; }
    // The same bets copied for the shows that hand on a peer bet record.
    Platform::Event<const ShowPeerBet&>& PeerBetPlaced() { return _peerBet; }
    // Only with ShowFeedRules::RelaysBonus.
    Platform::Event<const Models::RoundBonusEvent&>& BonusAnnounced() { return _bonus; }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() { return _balance; }
    // An accepted subscription of this slug: the first join and each restore after a reconnect.
    Platform::Event<const Models::SubscribeAck&>& Resynced() { return _resynced; }

    // Hooks the channel once; every call starts the connection and asks for the room.
    void Subscribe();
    // Unhooks; every call lets the room go (the channel leaves it with its last holder).
    void Unsubscribe();
    // One bet on one board key; the round id goes only when 1 or more. onAck may be null.
    void PlaceBet(const std::string& key, const Models::Money& stake, int64_t roundId, AckHandler onAck);
    // The wallet balance; nothing on failure.
    void FetchBalance(BalanceHandler onBalance);
    // Only while demo play routes the slug and for a round id of 1 or more: the player's
    // settlement of that round rebuilt from its finished bets in the history.
    void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult);
    // None at once for a round id below 1; none on any failure.
    void FetchRoundFairness(int64_t roundId, FairnessHandler onFairness);

    // --- bonus picks (the money wheels with pick windows)
    // Sends a pick as the bet's round action: to the demo layer while demo play routes the slug
    // (the answer is the reply's "action"), else on "/rt" (the whole answer). onReply may be null.
    void SendPick(int64_t betId, Net::JsonValue action, ReplyHandler onReply);
    // Reads one bet's body: from the demo layer while demo play routes the slug, else over REST.
    void ReadBet(int64_t betId, ReplyHandler onReply);
    // The player's first bet on each pickable position of the round among the newest history; the
    // empty map at once with no session outside demo play, and as far as filled on a failure.
    void FindPickableBets(int64_t roundId, PositionReader positionOf, PickableTest isPickable,
                          PickableHandler onBets);
    // The realtime clock's reading in seconds, which pick windows are re-based on.
    [[nodiscard]] double Now() const;

    // The settlement rebuilt from a history page: the won, lost and void bets of that round in page
    // order. None for a round id below 1 or when no bet counts; a bet without a round id never
    // counts (it may belong to any round). Its balance is the demo credits read as money.
    [[nodiscard]] static std::optional<Models::RoundSettledEvent>
    DemoSettlementOf(const Models::GameHistoryPage& page, std::string_view slug, int64_t roundId,
                     std::string_view credits);
    // Adds the pickable bets of a history page to the map: bets of that round only, the first
    // bet met on each position.
    static void CollectPickable(const Models::GameHistoryPage& page, int64_t roundId,
                                const PositionReader& positionOf, const PickableTest& isPickable,
                                PickableBets& into);

    [[nodiscard]] std::string_view Slug() const noexcept { return _rules.Slug; }
    [[nodiscard]] bool Attached() const noexcept { return _hooks.Attached(); }

private:
    [[nodiscard]] bool Mine(const std::string& slug) const { return slug == _rules.Slug; }
    [[nodiscard]] bool ForThisPlayer(int32_t userId) const;
    [[nodiscard]] std::string Credits() const;

    [[nodiscard]] static Platform::Task<> PlaceBetAsync(Platform::LifetimeWatch life,
                                                        std::shared_ptr<Net::ApiClient> api, std::string slug,
                                                        std::string key, Models::Money stake, int64_t roundId,
                                                        AckHandler onAck);
    [[nodiscard]] static Platform::Task<> DemoSettlementAsync(Platform::LifetimeWatch life,
                                                              const ShowFeed* feed,
                                                              std::shared_ptr<Net::ApiClient> api,
                                                              std::string slug, int32_t limit,
                                                              int64_t roundId, SettlementHandler onResult);
    [[nodiscard]] static Platform::Task<> PickAsync(Platform::LifetimeWatch life,
                                                    std::shared_ptr<Net::ApiClient> api,
                                                    std::shared_ptr<Net::SocketClient> socket,
                                                    std::string slug, int64_t betId, Net::JsonValue action,
                                                    ReplyHandler onReply);
    [[nodiscard]] static Platform::Task<> ReadBetAsync(Platform::LifetimeWatch life,
                                                       std::shared_ptr<Net::ApiClient> api, std::string slug,
                                                       int64_t betId, ReplyHandler onReply);
    [[nodiscard]] static Platform::Task<> PickableAsync(Platform::LifetimeWatch life,
                                                        std::shared_ptr<Net::ApiClient> api, std::string slug,
                                                        int64_t roundId, PositionReader positionOf,
                                                        PickableTest isPickable, PickableHandler onBets);

    const ShowFeedRules _rules;
    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    const std::shared_ptr<Client::Framework::IDemoView> _demo;
    const Platform::Clock* const _clock;
    // The life of the answers in flight.
    Platform::Lifetime _life;
    Rounds::RoundRoom _room;

    Platform::Event<const Models::RoundOpenEvent&> _opened;
    Platform::Event<const Models::RoundLockedEvent&> _locked;
    Platform::Event<const Models::RoundDrawnEvent&> _drawn;
    Platform::Event<const Models::RoundSettledEvent&> _settled;
    Platform::Event<const Models::RoundSettledEvent&> _publicSettled;
    Platform::Event<const Models::RoundBetEvent&> _bet;
    Platform::Event<const ShowPeerBet&> _peerBet;
    Platform::Event<const Models::RoundBonusEvent&> _bonus;
    Platform::Event<const Models::BalanceChangedEvent&> _balance;
    Platform::Event<const Models::SubscribeAck&> _resynced;
    // Last, so the channel lets go of the handlers before the events they raise are gone.
    Rounds::RoundHooks _hooks;
};

} // namespace Casino::Games::GameShows
