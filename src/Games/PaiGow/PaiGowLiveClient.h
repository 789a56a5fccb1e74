#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/PaiGow/IPaiGowClient.h"
#include "Json/JsonValue.h"

#include <string_view>

namespace Casino::Games::PaiGow {

// The Pai Gow client over the shared REST client: the deal places the bet, one step sets the
// hand. Always held by std::shared_ptr (the requests keep it alive). Main thread only.
class PaiGowLiveClient final : public Live::LiveGameClient, public IPaiGowClient
{
public:
    static constexpr std::string_view kSlug = "pai_gow_poker";

    // Requests go through api.
    explicit PaiGowLiveClient(std::shared_ptr<Net::ApiClient> api);

    void Deal(const std::string& stake, std::function<void(PgView)> onResult) override;
    void Set(const std::string& betId, std::span<const int32_t> back, std::span<const int32_t> front,
             std::function<void(PgView)> onResult) override;
    void AutoSet(const std::string& betId, std::function<void(PgView)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void Fetch(const std::string& betId, std::function<void(PgView)> onResult) override;
    void CheckOpen(std::function<void(PgView)> onOpen) override;
    void History(int32_t limit, std::function<void(std::vector<PgHistoryRow>)> onResult) override;
    void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) override;
    void Dispose() override;

    // The set step: "type", "back", "front", the indices in the caller's order.
    [[nodiscard]] static Net::JsonValue SetAction(std::span<const int32_t> back,
                                                  std::span<const int32_t> front);

private:
    void Step(const std::string& betId, Net::JsonValue action, std::function<void(PgView)> onResult);
};

} // namespace Casino::Games::PaiGow
