/*
 * Turns the table's calls into REST requests, run as coroutines through the base class's Run with
 * a failure handler beside them. A new hand takes two requests: Deal places the stake, then
 * DealStep plays the deal step on the bet that came back. _undealt joins the two, holding the
 * bet's id until the step answers, so that a repeated Deal finishes the same bet. Hand replies
 * become a BlackjackView, and failures of the hand calls reach the same callback as a failed view.
 */
#include "Games/Blackjack/BlackjackLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Json/JsonValue.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Casino::Games::Blackjack {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// A word outside this list is turned away by StepFor before any request is made.
constexpr std::array<std::string_view, 8> kSteps{"hit",    "stand",      "double",  "split",
                                                 "insure", "even_money", "decline", "deal"};
constexpr std::string_view kInsure = "insure";

} // namespace

BlackjackLiveClient::BlackjackLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

std::optional<Models::StepAction> BlackjackLiveClient::StepFor(std::string_view action,
                                                               const std::optional<std::string>& amount)
{
    if (std::find(kSteps.begin(), kSteps.end(), action) == kSteps.end()) return std::nullopt;
    Net::JsonValue payload = Net::JsonValue::Object();
    payload.Set("type", std::string(action));
    // An amount passed with another word is dropped.
    if (action == kInsure) payload.Set("amount", amount && !amount->empty() ? *amount : std::string("0"));
    return Models::StepAction::Custom(payload);
}

Models::StepAction BlackjackLiveClient::DealAction()
{
    // The dereference relies on "deal" being in kSteps; without it there, StepFor would give an
    // empty optional.
    return *StepFor("deal", std::nullopt);
}

Live::LiveGameClient::FailureHandler
BlackjackLiveClient::AsErrorView(std::function<void(BlackjackView)> onResult)
{
    return
        [onResult = std::move(onResult)](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<BlackjackView>(code, message));
        };
}

void BlackjackLiveClient::Deal(const std::string& stake, std::function<void(BlackjackView)> onResult)
{
    // With nobody to hear the answer, no bet is placed.
    if (!onResult) return;
    // A bet placed before whose deal step failed is dealt now: a second stake is never taken.
    if (_undealt > 0) {
        // The stake argument plays no part here: after a failed deal step on a bet of 100, a Deal
        // for 200 still deals the hand of 100.
        DealStep(_undealt, onResult);
        return;
    }
    Run(
        [this, stake, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, {}, token);
            // Checked after the wait and before _undealt is touched or a deal step is sent.
            if (!Fresh(token)) co_return;
            // Without the instant state there is no bet id to deal, so the reply is told as
            // malformed.
            if (!reply.Instant) {
                Report(token, [&] {
                    onResult(InstantReplies::Failed<BlackjackView>(InstantReplies::kMalformedResponse,
                                                                   std::nullopt));
                });
                co_return;
            }
            // A hand read back after an unreadable reply may be dealt already: it is shown as it is.
            const BlackjackView read = BlackjackView::From(*reply.Instant);
            if (read.State != BlackjackState::Dealing) {
                Report(token, [&] { onResult(read); });
                co_return;
            }
            // Set before the step goes out, so that the id is still here for the next Deal if the
            // step fails.
            _undealt = reply.Instant->BetId;
            DealStep(_undealt, onResult);
        },
        AsErrorView(onResult));
}

void BlackjackLiveClient::DealStep(int64_t betId, const std::function<void(BlackjackView)>& onResult)
{
    Run(
        [this, betId, onResult](CancellationToken token) -> Task<> {
            const Models::InstantBetState state =
                co_await Api()->ActAsync(Slug(), betId, DealAction(), token);
            if (!Fresh(token)) co_return;
            // An exception from the wait above skips this line and keeps the id for another try.
            // Clearing comes before the callback, so a Deal made from inside it places a new bet.
            _undealt = 0;
            Report(token, [&] { onResult(BlackjackView::From(state)); });
        },
        AsErrorView(onResult));
}

