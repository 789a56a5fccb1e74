#pragma once

#include "GameKit/Ladder/LadderCache.h"
#include "GameKit/Ladder/LadderLiveClient.h"
#include "Games/DragonTower/DragonTowerShapes.h"
#include "Games/DragonTower/IDragonTowerClient.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"

#include <map>
#include <optional>
#include <string_view>

namespace Casino::Games::DragonTower {

// The Dragon Tower client over the instant-game base: a climb on a difficulty, one pick or
// cash-out per step, the open climb found again, history and the feed's wins. Per difficulty it
// remembers the last ladder and tower geometry the server stated, so the screen can draw a tower
// before a bet exists. Always held by std::shared_ptr (the requests keep it alive). Main thread.
class DragonTowerLiveClient final : public Ladder::LadderLiveClient, public IDragonTowerClient
{
public:
    static constexpr std::string_view kSlug = "dragon_tower";

    explicit DragonTowerLiveClient(std::shared_ptr<Net::ApiClient> api);

    void Preview(Difficulty difficulty, std::function<void(DragonTowerShape)> onResult) override;
    void PlaceBet(const std::string& stake, Difficulty difficulty,
                  std::function<void(DragonTowerBetPlaced)> onResult) override;
    void Pick(const std::string& betId, int32_t tile, std::function<void(DragonTowerStep)> onResult) override;
    void CashOut(const std::string& betId, std::function<void(DragonTowerStep)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void CheckOpen(std::function<void(DragonTowerBetPlaced)> onOpen,
                   std::function<void(DragonTowerClosed)> onClosed) override;
    void RecentOutcomes(int32_t limit,
                        std::function<void(std::vector<DragonTowerOutcome>)> onResult) override;
    void RecentWins(std::function<void(DragonTowerWin)> onResult) override;
    void Dispose() override;

    // Won, Lost and Void keep their number; every other status reads Open.
    [[nodiscard]] static DragonTowerBetState StateFrom(Models::InstantStatus status);
    [[nodiscard]] static DragonTowerView ViewFrom(const Net::JsonValue& view);

private:
    // The climb's ladder becomes the open one (and, when it has rungs, its difficulty's); its
    // view's geometry is remembered for Preview.
    [[nodiscard]] DragonTowerBetPlaced Placed(const Models::InstantBetState& state, bool resumed);
    void RememberShape(Difficulty difficulty, const Net::JsonValue& view);
    // The rung the next row pays after step cleared rows; empty at the top.
    [[nodiscard]] std::string NextRung(int32_t step) const;
    void Act(const std::string& betId, Models::StepAction action, int32_t requestedTile,
             std::function<void(DragonTowerStep)> onResult);
    [[nodiscard]] DragonTowerStep StepFrom(const Models::InstantBetState& state, int32_t requestedTile) const;
    [[nodiscard]] Platform::Task<> ResumeOpenAsync(int64_t betId,
                                                   std::function<void(DragonTowerBetPlaced)> onResult,
                                                   std::string code, std::optional<std::string> message,
                                                   Platform::CancellationToken token);

    std::map<Difficulty, std::vector<std::string>> _publishedLadders;
    Ladder::LadderCache _openLadder;
    std::map<Difficulty, DragonTowerShapes::Geometry> _statedShapes;
};

} // namespace Casino::Games::DragonTower
