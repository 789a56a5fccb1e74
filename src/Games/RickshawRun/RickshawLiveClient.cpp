/*
 * Carries the screen's calls to the server and turns the replies into flat records. Placing a bet,
 * resuming an open run and CheckOpen end in Placed, which caches the run's ladder. Advance and
 * CashOut go through Act to StepFrom, which reads that cache to name the next rung, so a run has
 * to be adopted by Placed before its steps can show one. A refused bet that points to an open run
 * turns into a search for that run, and the refusal is shown if none is found. History and wins
 * are mapped row by row and report no failure.
 */
#include "Games/RickshawRun/RickshawLiveClient.h"

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Ladder/LadderReads.h"
#include "GameKit/Ladder/LadderRequests.h"
#include "GameKit/Live/LiveTransport.h"
#include "GameKit/Transport/TableTransport.h"
#include "Models/BetHistory.h"
#include "Models/FeedWinEvent.h"
#include "Models/GameSummary.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::RickshawRun {

using Client::Framework::InstantReplies;
using Ladder::LadderReads;
using Ladder::LadderRequests;
using Net::JsonValue;
using Platform::CancellationToken;
using Platform::Task;

namespace {

constexpr std::string_view kDefaultDifficulty = "easy";
constexpr std::string_view kNoMultiplier = "0";
constexpr std::string_view kAdvanceType = "advance";

// The refusals after which the server holds a run open that the refusal does not name.
bool ImpliesOpenRun(std::string_view code)
{
    // Any other code goes to the screen as a plain refusal, unless its details name a bet.
    return code == InstantReplies::kValidationError || code == InstantReplies::kInvalidState;
}

RickshawBetPlaced Refused(std::string code, std::optional<std::string> message)
{
    return InstantReplies::Failed<RickshawBetPlaced>(code, std::move(message));
}

} // namespace

// The slug is fixed here for the base's requests; the demo view is used when a bet is refused, to
// find the bet that the refusal names.
RickshawLiveClient::RickshawLiveClient(std::shared_ptr<Net::ApiClient> api,
                                       std::shared_ptr<Client::Framework::IDemoView> demo)
    : LadderLiveClient(std::string(kSlug), std::move(api)), _demo(std::move(demo))
{
}

// ---- readers

RickshawBetState RickshawLiveClient::MapState(Models::InstantStatus status)
{
    return LadderReads::MapState<RickshawBetState>(status);
}

// A missing rung becomes an empty text, which the screen's records read as "not given".
std::string RickshawLiveClient::RungAt(int64_t betId, int32_t k) const
{
    return _ladder.RungAt(betId, k).value_or(std::string());
}

std::optional<std::vector<bool>> RickshawLiveClient::BoardFrom(const JsonValue& view)
{
    return LadderReads::Bools(view["hit"]);
}

// Serves both a new bet and a run found again. The resuming callers pass no requested difficulty,
// so a view without one then reads "easy".
RickshawBetPlaced RickshawLiveClient::Placed(const Models::InstantBetState& state,
                                             const std::optional<std::string>& requestedDifficulty)
{
    // Adopt comes before Wire, which reads the cache: the other way round the record would carry
    // the ladder of the run before.
    _ladder.Adopt(state.BetId, state.Ladder);
    RickshawBetPlaced placed;
    placed.Ladder = _ladder.Wire();
    placed.BetId = InstantReplies::BetIdText(state.BetId);
    placed.Balance = state.Balance.ToWire();
    placed.Difficulty = state.View["difficulty"].AsString().value_or(
        requestedDifficulty.value_or(std::string(kDefaultDifficulty)));
    placed.MaxLanes = state.View["maxLanes"].AsInt(0);
    placed.NMax = state.NMax;
    // A view without "lanes" falls back to the step count: with Step 3 and no such field, the
    // record says 3 lanes crossed.
    const JsonValue lanes = state.View["lanes"];
    placed.Lanes = lanes.IsNull() ? state.Step : lanes.AsInt(state.Step);
    return placed;
}

// Leaves the cached ladder alone. The bet's id is passed twice: the text goes back to the screen
// as it came, the number looks up the rung.
RickshawStepResult RickshawLiveClient::StepFrom(const Models::InstantBetState& state,
                                                const std::string& betId, int64_t id) const
{
    RickshawStepResult step;
    // Hit is derived from the lane number, so the two cannot disagree: a hitAt of 4 gives a hit on
    // lane 4, a missing one gives 0 and no hit.
    step.HitAt = LadderReads::IntOrNull(state.View["hitAt"], 0);
    step.Hit = step.HitAt > 0;
    step.Lanes = state.Step;
    step.State = MapState(state.Status);
    step.Forced = state.Forced;
    step.Multiplier = LadderReads::Wire(state.Multiplier, kNoMultiplier);
    step.Payout = LadderReads::Wire(state.Payout);
    step.Balance = state.Balance.ToWire();
    // After Step 3 this is rung 4. A settled run has no next rung, so the text stays empty, as it
    // does when the cache holds another bet's ladder.
    if (state.IsOpen()) step.NextMultiplier = RungAt(id, state.Step + 1);
    step.Board = BoardFrom(state.View);
    step.BetId = betId;
    return step;
}

