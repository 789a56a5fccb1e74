#include "Games/Diamonds/DiamondsLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::Diamonds {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

DiamondsLiveClient::DiamondsLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

DiamondsResult DiamondsLiveClient::ResultOf(const Models::BetResponse& reply)
{
    if (!reply.Instant)
        return InstantReplies::Failed<DiamondsResult>(InstantReplies::kMalformedResponse, std::nullopt);
    // The draw lives in the outcome, never in the game's view of the bet.
    const Models::InstantBetState& state = *reply.Instant;
    const Net::JsonValue& outcome = state.Outcome;
    DiamondsResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.Gems = InstantReplies::ReadInts(outcome["gems"], -1);
    result.Hand = outcome["hand"].AsString("");
    result.Won = state.Status == Models::InstantStatus::Won;
    result.Multiplier = InstantReplies::WireOr(state.Multiplier);
    result.Payout = InstantReplies::WireOr(state.Payout);
    // A reply without a balance says nothing of it: it is never read as zero.
    result.Balance = InstantReplies::BalanceWire(reply);
    return result;
}

void DiamondsLiveClient::PlaceBet(const std::string& stake, std::function<void(DiamondsResult)> onResult)
{
    if (!onResult) return;
    Run(
        [this, stake, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            // A null selection is left out of the body: the stake is the whole bet.
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, Net::JsonValue(), token);
            Report(token, [&] { onResult(ResultOf(reply)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<DiamondsResult>(code, message));
        });
}

void DiamondsLiveClient::Balance(std::function<void(const std::string&)> onBalance)
{
    LiveGameClient::Balance(std::move(onBalance));
}

void DiamondsLiveClient::StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds)
{
    CatalogueStakeBounds(std::move(onBounds));
}

void DiamondsLiveClient::RecentWins(std::function<void(std::vector<DiamondsFeedRow>)> onWins)
{
    if (!onWins) return;
    OwnWins([onWins](std::vector<Models::FeedWinEvent> ours) {
        std::vector<DiamondsFeedRow> rows;
        rows.reserve(ours.size());
        for (const Models::FeedWinEvent& win : ours)
            rows.push_back({win.DisplayName, win.Payout, win.Multiplier.value_or(""), win.Currency});
        onWins(std::move(rows));
    });
}

void DiamondsLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::Diamonds
