/*
 * Turns casino dice calls into requests of the shared live client and its replies into this game's
 * records. PlaceBet answers through a single callback, with failures delivered as results that
 * carry an error code. History drops its failures, and Balance and Dispose pass straight to the
 * base class.
 */
#include "Games/CasinoDice/CasinoDiceLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::CasinoDice {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// Stands in as History's error callback, so after a failure the caller hears nothing.
void Silent(const std::string&, const std::optional<std::string>&) {}

} // namespace

CasinoDiceLiveClient::CasinoDiceLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

void CasinoDiceLiveClient::PlaceBet(const std::string& stake, const CasinoDiceSelection& selection,
                                    std::function<void(CasinoDiceResult)> onResult)
{
    // Checked before anything is sent, so no stake is placed without someone to receive its
    // result.
    if (!onResult) return;
    // Stake, market and JSON are copied into the lambda because the caller's references may end
    // while the request is still waiting. The market is kept apart from the JSON so the result can
    // be built with the market that was sent.
    Run(
        [this, stake, sent = selection.Market, json = selection.ToJson(),
         onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, json, token);
            Report(token, [&] {
                // A reply without its instant part is reported as a malformed response, not as a
                // lost bet.
                onResult(reply.Instant ? CasinoDiceResult::From(*reply.Instant, sent, reply.Raw["balance"])
                                       : InstantReplies::Failed<CasinoDiceResult>(
                                             InstantReplies::kMalformedResponse, std::nullopt));
            });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<CasinoDiceResult>(code, message));
        });
}

void CasinoDiceLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The base class must be named here, as the plain name would call this override again without
    // end.
    LiveGameClient::Balance(std::move(onResult));
}

void CasinoDiceLiveClient::History(int32_t limit,
                                   std::function<void(std::vector<CasinoDiceHistoryRow>)> onResult)
{
    OwnHistory<CasinoDiceHistoryRow>(limit, &CasinoDiceHistoryRow::Read, std::move(onResult), &Silent);
}

void CasinoDiceLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::CasinoDice
