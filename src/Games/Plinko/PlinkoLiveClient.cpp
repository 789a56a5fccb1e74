/*
 * Fetches tables, bets, history, wins and seeds for the Plinko game and hands them to callbacks as
 * plain records. Requests go through Run or a helper of the base class, each with a separate
 * failure handler. Multipliers have two sources: the prices in the catalogue row, and those
 * learned from bets and history into _observed; Known merges them for Table. Amounts and
 * multipliers travel as wire text.
 */
#include "Games/Plinko/PlinkoLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Live/LiveTransport.h"
#include "Games/Plinko/PlinkoBoard.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/FairnessRecords.h"
#include "Models/FeedWinEvent.h"
#include "Models/GameSummary.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::Plinko {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// A multiplier as the server wrote it: a number's digits, a string's text; empty for anything else.
std::string TextOf(const Net::JsonValue& value)
{
    if (value.IsNumber() || value.IsString()) return std::string(value.RawText());
    return {};
}

// Accepts a boolean or a non-zero number. Anything else, a missing flag or the text "true"
// included, counts as not published.
bool IsPublished(const Net::JsonValue& flag)
{
    if (flag.IsBool()) return flag.AsBool(false);
    if (flag.IsNumber()) return flag.AsDouble(0) != 0;
    return false;
}

bool Cancelled(const std::string& code)
{
    return code == Live::LiveGameClient::kCancelledCode;
}

} // namespace

PlinkoLiveClient::PlinkoLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Net::JsonValue PlinkoLiveClient::Selection(int32_t rows, PlinkoRisk risk)
{
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("rows", Net::JsonValue::Num(rows));
    selection.Set("risk", Net::JsonValue::Str(PlinkoBoard::ToWire(risk)));
    return selection;
}

std::vector<std::string> PlinkoLiveClient::Published(int32_t rows, PlinkoRisk risk, const Net::JsonValue& row)
{
    // One slot per bucket, so 8 rows give 9 entries, indexed 0 to 8. An empty text means the
    // multiplier is unknown; callers get the full length even when nothing is published.
    std::vector<std::string> table(static_cast<std::size_t>(std::max(rows, 0)) + 1);
    const Net::JsonValue prices = row["prices"];
    if (!prices.IsObject() || !IsPublished(prices["published"])) return table;
    const std::string_view wire = PlinkoBoard::ToWire(risk);
    for (const Net::JsonValue& entry : prices["selections"]) {
        const Net::JsonValue selection = entry["selection"];
        // Missing rows read as -1, which matches no real board.
        if (!selection.IsObject() || selection["rows"].AsInt(-1) != rows) continue;
        const Net::JsonValue riskText = selection["risk"];
        if (!riskText.IsString() || riskText.RawText() != wire) continue;
        for (const Net::JsonValue& outcome : entry["outcomes"]) {
            const int32_t index = outcome["index"].AsInt(-1);
            // Guards the write below: a missing index reads as -1 and is skipped, as is 9 on 8
            // rows.
            if (index < 0 || index > rows) continue;
            std::string multiplier = TextOf(outcome["multiplier"]);
            if (multiplier.empty()) continue;
            table[static_cast<std::size_t>(index)] = std::move(multiplier);
        }
        // Only the first selection matching both rows and risk is read, even if some of its
        // outcomes were skipped.
        break;
    }
    return table;
}

std::vector<std::string> PlinkoLiveClient::Known(int32_t rows, PlinkoRisk risk,
                                                 const Net::JsonValue& row) const
{
    std::vector<std::string> table = Published(rows, risk, row);
    for (std::size_t bucket = 0; bucket < table.size(); ++bucket) {
        // A published multiplier wins; a learned one only fills a gap.
        if (!table[bucket].empty()) continue;
        const auto learned = _observed.find(PlinkoBoard::Key(rows, risk, static_cast<int32_t>(bucket)));
        if (learned != _observed.end()) table[bucket] = learned->second;
    }
    return table;
}

void PlinkoLiveClient::Learn(int32_t rows, PlinkoRisk risk, int32_t bucket, std::string_view multiplier)
{
    // Bucket equal to rows is valid, since a board has one bucket more than rows. A later value
    // for the same key replaces the earlier one.
    if (bucket < 0 || bucket > rows || multiplier.empty()) return;
    _observed[PlinkoBoard::Key(rows, risk, bucket)] = std::string(multiplier);
}

