#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/CasinoDice/ICasinoDiceClient.h"

#include <string_view>

namespace Casino::Games::CasinoDice {

// The casino dice client over the shared REST client: one instant bet, one reply, and the history
// read. Always held by std::shared_ptr (the requests keep it alive). Main thread only.
class CasinoDiceLiveClient final : public Live::LiveGameClient, public ICasinoDiceClient
{
public:
    static constexpr std::string_view kSlug = "casino_dice";

    explicit CasinoDiceLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, const CasinoDiceSelection& selection,
                  std::function<void(CasinoDiceResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void History(int32_t limit, std::function<void(std::vector<CasinoDiceHistoryRow>)> onResult) override;
    void Dispose() override;
};

} // namespace Casino::Games::CasinoDice
