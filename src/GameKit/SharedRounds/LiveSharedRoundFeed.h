#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Rounds/RoundHooks.h"
#include "GameKit/Rounds/RoundLedger.h"
#include "GameKit/Rounds/RoundRoom.h"
#include "GameKit/SharedRounds/ISharedRoundFeed.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Casino::Net {
class ApiClient;
class SocketClient;
class TokenStore;
} // namespace Casino::Net

namespace Casino::Games::SharedRounds {

// The shared-round games' feed, written once for every game whose screen keeps its own round
// (the card tables, the dice tables, the lottery, the price rounds): relays the "/rt" round events of its
// slug (and every balance change), claims and lets go the slug's room, and makes the bet and the four reads
// over REST. Each round event passes once per round and phase. A personal settlement passes only for a round
// this feed saw, with the bets it placed (another user's, or a ghost's, is not relayed). Answers that arrive
// after the feed is gone reach nobody (the screen that held it has gone too). The one policy in which it
// differs from Rounds::LiveRoundFeed, whose room claim it shares: an event of a round older than the last one
// passes, and the table drops it by its own stale-round rule, since a card table keeps the round id its
// stakes, cells and banner belong to.
class LiveSharedRoundFeed : public ISharedRoundFeed
{
public:
    static constexpr int32_t kLastOutcomePage = 10;
    static constexpr int32_t kDemoHistoryPage = 25;
    static constexpr std::string_view kUnknownError = "unknown";

    // Over the context's clients, demo view and currency. A missing client fails with
    // ArgumentNullException ("api" first, then "socket").
    LiveSharedRoundFeed(SharedFeedRules rules, const Client::Framework::GameContext& context);
    ~LiveSharedRoundFeed() override;
    LiveSharedRoundFeed(const LiveSharedRoundFeed&) = delete;
    LiveSharedRoundFeed& operator=(const LiveSharedRoundFeed&) = delete;

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return _opened; }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return _locked; }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return _drawn; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override { return _settled; }
    Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() override
    {
        return _publicSettled;
    }
    Platform::Event<const PeerBet&>& PeerBetPlaced() override { return _peerBet; }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override { return _balance; }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return _resynced; }

    // Attaches to the channel once; every call starts the connection and asks for the room.
    void Subscribe() override;
    // Detaches; every call lets the room go (the channel leaves it with its last holder).
    void Unsubscribe() override;
    void PlaceBet(const std::string& selection, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override;
    void PlaceSelectionBet(const Net::JsonValue& selection, const Models::Money& stake, int64_t roundId,
                           AckHandler onAck) override;
    void FetchBalance(BalanceHandler onBalance) override;
    void FetchLastOutcome(OutcomeHandler onOutcome) override;
    void FetchRoundFairness(int64_t roundId, FairnessHandler onFairness) override;
    void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) override;

    [[nodiscard]] const std::string& Slug() const noexcept { return _slug; }
    [[nodiscard]] bool Attached() const noexcept { return _hooks.Attached(); }

private:
    [[nodiscard]] bool Ours(const std::string& slug) const { return slug == _slug; }
    [[nodiscard]] bool ForThisPlayer(int32_t userId) const;
    // The player's own pushes in the active currency only; an unreadable one is passed on as
    // unknown and followed by a read.
    void OnBalance(const Models::BalanceChangedEvent& event);
    // A bet reply whose balance cannot be one: the screens show it unknown until a read answers.
    void ReportBalanceUnknown(const std::shared_ptr<Net::TokenStore>& tokens);
    void ReadBalanceAgain(const std::shared_ptr<Net::TokenStore>& tokens);
    // A user id that is the signed-in player's; 0 (a bot, or not sent) never is.
    [[nodiscard]] bool IsThisPlayer(int32_t userId) const;
    // The settlement with only the bets this feed placed and has not yet seen settled; none
    // when no bet is left.
    [[nodiscard]] std::optional<Models::RoundSettledEvent> Believed(const Models::RoundSettledEvent& event);

    [[nodiscard]] static Platform::Task<> PlaceBetAsync(Platform::LifetimeWatch life,
                                                        std::shared_ptr<Net::ApiClient> api, std::string slug,
                                                        Net::JsonValue selection, Models::Money stake,
                                                        int64_t roundId, AckHandler onAck);
    [[nodiscard]] static Platform::Task<>
    DemoSettlementAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                        std::shared_ptr<Client::Framework::IDemoView> demo, SharedFeedRules rules,
                        std::string slug, int64_t roundId, SettlementHandler onResult);

    const SharedFeedRules _rules;
    const std::string _slug;
    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    const std::shared_ptr<Client::Framework::IDemoView> _demo;
    const std::function<std::string()> _currency;
    // The life of its answers in flight.
    Platform::Lifetime _life;
    Rounds::RoundRoom _room;
    Rounds::RoundHooks _hooks;
    Rounds::RoundLedger _ledger;

    Platform::Event<const Models::RoundOpenEvent&> _opened;
    Platform::Event<const Models::RoundLockedEvent&> _locked;
    Platform::Event<const Models::RoundDrawnEvent&> _drawn;
    Platform::Event<const Models::RoundSettledEvent&> _settled;
    Platform::Event<const Models::RoundSettledEvent&> _publicSettled;
    Platform::Event<const PeerBet&> _peerBet;
    Platform::Event<const Models::BalanceChangedEvent&> _balance;
    Platform::Event<const Models::SubscribeAck&> _resynced;
};

} // namespace Casino::Games::SharedRounds