PlinkoResult PlinkoLiveClient::ResultOf(const Models::BetResponse& reply, int32_t rows, PlinkoRisk risk)
{
    if (!reply.Instant)
        return InstantReplies::Failed<PlinkoResult>(InstantReplies::kMalformedResponse, std::nullopt);
    // The path lives in the outcome, never in the game's view of the bet.
    const Models::InstantBetState& state = *reply.Instant;
    const Net::JsonValue& outcome = state.Outcome;
    PlinkoResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.Bits = InstantReplies::ReadInts(outcome["bits"], 0);
    result.Bucket = outcome["bucket"].AsInt(0);
    // The bet's own multiplier comes first, then the outcome's, then the zero text, so the result
    // always carries a text.
    if (state.Multiplier) {
        result.Multiplier = state.Multiplier->ToWire();
    } else {
        result.Multiplier = TextOf(outcome["multiplier"]);
        if (result.Multiplier.empty()) result.Multiplier = std::string(InstantReplies::kZeroWire);
    }
    // The server's rows and risk win over the requested ones, which only stand in when the outcome
    // lacks them. PlaceBet learns under these values.
    result.Rows = outcome["rows"].AsInt(rows);
    const Net::JsonValue riskText = outcome["risk"];
    result.Risk = riskText.IsNull() ? risk : PlinkoBoard::FromWire(riskText.AsString());
    result.Payout = InstantReplies::WireOr(state.Payout);
    result.Stake = state.Stake.ToWire();
    // A reply without a balance says nothing of it: it is never read as zero.
    result.Balance = InstantReplies::BalanceWire(reply);
    return result;
}

// Turns a history entry into a past drop, or nothing when the bet is open or void, has no bits, or
// names a bucket off its board.
std::optional<PlinkoPastDrop> PlinkoLiveClient::PastOf(const Models::BetHistoryEntry& entry)
{
    if (entry.Status == Models::InstantStatus::Open || entry.Status == Models::InstantStatus::Void)
        return std::nullopt;
    const Net::JsonValue outcome = InstantReplies::OutcomeOf(entry, "bits");
    if (outcome.IsNull()) return std::nullopt;
    PlinkoPastDrop past;
    past.Bits = InstantReplies::ReadInts(outcome["bits"], 0);
    if (past.Bits.empty()) return std::nullopt;
    // Without a row count the number of bits serves: 12 bits mean 12 rows.
    past.Rows = outcome["rows"].AsInt(static_cast<int32_t>(past.Bits.size()));
    past.Risk = PlinkoBoard::FromWire(outcome["risk"].AsString());
    // The default of -1 makes a missing bucket fail the range check below, so it isn't taken for
    // bucket 0.
    past.Bucket = outcome["bucket"].AsInt(-1);
    if (past.Rows < 1 || past.Bucket < 0 || past.Bucket > past.Rows) return std::nullopt;
    std::string multiplier = TextOf(outcome["multiplier"]);
    // Left unset when absent; History then passes an empty text to Learn, which ignores it.
    if (!multiplier.empty()) past.Multiplier = std::move(multiplier);
    past.BetId = InstantReplies::BetIdText(entry.BetId);
    past.Payout = InstantReplies::WireOr(entry.Payout);
    past.Stake = entry.Stake.ToWire();
    return past;
}

void PlinkoLiveClient::Table(int32_t rows, PlinkoRisk risk, std::function<void(PlinkoTable)> onTable)
{
    if (!onTable) return;
    Run(
        [this, rows, risk, onTable](CancellationToken token) -> Task<> {
            const std::optional<Models::GameSummary> row =
                co_await Live::LiveTransport::CatalogueRowAsync(Api(), Slug(), token);
            // The body uses the coroutine's locals by reference, so it has to run before the
            // coroutine ends.
            Report(token, [&] {
                PlinkoTable table;
                table.Rows = rows;
                table.Risk = risk;
                if (!row) {
                    // A missing row is an answer, not an exception: the callback still runs, with
                    // an error code and no multipliers.
                    table.Error = "game_unavailable";
                } else {
                    table.Multipliers = Known(rows, risk, row->Extra);
                    table.MaxStake = row->MaxStake.ToWire();
                }
                onTable(std::move(table));
            });
        },
        [rows, risk, onTable](const std::string& code, const std::optional<std::string>& message) {
            // A cancelled request ends without calling back.
            if (Cancelled(code)) return;
            PlinkoTable table;
            table.Rows = rows;
            table.Risk = risk;
            table.Error = code;
            table.Message = message;
            onTable(std::move(table));
        });
}

