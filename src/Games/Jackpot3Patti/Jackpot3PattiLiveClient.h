#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/Jackpot3Patti/IJackpot3PattiClient.h"

#include <string_view>

namespace Casino::Games::Jackpot3Patti {

// The Jackpot 3 Patti client over the shared REST client: one instant bet per bought hand.
// Always held by std::shared_ptr (the requests keep it alive). Main thread only.
class Jackpot3PattiLiveClient final : public Live::LiveGameClient, public IJackpot3PattiClient
{
public:
    static constexpr std::string_view kSlug = "jackpot_3patti";

    // Requests go through api.
    explicit Jackpot3PattiLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, std::function<void(J3PResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void RecentWins(std::function<void(std::vector<J3PSocialWin>)> onResult) override;
    void Dispose() override;
};

} // namespace Casino::Games::Jackpot3Patti
