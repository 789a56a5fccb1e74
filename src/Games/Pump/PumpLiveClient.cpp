/*
 * Turns the screen's Pump calls into requests through the shared ladder client, and the replies
 * into the plain structs the screen reads. PlaceBet, and CheckOpen for a bet still open, go
 * through Placed, which stores that bet's rungs in _ladder; Pump and CashOut go through Act to
 * StepFrom, which looks up the next rung there. A step can therefore name its next multiplier only
 * while _ladder holds its own bet; otherwise that text is empty. History and RecentWins leave the
 * ladder alone.
 */
#include "Games/Pump/PumpLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Ladder/LadderReads.h"
#include "GameKit/Ladder/LadderRequests.h"
#include "Models/BetHistory.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::Pump {

using Client::Framework::InstantReplies;
using Ladder::LadderReads;
using Ladder::LadderRequests;
using Net::JsonValue;
using Platform::CancellationToken;
using Platform::Task;

namespace {

constexpr std::string_view kNoMultiplier = "0";
constexpr std::string_view kPumpType = "pump";

// A stopped request is no failure: the lists are answered empty only for a read that failed.
bool Stopped(std::string_view code)
{
    return code == Live::LiveGameClient::kCancelledCode;
}

} // namespace

PumpLiveClient::PumpLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LadderLiveClient(std::string(kSlug), std::move(api))
{
}

// ---- readers

PumpBetState PumpLiveClient::MapState(Models::InstantStatus status)
{
    return LadderReads::MapState<PumpBetState>(status);
}

std::string PumpLiveClient::RungAt(int64_t betId, int32_t k) const
{
    return _ladder.RungAt(betId, k).value_or(std::string());
}

std::optional<std::vector<bool>> PumpLiveClient::BoardFrom(const JsonValue& view)
{
    return LadderReads::Bools(view["burst"]);
}

PumpBetPlaced PumpLiveClient::Placed(const Models::InstantBetState& state,
                                     const std::optional<std::string>& fallbackDifficulty, bool resumed)
{
    // Must come first: the ladder copy and the RungAt lookup below read the cache, which would
    // otherwise still hold the bet converted before.
    _ladder.Adopt(state.BetId, state.Ladder);
    PumpBetPlaced placed;
    placed.Ladder = _ladder.Wire();
    placed.BetId = InstantReplies::BetIdText(state.BetId);
    placed.Balance = state.Balance.ToWire();
    placed.Stake = state.Stake.ToWire();
    placed.Difficulty =
        state.View["difficulty"].AsString().value_or(fallbackDifficulty.value_or(std::string()));
    placed.MaxPumps = state.View["maxPumps"].AsInt(0);
    placed.NMax = state.NMax;
    placed.Step = state.Step;
    placed.Multiplier = LadderReads::Wire(state.Multiplier);
    // Rungs count from 1, so a new bet at step 0 gets rung 1, while a resumed one at step 3 gets
    // rung 4, the next pump's multiplier.
    placed.FirstMultiplier = RungAt(state.BetId, state.Step + 1);
    placed.Resumed = resumed;
    return placed;
}

PumpStepResult PumpLiveClient::StepFrom(const Models::InstantBetState& state, const std::string& betId,
                                        int64_t id) const
{
    PumpStepResult step;
    step.BetId = betId;
    step.BurstAt = LadderReads::IntOrNull(state.View["burstAt"], 0);
    // Derived from the view's burstAt alone: 4 sets the flag, 0 or null leaves it false. The
    // status is mapped separately below.
    step.Burst = step.BurstAt > 0;
    step.Pumps = state.Step;
    step.Multiplier = LadderReads::Wire(state.Multiplier, kNoMultiplier);
    // Only an open bet has a next pump; for a settled one the field keeps its default.
    if (state.IsOpen()) step.NextMultiplier = RungAt(id, state.Step + 1);
    step.Payout = LadderReads::Wire(state.Payout);
    step.Balance = state.Balance.ToWire();
    step.Board = BoardFrom(state.View);
    step.Forced = state.Forced;
    step.State = MapState(state.Status);
    return step;
}

// ---- the bet

