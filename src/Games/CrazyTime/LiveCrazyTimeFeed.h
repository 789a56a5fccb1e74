/*
 * Implements the game's feed interface over one shared ShowFeed member. Events, subscription,
 * bets, balance and demo settlements are forwarded unchanged, so a listener here attaches directly
 * to the inner feed's event. Picks and pick views are defined in the source file instead, because
 * their replies must first be converted to this game's records. No round state is kept at this
 * level.
 */
#pragma once

#include "GameKit/GameShows/ShowFeed.h"
#include "Games/CrazyTime/ICrazyTimeFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Client::Framework {
// The two names are enough for the reference and the shared pointer in the constructors below, so
// this header needs no definition of either type.
class IDemoView;
struct GameContext;
} // namespace Casino::Client::Framework

namespace Casino::Games::CrazyTime {

// The Crazy Time face of the show feed ("crazy_time"): bonus events relayed, 20 history bets
// for a demo settlement, picks and pick views through the demo layer while demo play routes it.
class LiveCrazyTimeFeed final : public ICrazyTimeFeed
{
public:
    // Goes into the inner feed's rules together with kDemoHistoryLimit, so a change here reaches
    // the shared feed through both constructors.
    static constexpr std::string_view kSlug = "crazy_time";
    static constexpr int32_t kDemoHistoryLimit = 20;

    // Over the context's clients, demo view and clock.
    explicit LiveCrazyTimeFeed(const Client::Framework::GameContext& context);
    // A missing client fails with ArgumentNullException naming "api", then "socket".
    LiveCrazyTimeFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                      std::shared_ptr<Client::Framework::IDemoView> demo = nullptr,
                      const Platform::Clock* clock = nullptr);

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return _feed.RoundOpened(); }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return _feed.RoundLocked(); }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return _feed.RoundDrawn(); }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override
    {
        return _feed.RoundSettled();
    }
    Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() override
    {
        // The inner feed calls this event PublicSettled. It must stay apart from RoundSettled
        // above, since listeners there take the result as the player's own.
        return _feed.PublicSettled();
    }
    Platform::Event<const CtPeerBet&>& PeerBetPlaced() override { return _feed.PeerBetPlaced(); }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override
    {
        return _feed.BalanceChanged();
    }
    Platform::Event<const Models::RoundBonusEvent&>& BonusAnnounced() override
    {
        return _feed.BonusAnnounced();
    }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return _feed.Resynced(); }

    void Subscribe() override { _feed.Subscribe(); }
    void Unsubscribe() override { _feed.Unsubscribe(); }
    void PlaceBet(const std::string& position, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override
    {
        _feed.PlaceBet(position, stake, roundId, std::move(onAck));
    }
    void PickTarget(int64_t betId, int32_t index, PickAckHandler onAck) override;
    void PickFlapper(int64_t betId, const std::optional<std::string>& flapper, PickAckHandler onAck) override;
    void FetchBalance(BalanceHandler onBalance) override { _feed.FetchBalance(std::move(onBalance)); }
    void FetchPickView(int64_t betId, PickViewHandler onView) override;
    void FetchPickableBets(int64_t roundId, PickableHandler onBets) override;
    void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) override
    {
        _feed.FetchDemoSettlement(roundId, std::move(onResult));
    }

    // Not part of ICrazyTimeFeed, so it can be asked only through the concrete type.
    [[nodiscard]] bool Attached() const noexcept { return _feed.Attached(); }

private:
    // The common end of PickTarget and PickFlapper: takes the finished action and gives a non-null
    // callback one CtPickAck, whether the reply succeeded or failed.
    void SendPick(int64_t betId, Net::JsonValue action, PickAckHandler onAck);

    // Held by value, so it is built and destroyed with this object, and every forwarded call
    // reaches the same instance.
    GameShows::ShowFeed _feed;
};

} // namespace Casino::Games::CrazyTime
