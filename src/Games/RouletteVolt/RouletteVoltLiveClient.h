#pragma once

#include "GameKit/Roulette/RouletteClientBase.h"
#include "Games/RouletteVolt/IVoltRouletteClient.h"
#include "Games/RouletteVolt/VoltRecords.h"
#include "Json/JsonValue.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
struct GameContext;
}

namespace Casino::Games::RouletteVolt {

// The struck-number table's client for "roulette_volt": the kit's roulette rounds without stake
// bounds in the records, plus the struck pockets (announced by "round.bonus" and carried in the
// outcome), a reveal of every drawn pocket it learns of, and each public bet passed on as a crowd
// update instead of a book. It computes no payout. Main thread only.
class RouletteVoltLiveClient final : public IVoltRouletteClient, public Roulette::RouletteClientBase
{
public:
    using IVoltRouletteClient::BalanceHandler;
    using IVoltRouletteClient::BetsPlacedHandler;
    using IVoltRouletteClient::RoundHandler;
    using IVoltRouletteClient::SettledHandler;

    static constexpr std::string_view kSlug = "roulette_volt";
    static constexpr std::string_view kStrikePrefix = "strike:";
    static constexpr int32_t kHighestPocket = 36;

    // Over the context's REST and realtime clients, clock and demo view.
    explicit RouletteVoltLiveClient(const Client::Framework::GameContext& context);
    // A missing client fails with ArgumentNullException: "api" first, then "socket", then "clock".
    RouletteVoltLiveClient(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                           Platform::Clock* clock,
                           std::shared_ptr<Client::Framework::IDemoView> demo = nullptr);
    ~RouletteVoltLiveClient() override;

    [[nodiscard]] static bool Mine(std::string_view slug) { return slug == kSlug; }
    // "strike:17x2,0x5" -> 17 at 2, 0 at 5, in order and duplicates kept; any malformed item
    // rejects the whole announcement (empty).
    [[nodiscard]] static std::vector<VoltStrike> ParseStrikes(std::string_view announcement);
    // The outcome's "strikes": each object with a pocket 0 to 36 and a level of at least 1; any
    // other element is skipped alone.
    [[nodiscard]] static std::vector<VoltStrike> StrikesIn(const Net::JsonValue& strikes);

    void Subscribe(RoundHandler onRound, SettledHandler onSettled, BalanceHandler onBalance,
                   StrikesHandler onStrikes) override;
    [[nodiscard]] Platform::Event<const VoltReveal&>& Revealed() override { return *_revealed; }
    [[nodiscard]] Platform::Event<const VoltCrowd&>& Crowd() override { return *_crowd; }
    void Unsubscribe() override;
    void PlaceBets(const std::string& roundId, const std::vector<Roulette::RouletteSelection>& selections,
                   BetsPlacedHandler onResult) override;
    [[nodiscard]] int64_t ServerNowUnixMs() const override { return ClockNowUnixMs(); }
    void Balance(BalanceHandler onResult) override;

protected:
    void AfterDrawn(const Models::RoundDrawnEvent& event) override;
    void AfterPersonalRecord(const Models::RoundSettledEvent& event) override;
    void PublicSettled(const Models::RoundSettledEvent& event) override;
    void PeerBet(const Models::RoundBetEvent& event) override;
    void AfterSnapshot(const Models::SubscribeAck& ack) override;
    void Bonus(const Models::RoundBonusEvent& event) override;
    void DropHandlers() override;

private:
    // The announcement's strikes to the strikes callback, when there is at least one.
    void PublishStrikes(std::string_view announcement);
    // The outcome's pocket, colour and strikes to Revealed, when it has a pocket and a listener.
    void PublishReveal(const Net::JsonValue& outcome);
    void RaiseCrowd(const VoltCrowd& crowd);
    [[nodiscard]] bool Heard() const { return _crowd->HandlerCount() > 0; }

    StrikesHandler _onStrikes;
    // Shared so that a raise in progress outlives a handler that disposes of the client.
    std::shared_ptr<Platform::Event<const VoltReveal&>> _revealed =
        std::make_shared<Platform::Event<const VoltReveal&>>();
    std::shared_ptr<Platform::Event<const VoltCrowd&>> _crowd =
        std::make_shared<Platform::Event<const VoltCrowd&>>();
};

} // namespace Casino::Games::RouletteVolt
