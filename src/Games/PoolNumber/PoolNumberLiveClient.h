#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/PoolNumber/IPoolNumberClient.h"

#include <optional>
#include <string_view>

namespace Casino::Models {
struct BetHistoryEntry;
struct BetResponse;
} // namespace Casino::Models

namespace Casino::Games::PoolNumber {

// The Pool Number client over the shared REST client: one instant bet, one reply, and the reads
// for the rails (the player's draws, the feed's wins) and the balance. Always held by
// std::shared_ptr (the requests keep it alive). Main thread only.
class PoolNumberLiveClient final : public Live::LiveGameClient, public IPoolNumberClient
{
public:
    static constexpr std::string_view kSlug = "pool_number";
    // An element of "numbers" or "drawn" that does not read as a ball.
    static constexpr int32_t kUnreadBall = -1;

    explicit PoolNumberLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, const std::string& market, const std::vector<int32_t>& numbers,
                  std::function<void(PoolNumberResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void History(int32_t limit, std::function<void(std::vector<PoolDraw>)> onResult) override;
    void RecentWins(std::function<void(std::vector<PoolSocialWin>)> onResult) override;
    void Dispose() override;

    // {"market": key} and, only for a non-empty list, "numbers" in the order given.
    [[nodiscard]] static Net::JsonValue Selection(std::string_view market,
                                                  const std::vector<int32_t>& numbers);
    // A bet reply read as the screen's result; "malformed_response" without an instant state.
    [[nodiscard]] static PoolNumberResult ResultOf(const Models::BetResponse& reply,
                                                   std::string_view sentMarket);
    // A history row, or none for a bet without an outcome or whose draw is not three balls.
    [[nodiscard]] static std::optional<PoolDraw> DrawOf(const Models::BetHistoryEntry& entry);
};

} // namespace Casino::Games::PoolNumber
