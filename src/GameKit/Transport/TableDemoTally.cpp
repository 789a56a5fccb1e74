/*
 * Sums up a demo round from the player's bet history. Fetch reads one history page, Of adds up the
 * rows that Counts accepts for the round, and the handler gets the tally only when at least one
 * row counted. SettledOf is separate from that path and turns a single row into a settled bet.
 */
#include "GameKit/Transport/TableDemoTally.h"

#include "GameKit/Live/LiveTransport.h"
#include "Models/BetHistory.h"
#include "Models/InstantStatus.h"
#include "Models/RoundEvents.h"
#include "Net/Rest/ApiClient.h"

#include <exception>
#include <optional>
#include <utility>

namespace Casino::Games::Table {

namespace {

// A voided bet is finished too, so it adds to the count and the stakes.
bool Finished(Models::InstantStatus status)
{
    return status == Models::InstantStatus::Won || status == Models::InstantStatus::Lost ||
           status == Models::InstantStatus::Void;
}

} // namespace

bool TableDemoTally::Counts(const Models::BetHistoryEntry& entry, int64_t roundId)
{
    // A bet of no known round may belong to any round: counting it would mix rounds.
    return roundId >= 1 && entry.RoundId && *entry.RoundId == roundId && Finished(entry.Status);
}

// A missing multiplier or payout becomes zero. Won depends on the status alone, so a voided bet
// with a payout is still not a win.
Models::SettledBet TableDemoTally::SettledOf(const Models::BetHistoryEntry& entry)
{
    Models::SettledBet bet;
    bet.BetId = entry.BetId;
    bet.Stake = entry.Stake;
    bet.Selection = entry.Selection;
    bet.Multiplier = entry.Multiplier.value_or(Models::Multiplier::Zero);
    bet.Payout = entry.Payout.value_or(Models::Money::Zero);
    bet.Won = entry.Status == Models::InstantStatus::Won;
    return bet;
}

TableDemoTally TableDemoTally::Of(const Models::GameHistoryPage& page, int64_t roundId)
{
    TableDemoTally tally;
    if (roundId < 1) return tally;
    for (const Models::BetHistoryEntry& entry : page.Bets) {
        if (!Counts(entry, roundId)) continue;
        ++tally.Count;
        tally.Staked += entry.Stake.Value();
        // A row without a payout still counts its stake: 10 staked with 25 paid, plus 5 staked
        // with no payout, gives Staked 15 and Returned 25.
        if (entry.Payout) tally.Returned += entry.Payout->Value();
        if (entry.Multiplier && entry.Multiplier->Value() > tally.Best)
            tally.Best = entry.Multiplier->Value();
    }
    return tally;
}

void TableDemoTally::Fetch(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api,
                           std::string slug, int64_t roundId, Handler onTally)
{
    // A round id below 1 could match no row, so the request is spared.
    if (!onTally || !api || roundId < 1) return;
    FetchAsync(std::move(owner), std::move(api), std::move(slug), roundId, std::move(onTally))
        .Forget("TableDemoTally::Fetch");
}

Platform::Task<> TableDemoTally::FetchAsync(Platform::LifetimeWatch owner,
                                            std::shared_ptr<Net::ApiClient> api, std::string slug,
                                            int64_t roundId, Handler onTally)
{
    std::optional<Models::GameHistoryPage> page;
    std::exception_ptr failure;
    try {
        page = co_await api->GetGameHistoryAsync(slug, kHistoryLimit);
    } catch (...) {
        failure = std::current_exception();
    }
    if (owner.Ended()) co_return;
    if (failure) {
        Live::LiveTransport::Warn(slug, "demo settlement read failed",
                                  Live::LiveTransport::FailureText(failure));
        co_return;
    }
    const TableDemoTally tally = Of(*page, roundId);
    // An empty tally is not reported, so the handler hears nothing when no bet of the round has
    // finished; a failed read is just as silent, apart from its warning.
    if (tally.Count > 0) onTally(tally);
}

} // namespace Casino::Games::Table
