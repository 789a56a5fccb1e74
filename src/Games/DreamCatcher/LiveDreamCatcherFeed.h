/*
 * Adapts the shared show feed to the interface the Dream Catcher screen works against. Each
 * override passes straight to _feed, so events and requests are handled there and this class adds
 * no logic of its own. The events are returned by reference from _feed, so those references are
 * good only while this object is alive. The slug and the history limit are constants here and
 * reach _feed through the constructors.
 */
#pragma once

#include "GameKit/GameShows/ShowFeed.h"
#include "Games/DreamCatcher/IDreamCatcherFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Client::Framework {
// Forward declarations are enough here: the context is taken by reference and the demo view
// through a shared_ptr.
class IDemoView;
struct GameContext;
} // namespace Casino::Client::Framework

namespace Casino::Games::DreamCatcher {

// The Dream Catcher face of the show feed ("dream_catcher"): no bonus rounds, 25 history bets for
// a demo settlement.
class LiveDreamCatcherFeed final : public IDreamCatcherFeed
{
public:
    static constexpr std::string_view kSlug = "dream_catcher";
    static constexpr int32_t kDemoHistoryLimit = 25;

    explicit LiveDreamCatcherFeed(const Client::Framework::GameContext& context);
    // A missing client fails with ArgumentNullException naming "api", then "socket".
    LiveDreamCatcherFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                         std::shared_ptr<Client::Framework::IDemoView> demo = nullptr);

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return _feed.RoundOpened(); }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return _feed.RoundLocked(); }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return _feed.RoundDrawn(); }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override
    {
        return _feed.RoundSettled();
    }
    Platform::Event<const Models::RoundSettledEvent&>& PublicSettled() override
    {
        return _feed.PublicSettled();
    }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override
    {
        return _feed.BalanceChanged();
    }
    // The show feed calls this event BetPlaced; the interface name differs.
    Platform::Event<const Models::RoundBetEvent&>& RoundBetPlaced() override { return _feed.BetPlaced(); }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return _feed.Resynced(); }

    void Subscribe() override { _feed.Subscribe(); }
    void Unsubscribe() override { _feed.Unsubscribe(); }
    void PlaceBet(const std::string& number, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override
    {
        // The handler was taken by value, so it can be moved into the feed rather than copied.
        _feed.PlaceBet(number, stake, roundId, std::move(onAck));
    }
    void FetchBalance(BalanceHandler onBalance) override { _feed.FetchBalance(std::move(onBalance)); }
    void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) override
    {
        _feed.FetchDemoSettlement(roundId, std::move(onResult));
    }

    // Not part of the interface, so it is reachable only through the concrete type.
    [[nodiscard]] bool Attached() const noexcept { return _feed.Attached(); }

private:
    GameShows::ShowFeed _feed;
};

} // namespace Casino::Games::DreamCatcher
