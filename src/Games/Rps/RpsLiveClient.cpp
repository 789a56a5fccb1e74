/*
 * Turns the screen's calls into requests on the shared live-game client and their replies into
 * plain records. A bet goes out as the JSON that Selection builds, and its reply comes back
 * through ResultOf; history rows go through EntryOf instead, which reads the same outcome keys. A
 * failed bet arrives at the same callback as a settled one, marked by its error code, while the
 * history read drops its failures. The class adds no state of its own to the base.
 */
#include "Games/Rps/RpsLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Games/Rps/RpsMarkets.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::Rps {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// The history read's failure handler: it drops both code and message, so the rail gets no error
// text from it.
void Silent(const std::string&, const std::optional<std::string>&) {}

std::vector<std::string> Strings(const Net::JsonValue& json)
{
    return InstantReplies::ReadStrings(json, "");
}

} // namespace

// The base takes the slug as an owned string, hence the copy out of the string_view constant.
RpsLiveClient::RpsLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Net::JsonValue RpsLiveClient::Selection(std::string_view market, const std::vector<std::string>& throws)
{
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("market", Net::JsonValue::Str(std::string(market)));
    // The market alone decides which key is written, \"throws\" or \"throw\", and not how many
    // throws were passed: a single throw for bo3_win still goes out as a one-item array.
    if (RpsMarkets::IsBestOfThree(market)) {
        Net::JsonValue all = Net::JsonValue::Array();
        for (const std::string& one : throws)
            all.Add(Net::JsonValue::Str(one));
        selection.Set("throws", all);
    } else {
        // The client checks no count: a one-throw market sends the first, an empty list none.
        selection.Set("throw", throws.empty() ? Net::JsonValue() : Net::JsonValue::Str(throws.front()));
    }
    return selection;
}

RpsFairness RpsLiveClient::ReadFairness(const Net::JsonValue& body)
{
    const Net::JsonValue fairness = body["fairness"];
    // The default record carries Nonce -1 and an empty hash, so Stamped() is false for it.
    if (!fairness.IsObject()) return {};
    RpsFairness read;
    read.SeedHash = fairness["seedHash"].AsString("");
    // The hash decides whether the record counts at all: without it the seed, nonce and algorithm
    // are dropped too, even when the body has them.
    if (read.SeedHash.empty()) return {};
    read.ClientSeed = fairness["clientSeed"].AsString("");
    const Net::JsonValue nonce = fairness["nonce"];
    // A null nonce becomes -1 so that it stays distinct from a nonce of 0.
    read.Nonce = nonce.IsNull() ? -1 : nonce.AsLong(0);
    read.Algo = fairness["algo"].AsString("");
    return read;
}

RpsResult RpsLiveClient::ResultOf(const Models::BetResponse& reply)
{
    // One failure for each unreadable reply, so the missing state and the missing fields reach the
    // screen with the same code.
    const auto malformed = [] {
        return InstantReplies::Failed<RpsResult>(InstantReplies::kMalformedResponse, std::nullopt);
    };
    if (!reply.Instant) return malformed();
    // The throws live in the outcome, never in the game's view of the bet.
    const Models::InstantBetState& state = *reply.Instant;
    const Net::JsonValue& outcome = state.Outcome;
    RpsResult result;
    result.Market = outcome["market"].AsString("");
    result.HouseThrows = Strings(outcome["houseThrows"]);
    // Only these two fields are required. The others fall back to false or empty, so a reply with
    // no \"push\" flag reads as no push and not as malformed.
    if (result.Market.empty() || result.HouseThrows.empty()) return malformed();
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.PlayerThrows = Strings(outcome["playerThrows"]);
    result.Rounds = Strings(outcome["rounds"]);
    result.Won = outcome["won"].AsBool(false);
    result.Push = outcome["push"].AsBool(false);
    result.Multiplier = InstantReplies::WireOr(state.Multiplier);
    result.Payout = InstantReplies::WireOr(state.Payout);
    result.Stake = state.Stake.ToWire();
    // A reply without a balance says nothing of it: it is never read as zero.
    result.Balance = InstantReplies::BalanceWire(reply);
    // Read from the raw body because the fairness object sits beside the bet at the top level, not
    // inside the outcome.
    result.Fairness = ReadFairness(reply.Raw);
    return result;
}

std::optional<RpsHistoryEntry> RpsLiveClient::EntryOf(const Models::BetHistoryEntry& entry)
{
    // History rows are searched for an outcome that has a \"market\" key; a row with no such
    // object is skipped and is not treated as an error.
    const Net::JsonValue source = InstantReplies::OutcomeOf(entry, "market");
    if (!source.IsObject()) return std::nullopt;
    RpsHistoryEntry row;
    row.Market = source["market"].AsString("");
    if (row.Market.empty()) return std::nullopt;
    row.BetId = InstantReplies::BetIdText(entry.BetId);
    row.PlayerThrows = Strings(source["playerThrows"]);
    row.HouseThrows = Strings(source["houseThrows"]);
    row.Rounds = Strings(source["rounds"]);
    row.Won = source["won"].AsBool(false);
    row.Push = source["push"].AsBool(false);
    // The amounts come from the history row itself, while the throws and verdict above come from
    // its outcome.
    row.Multiplier = InstantReplies::WireOr(entry.Multiplier);
    row.Payout = InstantReplies::WireOr(entry.Payout);
    row.Stake = entry.Stake.ToWire();
    return row;
}

void RpsLiveClient::PlaceBet(const std::string& stake, const std::string& market,
                             const std::vector<std::string>& throws, std::function<void(RpsResult)> onResult)
{
    // With nobody to receive the result, no bet is sent at all.
    if (!onResult) return;
    // The stake and callback are copied, and the selection is built before the request starts,
    // because the work outlives this call and the caller's references may be gone by the time it
    // resumes.
    Run(
        [this, stake, selection = Selection(market, throws), onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, selection, token);
            Report(token, [&] { onResult(ResultOf(reply)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            // A failure is delivered as a result whose Error is set, so the caller has one
            // callback and must test Failed() before reading the other fields.
            onResult(InstantReplies::Failed<RpsResult>(code, message));
        });
}

void RpsLiveClient::Balance(std::function<void(const std::string&)> onBalance)
{
    // The qualified name matters: a bare Balance here would call this override again without end.
    LiveGameClient::Balance(std::move(onBalance));
}

void RpsLiveClient::StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds)
{
    CatalogueStakeBounds(std::move(onBounds));
}

void RpsLiveClient::History(int32_t limit, std::function<void(std::vector<RpsHistoryEntry>)> onResult)
{
    OwnHistory<RpsHistoryEntry>(limit, &EntryOf, std::move(onResult), &Silent);
}

void RpsLiveClient::Wins(std::function<void(std::vector<RpsFeedRow>)> onResult)
{
    // As with a bet, a missing callback means no request.
    if (!onResult) return;
    // The handler captures only the callback and not this, so it does not depend on the client. A
    // win without a multiplier gets an empty text.
    OwnWins([onResult](std::vector<Models::FeedWinEvent> ours) {
        std::vector<RpsFeedRow> rows;
        rows.reserve(ours.size());
        for (const Models::FeedWinEvent& win : ours)
            rows.push_back({win.DisplayName, win.Payout, win.Multiplier.value_or(""), win.Currency});
        onResult(std::move(rows));
    });
}

void RpsLiveClient::Dispose()
{
    // Qualified for the same reason as in Balance.
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::Rps
