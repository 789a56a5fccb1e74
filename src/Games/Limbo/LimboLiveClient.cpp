/*
 * Turns the screen's requests into REST calls and their replies into plain result structs. Quote
 * and PlaceBet start a coroutine through Run, deliver success through Report, and turn an error
 * code into the same struct, so the screen has one callback for both outcomes. History filters and
 * converts rows through ReadHistoryRow, while Balance and Dispose go straight to the base.
 */
#include "Games/Limbo/LimboLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Live/LiveTransport.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/GameSummary.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::Limbo {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// Drops both the code and the message; History passes it so that this handler tells the screen
// nothing.
void Silent(const std::string&, const std::optional<std::string>&) {}

// A scalar's text (a number as written, a string's value); none for null, arrays and objects.
std::optional<std::string> TextOf(const Net::JsonValue& value)
{
    if (value.IsNull() || value.IsArray() || value.IsObject()) return std::nullopt;
    return value.AsString("");
}

} // namespace

LimboLiveClient::LimboLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Net::JsonValue LimboLiveClient::Selection(const std::string& target)
{
    Net::JsonValue selection = Net::JsonValue::Object();
    // Sent as a string, the target keeps its digits: "2.50" does not become 2.5.
    selection.Set("target", Net::JsonValue::Str(target));
    return selection;
}

// Reads the reply without any network access. A missing draw leaves X empty but still gives a
// result, whereas ReadHistoryRow rejects such a row.
LimboResult LimboLiveClient::ResultOf(const Models::BetResponse& reply, const std::string& sentTarget)
{
    if (!reply.Instant)
        return InstantReplies::Failed<LimboResult>(InstantReplies::kMalformedResponse, std::nullopt);
    // The draw lives in the outcome, not in the game's view of the bet.
    const Models::InstantBetState& state = *reply.Instant;
    const Net::JsonValue& outcome = state.Outcome;
    LimboResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    // The sent target stands in only when the outcome holds no scalar there. For a sent "2.00" and
    // an outcome with just x, the result's target is "2.00".
    result.Target = TextOf(outcome["target"]).value_or(sentTarget);
    result.X = TextOf(outcome["x"]);
    // Lenient: true, or a number other than 0; a text "true" is no win.
    result.Won = outcome["won"].AsBool(false);
    result.Multiplier = InstantReplies::WireOr(state.Multiplier);
    result.Payout = InstantReplies::WireOr(state.Payout);
    // A reply without a balance says nothing of it: it is never read as zero.
    result.Balance = InstantReplies::BalanceWire(reply);
    return result;
}

// Needs a draw to yield a row; a missing target is tolerated and stays an empty text. The balance
// is left unset, since a past bet does not tell the present one.
std::optional<LimboResult> LimboLiveClient::ReadHistoryRow(const Models::BetHistoryEntry& entry)
{
    const Net::JsonValue outcome = InstantReplies::OutcomeOf(entry, "x");
    if (outcome.IsNull()) return std::nullopt;
    std::optional<std::string> x = TextOf(outcome["x"]);
    // An empty string counts as no draw, just like a missing value.
    if (!x || x->empty()) return std::nullopt;
    LimboResult row;
    row.BetId = InstantReplies::BetIdText(entry.BetId);
    row.X = std::move(x);
    row.Target = TextOf(outcome["target"]).value_or("");
    // Here an empty target also triggers the fallback, to the one stored in the selection's
    // config.
    if (row.Target.empty()) row.Target = TextOf(entry.Selection["config"]["target"]).value_or("");
    const Net::JsonValue& won = outcome["won"];
    // Only a real boolean is believed; for anything else, a number included, the bet's status
    // decides. This is stricter than the reading of a fresh reply.
    row.Won = won.IsBool() ? won.AsBool(false) : entry.Status == Models::InstantStatus::Won;
    row.Multiplier = InstantReplies::WireOr(entry.Multiplier);
    row.Payout = InstantReplies::WireOr(entry.Payout);
    return row;
}

// The target does not affect the lookup; it is echoed in the quote so the screen can tell which
// request was answered.
void LimboLiveClient::Quote(const std::string& target, std::function<void(LimboQuote)> onResult)
{
    // Without a receiver no request is started.
    if (!onResult) return;
    Run(
        [this, target, onResult](CancellationToken token) -> Task<> {
            const std::optional<Models::GameSummary> row =
                co_await Live::LiveTransport::CatalogueRowAsync(Api(), Slug(), token);
            // The inner lambda borrows the row and the target by reference, so it may run only
            // while this coroutine's frame exists.
            Report(token, [&] {
                LimboQuote quote;
                quote.Target = target;
                // A missing catalogue row is reported as an error code in the quote, with both
                // stake bounds left unset.
                if (!row) {
                    quote.Error = std::string(kGameUnavailable);
                } else {
                    quote.MinStake = row->MinStake.ToWire();
                    quote.MaxStake = row->MaxStake.ToWire();
                }
                onResult(std::move(quote));
            });
        },
        [target, onResult](const std::string& code, const std::optional<std::string>& message) {
            LimboQuote quote;
            quote.Target = target;
            quote.Error = code;
            quote.Message = message;
            onResult(std::move(quote));
        });
}

void LimboLiveClient::PlaceBet(const std::string& stake, const std::string& target,
                               std::function<void(LimboResult)> onResult)
{
    if (!onResult) return;
    Run(
        [this, stake, target, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, Selection(target), token);
            // The target that was sent goes along, as the fallback for an outcome that does not
            // repeat it.
            Report(token, [&] { onResult(ResultOf(reply, target)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<LimboResult>(code, message));
        });
}

void LimboLiveClient::History(int32_t limit, std::function<void(std::vector<LimboResult>)> onResult)
{
    OwnHistory<LimboResult>(
        limit,
        [](const Models::BetHistoryEntry& entry) -> std::optional<LimboResult> {
            // Open bets are left out before conversion, because ReadHistoryRow would otherwise
            // take any row that carries a draw, whatever its status.
            if (entry.Status == Models::InstantStatus::Open) return std::nullopt;
            return ReadHistoryRow(entry);
        },
        std::move(onResult), &Silent);
}

void LimboLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The base must be named: an unqualified call would find this override and recurse without
    // end. The same holds for Dispose.
    LiveGameClient::Balance(std::move(onResult));
}

void LimboLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::Limbo
