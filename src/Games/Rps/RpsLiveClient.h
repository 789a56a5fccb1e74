#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/Rps/IRpsClient.h"

#include <optional>
#include <string_view>

namespace Casino::Models {
struct BetHistoryEntry;
struct BetResponse;
} // namespace Casino::Models

namespace Casino::Games::Rps {

// The rock-paper-scissors client over the shared REST client: one instant bet, one reply, and the
// secondary reads (balance, stake bounds, history, wins). It holds no rules: it writes the
// selection and reads the server's outcome into plain texts and flags. Always held by
// std::shared_ptr (the requests keep it alive). Main thread only.
class RpsLiveClient final : public Live::LiveGameClient, public IRpsClient
{
public:
    static constexpr std::string_view kSlug = "rps";

    explicit RpsLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, const std::string& market, const std::vector<std::string>& throws,
                  std::function<void(RpsResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onBalance) override;
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override;
    void History(int32_t limit, std::function<void(std::vector<RpsHistoryEntry>)> onResult) override;
    void Wins(std::function<void(std::vector<RpsFeedRow>)> onResult) override;
    void Dispose() override;

    // {"market", "throws": [...]} for a best-of-three market, else {"market", "throw": the first}.
    [[nodiscard]] static Net::JsonValue Selection(std::string_view market,
                                                  const std::vector<std::string>& throws);
    // The top-level "fairness" object of a reply's body; the empty record without a seed hash.
    [[nodiscard]] static RpsFairness ReadFairness(const Net::JsonValue& body);
    // A bet reply read as the screen's result; "malformed_response" without an instant state, a
    // market or the house's throws.
    [[nodiscard]] static RpsResult ResultOf(const Models::BetResponse& reply);
    // A history row, or none without a source outcome naming its market.
    [[nodiscard]] static std::optional<RpsHistoryEntry> EntryOf(const Models::BetHistoryEntry& entry);
};

} // namespace Casino::Games::Rps
