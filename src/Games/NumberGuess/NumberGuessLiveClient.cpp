/*
 * Turns the screen's calls into REST requests and the replies into NumberGuessResult and
 * NumberGuessBounds records. A bet leaves as the JSON from Selection and returns through ResultOf,
 * while history rows go through PastOf; both read the echoed numbers with PicksOf. PlaceBet and
 * Bounds run as coroutines under Run with a failure handler beside them, so their one callback
 * gets either values or a record with Error set. The other reads are handed to the LiveGameClient
 * base.
 */
#include "Games/NumberGuess/NumberGuessLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Live/LiveTransport.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/GameSummary.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::NumberGuess {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

namespace {

constexpr int32_t kUnreadPick = 0;
constexpr int32_t kUnreadDraw = 0;

// History's callback takes rows only, so a failure code has nowhere to go; this handler accepts it
// and does nothing.
void Silent(const std::string&, const std::optional<std::string>&) {}

} // namespace

NumberGuessLiveClient::NumberGuessLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Net::JsonValue NumberGuessLiveClient::Selection(const std::vector<int32_t>& picks)
{
    // The picks are neither sorted, range checked nor freed of duplicates here: {7, 3} becomes
    // {"picks":[7,3]}.
    Net::JsonValue numbers = Net::JsonValue::Array();
    for (const int32_t pick : picks)
        numbers.Add(Net::JsonValue::Num(pick));
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("picks", std::move(numbers));
    return selection;
}

std::optional<std::vector<int32_t>> NumberGuessLiveClient::PicksOf(const Net::JsonValue& outcome)
{
    // No array is no echo: the screen must not read it as the server settling on no numbers.
    const Net::JsonValue& picks = outcome["picks"];
    // An empty array passes this test, so callers must tell an engaged but empty list from
    // nullopt.
    if (!picks.IsArray()) return std::nullopt;
    return InstantReplies::ReadInts(picks, kUnreadPick);
}

NumberGuessResult NumberGuessLiveClient::ResultOf(const Models::BetResponse& reply)
{
    if (!reply.Instant)
        return InstantReplies::Failed<NumberGuessResult>(InstantReplies::kMalformedResponse, std::nullopt);
    const Models::InstantBetState& state = *reply.Instant;
    const Net::JsonValue& outcome = state.Outcome;
    NumberGuessResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.Picks = PicksOf(outcome);
    result.D = outcome["d"].AsInt(kUnreadDraw);
    // Without a readable "won" the bet counts as a miss.
    result.Won = outcome["won"].AsBool(false);
    result.Stake = state.Stake.ToWire();
    result.Multiplier = InstantReplies::WireOr(state.Multiplier);
    result.Payout = InstantReplies::WireOr(state.Payout);
    result.Balance = InstantReplies::BalanceWire(reply);
    return result;
}

std::optional<NumberGuessResult> NumberGuessLiveClient::PastOf(const Models::BetHistoryEntry& entry)
{
    // Without these two exits an open row, or one with a null outcome, would come out as a lost
    // draw of 00, because the fallbacks below fill D and Won.
    if (entry.Status == Models::InstantStatus::Open) return std::nullopt;
    if (entry.Outcome.IsNull()) return std::nullopt;
    NumberGuessResult past;
    past.BetId = InstantReplies::BetIdText(entry.BetId);
    past.Picks = PicksOf(entry.Outcome);
    past.D = entry.Outcome["d"].AsInt(kUnreadDraw);
    past.Won = entry.Outcome["won"].AsBool(false);
    past.Stake = entry.Stake.ToWire();
    past.Multiplier = InstantReplies::WireOr(entry.Multiplier);
    past.Payout = InstantReplies::WireOr(entry.Payout);
    return past;
}

void NumberGuessLiveClient::PlaceBet(const std::string& stake, const std::vector<int32_t>& picks,
                                     std::function<void(NumberGuessResult)> onResult)
{
    // With no callback the bet is not placed at all, so no stake goes out without a receiver for
    // its result.
    if (!onResult) return;
    // The selection is built and the stake copied at capture time, so neither argument has to
    // outlive this call.
    Run(
        [this, stake, selection = Selection(picks), onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, selection, token);
            // The lambda borrows reply from the coroutine, so Report has to run it before
            // returning and must not store it.
            Report(token, [&] { onResult(ResultOf(reply)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<NumberGuessResult>(code, message));
        });
}

void NumberGuessLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    LiveGameClient::Balance(std::move(onResult));
}

void NumberGuessLiveClient::Bounds(std::function<void(NumberGuessBounds)> onBounds)
{
    if (!onBounds) return;
    Run(
        [this, onBounds](CancellationToken token) -> Task<> {
            const std::optional<Models::GameSummary> row =
                co_await Live::LiveTransport::CatalogueRowAsync(Api(), Slug(), token);
            Report(token, [&] {
                // A read that succeeds without finding a row is no exception, so it gets its own
                // code here and leaves both bounds empty.
                if (!row) {
                    onBounds(NumberGuessBounds{{}, {}, std::string(kGameUnavailable)});
                    return;
                }
                onBounds(NumberGuessBounds{row->MinStake.ToWire(), row->MaxStake.ToWire(), {}});
            });
        },
        [onBounds](const std::string& code, const std::optional<std::string>&) {
            // A stopped read is no refusal: the screen keeps what it had.
            if (code == kCancelledCode) return;
            onBounds(NumberGuessBounds{{}, {}, code});
        });
}

void NumberGuessLiveClient::History(int32_t limit,
                                    std::function<void(std::vector<NumberGuessResult>)> onResult)
{
    OwnHistory<NumberGuessResult>(limit, &PastOf, std::move(onResult), &Silent);
}

void NumberGuessLiveClient::RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins)
{
    if (!onWins) return;
    OwnWins(std::move(onWins));
}

void NumberGuessLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::NumberGuess
