#pragma once

#include "GameKit/Roulette/IRouletteClient.h"
#include "GameKit/Roulette/RouletteClientBase.h"
#include "GameKit/Roulette/RouletteRecords.h"
#include "Platform/Async/Event.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
struct GameContext;
}

namespace Casino::Games::Roulette {

// The single-zero table's client for "roulette_eu": the roulette rounds of the kit's base, a book
// of the latest bets of other players (emptied at each open, filled from the subscription
// snapshot), and in demo play the settlement rebuilt from the history. Main thread only.
class RouletteLiveClient final : public IRouletteClient, public RouletteClientBase
{
public:
    using IRouletteClient::BalanceHandler;
    using IRouletteClient::BetsPlacedHandler;
    using IRouletteClient::RoundHandler;
    using IRouletteClient::SettledHandler;

    static constexpr std::string_view kSlug = "roulette_eu";
    // The newest rows the book keeps.
    static constexpr std::size_t kBookRows = 8;

    // Over the context's REST and realtime clients, clock and demo view.
    explicit RouletteLiveClient(const Client::Framework::GameContext& context);
    // A missing client fails with ArgumentNullException: "api" first, then "socket", then "clock".
    RouletteLiveClient(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                       Platform::Clock* clock, std::shared_ptr<Client::Framework::IDemoView> demo = nullptr);
    ~RouletteLiveClient() override;

    [[nodiscard]] static bool Mine(std::string_view slug) { return slug == kSlug; }

    void Subscribe(RoundHandler onRound, SettledHandler onSettled, BalanceHandler onBalance) override;
    void Unsubscribe() override;
    [[nodiscard]] Platform::Event<const RouletteBook&>& BookChanged() override { return *_bookChanged; }
    void PlaceBets(const std::string& roundId, const std::vector<RouletteSelection>& selections,
                   BetsPlacedHandler onResult) override;
    [[nodiscard]] int64_t ServerNowUnixMs() const override { return ClockNowUnixMs(); }
    void Balance(BalanceHandler onResult) override;

    // The book as it stands, newest first.
    [[nodiscard]] const std::vector<RouletteBetRow>& Book() const noexcept { return _book; }
    [[nodiscard]] int32_t BetCount() const noexcept { return _betCount; }

protected:
    void Opening(const Models::RoundOpenEvent& event) override;
    void PeerBet(const Models::RoundBetEvent& event) override;
    void AfterSnapshot(const Models::SubscribeAck& ack) override;
    void DropHandlers() override;

private:
    void ClearBook();
    // Raises BookChanged with the count and a copy of the book, when it has handlers.
    void EmitBook();

    std::vector<RouletteBetRow> _book;
    int32_t _betCount = 0;
    // Shared so that a raise in progress outlives a handler that disposes of the client.
    std::shared_ptr<Platform::Event<const RouletteBook&>> _bookChanged =
        std::make_shared<Platform::Event<const RouletteBook&>>();
};

} // namespace Casino::Games::Roulette
