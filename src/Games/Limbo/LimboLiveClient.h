#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/Limbo/ILimboClient.h"

#include <optional>
#include <string_view>

namespace Casino::Models {
struct BetHistoryEntry;
struct BetResponse;
} // namespace Casino::Models

namespace Casino::Games::Limbo {

// The limbo client over the shared REST client: the stake bounds (the catalogue row, whatever the
// target), one bet on a target, the player's recent draws and the balance. Keeps no state beyond
// the base's. Always held by std::shared_ptr (the requests keep it alive). Main thread only.
class LimboLiveClient final : public Live::LiveGameClient, public ILimboClient
{
public:
    static constexpr std::string_view kSlug = "limbo";
    static constexpr std::string_view kGameUnavailable = "game_unavailable";

    explicit LimboLiveClient(std::shared_ptr<Net::ApiClient> api);

    void Quote(const std::string& target, std::function<void(LimboQuote)> onResult) override;
    void PlaceBet(const std::string& stake, const std::string& target,
                  std::function<void(LimboResult)> onResult) override;
    void History(int32_t limit, std::function<void(std::vector<LimboResult>)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void Dispose() override;

    // {"target": target}, the target a JSON string exactly as given.
    [[nodiscard]] static Net::JsonValue Selection(const std::string& target);
    // A bet reply read as the screen's result; "malformed_response" without an instant state.
    [[nodiscard]] static LimboResult ResultOf(const Models::BetResponse& reply,
                                              const std::string& sentTarget);
    // A history row, or none when neither the outcome nor the selection's view holds a draw.
    [[nodiscard]] static std::optional<LimboResult> ReadHistoryRow(const Models::BetHistoryEntry& entry);
};

} // namespace Casino::Games::Limbo
