#pragma once

#include "GameKit/Ladder/LadderCache.h"
#include "Games/Mines/IMinesClient.h"
#include "Models/BetResponse.h"
#include "Net/ApiErrorCode.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {
class ApiClient;
class ApiException;
class JsonValue;
} // namespace Casino::Net

namespace Casino::Client::Framework {
class IDemoView;
}

namespace Casino::Games::Mines {

// The Mines client straight over the REST client: one bet on a mine count, one reveal or cash-out
// per step, the open bet found again, history and the feed's wins. It caches the ladder of the
// bet it adopted last, so each step can name the next rung. Always held by std::shared_ptr: a
// request keeps its client alive until it ends, and nothing answers once Dispose ran. Main thread.
class MinesClient final : public IMinesClient, public std::enable_shared_from_this<MinesClient>
{
public:
    static constexpr std::string_view kSlug = "mines";

    // Requests go through api (none is an ArgumentNullException naming "api"); a refusal's demo
    // bet is named through the screen's demo view (none names no demo bet).
    explicit MinesClient(std::shared_ptr<Net::ApiClient> api,
                         std::shared_ptr<Client::Framework::IDemoView> demo = nullptr);
    ~MinesClient() override;
    MinesClient(const MinesClient&) = delete;
    MinesClient& operator=(const MinesClient&) = delete;

    void PlaceBet(const std::string& stake, int32_t mines,
                  std::function<void(MinesBetPlaced)> onResult) override;
    void Reveal(const std::string& betId, int32_t tileIndex,
                std::function<void(MinesReveal)> onResult) override;
    void CashOut(const std::string& betId, std::function<void(MinesCashOut)> onResult) override;
    void CheckOpen(std::function<void(MinesBetPlaced)> onOpen,
                   std::function<void(MinesClosedBet)> onClosed) override;
    void RecentOutcomes(int32_t limit, std::function<void(std::vector<MinesSettled>)> onResult) override;
    void RecentWins(std::function<void(MinesWin)> onResult) override;
    // Cancels the requests in flight; nothing answers afterwards. Later calls do nothing.
    void Dispose() override;

    [[nodiscard]] bool Alive() const noexcept { return !_disposed; }

    [[nodiscard]] static MinesBetState MapState(Models::InstantStatus status);
    // The wire code of a refusal: its Code when non-empty, else the name of its kind by Mines'
    // own table (DuplicateSettlement and the kinds no screen tells apart read "internal_error");
    // "internal_error" for none and for any other failure.
    [[nodiscard]] static std::string CodeOf(const std::exception_ptr& failure);
    [[nodiscard]] static std::string_view CodeOf(Net::ApiErrorCode kind) noexcept;
    // A refused step's code: "not_found" when the server no longer holds the bet
    // (LadderRequests::IsBetGone), else CodeOf.
    [[nodiscard]] static std::string StepCodeOf(const std::exception_ptr& failure);

    // The multiplier rung k of the cached ladder when it belongs to betId, else empty.
    [[nodiscard]] std::string RungAt(int64_t betId, int32_t k) const;
    [[nodiscard]] std::vector<std::string> LadderWire() const { return _ladder.Wire(); }

private:
    using OnPlaced = std::function<void(MinesBetPlaced)>;

    // Adopts the bet's ladder first, so its rungs are looked up in it.
    [[nodiscard]] MinesBetPlaced Placed(const Models::InstantBetState& state, bool resumed);
    [[nodiscard]] static std::vector<int32_t> RevealedFrom(const Net::JsonValue& view);
    [[nodiscard]] static std::optional<std::vector<int32_t>> BoardFrom(const Net::JsonValue& view);

    [[nodiscard]] static Platform::Task<> PlaceBetAsync(std::shared_ptr<MinesClient> self, std::string stake,
                                                        int32_t mines, OnPlaced onResult);
    [[nodiscard]] static Platform::Task<> ResumeOpenAsync(std::shared_ptr<MinesClient> self, int64_t betId,
                                                          OnPlaced onResult, std::string code,
                                                          std::optional<std::string> message);
    [[nodiscard]] static Platform::Task<> RevealAsync(std::shared_ptr<MinesClient> self, std::string betId,
                                                      int64_t id, int32_t tileIndex,
                                                      std::function<void(MinesReveal)> onResult);
    [[nodiscard]] static Platform::Task<> CashOutAsync(std::shared_ptr<MinesClient> self, std::string betId,
                                                       int64_t id,
                                                       std::function<void(MinesCashOut)> onResult);
    [[nodiscard]] static Platform::Task<> CheckOpenAsync(std::shared_ptr<MinesClient> self, OnPlaced onOpen,
                                                         std::function<void(MinesClosedBet)> onClosed);
    [[nodiscard]] static Platform::Task<>
    RecentOutcomesAsync(std::shared_ptr<MinesClient> self, int32_t limit,
                        std::function<void(std::vector<MinesSettled>)> onResult);
    [[nodiscard]] static Platform::Task<> RecentWinsAsync(std::shared_ptr<MinesClient> self,
                                                          std::function<void(MinesWin)> onResult);

    // Hands a record over while the client lives; a throwing callback is logged.
    template <typename R> void Deliver(const std::function<void(R)>& callback, R record) const;
    // Logs a failure that is neither a refusal nor a cancellation.
    static void LogFailure(const std::exception_ptr& failure, std::string_view operation);

    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Client::Framework::IDemoView> _demo;
    Platform::CancellationTokenSource _life;
    const Platform::CancellationToken _token;
    Ladder::LadderCache _ladder;
    bool _disposed = false;
};

} // namespace Casino::Games::Mines
