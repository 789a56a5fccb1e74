/*
 * Carries the screen's requests to the REST API and turns the replies into views. Each request is
 * a coroutine passed to Run together with a failure handler, and its result goes out through
 * Report with the request's token. Set and AutoSet differ only in the action they build and share
 * Step; Deal, Step and Fetch turn failures into a failed PgView, while CheckOpen and History use
 * Silent. Bet ids are text towards the screen and numbers towards the API, so Step and Fetch parse
 * them first.
 */
#include "Games/PaiGow/PaiGowLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::PaiGow {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// The caller is not told of the failure: for CheckOpen, a failed read looks the same as having no
// open hand.
void Silent(const std::string&, const std::optional<std::string>&) {}

// Puts the bet id on the failed view, so the answer still names the hand it was about. A failed
// deal has no id yet and goes without this.
PgView Refused(const std::string& betId, std::string_view code, std::optional<std::string> message)
{
    PgView view = InstantReplies::Failed<PgView>(code, std::move(message));
    view.BetId = betId;
    return view;
}

// Takes the id by value: the handler can run after the caller's string is gone.
Live::LiveGameClient::FailureHandler RefusedFor(std::string betId, std::function<void(PgView)> onResult)
{
    return [betId = std::move(betId), onResult = std::move(onResult)](
               const std::string& code, const std::optional<std::string>& message) {
        onResult(Refused(betId, code, message));
    };
}

// Order and values go out as given, with no check of range, count or duplicates.
Net::JsonValue Indices(std::span<const int32_t> indices)
{
    Net::JsonValue array = Net::JsonValue::Array();
    for (const int32_t index : indices)
        array.Add(Net::JsonValue::Num(index));
    return array;
}

} // namespace

PaiGowLiveClient::PaiGowLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Net::JsonValue PaiGowLiveClient::SetAction(std::span<const int32_t> back, std::span<const int32_t> front)
{
    Net::JsonValue action = Net::JsonValue::Object();
    action.Set("type", Net::JsonValue::Str("set"));
    action.Set("back", Indices(back));
    action.Set("front", Indices(front));
    return action;
}

void PaiGowLiveClient::Deal(const std::string& stake, std::function<void(PgView)> onResult)
{
    if (!onResult) return;
    // The callback is copied into both lambdas, as either the work or the failure handler may need
    // it. The work is a coroutine that reads its captures from the lambda object, so that object
    // has to outlive the task.
    Run(
        [this, stake, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, {}, token);
            Report(token, [&] {
                // A reply without an instant state has no hand in it. Answering with a failure
                // lets the flow leave Dealing instead of waiting on.
                onResult(reply.Instant ? PgView::From(*reply.Instant)
                                       : InstantReplies::Failed<PgView>(InstantReplies::kMalformedResponse,
                                                                        std::nullopt));
            });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<PgView>(code, message));
        });
}

void PaiGowLiveClient::Step(const std::string& betId, Net::JsonValue action,
                            std::function<void(PgView)> onResult)
{
    if (!onResult) return;
    const std::optional<int64_t> id = InstantReplies::ParseBetId(betId);
    // An id that does not parse is answered inside this call, without a request, so the caller
    // must be ready for the callback before it calls.
    if (!id) {
        onResult(Refused(betId, InstantReplies::kNotFound, std::nullopt));
        return;
    }
    Run(
        [this, id = *id, action = std::move(action), onResult](CancellationToken token) -> Task<> {
            // The action was captured by value and is complete by now; nothing here refers back to
            // the caller's arguments.
            const Models::InstantBetState state =
                co_await Api()->ActAsync(Slug(), id, Models::StepAction::Custom(action), token);
            Report(token, [&] { onResult(PgView::From(state)); });
        },
        RefusedFor(betId, onResult));
}

void PaiGowLiveClient::Set(const std::string& betId, std::span<const int32_t> back,
                           std::span<const int32_t> front, std::function<void(PgView)> onResult)
{
    // The indices are copied into JSON before Step starts its task. The spans may view the flow's
    // own lists, and need to stay valid only during this call.
    Step(betId, SetAction(back, front), std::move(onResult));
}

void PaiGowLiveClient::AutoSet(const std::string& betId, std::function<void(PgView)> onResult)
{
    // Carries no indices: the player's current arrangement is not sent.
    Net::JsonValue action = Net::JsonValue::Object();
    action.Set("type", Net::JsonValue::Str("auto_set"));
    Step(betId, std::move(action), std::move(onResult));
}

void PaiGowLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The class name is needed: a bare Balance would call this method again without end.
    LiveGameClient::Balance(std::move(onResult));
}

void PaiGowLiveClient::Fetch(const std::string& betId, std::function<void(PgView)> onResult)
{
    if (!onResult) return;
    const std::optional<int64_t> id = InstantReplies::ParseBetId(betId);
    if (!id) {
        onResult(Refused(betId, InstantReplies::kNotFound, std::nullopt));
        return;
    }
    Run(
        [this, id = *id, betId, onResult](CancellationToken token) -> Task<> {
            const Models::InstantBetState state = co_await Api()->GetBetAsync(Slug(), id, token);
            Report(token, [&] {
                // A read that names no bet found none.
                onResult(state.BetId != 0 ? PgView::From(state)
                                          : Refused(betId, InstantReplies::kNotFound, std::nullopt));
            });
        },
        RefusedFor(betId, onResult));
}

void PaiGowLiveClient::CheckOpen(std::function<void(PgView)> onOpen)
{
    if (!onOpen) return;
    Run(
        [this, onOpen](CancellationToken token) -> Task<> {
            // One entry is enough, since only the newest hand can be resumed. The history entry
            // just shows whether it is open; the view is built from the full bet read next.
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), 1, std::nullopt, token);
            // The token is checked again here, so an outdated request does not go on to the second
            // read.
            if (!Fresh(token) || page.Bets.empty() || page.Bets.front().Status != Models::InstantStatus::Open)
                co_return;
            const Models::InstantBetState state =
                co_await Api()->GetBetAsync(Slug(), page.Bets.front().BetId, token);
            // The hand may have ended between the two reads, so the status from the history is not
            // relied on.
            if (!state.IsOpen()) co_return;
            Report(token, [&] { onOpen(PgView::From(state)); });
        },
        &Silent);
}

void PaiGowLiveClient::History(int32_t limit, std::function<void(std::vector<PgHistoryRow>)> onResult)
{
    if (!onResult) return;
    Run(
        [this, limit, onResult](CancellationToken token) -> Task<> {
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), limit, std::nullopt, token);
            Report(token, [&] {
                std::vector<PgHistoryRow> rows;
                // Entries that make no row are left out, so the list can be shorter than the
                // limit, or empty; the page's order is kept.
                for (const Models::BetHistoryEntry& entry : page.Bets)
                    if (auto row = PgHistoryRow::From(entry)) rows.push_back(std::move(*row));
                onResult(std::move(rows));
            });
        },
        &Silent);
}

void PaiGowLiveClient::RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult)
{
    OwnWins(std::move(onResult));
}

void PaiGowLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::PaiGow
