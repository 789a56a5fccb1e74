/*
 * Sends one bet over the shared live client and turns the reply, or the failure, into a
 * CardFindingResult for the caller's callback. Balance, wins and disposal pass straight to the
 * base class.
 */
#include "Games/CardFinding/CardFindingLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::CardFinding {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

CardFindingLiveClient::CardFindingLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Net::JsonValue CardFindingLiveClient::Selection(int32_t layout, std::span<const int32_t> picks)
{
    // The screen sends the picks distinct, in range and sorted; the server judges them, not us.
    Net::JsonValue named = Net::JsonValue::Array();
    // The order of the span is kept, so sorting is the caller's part.
    for (const int32_t pick : picks)
        named.Add(Net::JsonValue::Num(pick));
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("layout", layout);
    selection.Set("picks", named);
    return selection;
}

void CardFindingLiveClient::PlaceBet(const std::string& stake, int32_t layout, std::span<const int32_t> picks,
                                     std::function<void(CardFindingResult)> onResult)
{
    // Without a callback the method returns before Run, so no bet is placed.
    if (!onResult) return;
    // The work may go on after this call returns. The stake is therefore captured by value, and
    // the selection is built now, while the memory behind the picks span still exists.
    Run(
        [this, stake, layout, selection = Selection(layout, picks),
         onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, selection, token);
            Report(token, [&] { onResult(CardFindingResult::From(reply, layout)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<CardFindingResult>(code, message));
        });
}

void CardFindingLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The qualified name selects the base class's version; a plain Balance call would come back
    // here without end. Dispose below needs the same.
    LiveGameClient::Balance(std::move(onResult));
}

void CardFindingLiveClient::Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult)
{
    OwnWins(std::move(onResult));
}

void CardFindingLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::CardFinding
