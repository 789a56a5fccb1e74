#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/Cases/ICasesClient.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Models {
struct BetHistoryEntry;
struct BetResponse;
struct InstantSeeds;
} // namespace Casino::Models

namespace Casino::Games::Cases {

// The cases client over the shared REST client: one instant bet per opening, one reply, and the
// secondary reads (balance, wins, history, seeds). Always held by std::shared_ptr (the requests
// keep it alive). Main thread only.
class CasesLiveClient final : public Live::LiveGameClient, public ICasesClient
{
public:
    static constexpr std::string_view kSlug = "cases";
    static constexpr int32_t HistoryLimit = 25;

    explicit CasesLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, const std::string& tier,
                  std::function<void(CasesResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) override;
    void History(std::function<void(std::vector<CasesHistoryEntry>)> onResult) override;
    void Seeds(std::function<void(CasesSeeds)> onResult) override;
    void Dispose() override;

    // {"tier": key}.
    [[nodiscard]] static Net::JsonValue Selection(const std::string& tier);
    // A bet reply read as the screen's result; "malformed_response" without an instant state.
    [[nodiscard]] static CasesResult ResultOf(const Models::BetResponse& reply, const std::string& sentTier);
    // A won or lost bet as a history entry; none for any other status.
    [[nodiscard]] static std::optional<CasesHistoryEntry> EntryOf(const Models::BetHistoryEntry& bet);
    [[nodiscard]] static CasesSeeds SeedsOf(const Models::InstantSeeds& seeds);
};

} // namespace Casino::Games::Cases
