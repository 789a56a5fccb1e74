#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/HeadTail/IHeadTailClient.h"

#include <string_view>

namespace Casino::Models {
struct BetHistoryEntry;
struct BetResponse;
} // namespace Casino::Models

namespace Casino::Games::HeadTail {

// The heads or tails client over the shared REST client: one instant bet, one reply, and the
// secondary reads (balance, stake bounds, history, the latest win). Always held by
// std::shared_ptr (the requests keep it alive). Main thread only.
class HeadTailLiveClient final : public Live::LiveGameClient, public IHeadTailClient
{
public:
    static constexpr std::string_view kSlug = "head_tail";

    explicit HeadTailLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, const std::vector<std::string>& calls,
                  std::function<void(HeadTailResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override;
    void History(int32_t limit, std::function<void(std::vector<HeadTailPast>)> onResult) override;
    void RecentWin(std::function<void(HeadTailWin)> onWin) override;
    void Dispose() override;

    // {"calls": [...]} in run order.
    [[nodiscard]] static Net::JsonValue Selection(const std::vector<std::string>& calls);
    // A bet reply read as the screen's result; "malformed_response" without an instant state.
    [[nodiscard]] static HeadTailResult ResultOf(const Models::BetResponse& reply);
    // A history row, or none for an unsettled row or one without flips.
    [[nodiscard]] static std::optional<HeadTailPast> PastOf(const Models::BetHistoryEntry& entry);
    [[nodiscard]] static bool Settled(Models::InstantStatus status) noexcept;
};

} // namespace Casino::Games::HeadTail
