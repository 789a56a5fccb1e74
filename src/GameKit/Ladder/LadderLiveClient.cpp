/*
 * Runs the ladder games' requests as coroutines. PlaceAsync is awaited by its caller and returns a
 * record, while the reads start through Run and pass their result to a callback inside Report,
 * under the token the request ran with. A failed read goes to the handler given to Run.
 */
#include "GameKit/Ladder/LadderLiveClient.h"

#include "GameKit/Ladder/LadderReads.h"
#include "GameKit/Transport/TableTransport.h"

#include <exception>
#include <utility>

namespace Casino::Games::Ladder {

using Platform::CancellationToken;
using Platform::Task;

Task<LadderLiveClient::Placement> LadderLiveClient::PlaceAsync(Models::Money stake, Net::JsonValue selection,
                                                               CancellationToken token)
{
    Placement placement;
    try {
        placement.Reply = co_await PlaceInstantBetAsync(stake, std::move(selection), token);
    } catch (const Net::ApiException& error) {
        // Cancellation arrives as an ApiException too, so it is rethrown before it can be recorded
        // as a refusal. Exceptions of other types are not caught here and reach the awaiting
        // caller.
        if (error.ErrorCode() == Net::ApiErrorCode::Cancelled) throw;
        placement.Refusal = error;
        // Never an empty code: a refusal without one must not read as a bet placed.
        placement.Code = Table::TableTransport::CodeOf(std::current_exception());
    }
    co_return placement;
}

void LadderLiveClient::CheckLatest(std::function<void(const LatestBet&)> deliver)
{
    // The callback is captured by value because the coroutine can resume after this call has
    // returned and its parameter is gone.
    Run(
        [this, deliver](CancellationToken token) -> Task<> {
            const LatestBet latest = co_await LadderRequests::LatestBetAsync(Api(), Slug(), token);
            Report(token, [&] { deliver(latest); });
        },
        &Silent);
}

void LadderLiveClient::ReadHistory(int32_t limit, std::function<void(const Models::GameHistoryPage&)> deliver,
                                   FailureHandler onFailure)
{
    Run(
        [this, limit, deliver](CancellationToken token) -> Task<> {
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), limit, std::nullopt, token);
            // The page is a local of the coroutine, so a receiver that needs it after the callback
            // must copy it.
            Report(token, [&] { deliver(page); });
        },
        onFailure ? std::move(onFailure) : FailureHandler(&Silent));
}

void LadderLiveClient::ReadWins(std::function<void(const std::vector<Models::FeedWinEvent>&)> deliver,
                                FailureHandler onFailure)
{
    Run(
        [this, deliver](CancellationToken token) -> Task<> {
            const std::vector<Models::FeedWinEvent> feed = co_await Api()->GetWinsFeedAsync(token);
            // The feed request names no game, so the wins are narrowed to this slug here, before
            // delivery.
            const std::vector<Models::FeedWinEvent> wins = LadderReads::WinsOf(feed, Slug());
            Report(token, [&] { deliver(wins); });
        },
        onFailure ? std::move(onFailure) : FailureHandler(&Silent));
}

void LadderLiveClient::Silent(const std::string&, const std::optional<std::string>&) {}

} // namespace Casino::Games::Ladder
