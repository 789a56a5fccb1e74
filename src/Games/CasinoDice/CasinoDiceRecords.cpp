/*
 * Turns loosely typed bet data into the plain records the screen shows, one path for the answer to
 * a bet just placed and one for a past entry. The first fills in a default for whatever is
 * missing; the second turns an entry away unless it holds two possible dice. Both write bet ids
 * and multipliers through the same helpers, so a fresh bet and a history row read alike.
 */
#include "Games/CasinoDice/CasinoDiceRecords.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Games/CasinoDice/CasinoDiceMarkets.h"
#include "Models/BalanceFigure.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"

namespace Casino::Games::CasinoDice {

using Client::Framework::InstantReplies;

namespace {

constexpr int32_t kLowestFace = 1;
constexpr int32_t kHighestFace = 6;

bool Readable(const Net::JsonValue& outcome)
{
    // The presence of d1 is enough here; its value is judged later by IsFace.
    return !outcome.IsNull() && outcome.Has("d1");
}

bool IsFace(int32_t face)
{
    return face >= kLowestFace && face <= kHighestFace;
}

std::string MultiplierText(const std::optional<Models::Multiplier>& multiplier)
{
    return multiplier ? multiplier->ToWire() : std::string(InstantReplies::kZeroWire);
}

} // namespace

CasinoDiceResult CasinoDiceResult::From(const Models::InstantBetState& state, std::string_view sentMarket,
                                        const Net::JsonValue& stated)
{
    const Net::JsonValue& outcome = state.Outcome;
    CasinoDiceResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    // Null, an array or an object give the fallback: the market that was sent.
    result.Market = outcome["market"].AsString(sentMarket);
    result.D1 = outcome["d1"].AsInt(0);
    result.D2 = outcome["d2"].AsInt(0);
    result.Total = outcome["total"].AsInt(0);
    result.Won = outcome["won"].AsBool(false);
    result.Multiplier = MultiplierText(state.Multiplier);
    result.Payout = state.Payout ? state.Payout->ToWire() : std::string(InstantReplies::kZeroWire);
    // A reply without a balance is not a balance of zero.
    if (const auto balance = Models::BalanceFigure::Read(stated)) result.Balance = balance->ToWire();
    return result;
}

std::optional<CasinoDiceHistoryRow> CasinoDiceHistoryRow::Read(const Models::BetHistoryEntry& entry)
{
    if (entry.Status == Models::InstantStatus::Open || entry.Status == Models::InstantStatus::Void)
        return std::nullopt;
    // A missing selection reads as JSON null, and so does everything under it.
    const Net::JsonValue& outcome =
        Readable(entry.Outcome) ? entry.Outcome : entry.Selection["view"]["outcome"];
    if (!Readable(outcome)) return std::nullopt;
    const int32_t d1 = outcome["d1"].AsInt(0);
    const int32_t d2 = outcome["d2"].AsInt(0);
    // A missing die was read as 0 above, so it is refused here just as a 7 would be.
    if (!IsFace(d1) || !IsFace(d2)) return std::nullopt;
    const Net::JsonValue& selection =
        outcome["selection"].IsNull() ? entry.Selection["config"] : outcome["selection"];
    std::string market = outcome["market"].AsString("");
    // The row is kept even when CellId then finds no cell for the market.
    if (market.empty()) market = selection["market"].AsString("");
    CasinoDiceHistoryRow row;
    row.BetId = InstantReplies::BetIdText(entry.BetId);
    row.CellId = CasinoDiceSelection::CellId(market, selection["total"].AsInt(0), selection["face"].AsInt(0));
    row.D1 = d1;
    row.D2 = d2;
    // The outcome's own flag comes first; the entry's status decides where "won" is missing or not
    // a boolean.
    row.Won =
        outcome["won"].IsBool() ? outcome["won"].AsBool(false) : entry.Status == Models::InstantStatus::Won;
    row.Multiplier = MultiplierText(entry.Multiplier);
    return row;
}

} // namespace Casino::Games::CasinoDice
