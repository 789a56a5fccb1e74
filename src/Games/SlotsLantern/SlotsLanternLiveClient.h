#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/SlotsLantern/ISlotsLanternClient.h"

#include <memory>
#include <string_view>

namespace Casino::Games::SlotsLantern {

// The lantern slot's client over the shared REST client: one instant bet without a selection per
// spin, whose reply carries the whole spin. Demo play needs nothing here: the REST client routes
// the game's bets itself. Always held by std::shared_ptr. Main thread only.
class SlotsLanternLiveClient final : public Live::LiveGameClient, public ISlotsLanternClient
{
public:
    static constexpr std::string_view kSlug = "slots_lantern";

    explicit SlotsLanternLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, std::function<void(SlotsResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void RecentWins(std::function<void(std::vector<SlotsSocialWin>)> onResult) override;
    void Dispose() override;
};

} // namespace Casino::Games::SlotsLantern
