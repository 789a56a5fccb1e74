/*
 * Adapts the shared show feed to the interface the screen uses, by forwarding each call to one
 * held ShowFeed. Events are passed on by reference, so a handler subscribes to the show feed's own
 * event and nothing is relayed here. Round ids and callbacks go through unchecked; the show feed
 * deals with them.
 */
#pragma once

#include "GameKit/GameShows/ShowFeed.h"
#include "Games/ColorPrediction/IColorPredictionFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Client::Framework {
// Declarations are enough here, as the header uses these types only by reference and inside a
// shared_ptr.
class IDemoView;
struct GameContext;
} // namespace Casino::Client::Framework

namespace Casino::Games::ColorPrediction {

// The Colour Prediction face of the show feed ("color_prediction"): no bonus rounds, 25 history
// bets for a demo settlement, and the round's fairness proof.
class LiveColorPredictionFeed final : public IColorPredictionFeed
{
public:
    static constexpr std::string_view kSlug = "color_prediction";
    static constexpr int32_t kDemoHistoryLimit = 25;

    // Explicit, so a context does not turn into a feed by implicit conversion.
    explicit LiveColorPredictionFeed(const Client::Framework::GameContext& context);
    // A missing client fails with ArgumentNullException naming "api", then "socket".
    LiveColorPredictionFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                            std::shared_ptr<Client::Framework::IDemoView> demo = nullptr);

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return _feed.RoundOpened(); }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return _feed.RoundLocked(); }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return _feed.RoundDrawn(); }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override
    {
        return _feed.RoundSettled();
    }
    Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() override
    {
        // Has the same type as the personal settlement event, so mixing up the two would still
        // compile.
        return _feed.PublicSettled();
    }
    Platform::Event<const CpPeerBet&>& PeerBetPlaced() override { return _feed.PeerBetPlaced(); }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override
    {
        return _feed.BalanceChanged();
    }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return _feed.Resynced(); }

    void Subscribe() override { _feed.Subscribe(); }
    void Unsubscribe() override { _feed.Unsubscribe(); }
    void PlaceBet(const std::string& selection, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override
    {
        // The handler came by value and is moved on; it must not be used after this call.
        _feed.PlaceBet(selection, stake, roundId, std::move(onAck));
    }
    void FetchBalance(BalanceHandler onBalance) override { _feed.FetchBalance(std::move(onBalance)); }
    void FetchRoundFairness(int64_t roundId, FairnessHandler onFairness) override
    {
        _feed.FetchRoundFairness(roundId, std::move(onFairness));
    }
    void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) override
    {
        _feed.FetchDemoSettlement(roundId, std::move(onResult));
    }

    // Not part of the interface, so it takes the concrete type to ask for it.
    [[nodiscard]] bool Attached() const noexcept { return _feed.Attached(); }

private:
    // Held by value: the event references handed out above are valid only as long as this object
    // lives.
    GameShows::ShowFeed _feed;
};

} // namespace Casino::Games::ColorPrediction
