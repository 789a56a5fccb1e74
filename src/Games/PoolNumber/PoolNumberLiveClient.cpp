/*
 * Translates between the screen's plain values and the REST client's JSON for bets, past draws and
 * recent wins. A bet goes out through Selection and comes back through ResultOf, while a failure
 * takes the same callback as a result with its error set. The history read passes DrawOf as its
 * row filter, and both rail reads answer a failure with an empty list. The request work itself is
 * left to the base class.
 */
#include "Games/PoolNumber/PoolNumberLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Games/PoolNumber/PoolMarkets.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::PoolNumber {

using Client::Framework::InstantReplies;
using Platform::CancellationToken;
using Platform::Task;

PoolNumberLiveClient::PoolNumberLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

Net::JsonValue PoolNumberLiveClient::Selection(std::string_view market, const std::vector<int32_t>& numbers)
{
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("market", Net::JsonValue::Str(std::string(market)));
    // A market without picks sends no "numbers" key at all, rather than an empty list.
    if (!numbers.empty()) {
        Net::JsonValue list = Net::JsonValue::Array();
        for (const int32_t number : numbers)
            list.Add(Net::JsonValue::Num(number));
        selection.Set("numbers", list);
    }
    return selection;
}

PoolNumberResult PoolNumberLiveClient::ResultOf(const Models::BetResponse& reply, std::string_view sentMarket)
{
    if (!reply.Instant)
        return InstantReplies::Failed<PoolNumberResult>(InstantReplies::kMalformedResponse, std::nullopt);
    // The draw lives in the outcome, never in the game's view of the bet.
    const Models::InstantBetState& state = *reply.Instant;
    const Net::JsonValue& outcome = state.Outcome;
    PoolNumberResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    const Net::JsonValue& market = outcome["market"];
    // The outcome's own name wins. An absent, non-text or empty one falls back to the key that was
    // sent, so the result still names a market.
    result.Market =
        market.IsString() && !market.AsString("").empty() ? market.AsString("") : std::string(sentMarket);
    result.Numbers = InstantReplies::ReadInts(outcome["numbers"], kUnreadBall);
    result.Drawn = InstantReplies::ReadInts(outcome["drawn"], kUnreadBall);
    result.Won = outcome["won"].AsBool(false);
    result.Multiplier = InstantReplies::WireOr(state.Multiplier);
    result.Payout = InstantReplies::WireOr(state.Payout);
    result.Balance = InstantReplies::BalanceWire(reply);
    return result;
}

std::optional<PoolDraw> PoolNumberLiveClient::DrawOf(const Models::BetHistoryEntry& entry)
{
    if (entry.Outcome.IsNull()) return std::nullopt;
    PoolDraw draw;
    draw.Drawn = InstantReplies::ReadInts(entry.Outcome["drawn"], kUnreadBall);
    // The rail relies on exactly three balls, so a list of two or four drops the row instead of
    // giving a partial draw.
    if (draw.Drawn.size() != static_cast<std::size_t>(PoolMarkets::kDrawn)) return std::nullopt;
    draw.Won = entry.Outcome["won"].AsBool(false);
    return draw;
}

void PoolNumberLiveClient::PlaceBet(const std::string& stake, const std::string& market,
                                    const std::vector<int32_t>& numbers,
                                    std::function<void(PoolNumberResult)> onResult)
{
    // Without a callback no bet is placed, since nobody could learn how it ended.
    if (!onResult) return;
    // Stake, market and selection are captured by value because the coroutine can outlive this
    // call, and with it the caller's references.
    Run(
        [this, stake, market, selection = Selection(market, numbers),
         onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            const Models::BetResponse reply = co_await PlaceInstantBetAsync(amount, selection, token);
            Report(token, [&] { onResult(ResultOf(reply, market)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            // Errors arrive through the same callback as replies, so the receiver has to test
            // Failed() before it reads the other fields.
            onResult(InstantReplies::Failed<PoolNumberResult>(code, message));
        });
}

void PoolNumberLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The base name is spelled out because a plain Balance call here would find this override
    // again and recurse without end. Dispose below does the same.
    LiveGameClient::Balance(std::move(onResult));
}

void PoolNumberLiveClient::History(int32_t limit, std::function<void(std::vector<PoolDraw>)> onResult)
{
    if (!onResult) return;
    // A rail that cannot be read shows empty rather than stale.
    OwnHistory<PoolDraw>(limit, &DrawOf, onResult,
                         [onResult](const std::string&, const std::optional<std::string>&) { onResult({}); });
}

void PoolNumberLiveClient::RecentWins(std::function<void(std::vector<PoolSocialWin>)> onResult)
{
    if (!onResult) return;
    OwnWins(
        [onResult](std::vector<Models::FeedWinEvent> ours) {
            // The events are owned by this lambda, so their three strings can be moved out instead
            // of copied; ours is not read again afterwards.
            std::vector<PoolSocialWin> wins;
            wins.reserve(ours.size());
            for (Models::FeedWinEvent& win : ours)
                wins.push_back(PoolSocialWin{std::move(win.DisplayName), std::move(win.Payout),
                                             std::move(win.Currency)});
            onResult(std::move(wins));
        },
        [onResult](const std::string&, const std::optional<std::string>&) { onResult({}); });
}

void PoolNumberLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::PoolNumber
