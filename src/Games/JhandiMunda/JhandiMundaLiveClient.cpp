/*
 * Sends each roll as one instant bet and turns every outcome, good or bad, into a
 * JhandiMundaResult for the same callback. The base class runs the request and supplies the
 * balance read and the disposal.
 */
#include "Games/JhandiMunda/JhandiMundaLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"

#include <utility>

namespace Casino::Games::JhandiMunda {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

JhandiMundaLiveClient::JhandiMundaLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Net::JsonValue JhandiMundaLiveClient::Selection(const std::string& symbol)
{
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("symbol", Net::JsonValue::Str(symbol));
    return selection;
}

void JhandiMundaLiveClient::PlaceBet(const std::string& stake, const std::string& symbol,
                                     std::function<void(JhandiMundaResult)> onResult)
{
    // Returning before Run means that no stake is placed when nobody would hear the result.
    if (!onResult) return;
    // Stake, symbol and callback are captured by value, because the caller's references may be
    // gone by the time the reply arrives.
    Run(
        [this, stake, symbol, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, Selection(symbol), token);
            // This inner lambda borrows the reply and the captures by reference, so it has to run
            // before the coroutine finishes.
            Report(token, [&] {
                // A reply without an instant part cannot be read as a roll, so it is reported as
                // malformed, with no message.
                onResult(reply.Instant ? JhandiMundaResult::From(reply, symbol)
                                       : InstantReplies::Failed<JhandiMundaResult>(
                                             InstantReplies::kMalformedResponse, std::nullopt));
            });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<JhandiMundaResult>(code, message));
        });
}

void JhandiMundaLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The qualified name picks the base version; a bare call would come back to this override
    // without end.
    LiveGameClient::Balance(std::move(onResult));
}

void JhandiMundaLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::JhandiMunda
