#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/DiceRolling/IDiceRollingClient.h"

#include <optional>
#include <string_view>

namespace Casino::Models {
struct BetHistoryEntry;
}

namespace Casino::Games::DiceRolling {

// The percentile dice client over the shared REST client: one instant bet, one reply. Always held
// by std::shared_ptr (the requests keep it alive). Main thread only.
class DiceRollingLiveClient final : public Live::LiveGameClient, public IDiceRollingClient
{
public:
    static constexpr std::string_view kSlug = "dice_rolling";

    // Requests go through api.
    explicit DiceRollingLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, const std::string& mode, const std::string& target,
                  std::function<void(DiceRollingResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override;
    void History(int32_t limit, std::function<void(std::vector<DiceRollingHistoryEntry>)> onHistory) override;
    void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins) override;
    void Dispose() override;

    // The bet's selection: "mode" then "target", both texts.
    [[nodiscard]] static Net::JsonValue Selection(const std::string& mode, const std::string& target);
    // A settled row whose selection's view holds the line (config) and the roll (outcome "r" in
    // hundredths, 0..9999); none for open or void bets and for rows missing any of it.
    [[nodiscard]] static std::optional<DiceRollingHistoryEntry>
    ReadHistoryRow(const Models::BetHistoryEntry& entry);
};

} // namespace Casino::Games::DiceRolling
