#pragma once

#include "GameKit/Rounds/RoundHooks.h"
#include "GameKit/Rounds/RoundLedger.h"
#include "GameKit/Rounds/RoundRoom.h"
#include "Games/HorseRacing/IHorseRacingFeed.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <memory>
#include <string_view>

namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Games::HorseRacing {

// The horse rounds on "/rt", relayed as they come: the seven channel events are passed on
// unchanged when their slug is exactly "horse_racing" (the balance change of any game, too),
// with no round test and no phase kept here. The public settlement is not relayed; a personal
// push (settlement, balance) naming another signed-in user is dropped, so is a balance of an
// account the tables do not show, and a settlement is believed only for the bets placed through
// this feed, each once (a ghost round or bet moves nothing). Bets, wallet and demo reads run over
// REST and answer only while the feed lives. Main thread only.
class LiveHorseRacingFeed final : public IHorseRacingFeed
{
public:
    static constexpr std::string_view kSlug = "horse_racing";
    static constexpr std::string_view kUnknownError = "unknown";

    // A missing client fails with ArgumentNullException naming "api" or "socket".
    LiveHorseRacingFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    ~LiveHorseRacingFeed() override;
    LiveHorseRacingFeed(const LiveHorseRacingFeed&) = delete;
    LiveHorseRacingFeed& operator=(const LiveHorseRacingFeed&) = delete;

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return _opened; }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return _locked; }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return _drawn; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override { return _settled; }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override { return _balance; }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return _resynced; }
    Platform::Event<const Models::RoundBetEvent&>& PublicBet() override { return _publicBet; }
    Platform::Event<bool>& LinkChanged() override { return _link; }

    void Subscribe() override;
    void Unsubscribe() override;
    void PlaceBet(const HrSelection& selection, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override;
    void FetchBalance(BalanceHandler onBalance) override;
    void FetchDemoSettlement(int64_t roundId, BetsHandler onBets) override;

    // Whether the handlers are on the channel.
    [[nodiscard]] bool Attached() const noexcept { return _hooks.Attached(); }

private:
    void OnMySettled(const Models::RoundSettledEvent& event);
    void OnBalance(const Models::BalanceChangedEvent& event);

    [[nodiscard]] static Platform::Task<> PlaceBetAsync(Platform::LifetimeWatch life,
                                                        std::shared_ptr<Net::ApiClient> api,
                                                        Net::JsonValue selection, Models::Money stake,
                                                        int64_t roundId, AckHandler onAck);
    [[nodiscard]] static Platform::Task<>
    BalanceAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api, BalanceHandler onBalance);
    [[nodiscard]] static Platform::Task<> DemoSettlementAsync(Platform::LifetimeWatch life,
                                                              std::shared_ptr<Net::ApiClient> api,
                                                              int64_t roundId, BetsHandler onBets);

    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    // Ends with the feed, so no answer in flight reaches a screen that has gone.
    Platform::Lifetime _life;
    Rounds::RoundRoom _room;
    // The rounds opened here and the bets accepted through this feed: what a settlement may name.
    Rounds::RoundLedger _ledger;

    Platform::Event<const Models::RoundOpenEvent&> _opened;
    Platform::Event<const Models::RoundLockedEvent&> _locked;
    Platform::Event<const Models::RoundDrawnEvent&> _drawn;
    Platform::Event<const Models::RoundSettledEvent&> _settled;
    Platform::Event<const Models::BalanceChangedEvent&> _balance;
    Platform::Event<const Models::SubscribeAck&> _resynced;
    Platform::Event<const Models::RoundBetEvent&> _publicBet;
    Platform::Event<bool> _link;
    // Last, so the channel lets go of the handlers before the events they raise are gone.
    Rounds::RoundHooks _hooks;
};

} // namespace Casino::Games::HorseRacing