void PlinkoLiveClient::PlaceBet(const std::string& stake, int32_t rows, PlinkoRisk risk,
                                std::function<void(PlinkoResult)> onResult)
{
    if (!onResult) return;
    Run(
        [this, stake, rows, risk, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply =
                co_await PlaceInstantBetAsync(amount, Selection(rows, risk), token);
            Report(token, [&] {
                PlinkoResult result = ResultOf(reply, rows, risk);
                // Learned before the callback runs, so a table requested from inside it can
                // already include this bucket. The key uses the rows and risk in the result, not
                // those of the request.
                if (!result.Failed()) Learn(result.Rows, result.Risk, result.Bucket, result.Multiplier);
                onResult(std::move(result));
            });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            // Unlike the reads, a cancelled bet is reported too, so the caller hears of every
            // failure code that arrives here.
            onResult(InstantReplies::Failed<PlinkoResult>(code, message));
        });
}

void PlinkoLiveClient::History(std::function<void(std::vector<PlinkoPastDrop>)> onResult)
{
    if (!onResult) return;
    OwnHistory<PlinkoPastDrop>(
        HistoryLimit,
        [this](const Models::BetHistoryEntry& entry) {
            std::optional<PlinkoPastDrop> past = PastOf(entry);
            // Reading history also feeds the learned multipliers, so a later Table can fill
            // buckets that the catalogue leaves out.
            if (past) Learn(past->Rows, past->Risk, past->Bucket, past->Multiplier.value_or(""));
            return past;
        },
        onResult,
        [onResult](const std::string& code, const std::optional<std::string>&) {
            // A failure looks like an empty history to the caller; the code is not passed on.
            if (!Cancelled(code)) onResult({});
        });
}

void PlinkoLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The qualifier is needed: without it the call would find this method again and recurse
    // without end.
    LiveGameClient::Balance(std::move(onResult));
}

void PlinkoLiveClient::RecentWins(std::function<void(std::vector<PlinkoSocialWin>)> onWins)
{
    if (!onWins) return;
    OwnWins(
        [onWins](std::vector<Models::FeedWinEvent> ours) {
            std::vector<PlinkoSocialWin> wins;
            wins.reserve(ours.size());
            // The list was passed by value, so its texts can be moved out. A win without a
            // multiplier gets an empty text.
            for (Models::FeedWinEvent& win : ours)
                wins.push_back({std::move(win.DisplayName), std::move(win.Payout),
                                win.Multiplier.value_or(""), std::move(win.Currency)});
            onWins(std::move(wins));
        },
        [onWins](const std::string& code, const std::optional<std::string>&) {
            if (!Cancelled(code)) onWins({});
        });
}

void PlinkoLiveClient::Fairness(std::function<void(PlinkoFairness)> onFairness)
{
    if (!onFairness) return;
    Run(
        [this, onFairness](CancellationToken token) -> Task<> {
            const Models::InstantSeeds seeds = co_await Api()->GetInstantSeedsAsync(token);
            Report(token, [&] {
                PlinkoFairness fairness;
                fairness.ServerSeedHash = seeds.ServerSeedHash.value_or("");
                fairness.ClientSeed = seeds.ClientSeed.value_or("");
                fairness.Nonce = seeds.Nonce;
                // Needs both the configured flag and a hash; a missing hash has become an empty
                // text above and so counts as unpublished.
                fairness.Published = seeds.Configured && !fairness.ServerSeedHash.empty();
                onFairness(std::move(fairness));
            });
        },
        [onFairness](const std::string& code, const std::optional<std::string>&) {
            if (!Cancelled(code)) onFairness(PlinkoFairness{});
        });
}

void PlinkoLiveClient::Dispose()
{
    // Qualified so that the base version runs and not this one again.
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::Plinko
