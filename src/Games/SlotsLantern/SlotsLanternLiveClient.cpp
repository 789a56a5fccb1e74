/*
 * Places the lantern slot's bets and reads balance and recent wins through the shared live client,
 * turning its replies into the records the screens use. A bet answers through one callback whether
 * it succeeds or fails, with a failure carried in the result's Error.
 */
#include "Games/SlotsLantern/SlotsLanternLiveClient.h"

#include "Json/JsonValue.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"

#include <utility>

namespace Casino::Games::SlotsLantern {

using Platform::CancellationToken;
using Platform::Task;

SlotsLanternLiveClient::SlotsLanternLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

void SlotsLanternLiveClient::PlaceBet(const std::string& stake, std::function<void(SlotsResult)> onResult)
{
    if (!onResult) return;
    // Stake and callback are captured by value, since the caller's references may be gone by the
    // time the reply arrives.
    Run(
        [this, stake, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, Net::JsonValue(), token);
            // From can itself return a failed result, for a reply without instant state, so an
            // error may come this way too.
            Report(token, [&] { onResult(SlotsResult::From(reply)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            SlotsResult failed;
            failed.Error = code;
            failed.Message = message;
            onResult(std::move(failed));
        });
}

void SlotsLanternLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The qualification is needed: a plain Balance would call this override again.
    LiveGameClient::Balance(std::move(onResult));
}

void SlotsLanternLiveClient::RecentWins(std::function<void(std::vector<SlotsSocialWin>)> onResult)
{
    if (!onResult) return;
    // A failed request ends in an empty list, which the caller cannot tell from having no wins.
    OwnWins(
        [onResult](std::vector<Models::FeedWinEvent> wins) {
            std::vector<SlotsSocialWin> social;
            social.reserve(wins.size());
            for (Models::FeedWinEvent& win : wins)
                social.push_back(
                    {std::move(win.DisplayName), std::move(win.Payout), std::move(win.Currency)});
            onResult(std::move(social));
        },
        [onResult](const std::string&, const std::optional<std::string>&) { onResult({}); });
}

void SlotsLanternLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::SlotsLantern
