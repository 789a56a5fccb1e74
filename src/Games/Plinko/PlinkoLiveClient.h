#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/Plinko/IPlinkoClient.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Models {
struct BetHistoryEntry;
struct BetResponse;
} // namespace Casino::Models

namespace Casino::Games::Plinko {

// The Plinko client over the shared REST client. Besides the drop it keeps what every board's
// buckets have paid (learned from drops and history, never stored), so a paytable the catalogue
// publishes only in part still fills in. Always held by std::shared_ptr. Main thread only.
class PlinkoLiveClient final : public Live::LiveGameClient, public IPlinkoClient
{
public:
    static constexpr std::string_view kSlug = "plinko";
    static constexpr int32_t HistoryLimit = 100;

    explicit PlinkoLiveClient(std::shared_ptr<Net::ApiClient> api);

    void Table(int32_t rows, PlinkoRisk risk, std::function<void(PlinkoTable)> onTable) override;
    void PlaceBet(const std::string& stake, int32_t rows, PlinkoRisk risk,
                  std::function<void(PlinkoResult)> onResult) override;
    void History(std::function<void(std::vector<PlinkoPastDrop>)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void RecentWins(std::function<void(std::vector<PlinkoSocialWin>)> onWins) override;
    void Fairness(std::function<void(PlinkoFairness)> onFairness) override;
    void Dispose() override;

    // {"rows": n, "risk": "..."}.
    [[nodiscard]] static Net::JsonValue Selection(int32_t rows, PlinkoRisk risk);
    // The published multipliers of one board from the catalogue row's "prices": rows + 1 entries,
    // empty where none is published; the first matching selection only.
    [[nodiscard]] static std::vector<std::string> Published(int32_t rows, PlinkoRisk risk,
                                                            const Net::JsonValue& row);
    // Published, with the gaps filled from what this client has learned.
    [[nodiscard]] std::vector<std::string> Known(int32_t rows, PlinkoRisk risk,
                                                 const Net::JsonValue& row) const;
    // Remembers a paid multiplier; a bucket off the board or an empty multiplier is ignored.
    void Learn(int32_t rows, PlinkoRisk risk, int32_t bucket, std::string_view multiplier);
    // A reply read as the screen's result (not yet learned from).
    [[nodiscard]] static PlinkoResult ResultOf(const Models::BetResponse& reply, int32_t rows,
                                               PlinkoRisk risk);
    // A history row, or none for an unsettled or voided row or one without a path on its board.
    [[nodiscard]] static std::optional<PlinkoPastDrop> PastOf(const Models::BetHistoryEntry& entry);

private:
    std::map<std::string, std::string, std::less<>> _observed;
};

} // namespace Casino::Games::Plinko
