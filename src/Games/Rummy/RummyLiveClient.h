#pragma once

#include "GameKit/Framework/GameContext.h"
#include "Games/Rummy/IRummyClient.h"
#include "Json/JsonValue.h"
#include "Models/SeatEvent.h"
#include "Models/SeatGameView.h"
#include "Models/TableViews.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Games::Rummy {

// Real-money Rummy over the "/seats" seat channel. It holds no rules: it sends the player's
// moves naming the turn they answer, adopts whatever view the server answers, drops events of
// other tables, and turns seat events into the records and notices the screen shows. The turn
// number it sends only grows while a table plays and returns to 0 when the table completes.
// Main thread only.
class RummyLiveClient final : public IRummyClient
{
public:
    static constexpr std::string_view kGameSlug = "rummy";

    // Over the context's REST client (ArgumentNullException "api" without one) and realtime client;
    // without a realtime client it makes one over the REST client and owns it.
    explicit RummyLiveClient(const Client::Framework::GameContext& context);
    ~RummyLiveClient() override;

    void Connect() override;
    void Join(std::string level, JoinHandler onResult = {}) override;
    void Draw(std::string pile) override;
    void Discard(int32_t cardId) override;
    void Declare(int32_t cardId) override;
    void Drop() override;
    void Resync() override;
    void Leave(LeaveHandler onDone = {}) override;
    void Balance(BalanceHandler onResult) override;
    void Dispose() override;
    [[nodiscard]] int32_t SeatIndex() const override { return _seatIndex; }

    [[nodiscard]] bool OwnsSocket() const noexcept { return _ownsSocket; }

private:
    void Subscribe();
    void Act(Net::JsonValue action);

    [[nodiscard]] Platform::Task<> JoinAsync(Platform::LifetimeWatch life, std::string level,
                                             JoinHandler onResult);
    [[nodiscard]] Platform::Task<> ActAsync(Platform::LifetimeWatch life, int64_t tableId,
                                            Net::JsonValue action, std::optional<int32_t> turnNo);
    [[nodiscard]] Platform::Task<> ResyncAsync(Platform::LifetimeWatch life, std::optional<int64_t> tableId);
    [[nodiscard]] Platform::Task<> LeaveAsync(Platform::LifetimeWatch life, LeaveHandler onDone);
    [[nodiscard]] Platform::Task<> BalanceAsync(Platform::LifetimeWatch life, BalanceHandler onResult);

    // Any table's events are ours while we hold none.
    [[nodiscard]] bool Mine(int64_t tableId) const { return _tableId < 1 || tableId == _tableId; }
    [[nodiscard]] std::optional<RummyTable> FromPayload(const Net::JsonValue& payload) const;
    void Remember(const RummyTable& table);
    void Forget();
    std::optional<RummyTable> Adopt(const std::optional<Models::PersonalTableView>& view);
    [[nodiscard]] static std::optional<RummyView> Decode(const std::optional<Models::SeatGameView>& view);
    void RaiseFailure(const std::exception_ptr& failure);

    void OnTableState(const Models::SeatEvent& e);
    void OnSeated(const Models::SeatEvent& e);
    void OnUnseated(const Models::SeatEvent& e);
    void OnTurnBegin(const Models::SeatEvent& e);
    void OnTurnPlayed(const Models::SeatEvent& e);
    void OnComplete(const Models::SeatEvent& e);
    void OnSeatView(const std::optional<Models::SeatGameView>& view);
    void OnBalance(const Models::BalanceChangedEvent& e);
    void OnRestored(const Models::PersonalTableView& view);

    [[nodiscard]] double Now() const;

    std::shared_ptr<Net::ApiClient> _api;
    std::shared_ptr<Net::SocketClient> _socket;
    Platform::Clock* _clock = nullptr;
    bool _ownsSocket = false;
    bool _disposed = false;
    // Below 1: none.
    int64_t _tableId = 0;
    // The highest turn seen at that table; 0 none.
    int32_t _turnNo = 0;
    int32_t _seatIndex = -1;
    std::vector<Platform::Subscription> _subscriptions;
    // Ends with Dispose: what completes later reaches nobody.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::Rummy