// ---- the run

void RickshawLiveClient::PlaceBet(const std::string& stake, const std::string& difficulty,
                                  std::function<void(RickshawBetPlaced)> onResult)
{
    // With nobody to take the answer no bet is placed, so no run is opened that the screen would
    // not know of.
    if (!onResult) return;
    Run(
        [this, stake, difficulty, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            JsonValue selection = JsonValue::Object();
            selection.Set("difficulty", difficulty);
            const Placement placement = co_await PlaceAsync(amount, std::move(selection), token);
            // The reply is read on this branch alone; a refusal leaves by the branches below. A
            // reply without an instant state is answered as malformed, because Placed has nothing
            // to map.
            if (!placement.Refusal) {
                const Models::BetResponse& reply = *placement.Reply;
                Report(token, [&] {
                    onResult(reply.Instant
                                 ? Placed(*reply.Instant, difficulty)
                                 : Refused(std::string(InstantReplies::kMalformedResponse), std::nullopt));
                });
                co_return;
            }
            // A reference into placement, which lives in the coroutine's frame and so outlasts the
            // await below.
            const Net::ApiException& refusal = *placement.Refusal;
            const int64_t named = LadderReads::NamedBet(refusal.Details(), _demo.get());
            // A named bet is opened directly whatever the code is. Without a name, two codes still
            // lead to a search through the history.
            if (named > 0 || ImpliesOpenRun(placement.Code)) {
                co_await ResumeOpenAsync(onResult, named, placement.Code, refusal.Message(), token);
                co_return;
            }
            Report(token, [&] { onResult(Refused(placement.Code, refusal.Message())); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(Refused(code, message));
        });
}

void RickshawLiveClient::ResumeOpen(std::function<void(RickshawBetPlaced)> onResult, int64_t namedId,
                                    std::string refusalCode, std::optional<std::string> refusalMessage)
{
    if (!onResult) return;
    // Failed() tests for a non-empty Error, so a refusal with an empty code would look like a
    // placed run.
    if (refusalCode.empty()) refusalCode = std::string(LiveGameClient::kInternalErrorCode);
    Run(
        [this, onResult, namedId, refusalCode, refusalMessage](CancellationToken token) -> Task<> {
            co_await ResumeOpenAsync(onResult, namedId, refusalCode, refusalMessage, token);
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(Refused(code, message));
        });
}

// The parameters are taken by value because the coroutine suspends: references to the caller's
// texts could dangle by the time the refusal is reported.
Task<> RickshawLiveClient::ResumeOpenAsync(std::function<void(RickshawBetPlaced)> onResult, int64_t namedId,
                                           std::string refusalCode, std::optional<std::string> refusalMessage,
                                           CancellationToken token)
{
    // Held for the whole body, so the client outlives both requests.
    const std::shared_ptr<Net::ApiClient> api = Api();
    std::optional<Models::InstantBetState> open;
    std::exception_ptr failure;
    try {
        int64_t openId = namedId;
        // Without a name the first open entry of the page is taken, which is the newest as long as
        // the page lists the newest first.
        if (openId <= 0) {
            const Models::GameHistoryPage page =
                co_await api->GetGameHistoryAsync(Slug(), kResumeSearch, std::nullopt, token);
            for (const Models::BetHistoryEntry& entry : page.Bets) {
                if (entry.Status != Models::InstantStatus::Open) continue;
                openId = entry.BetId;
                break;
            }
        }
        // When the search found nothing openId is still 0 or less: no request is made, open stays
        // empty and the refusal is reported.
        if (openId >= 1) open = co_await LadderRequests::OpenBetAsync(api, Slug(), openId, token);
    } catch (...) {
        // Kept until after the handler, where a cancellation is thrown on to Run and any other
        // failure falls through to the refusal.
        failure = std::current_exception();
    }
    // The resume's own failure is never shown: the player sees the refusal that started it.
    if (failure && LadderRequests::IsCancellation(failure)) std::rethrow_exception(failure);
    Report(token, [&] {
        if (open)
            onResult(Placed(*open, std::nullopt));
        else
            onResult(Refused(refusalCode, refusalMessage));
    });
}

// Sends {"type": "advance"} as a custom action; the lane is not sent, since the server keeps the
// count.
void RickshawLiveClient::Advance(const std::string& betId, std::function<void(RickshawStepResult)> onResult)
{
    JsonValue payload = JsonValue::Object();
    payload.Set("type", kAdvanceType);
    Act(betId, Models::StepAction::Custom(std::move(payload)), std::move(onResult));
}

void RickshawLiveClient::CashOut(const std::string& betId, std::function<void(RickshawStepResult)> onResult)
{
    Act(betId, Models::StepAction::CashOut(), std::move(onResult));
}

// Shared by both kinds of step, so a crossing and a cash-out come back in the same record.
void RickshawLiveClient::Act(const std::string& betId, Models::StepAction action,
                             std::function<void(RickshawStepResult)> onResult)
{
    StepOnText<RickshawStepResult>(
        betId, std::move(action),
        [this](const Models::InstantBetState& state, const std::string& text, int64_t id) {
            return StepFrom(state, text, id);
        },
        std::move(onResult));
}

// ---- reads (silent on failure)

void RickshawLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The base is named in the call because the plain name would find this override and recurse
    // without end.
    LiveGameClient::Balance(std::move(onResult));
}

void RickshawLiveClient::StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds)
{
    CatalogueStakeBounds(std::move(onBounds));
}

