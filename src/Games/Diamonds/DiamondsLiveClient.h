#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/Diamonds/IDiamondsClient.h"

#include <string_view>

namespace Casino::Models {
struct BetResponse;
} // namespace Casino::Models

namespace Casino::Games::Diamonds {

// The Diamonds client over the shared REST client: one instant bet with the stake alone, one
// reply, and the secondary reads (balance, stake bounds, wins). It works no hand out: the gems
// and the hand key are read from the server's outcome as sent. Always held by std::shared_ptr
// (the requests keep it alive). Main thread only.
class DiamondsLiveClient final : public Live::LiveGameClient, public IDiamondsClient
{
public:
    static constexpr std::string_view kSlug = "diamonds";

    explicit DiamondsLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, std::function<void(DiamondsResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onBalance) override;
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override;
    void RecentWins(std::function<void(std::vector<DiamondsFeedRow>)> onWins) override;
    void Dispose() override;

    // A bet reply read as the screen's result; "malformed_response" without an instant state
    // (a round bet's reply, one carrying "roundId", has none).
    [[nodiscard]] static DiamondsResult ResultOf(const Models::BetResponse& reply);
};

} // namespace Casino::Games::Diamonds
