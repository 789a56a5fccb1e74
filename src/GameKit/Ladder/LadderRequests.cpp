/*
 * Finds out where a game's bet stands by asking the server, and sorts the failures met on the way.
 * LatestBetAsync starts from the history when no bet id is known, while OpenBetAsync starts from a
 * known id. The predicates below sort a caught exception or a refusal code into "stopped" or "bet
 * gone".
 */
#include "GameKit/Ladder/LadderRequests.h"

#include "GameKit/Demo/DemoSession.h"
#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Live/LiveTransport.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/DemoRouting.h"

namespace Casino::Games::Ladder {

namespace {

// Only the newest bet can be the one still open: the server closes a bet before it takes another.
constexpr int32_t kNewestBet = 1;

} // namespace

// The client and slug are taken by value so that the coroutine owns them across its suspensions,
// whatever the caller does meanwhile. An empty history returns the default LatestBet, whose kind
// is None.
Platform::Task<LatestBet> LadderRequests::LatestBetAsync(std::shared_ptr<Net::ApiClient> api,
                                                         std::string slug, Platform::CancellationToken token)
{
    const Models::GameHistoryPage page =
        co_await api->GetGameHistoryAsync(slug, kNewestBet, std::nullopt, token);
    LatestBet latest;
    if (page.Bets.empty()) co_return latest;
    const Models::BetHistoryEntry& newest = page.Bets.front();
    if (newest.Status != Models::InstantStatus::Open) {
        latest.What = LatestBet::Kind::Closed;
        latest.BetId = newest.BetId;
        latest.Status = newest.Status;
        latest.Payout = newest.Payout;
        latest.Multiplier = newest.Multiplier;
        co_return latest;
    }
    Models::InstantBetState state = co_await api->GetBetAsync(slug, newest.BetId, token);
    // The row said open, but only this later read decides: a bet that settled in between is
    // reported as Closed, with Open left empty.
    if (state.IsOpen()) {
        latest.What = LatestBet::Kind::Open;
        latest.Open = std::move(state);
        co_return latest;
    }
    // Settled between the two reads: the bet's own end, not the row's stale one.
    latest.What = LatestBet::Kind::Closed;
    latest.BetId = state.BetId;
    latest.Status = state.Status;
    latest.Payout = state.Payout;
    latest.Multiplier = state.Multiplier;
    co_return latest;
}

Platform::Task<std::optional<Models::InstantBetState>>
LadderRequests::OpenBetAsync(std::shared_ptr<Net::ApiClient> api, std::string slug, int64_t betId,
                             Platform::CancellationToken token)
{
    std::optional<Models::InstantBetState> state;
    std::exception_ptr failure;
    try {
        state = co_await api->GetBetAsync(slug, betId, token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Cancellation must leave as an exception so that the caller's task ends as stopped. Other
    // failures become none below, the same answer as for a bet that has closed.
    if (failure && IsCancellation(failure)) std::rethrow_exception(failure);
    if (failure || !state || !state->IsOpen()) co_return std::nullopt;
    co_return state;
}

bool LadderRequests::IsCancellation(const std::exception_ptr& failure)
{
    return Live::LiveTransport::IsCancellation(failure);
}

bool LadderRequests::IsBetGone(const std::exception_ptr& failure)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so null is answered first.
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const Net::ApiException& error) {
        // The expired code is enough by itself. MalformedResponse is not: it counts only when the
        // message also ends with the demo route's no-bet detail.
        if (error.Code() == Demo::DemoSession::kExpiredCode) return true;
        // The demo route's own failure: it sent nothing, there was no bet left to send it for.
        return error.ErrorCode() == Net::ApiErrorCode::MalformedResponse &&
               std::string_view(error.what()).ends_with(Net::DemoRouting::kNoBetDetail);
    } catch (...) {
        return false;
    }
}

bool LadderRequests::MeansBetGone(std::string_view code)
{
    return code == Client::Framework::InstantReplies::kNotFound;
}

} // namespace Casino::Games::Ladder