void BlackjackLiveClient::Act(const std::string& betId, const std::string& action,
                              const std::optional<std::string>& amount,
                              std::function<void(BlackjackView)> onResult)
{
    if (!onResult) return;
    const std::optional<int64_t> id = InstantReplies::ParseBetId(betId);
    if (!id) {
        // This answer comes inside the call itself, before Act returns, so callers must be ready
        // for it by then.
        onResult(InstantReplies::Failed<BlackjackView>(InstantReplies::kNotFound, std::nullopt));
        return;
    }
    std::optional<Models::StepAction> step = StepFor(action, amount);
    if (!step) {
        onResult(InstantReplies::Failed<BlackjackView>(InstantReplies::kValidationError, std::nullopt));
        return;
    }
    Run(
        [this, id = *id, step = *step, onResult](CancellationToken token) -> Task<> {
            const Models::InstantBetState state = co_await Api()->ActAsync(Slug(), id, step, token);
            Report(token, [&] { onResult(BlackjackView::From(state)); });
        },
        AsErrorView(onResult));
}

void BlackjackLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The qualified name reaches the base class's method; a plain Balance call would come straight
    // back here.
    LiveGameClient::Balance(std::move(onResult));
}

void BlackjackLiveClient::Resume(std::function<void(BlackjackView)> onResult)
{
    if (!onResult) return;
    Run(
        [this, onResult](CancellationToken token) -> Task<> {
            // Two reads are needed: the history entry tells whether a bet is open and gives its
            // id, and GetBetAsync then gives the state of the hand.
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), 1, std::nullopt, token);
            // Only the latest bet counts: an older open one is not this table's hand.
            if (page.Bets.empty() || page.Bets.front().Status != Models::InstantStatus::Open) {
                Report(token, [&] { onResult(BlackjackView::Nothing()); });
                co_return;
            }
            const Models::InstantBetState state =
                co_await Api()->GetBetAsync(Slug(), page.Bets.front().BetId, token);
            Report(token, [&] { onResult(BlackjackView::From(state)); });
        },
        [onResult](const std::string&, const std::optional<std::string>&) {
            // A failed check looks the same as having no open hand, so the caller gets no error
            // from it.
            onResult(BlackjackView::Nothing());
        });
}

void BlackjackLiveClient::History(int32_t limit,
                                  std::function<void(std::vector<Models::BetHistoryEntry>)> onResult)
{
    if (!onResult) return;
    // A limit of 0 or less becomes 1. A failure gives an empty list, which the caller cannot tell
    // from a history without bets.
    Run(
        [this, limit = std::max(1, limit), onResult](CancellationToken token) -> Task<> {
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), limit, std::nullopt, token);
            Report(token, [&] { onResult(page.Bets); });
        },
        [onResult](const std::string&, const std::optional<std::string>&) { onResult({}); });
}

void BlackjackLiveClient::Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult)
{
    if (!onResult) return;
    // As with History, a failure arrives as an empty list and carries no error code.
    Run(
        [this, onResult](CancellationToken token) -> Task<> {
            const std::vector<Models::FeedWinEvent> wins = co_await Api()->GetWinsFeedAsync(token);
            Report(token, [&] { onResult(wins); });
        },
        [onResult](const std::string&, const std::optional<std::string>&) { onResult({}); });
}

void BlackjackLiveClient::Read(const std::string& betId, std::function<void(BlackjackView)> onResult)
{
    if (!onResult) return;
    const std::optional<int64_t> id = InstantReplies::ParseBetId(betId);
    if (!id) {
        onResult(InstantReplies::Failed<BlackjackView>(InstantReplies::kNotFound, std::nullopt));
        return;
    }
    // This is a plain read: it plays no step and leaves _undealt as it was.
    Run(
        [this, id = *id, onResult](CancellationToken token) -> Task<> {
            const Models::InstantBetState state = co_await Api()->GetBetAsync(Slug(), id, token);
            Report(token, [&] { onResult(BlackjackView::From(state)); });
        },
        AsErrorView(onResult));
}

void BlackjackLiveClient::Dispose()
{
    // Qualified for the same reason as in Balance: an unqualified call would recurse.
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::Blackjack
