/*
 * Turns the screen's requests into REST calls and hands the replies back as Teen Patti views and
 * records. Each server request is a coroutine started through Run, with a success path that goes
 * through Report and a separate failure handler. Deal and Act use a handler that answers with an
 * error view, while Read and RecentHands use one that stays quiet. Bet ids and actions are checked
 * before anything is sent.
 */
#include "Games/TeenPatti/TeenPattiLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::TeenPatti {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// Used for reads, where a failed request leaves the screen with what it already shows.
void Silent(const std::string&, const std::optional<std::string>&) {}

} // namespace

TeenPattiLiveClient::TeenPattiLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Live::LiveGameClient::FailureHandler
TeenPattiLiveClient::AsErrorView(std::function<void(TeenPattiView)> onResult)
{
    // Holds its own copy of the callback, because the success lambda needs one too.
    return
        [onResult = std::move(onResult)](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<TeenPattiView>(code, message));
        };
}

void TeenPattiLiveClient::Deal(const std::string& ante, std::function<void(TeenPattiView)> onResult)
{
    if (!onResult) return;
    Run(
        [this, ante, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money stake = Models::Money::Parse(ante);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(stake, {}, token);
            Report(token, [&] {
                // A reply without an instant state cannot be turned into a hand, so it is answered
                // as malformed rather than left unanswered.
                onResult(reply.Instant ? TeenPattiView::From(*reply.Instant)
                                       : InstantReplies::Failed<TeenPattiView>(
                                             InstantReplies::kMalformedResponse, std::nullopt));
            });
        },
        AsErrorView(onResult));
}

void TeenPattiLiveClient::Act(const std::string& betId, const std::string& action,
                              std::function<void(TeenPattiView)> onResult)
{
    if (!onResult) return;
    // Both checks answer directly, within this call and before any request starts, so the caller
    // must be ready for onResult to run before Act returns.
    const std::optional<int64_t> id = InstantReplies::ParseBetId(betId);
    if (!id) {
        onResult(InstantReplies::Failed<TeenPattiView>(InstantReplies::kNotFound, std::nullopt));
        return;
    }
    if (action != kPlay && action != kFold) {
        onResult(InstantReplies::Failed<TeenPattiView>(InstantReplies::kValidationError, std::nullopt));
        return;
    }
    // The id and action are captured by value because the request can outlive this call and its
    // reference parameters.
    Run(
        [this, id = *id, action, onResult](CancellationToken token) -> Task<> {
            Net::JsonValue payload = Net::JsonValue::Object();
            payload.Set("type", action);
            const Models::InstantBetState state =
                co_await Api()->ActAsync(Slug(), id, Models::StepAction::Custom(payload), token);
            Report(token, [&] { onResult(TeenPattiView::From(state)); });
        },
        AsErrorView(onResult));
}

void TeenPattiLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The qualified name selects the base version. An unqualified call would find this override
    // and recurse.
    LiveGameClient::Balance(std::move(onResult));
}

void TeenPattiLiveClient::Read(const std::string& betId, std::function<void(TeenPattiView)> onResult)
{
    if (!onResult) return;
    const std::optional<int64_t> id = InstantReplies::ParseBetId(betId);
    // An id that does not parse is still answered with a not-found view. Only failures of the
    // request itself go to Silent.
    if (!id) {
        onResult(InstantReplies::Failed<TeenPattiView>(InstantReplies::kNotFound, std::nullopt));
        return;
    }
    Run(
        [this, id = *id, onResult](CancellationToken token) -> Task<> {
            const Models::InstantBetState state = co_await Api()->GetBetAsync(Slug(), id, token);
            Report(token, [&] { onResult(TeenPattiView::From(state)); });
        },
        &Silent);
}

void TeenPattiLiveClient::RecentHands(int32_t limit,
                                      std::function<void(std::vector<TeenPattiHandRecord>)> onResult)
{
    if (!onResult) return;
    // Asks for at least one hand, so a limit of 0 or -5 is sent as 1.
    Run(
        [this, limit = std::max(1, limit), onResult](CancellationToken token) -> Task<> {
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), limit, std::nullopt, token);
            Report(token, [&] {
                std::vector<TeenPattiHandRecord> hands;
                // Entries that do not convert to a hand are skipped, so the list can be shorter
                // than the limit, or empty, and is still delivered.
                for (const Models::BetHistoryEntry& entry : page.Bets)
                    if (auto hand = TeenPattiHandRecord::From(entry)) hands.push_back(std::move(*hand));
                onResult(std::move(hands));
            });
        },
        &Silent);
}

void TeenPattiLiveClient::RecentWins(std::function<void(TeenPattiWin)> onResult)
{
    if (!onResult) return;
    OwnWins([onResult](std::vector<Models::FeedWinEvent> ours) {
        // With no win there is no callback at all, so the caller cannot wait on an answer.
        if (ours.empty()) return;
        const Models::FeedWinEvent& win = ours.front();
        onResult(TeenPattiWin{win.DisplayName, win.Payout, win.Multiplier, win.Currency});
    });
}

void TeenPattiLiveClient::Dispose()
{
    // Qualified for the same reason as in Balance, to reach the base and not this override.
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::TeenPatti
