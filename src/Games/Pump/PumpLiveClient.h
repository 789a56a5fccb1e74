#pragma once

#include "GameKit/Ladder/LadderCache.h"
#include "GameKit/Ladder/LadderLiveClient.h"
#include "Games/Pump/IPumpClient.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"

#include <optional>
#include <string_view>

namespace Casino::Games::Pump {

// The Pump client over the instant-game base: one bet on a difficulty, one pump or cash-out per
// step, the open bet found by the check (never from a refusal), history and the feed's wins. It
// remembers the ladder of the bet it converted last, so a step can name the next rung. Always
// held by std::shared_ptr (the requests keep it alive). Main thread only.
class PumpLiveClient final : public Ladder::LadderLiveClient, public IPumpClient
{
public:
    static constexpr std::string_view kSlug = "pump";

    explicit PumpLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, const std::string& difficulty,
                  std::function<void(PumpBetPlaced)> onResult) override;
    void Pump(const std::string& betId, std::function<void(PumpStepResult)> onResult) override;
    void CashOut(const std::string& betId, std::function<void(PumpStepResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void CheckOpen(std::function<void(PumpBetPlaced)> onOpen, std::function<void()> onSettled) override;
    void History(int32_t limit, std::function<void(std::vector<PumpPastBet>)> onResult) override;
    void RecentWins(std::function<void(std::vector<PumpSocialWin>)> onResult) override;
    void Dispose() override;

    [[nodiscard]] static PumpBetState MapState(Models::InstantStatus status);
    // The multiplier rung k of the remembered ladder when it belongs to betId, else empty.
    [[nodiscard]] std::string RungAt(int64_t betId, int32_t k) const;
    [[nodiscard]] static std::optional<std::vector<bool>> BoardFrom(const Net::JsonValue& view);

private:
    void Act(const std::string& betId, Models::StepAction action,
             std::function<void(PumpStepResult)> onResult);
    // Remembers the bet's ladder; the view's difficulty, else fallback (none for a resumed bet).
    [[nodiscard]] PumpBetPlaced Placed(const Models::InstantBetState& state,
                                       const std::optional<std::string>& fallbackDifficulty, bool resumed);
    [[nodiscard]] PumpStepResult StepFrom(const Models::InstantBetState& state, const std::string& betId,
                                          int64_t id) const;

    Ladder::LadderCache _ladder;
};

} // namespace Casino::Games::Pump
