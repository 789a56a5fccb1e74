#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/TeenPatti/ITeenPattiClient.h"

#include <string_view>

namespace Casino::Games::TeenPatti {

// The Teen Patti client over the shared REST client: one instant bet per hand, then one step.
// Always held by std::shared_ptr (the requests keep it alive). Main thread only.
class TeenPattiLiveClient final : public Live::LiveGameClient, public ITeenPattiClient
{
public:
    static constexpr std::string_view kSlug = "teen_patti_dealer";
    static constexpr std::string_view kPlay = "play";
    static constexpr std::string_view kFold = "fold";

    // Requests go through api.
    explicit TeenPattiLiveClient(std::shared_ptr<Net::ApiClient> api);

    void Deal(const std::string& ante, std::function<void(TeenPattiView)> onResult) override;
    void Act(const std::string& betId, const std::string& action,
             std::function<void(TeenPattiView)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void Read(const std::string& betId, std::function<void(TeenPattiView)> onResult) override;
    void RecentHands(int32_t limit, std::function<void(std::vector<TeenPattiHandRecord>)> onResult) override;
    void RecentWins(std::function<void(TeenPattiWin)> onResult) override;
    void Dispose() override;

private:
    // The failure handler of Deal and Act: the error view.
    [[nodiscard]] static FailureHandler AsErrorView(std::function<void(TeenPattiView)> onResult);
};

} // namespace Casino::Games::TeenPatti
