/*
 * Passes the screen's requests to the shared live client and turns the replies into this game's
 * own types. A bet's success and its failure reach the same callback, the failure as a result with
 * its error code set, so the caller tests Failed instead of needing a second path.
 */
#include "Games/Jackpot3Patti/Jackpot3PattiLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::Jackpot3Patti {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

Jackpot3PattiLiveClient::Jackpot3PattiLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

void Jackpot3PattiLiveClient::PlaceBet(const std::string& stake, std::function<void(J3PResult)> onResult)
{
    if (!onResult) return;
    // The stake and the callback are captured by copy, since the referenced string need not
    // outlive this call.
    Run(
        [this, stake, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, {}, token);
            Report(token, [&] {
                // A reply with no instant state has nothing to flatten, so it is told as a
                // malformed response instead of being dereferenced.
                onResult(reply.Instant ? J3PResult::From(*reply.Instant, reply.Raw["fairness"])
                                       : InstantReplies::Failed<J3PResult>(InstantReplies::kMalformedResponse,
                                                                           std::nullopt));
            });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<J3PResult>(code, message));
        });
}

void Jackpot3PattiLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The base name is needed here, as in Dispose: without it the method would call itself without
    // end.
    LiveGameClient::Balance(std::move(onResult));
}

void Jackpot3PattiLiveClient::RecentWins(std::function<void(std::vector<J3PSocialWin>)> onResult)
{
    if (!onResult) return;
    // A failed feed request gives an empty list, so the caller sees no difference between that and
    // a feed with no wins.
    OwnWins(
        [onResult](std::vector<Models::FeedWinEvent> ours) {
            std::vector<J3PSocialWin> wins;
            for (const Models::FeedWinEvent& win : ours)
                wins.push_back({win.DisplayName, win.Payout, win.Currency});
            onResult(std::move(wins));
        },
        [onResult](const std::string& code, const std::optional<std::string>&) {
            // A stopped request while the client lives reports nothing here: there is no busy
            // state to leave.
            if (code != kCancelledCode) onResult({});
        });
}

void Jackpot3PattiLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::Jackpot3Patti
