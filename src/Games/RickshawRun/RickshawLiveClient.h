#pragma once

#include "GameKit/Ladder/LadderCache.h"
#include "GameKit/Ladder/LadderLiveClient.h"
#include "Games/RickshawRun/IRickshawClient.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"

#include <optional>
#include <string_view>

namespace Casino::Client::Framework {
class IDemoView;
}

namespace Casino::Games::RickshawRun {

// The Rickshaw Run client over the instant-game base: one bet on a difficulty, one crossing or
// cash-out per step, the open run found again, history, stake bounds and the feed's wins. It
// caches the ladder of the run it adopted last, so a step can name the next rung. Always held by
// std::shared_ptr (the requests keep it alive). Main thread only.
class RickshawLiveClient final : public Ladder::LadderLiveClient, public IRickshawClient
{
public:
    static constexpr std::string_view kSlug = "rickshaw_run";
    // How far back a refusal that implies an open run looks for it.
    static constexpr int32_t kResumeSearch = 20;

    // Requests go through api; a refusal's demo bet is named through the screen's demo view.
    RickshawLiveClient(std::shared_ptr<Net::ApiClient> api,
                       std::shared_ptr<Client::Framework::IDemoView> demo);

    void PlaceBet(const std::string& stake, const std::string& difficulty,
                  std::function<void(RickshawBetPlaced)> onResult) override;
    void Advance(const std::string& betId, std::function<void(RickshawStepResult)> onResult) override;
    void CashOut(const std::string& betId, std::function<void(RickshawStepResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override;
    void History(int32_t limit, std::function<void(std::vector<RickshawRunEntry>)> onResult) override;
    void Wins(std::function<void(std::vector<RickshawFeedRow>)> onResult) override;
    void CheckOpen(std::function<void(RickshawBetPlaced)> onOpen,
                   std::function<void(RickshawClosedBet)> onClosed) override;
    void Dispose() override;

    // One step of the run with any action.
    void Act(const std::string& betId, Models::StepAction action,
             std::function<void(RickshawStepResult)> onResult);
    // The open run a refusal named (namedId above 0) or implied (else the newest open run of the
    // last kResumeSearch), answered as placed; when none is open, or a read fails, the refusal
    // itself (an empty code reads "internal_error", so it is never taken for a run).
    void ResumeOpen(std::function<void(RickshawBetPlaced)> onResult, int64_t namedId, std::string refusalCode,
                    std::optional<std::string> refusalMessage);

    [[nodiscard]] static RickshawBetState MapState(Models::InstantStatus status);
    // The multiplier rung k of the cached ladder when it belongs to betId, else empty.
    [[nodiscard]] std::string RungAt(int64_t betId, int32_t k) const;
    [[nodiscard]] static std::optional<std::vector<bool>> BoardFrom(const Net::JsonValue& view);

private:
    // Adopts the run's ladder; the view's difficulty, else the requested one, else "easy".
    [[nodiscard]] RickshawBetPlaced Placed(const Models::InstantBetState& state,
                                           const std::optional<std::string>& requestedDifficulty);
    [[nodiscard]] RickshawStepResult StepFrom(const Models::InstantBetState& state, const std::string& betId,
                                              int64_t id) const;
    // The resume itself, inside a body of Run; only a cancellation fails it.
    [[nodiscard]] Platform::Task<> ResumeOpenAsync(std::function<void(RickshawBetPlaced)> onResult,
                                                   int64_t namedId, std::string refusalCode,
                                                   std::optional<std::string> refusalMessage,
                                                   Platform::CancellationToken token);

    std::shared_ptr<Client::Framework::IDemoView> _demo;
    Ladder::LadderCache _ladder;
};

} // namespace Casino::Games::RickshawRun
