#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/SlotsBatch/ISlotsBatchClient.h"

#include <memory>
#include <string>

namespace Casino::Games::SlotsBatch {

// A themed machine's client over the shared REST client: one instant bet without a selection per
// spin, the whole outcome in its reply. Always held by std::shared_ptr (the requests keep it
// alive). Main thread only.
class SlotsBatchLiveClient : public Live::LiveGameClient, public ISlotsBatchClient
{
public:
    // The machine's slug; requests go through api.
    SlotsBatchLiveClient(std::string slug, std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, std::function<void(SlotsBatchResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override;
    void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins) override;
    void Dispose() override;
};

} // namespace Casino::Games::SlotsBatch
