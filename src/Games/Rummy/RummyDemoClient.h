#pragma once

#include "GameKit/Framework/GameContext.h"
#include "Games/Rummy/IRummyClient.h"
#include "Json/JsonValue.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {
class ApiClient;
class IHttpTransport;
} // namespace Casino::Net

namespace Casino::Games::Rummy {

// Rummy on practice credits: every operation is one REST request under "/demo/seated/tables"
// with the demo session header (never the bearer token), and every reply, which carries the
// whole table, the seat view and the turn-log entries since the last one, becomes the same
// events the live client raises. Practice credits reach the screen through the demo session,
// so it never raises BalanceChanged. Main thread only.
class RummyDemoClient final : public IRummyClient
{
public:
    static constexpr std::string_view kGameSlug = "rummy";
    static constexpr std::string_view kSessionRequired = "demo_session_required";
    static constexpr std::string_view kSessionRequiredMessage =
        "Practice play could not be started. Try again in a moment.";
    static constexpr std::string_view kCreditsExhausted = "demo_credits_exhausted";
    static constexpr std::string_view kSessionHeader = "x-demo-session";
    static constexpr int64_t kNotFoundStatus = 404;

    // Over the context's REST client (ArgumentNullException "api" without one: its settings give
    // the URL and it opens the demo session) and the given transport (the platform's HTTP client
    // when none).
    explicit RummyDemoClient(const Client::Framework::GameContext& context,
                             std::shared_ptr<Net::IHttpTransport> transport = nullptr);
    ~RummyDemoClient() override;

    // Raises ConnectionChanged(true) at once: there is nothing to connect.
    void Connect() override;
    void Join(std::string level, JoinHandler onResult = {}) override;
    void Draw(std::string pile) override;
    void Discard(int32_t cardId) override;
    void Declare(int32_t cardId) override;
    void Drop() override;
    void Resync() override;
    void Leave(LeaveHandler onDone = {}) override;
    // The demo session's credits at once, no request; nothing while it has none.
    void Balance(BalanceHandler onResult) override;
    void Dispose() override;
    [[nodiscard]] int32_t SeatIndex() const override { return _seatIndex; }

private:
    void Act(Net::JsonValue action);

    [[nodiscard]] Platform::Task<> JoinAsync(Platform::LifetimeWatch life, std::string level,
                                             JoinHandler onResult);
    [[nodiscard]] Platform::Task<> ActAsync(Platform::LifetimeWatch life, std::string path,
                                            Net::JsonValue body);
    [[nodiscard]] Platform::Task<> ResyncAsync(Platform::LifetimeWatch life, std::string path);
    [[nodiscard]] Platform::Task<> LeaveAsync(Platform::LifetimeWatch life, std::string path,
                                              LeaveHandler onDone);

    // The reply's JSON (JSON null for an empty 2xx body), or an ApiException.
    [[nodiscard]] static Platform::Task<Net::JsonValue>
    SendAsync(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::IHttpTransport> transport,
              std::string method, std::string path, Net::JsonValue body);

    std::optional<RummyTable> Adopt(const Net::JsonValue& reply, bool withNotice);
    void RaiseEvents(const Net::JsonValue& events, const Models::PublicTableView& view);
    static void Credits(const Net::JsonValue& reply);
    void NoteIfOutOfCredits(const std::exception_ptr& failure) const;
    void RaiseFailure(const std::exception_ptr& failure);
    void Forget();
    [[nodiscard]] bool AtTable() const { return _tableId.has_value(); }
    [[nodiscard]] double Now() const;

    std::shared_ptr<Net::ApiClient> _api;
    std::shared_ptr<Net::IHttpTransport> _transport;
    std::shared_ptr<Client::Framework::IDemoView> _demo;
    Platform::Clock* _clock = nullptr;
    bool _disposed = false;
    // Only a plain id (RummyPracticePath::IsPlainId) is held; none: no table.
    std::optional<std::string> _tableId;
    int32_t _turnNo = 0;
    int32_t _seatIndex = -1;
    // The join notice of this table was shown.
    bool _announced = false;
    // Ends with Dispose: what completes later reaches nobody.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::Rummy
