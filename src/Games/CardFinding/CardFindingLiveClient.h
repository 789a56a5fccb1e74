#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/CardFinding/ICardFindingClient.h"

#include <string_view>

namespace Casino::Games::CardFinding {

// The Card Finding client over the shared REST client: one instant bet, one reply. Always held by
// std::shared_ptr (the requests keep it alive). Main thread only.
class CardFindingLiveClient final : public Live::LiveGameClient, public ICardFindingClient
{
public:
    static constexpr std::string_view kSlug = "card_finding";

    // Requests go through api.
    explicit CardFindingLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, int32_t layout, std::span<const int32_t> picks,
                  std::function<void(CardFindingResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) override;
    void Dispose() override;

    // The bet's selection: "layout" first, then "picks" in the order given.
    [[nodiscard]] static Net::JsonValue Selection(int32_t layout, std::span<const int32_t> picks);
};

} // namespace Casino::Games::CardFinding
