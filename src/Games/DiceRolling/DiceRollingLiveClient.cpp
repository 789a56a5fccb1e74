/*
 * Carries the screen's requests to the server and hands the answers back through callbacks. A bet
 * runs as a coroutine on the shared base client: the stake text becomes an amount, the reply
 * becomes a DiceRollingResult, and a failure reaches the same callback with its code set. Balance,
 * bounds, history and wins are passed on to the base, with a static reader that turns a history
 * row into a screen record or rejects it. The class adds no fields of its own.
 */
#include "Games/DiceRolling/DiceRollingLiveClient.h"

#include "GameKit/Live/LiveTransport.h"
#include "Games/DiceRolling/DiceRollingRules.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::DiceRolling {

using Platform::CancellationToken;
using Platform::Task;

namespace {

void Silent(const std::string&, const std::optional<std::string>&) {}

// An object member that is itself an object, or none.
std::optional<Net::JsonValue> ObjectAt(const Net::JsonValue& parent, std::string_view key)
{
    Net::JsonValue value = parent[key];
    if (!value.IsObject()) return std::nullopt;
    return value;
}

} // namespace

DiceRollingLiveClient::DiceRollingLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LiveGameClient(std::string(kSlug), std::move(api))
{
}

// Nothing is checked or clamped here: a line travels as the text given, such as "50.00", so the
// caller must already hold it inside its mode's range.
Net::JsonValue DiceRollingLiveClient::Selection(const std::string& mode, const std::string& target)
{
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("mode", Net::JsonValue::Str(mode));
    selection.Set("target", Net::JsonValue::Str(target));
    return selection;
}

void DiceRollingLiveClient::PlaceBet(const std::string& stake, const std::string& mode,
                                     const std::string& target,
                                     std::function<void(DiceRollingResult)> onResult)
{
    // Without a callback no bet is sent, since nobody would learn how it ended.
    if (!onResult) return;
    Run(
        [this, stake, mode, target, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            // The captured copies matter here: the caller's references may be gone by the time the
            // wait ends and From reads mode and target again.
            const Models::BetResponse reply =
                co_await PlaceInstantBetAsync(amount, Selection(mode, target), token);
            Report(token, [&] { onResult(DiceRollingResult::From(reply, mode, target)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            DiceRollingResult failed;
            failed.Error = code;
            failed.Message = message;
            onResult(std::move(failed));
        });
}

void DiceRollingLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The base is named because an unqualified call would find this override and recurse without
    // end.
    LiveGameClient::Balance(std::move(onResult));
}

void DiceRollingLiveClient::StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds)
{
    CatalogueStakeBounds(std::move(onBounds));
}

void DiceRollingLiveClient::History(int32_t limit,
                                    std::function<void(std::vector<DiceRollingHistoryEntry>)> onHistory)
{
    OwnHistory<DiceRollingHistoryEntry>(limit, &ReadHistoryRow, std::move(onHistory), &Silent);
}

void DiceRollingLiveClient::RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins)
{
    OwnWins(std::move(onWins));
}

void DiceRollingLiveClient::Dispose()
{
    LiveGameClient::Dispose();
}

std::optional<DiceRollingHistoryEntry>
DiceRollingLiveClient::ReadHistoryRow(const Models::BetHistoryEntry& entry)
{
    const bool won = entry.Status == Models::InstantStatus::Won;
    // Any status other than Won or Lost ends the read before the selection is touched, so won
    // alone tells the two apart below.
    if (!won && entry.Status != Models::InstantStatus::Lost) return std::nullopt;
    const std::optional<Net::JsonValue> view = ObjectAt(entry.Selection, "view");
    if (!view) return std::nullopt;
    const std::optional<Net::JsonValue> outcome = ObjectAt(*view, "outcome");
    const std::optional<Net::JsonValue> config = ObjectAt(*view, "config");
    if (!outcome || !config || !outcome->Has("r")) return std::nullopt;
    // -1 can never be a roll, so an unreadable "r" falls out with the range check.
    const int32_t roll = (*outcome)["r"].AsInt(-1);
    if (roll < 0 || roll >= DiceRollingRules::Rolls) return std::nullopt;
    std::string mode = (*config)["mode"].AsString("");
    std::string target = (*config)["target"].AsString("");
    if (mode.empty() || target.empty()) return std::nullopt;
    DiceRollingHistoryEntry row;
    // Written in the form DiceRollingDigits::Parse accepts: an "r" of 507 becomes "5.07", and the
    // highest, 9999, becomes "99.99".
    row.Roll = DiceRollingRules::FormatTarget(roll);
    row.Mode = std::move(mode);
    row.Target = std::move(target);
    row.Won = won;
    if (entry.Multiplier) row.Multiplier = entry.Multiplier->ToWire();
    return row;
}

} // namespace Casino::Games::DiceRolling