void PumpLiveClient::PlaceBet(const std::string& stake, const std::string& difficulty,
                              std::function<void(PumpBetPlaced)> onResult)
{
    // Without a callback no request is sent, so no bet is placed.
    if (!onResult) return;
    // The texts are captured by value because the coroutine can resume after PlaceBet has returned
    // and its reference parameters are gone. The captures live in the lambda object, which has to
    // last until the task ends.
    Run(
        [this, stake, difficulty, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            JsonValue selection = JsonValue::Object();
            selection.Set("difficulty", difficulty);
            // A refusal goes to Run whole: Pump reads no bet out of its details.
            const Models::BetResponse reply =
                co_await PlaceInstantBetAsync(amount, std::move(selection), token);
            // The inner lambda borrows reply and onResult by reference, so it has to run before
            // this coroutine ends. A reply without an instant state is answered as a malformed
            // response.
            Report(token, [&] {
                onResult(reply.Instant ? Placed(*reply.Instant, difficulty, false)
                                       : InstantReplies::Failed<PumpBetPlaced>(
                                             InstantReplies::kMalformedResponse, std::nullopt));
            });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<PumpBetPlaced>(code, message));
        });
}

void PumpLiveClient::Pump(const std::string& betId, std::function<void(PumpStepResult)> onResult)
{
    JsonValue payload = JsonValue::Object();
    payload.Set("type", kPumpType);
    Act(betId, Models::StepAction::Custom(std::move(payload)), std::move(onResult));
}

void PumpLiveClient::CashOut(const std::string& betId, std::function<void(PumpStepResult)> onResult)
{
    Act(betId, Models::StepAction::CashOut(), std::move(onResult));
}

void PumpLiveClient::Act(const std::string& betId, Models::StepAction action,
                         std::function<void(PumpStepResult)> onResult)
{
    StepOnText<PumpStepResult>(
        betId, std::move(action),
        [this](const Models::InstantBetState& state, const std::string& text, int64_t id) {
            // The id finds the next rung in the cache, while the text goes back unchanged as the
            // result's BetId.
            return StepFrom(state, text, id);
        },
        std::move(onResult));
}

// ---- reads

void PumpLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The qualifier matters: a plain Balance would call this override again without end.
    LiveGameClient::Balance(std::move(onResult));
}

void PumpLiveClient::CheckOpen(std::function<void(PumpBetPlaced)> onOpen, std::function<void()> onSettled)
{
    // No onOpen means no check at all, so onSettled isn't called either.
    if (!onOpen) return;
    CheckLatest([this, onOpen, onSettled](const Ladder::LatestBet& latest) {
        // Placed also stores the open bet's ladder, so later steps can name their next rung. There
        // is no chosen difficulty to fall back on, so a view without one gives empty text.
        if (latest.What == Ladder::LatestBet::Kind::Open)
            onOpen(Placed(*latest.Open, std::nullopt, true));
        else if (onSettled)
            onSettled();
    });
}

void PumpLiveClient::History(int32_t limit, std::function<void(std::vector<PumpPastBet>)> onResult)
{
    if (!onResult) return;
    ReadHistory(
        limit,
        [onResult](const Models::GameHistoryPage& page) {
            std::vector<PumpPastBet> past;
            for (const Models::BetHistoryEntry& entry : page.Bets) {
                // Open bets are dropped after the page was read, so the list can be shorter than
                // the page.
                if (entry.Status == Models::InstantStatus::Open) continue;
                const JsonValue view = entry.Selection["view"];
                PumpPastBet bet;
                bet.Multiplier = LadderReads::Wire(entry.Multiplier);
                bet.BurstAt = LadderReads::IntOrNull(view["burstAt"], 0);
                bet.Difficulty = view["difficulty"].AsString("");
                bet.Won = entry.Status == Models::InstantStatus::Won;
                past.push_back(std::move(bet));
            }
            onResult(std::move(past));
        },
        [onResult](const std::string& code, const std::optional<std::string>&) {
            // An empty list can mean no settled bets or a failed read. After a stopped read the
            // callback isn't run, so a caller must not wait for it.
            if (!Stopped(code)) onResult({});
        });
}

void PumpLiveClient::RecentWins(std::function<void(std::vector<PumpSocialWin>)> onResult)
{
    if (!onResult) return;
    ReadWins(
        [onResult](const std::vector<Models::FeedWinEvent>& feed) {
            std::vector<PumpSocialWin> wins;
            for (const Models::FeedWinEvent& win : feed)
                wins.push_back(PumpSocialWin{win.DisplayName, win.Payout, win.Currency});
            onResult(std::move(wins));
        },
        [onResult](const std::string& code, const std::optional<std::string>&) {
            if (!Stopped(code)) onResult({});
        });
}

void PumpLiveClient::Dispose()
{
    // Qualified for the same reason as in Balance: a plain call would recurse.
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::Pump
