#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/NumberGuess/INumberGuessClient.h"

#include <optional>
#include <string_view>

namespace Casino::Models {
struct BetHistoryEntry;
struct BetResponse;
} // namespace Casino::Models

namespace Casino::Games::NumberGuess {

// The number guess client over the shared REST client: one instant bet of picks, one reply read
// from the instant state's "outcome", and the secondary reads (balance, stake bounds, history,
// wins). It keeps no game state. Always held by std::shared_ptr (the requests keep it alive).
// Main thread only.
class NumberGuessLiveClient final : public Live::LiveGameClient, public INumberGuessClient
{
public:
    static constexpr std::string_view kSlug = "number_guess";
    static constexpr std::string_view kGameUnavailable = "game_unavailable";

    explicit NumberGuessLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, const std::vector<int32_t>& picks,
                  std::function<void(NumberGuessResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void Bounds(std::function<void(NumberGuessBounds)> onBounds) override;
    void History(int32_t limit, std::function<void(std::vector<NumberGuessResult>)> onResult) override;
    void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins) override;
    void Dispose() override;

    // {"picks": [...]} in the order given.
    [[nodiscard]] static Net::JsonValue Selection(const std::vector<int32_t>& picks);
    // A bet reply read as the screen's result; "malformed_response" without an instant state.
    [[nodiscard]] static NumberGuessResult ResultOf(const Models::BetResponse& reply);
    // A history row, or none for an open row or one without an outcome.
    [[nodiscard]] static std::optional<NumberGuessResult> PastOf(const Models::BetHistoryEntry& entry);
    // An outcome's "picks": its numbers (an element that does not read is 0), or none when the
    // outcome sent no array back.
    [[nodiscard]] static std::optional<std::vector<int32_t>> PicksOf(const Net::JsonValue& outcome);
};

} // namespace Casino::Games::NumberGuess
