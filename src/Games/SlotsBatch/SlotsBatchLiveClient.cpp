/*
 * Sends a spin as one instant bet and delivers success and failure through the same callback, as a
 * SlotsBatchResult. The remaining calls hand their callbacks to the base class, which does the
 * work.
 */
#include "Games/SlotsBatch/SlotsBatchLiveClient.h"

#include "Json/JsonValue.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"

#include <utility>

namespace Casino::Games::SlotsBatch {

using Platform::CancellationToken;
using Platform::Task;

SlotsBatchLiveClient::SlotsBatchLiveClient(std::string slug, std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::move(slug), std::move(api))
{
}

void SlotsBatchLiveClient::PlaceBet(const std::string& stake, std::function<void(SlotsBatchResult)> onResult)
{
    // Without a callback no bet is sent at all, so no money is staked on an outcome that nobody
    // would receive.
    if (!onResult) return;
    // The stake and the callback are captured by value, since the caller's references need not
    // last until the reply. Both handlers hold their own copy of the callback.
    Run(
        [this, stake, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply =
                co_await PlaceInstantBetAsync(amount, Net::JsonValue::Null(), token);
            Report(token, [&] { onResult(SlotsBatchResult::From(reply)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            // Only the error fields are filled and the rest keep their defaults, so check Error
            // before reading the outcome.
            SlotsBatchResult failed;
            failed.Error = code;
            failed.Message = message;
            onResult(std::move(failed));
        });
}

void SlotsBatchLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The class name is needed: a plain Balance call would find this override and call itself
    // without end.
    LiveGameClient::Balance(std::move(onResult));
}

void SlotsBatchLiveClient::StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds)
{
    CatalogueStakeBounds(std::move(onBounds));
}

void SlotsBatchLiveClient::RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins)
{
    OwnWins(std::move(onWins));
}

void SlotsBatchLiveClient::Dispose()
{
    // Qualified for the same reason as in Balance, to reach the base and not this method again.
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::SlotsBatch
