#pragma once

#include "GameKit/Rounds/RoundHooks.h"
#include "GameKit/Rounds/RoundRoom.h"
#include "Games/VirtualCricket/IVirtualCricketFeed.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <memory>
#include <string_view>
#include <utility>

namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Client::Framework {
class IDemoView;
}

namespace Casino::Games::VirtualCricket {

// The cricket rounds on "/rt", relayed unchanged when their slug is exactly "virtual_cricket":
// no round, phase or balance is kept here and no older round's event is dropped. A personal push
// (settlement, balance) naming another user than the signed-in one is not relayed. Bets, the
// wallet read and the demo settlement run over REST and answer only while the feed lives; the
// room claim is the kit's RoundRoom. Main thread only.
class LiveVirtualCricketFeed final : public IVirtualCricketFeed
{
public:
    static constexpr std::string_view kSlug = "virtual_cricket";
    static constexpr std::string_view kUnknownError = "unknown";

    // A missing client fails with ArgumentNullException naming "api" (first) or "socket".
    // Nothing is hooked or sent here.
    LiveVirtualCricketFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    ~LiveVirtualCricketFeed() override;
    LiveVirtualCricketFeed(const LiveVirtualCricketFeed&) = delete;
    LiveVirtualCricketFeed& operator=(const LiveVirtualCricketFeed&) = delete;

    // The demo view whose credits a rebuilt demo settlement carries as its balance; without one
    // (or while its credits are unknown) the settlement carries none.
    void UseDemoView(std::shared_ptr<Client::Framework::IDemoView> demo) { _demo = std::move(demo); }

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return _opened; }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return _locked; }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return _drawn; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override { return _settled; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundPubliclySettled() override
    {
        return _publiclySettled;
    }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override { return _balance; }
    Platform::Event<const Models::RoundBetEvent&>& BetPlaced() override { return _betPlaced; }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return _resynced; }

    void Subscribe() override;
    void Unsubscribe() override;
    void PlaceBet(const VcBet& selection, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override;
    void FetchBalance(BalanceHandler onBalance) override;
    void FetchDemoSettlement(int64_t roundId, SettledHandler onSettled) override;

    // Whether the eight handlers are on the channel.
    [[nodiscard]] bool Attached() const noexcept { return _hooks.Attached(); }

private:
    void OnSettled(const Models::RoundSettledEvent& event);
    void OnAnySettled(const Models::RoundSettledEvent& event);
    void OnBalance(const Models::BalanceChangedEvent& event);

    [[nodiscard]] static Platform::Task<> PlaceBetAsync(Platform::LifetimeWatch life,
                                                        std::shared_ptr<Net::ApiClient> api,
                                                        Net::JsonValue selection, Models::Money stake,
                                                        int64_t roundId, AckHandler onAck);
    [[nodiscard]] static Platform::Task<>
    BalanceAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api, BalanceHandler onBalance);
    [[nodiscard]] static Platform::Task<>
    DemoSettlementAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                        std::shared_ptr<Client::Framework::IDemoView> demo, int64_t roundId,
                        SettledHandler onSettled);

    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    std::shared_ptr<Client::Framework::IDemoView> _demo;
    // Ends with the feed, so no answer in flight reaches a screen that has gone.
    Platform::Lifetime _life;
    Rounds::RoundRoom _room;

    Platform::Event<const Models::RoundOpenEvent&> _opened;
    Platform::Event<const Models::RoundLockedEvent&> _locked;
    Platform::Event<const Models::RoundDrawnEvent&> _drawn;
    Platform::Event<const Models::RoundSettledEvent&> _settled;
    Platform::Event<const Models::RoundSettledEvent&> _publiclySettled;
    Platform::Event<const Models::BalanceChangedEvent&> _balance;
    Platform::Event<const Models::RoundBetEvent&> _betPlaced;
    Platform::Event<const Models::SubscribeAck&> _resynced;
    // Last, so the channel lets go of the handlers before the events they raise are gone.
    Rounds::RoundHooks _hooks;
};

} // namespace Casino::Games::VirtualCricket
