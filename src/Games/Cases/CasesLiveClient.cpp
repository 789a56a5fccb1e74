/*
 * Turns the cases screen's requests into calls on the shared live client and its REST api, and the
 * replies into the game's own records. Bets and seeds run as coroutines through Run and hand their
 * answers over through Report, while balance, wins and history go to the base class's readers. The
 * static readers ResultOf, EntryOf and SeedsOf hold no state and do the translation.
 */
#include "Games/Cases/CasesLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/FairnessRecords.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::Cases {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// Drops the error: History passes it as its last handler, so a failed read is not passed on to the
// screen.
void Silent(const std::string&, const std::optional<std::string>&) {}

} // namespace

CasesLiveClient::CasesLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Net::JsonValue CasesLiveClient::Selection(const std::string& tier)
{
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("tier", Net::JsonValue::Str(tier));
    return selection;
}

CasesResult CasesLiveClient::ResultOf(const Models::BetResponse& reply, const std::string& sentTier)
{
    if (!reply.Instant)
        return InstantReplies::Failed<CasesResult>(InstantReplies::kMalformedResponse, std::nullopt);
    // The draw lives in the outcome; this game never reads the bet's view.
    const Models::InstantBetState& state = *reply.Instant;
    const Net::JsonValue& outcome = state.Outcome;
    CasesResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    // The server's echo wins over the tier that was sent, which only fills in when the outcome
    // names none.
    result.Tier = outcome["tier"].AsString().value_or(sentTier);
    result.R = outcome["r"].AsInt(-1);
    result.PrizeIndex = outcome["prizeIndex"].AsInt(-1);
    // Status alone decides a win; neither the multiplier nor the payout is consulted.
    result.Won = state.Status == Models::InstantStatus::Won;
    result.Multiplier = InstantReplies::WireOr(state.Multiplier);
    result.Payout = InstantReplies::WireOr(state.Payout);
    // A reply without a balance is no zero balance: empty leaves the shown one as it was.
    result.Balance = InstantReplies::BalanceWire(reply);
    return result;
}

std::optional<CasesHistoryEntry> CasesLiveClient::EntryOf(const Models::BetHistoryEntry& bet)
{
    if (bet.Status != Models::InstantStatus::Won && bet.Status != Models::InstantStatus::Lost)
        return std::nullopt;
    CasesHistoryEntry entry;
    entry.Tier = bet.Outcome["tier"].AsString();
    // A missing multiplier reads as zero, so the entry still carries a number to compare.
    entry.Multiplier = bet.Multiplier ? bet.Multiplier->Value() : Platform::Decimal::Zero;
    entry.Won = bet.Status == Models::InstantStatus::Won;
    return entry;
}

CasesSeeds CasesLiveClient::SeedsOf(const Models::InstantSeeds& seeds)
{
    return CasesSeeds{seeds.Configured, seeds.ServerSeedHash, seeds.Nonce, seeds.HasNonce};
}

void CasesLiveClient::PlaceBet(const std::string& stake, const std::string& tier,
                               std::function<void(CasesResult)> onResult)
{
    // Checked before anything is sent: without a callback no bet is placed.
    if (!onResult) return;
    // Stake, tier and callback are captured by value, because the caller's references may be gone
    // when the reply arrives.
    Run(
        [this, stake, tier, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, Selection(tier), token);
            Report(token, [&] { onResult(ResultOf(reply, tier)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            // Failures come through the same callback as results, so the receiver must check
            // Failed() before reading other fields.
            onResult(InstantReplies::Failed<CasesResult>(code, message));
        });
}

void CasesLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The base name is required: a plain Balance call would pick this override again and recurse
    // without end.
    LiveGameClient::Balance(std::move(onResult));
}

void CasesLiveClient::Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult)
{
    OwnWins(std::move(onResult));
}

void CasesLiveClient::History(std::function<void(std::vector<CasesHistoryEntry>)> onResult)
{
    OwnHistory<CasesHistoryEntry>(HistoryLimit, &EntryOf, std::move(onResult), &Silent);
}

void CasesLiveClient::Seeds(std::function<void(CasesSeeds)> onResult)
{
    if (!onResult) return;
    Run(
        [this, onResult](CancellationToken token) -> Task<> {
            // Unlike History, a failed read here still calls onResult, with the default record.
            const Models::InstantSeeds seeds = co_await Api()->GetInstantSeedsAsync(token);
            Report(token, [&] { onResult(SeedsOf(seeds)); });
        },
        // The seed line falls back to its plain form.
        [onResult](const std::string&, const std::optional<std::string>&) { onResult(CasesSeeds{}); });
}

void CasesLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::Cases
