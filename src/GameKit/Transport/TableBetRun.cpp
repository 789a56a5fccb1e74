/*
 * Places a list of table bets one by one over REST and reports one combined result. Start launches
 * the coroutine, which adds each accepted reply to a running result and leaves the loop at the
 * first bad stake or failed request. The result then describes the bets that did go through, with
 * the error beside them.
 */
#include "GameKit/Transport/TableBetRun.h"

#include "GameKit/Transport/TableTransport.h"
#include "Models/BalanceFigure.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <charconv>
#include <exception>
#include <utility>

namespace Casino::Games::Table {

int64_t TableBetRun::RoundNumber(std::string_view roundId, int64_t fallback)
{
    // Integer style: surrounding white space and a leading sign, nothing else.
    while (!roundId.empty() && (roundId.front() == ' ' || roundId.front() == '\t'))
        roundId.remove_prefix(1);
    while (!roundId.empty() && (roundId.back() == ' ' || roundId.back() == '\t'))
        roundId.remove_suffix(1);
    // from_chars takes a minus sign but not a plus, so the plus is removed first: " +42 " gives
    // 42.
    if (!roundId.empty() && roundId.front() == '+') roundId.remove_prefix(1);
    int64_t value = 0;
    const char* end = roundId.data() + roundId.size();
    const auto [stop, error] = std::from_chars(roundId.data(), end, value);
    // Empty text, a number too large for 64 bits and leftover characters, as in "42a", all give
    // the fallback.
    if (roundId.empty() || error != std::errc() || stop != end) return fallback;
    return value;
}

void TableBetRun::Start(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api, std::string slug,
                        int64_t roundId, std::vector<TableBetLine> lines, ResultHandler onResult)
{
    if (!onResult || !api) return;
    RunAsync(std::move(owner), std::move(api), std::move(slug), roundId, std::move(lines),
             std::move(onResult))
        .Forget("TableBetRun::Start");
}

Platform::Task<> TableBetRun::RunAsync(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api,
                                       std::string slug, int64_t roundId, std::vector<TableBetLine> lines,
                                       ResultHandler onResult)
{
    TableBetRunResult result;
    result.RoundId = roundId;
    for (TableBetLine& line : lines) {
        Models::Money stake;
        if (!Models::Money::TryParse(line.Stake, stake)) {
            // Sent anyway it would stake nothing or the wrong amount: the table hears why it stopped.
            result.Error = std::string(kBadStakeCode);
            break;
        }
        Models::PlaceBetRequest request;
        request.Stake = stake;
        request.Selection = std::move(line.Selection);
        if (roundId >= 1) request.RoundId = roundId;
        std::exception_ptr failure;
        Models::BetResponse reply;
        try {
            reply = co_await api->PlaceBetAsync(slug, std::move(request));
        } catch (...) {
            failure = std::current_exception();
        }
        // Once the owner is gone the remaining bets are not sent, and nothing is reported; bets
        // already accepted stay placed.
        if (owner.Ended()) co_return;
        if (failure) {
            result.Error = TableTransport::CodeOf(failure);
            result.Message = TableTransport::MessageOf(failure);
            // Leaves the loop without clearing the totals: if the third bet fails, Accepted is 2
            // and Staked covers those two.
            break;
        }
        ++result.Accepted;
        result.Staked = result.Staked + stake.Value();
        // A reply that states no balance leaves the last one standing rather than a zero.
        if (const std::optional<Models::Money> balance = Models::BalanceFigure::Read(reply.Raw["balance"]))
            result.Balance = balance->ToWire();
        // Changes only the reported round; later bets still carry the round id given to Start.
        if (reply.Round && reply.Round->RoundId > 0) result.RoundId = reply.Round->RoundId;
    }
    // An empty list also ends here, reporting zero bets and no error.
    if (!owner.Ended()) onResult(result);
}

} // namespace Casino::Games::Table
