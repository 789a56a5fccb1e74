/*
 * Carries the game's requests over the shared live client and turns server replies into the
 * screen's plain records. A bet goes out as a parsed stake plus a selection object, and comes back
 * through ResultOf or as a failed result, both on the same callback. History rows pass through
 * PastOf, which refuses those that cannot be shown as a finished run. The mapping functions are
 * static and depend on their arguments alone, while balance, bounds and wins lean on the base
 * class.
 */
#include "Games/HeadTail/HeadTailLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Live/LiveTransport.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::HeadTail {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// History hands this in as its code-and-message handler, so an error reported there does not reach
// the screen.
void Silent(const std::string&, const std::optional<std::string>&) {}

// A coin that does not read stays in the run as an empty text, never dropped.
std::vector<std::string> Coins(const Net::JsonValue& json)
{
    return InstantReplies::ReadStrings(json, "");
}

} // namespace

HeadTailLiveClient::HeadTailLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Net::JsonValue HeadTailLiveClient::Selection(const std::vector<std::string>& calls)
{
    // An empty run still produces the calls key, holding an empty array.
    Net::JsonValue run = Net::JsonValue::Array();
    for (const std::string& call : calls)
        run.Add(Net::JsonValue::Str(call));
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("calls", run);
    return selection;
}

// Won, Lost and Void are final; a bet in any other status counts as open.
bool HeadTailLiveClient::Settled(Models::InstantStatus status) noexcept
{
    return status == Models::InstantStatus::Won || status == Models::InstantStatus::Lost ||
           status == Models::InstantStatus::Void;
}

HeadTailResult HeadTailLiveClient::ResultOf(const Models::BetResponse& reply)
{
    if (!reply.Instant)
        return InstantReplies::Failed<HeadTailResult>(InstantReplies::kMalformedResponse, std::nullopt);
    // The coins live in the outcome, not in the game's view of the bet.
    const Models::InstantBetState& state = *reply.Instant;
    const Net::JsonValue& outcome = state.Outcome;
    HeadTailResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.Calls = Coins(outcome["calls"]);
    result.Flips = Coins(outcome["flips"]);
    // The fallback is false, so a flag that does not read as a boolean is not shown as a win.
    result.Won = outcome["won"].AsBool(false);
    result.Multiplier = InstantReplies::WireOr(state.Multiplier);
    result.Payout = InstantReplies::WireOr(state.Payout);
    result.Balance = InstantReplies::BalanceWire(reply);
    // Void comes from the bet's status, not from the outcome object that holds the coins.
    result.Voided = state.Status == Models::InstantStatus::Void;
    return result;
}

std::optional<HeadTailPast> HeadTailLiveClient::PastOf(const Models::BetHistoryEntry& entry)
{
    // Either sign of a finished bet is enough: the row's own settled test or a final status.
    if (!entry.IsSettled() && !Settled(entry.Status)) return std::nullopt;
    HeadTailPast past;
    past.Flips = Coins(entry.Outcome["flips"]);
    past.Voided = entry.Status == Models::InstantStatus::Void;
    // A voided bet may carry no flips at all; it still reads as void, never as a broken run.
    if (past.Flips.empty() && !past.Voided) return std::nullopt;
    // A voided run that flipped nothing is as long as the run it called.
    const std::size_t called = Coins(entry.Selection["calls"]).size();
    // Three calls with two flips give length 2; three calls voided before any flip give length 3.
    past.Length = static_cast<int32_t>(past.Flips.empty() ? called : past.Flips.size());
    // Void outranks the won flag, so a voided row cannot count as a win.
    past.Won = !past.Voided && entry.Outcome["won"].AsBool(false);
    past.Multiplier = InstantReplies::WireOr(entry.Multiplier);
    return past;
}

void HeadTailLiveClient::PlaceBet(const std::string& stake, const std::vector<std::string>& calls,
                                  std::function<void(HeadTailResult)> onResult)
{
    // Without a callback no bet is sent, since its outcome could not be told to anyone.
    if (!onResult) return;
    // The stake is copied and the selection built here, before the request runs, so the caller may
    // go on editing its calls without changing the bet.
    Run(
        [this, stake, selection = Selection(calls), onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, selection, token);
            Report(token, [&] { onResult(ResultOf(reply)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            // Failures use the same callback as results, so the receiver has to test Failed()
            // before it reads the other fields.
            onResult(InstantReplies::Failed<HeadTailResult>(code, message));
        });
}

void HeadTailLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    LiveGameClient::Balance(std::move(onResult));
}

void HeadTailLiveClient::StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds)
{
    CatalogueStakeBounds(std::move(onBounds));
}

void HeadTailLiveClient::History(int32_t limit, std::function<void(std::vector<HeadTailPast>)> onResult)
{
    OwnHistory<HeadTailPast>(limit, &PastOf, std::move(onResult), &Silent);
}

void HeadTailLiveClient::RecentWin(std::function<void(HeadTailWin)> onWin)
{
    if (!onWin) return;
    OwnWins([onWin](std::vector<Models::FeedWinEvent> ours) {
        // An empty list still calls back, with Present false, which lets the screen hide a line it
        // showed earlier.
        if (ours.empty()) {
            onWin(HeadTailWin{});
            return;
        }
        const Models::FeedWinEvent& win = ours.front();
        onWin(HeadTailWin{win.DisplayName, win.Payout, win.Currency, true});
    });
}

void HeadTailLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::HeadTail