void RickshawLiveClient::CheckOpen(std::function<void(RickshawBetPlaced)> onOpen,
                                   std::function<void(RickshawClosedBet)> onClosed)
{
    // onOpen is required, while onClosed may be empty: then a settled or missing run is passed
    // over in silence.
    if (!onOpen) return;
    CheckLatest([this, onOpen, onClosed](const Ladder::LatestBet& latest) {
        if (latest.What == Ladder::LatestBet::Kind::Open) {
            // Goes through Placed so that the ladder is cached and the next step of the found run
            // can name its rung.
            onOpen(Placed(*latest.Open, std::nullopt));
        } else if (onClosed && latest.What == Ladder::LatestBet::Kind::None) {
            // No run at all is told apart from a closed one by its empty bet id and Idle state.
            onClosed(RickshawClosedBet{});
        } else if (onClosed) {
            onClosed(RickshawClosedBet{InstantReplies::BetIdText(latest.BetId), MapState(latest.Status),
                                       LadderReads::Wire(latest.Payout),
                                       LadderReads::Wire(latest.Multiplier)});
        }
    });
}

void RickshawLiveClient::History(int32_t limit, std::function<void(std::vector<RickshawRunEntry>)> onResult)
{
    if (!onResult) return;
    ReadHistory(
        limit,
        [onResult](const Models::GameHistoryPage& page) {
            std::vector<RickshawRunEntry> runs;
            for (const Models::BetHistoryEntry& entry : page.Bets) {
                // An open run has no result to list yet, and without a selection there is no
                // difficulty to read.
                if (entry.Status == Models::InstantStatus::Open || entry.Selection.IsNull()) continue;
                const JsonValue view = entry.Selection["view"];
                // The view's difficulty wins, then the one in the bet's config. An entry with
                // neither is dropped, so the list can be shorter than the limit.
                std::string difficulty = view["difficulty"].AsString("");
                if (difficulty.empty()) difficulty = entry.Selection["config"]["difficulty"].AsString("");
                if (difficulty.empty()) continue;
                RickshawRunEntry run;
                run.BetId = InstantReplies::BetIdText(entry.BetId);
                run.Difficulty = std::move(difficulty);
                run.Lanes = view["lanes"].AsInt(0);
                run.HitAt = LadderReads::IntOrNull(view["hitAt"], 0);
                run.Multiplier = LadderReads::Wire(entry.Multiplier, kNoMultiplier);
                run.Payout = LadderReads::Wire(entry.Payout);
                run.State = MapState(entry.Status);
                runs.push_back(std::move(run));
            }
            onResult(std::move(runs));
        },
        nullptr);
}

void RickshawLiveClient::Wins(std::function<void(std::vector<RickshawFeedRow>)> onResult)
{
    if (!onResult) return;
    ReadWins(
        [onResult](const std::vector<Models::FeedWinEvent>& wins) {
            std::vector<RickshawFeedRow> rows;
            // Texts pass through as the feed wrote them; a win without a multiplier gets an empty
            // one.
            for (const Models::FeedWinEvent& win : wins)
                rows.push_back(RickshawFeedRow{win.DisplayName, win.Payout,
                                               win.Multiplier.value_or(std::string()), win.Currency});
            onResult(std::move(rows));
        },
        nullptr);
}

// Both bases ask for a Dispose; this one override answers for the interface by running the live
// client's own.
void RickshawLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::RickshawRun
