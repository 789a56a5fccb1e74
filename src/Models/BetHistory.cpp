/*
 * Reads a page of bet history, with GameHistoryPage handing each element of "bets" to
 * BetHistoryEntry. Selection and Outcome are kept as raw JSON.
 */
#include "Models/BetHistory.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

BetHistoryEntry BetHistoryEntry::FromJson(const Net::JsonValue& json)
{
    BetHistoryEntry entry;
    entry.BetId = Reading::Long(json["betId"]);
    entry.GameSlug = Reading::Text(json["gameSlug"]);
    entry.RoundId = Reading::NullableLong(json["roundId"]);
    entry.Stake = Reading::Amount(json["stake"]);
    // Optional so that a bet without a payout yet stays distinct from one that paid 0.
    entry.Payout = Reading::NullableAmount(json["payout"]);
    entry.Multiplier = Reading::NullableFactor(json["multiplier"]);
    entry.Status = InstantStatuses::Parse(Reading::NullableText(json["status"]));
    entry.Selection = json["selection"];
    entry.Outcome = json["outcome"];
    entry.PlacedAt = Reading::Time(json["placedAt"]);
    // IsSettled() rests on this value alone and does not look at Status, so a bet without
    // "settledAt" counts as unsettled whatever its status says.
    entry.SettledAt = Reading::NullableTime(json["settledAt"]);
    return entry;
}

GameHistoryPage GameHistoryPage::FromJson(const Net::JsonValue& json)
{
    GameHistoryPage page;
    page.GameSlug = Reading::Text(json["gameSlug"]);
    page.Bets = Reading::List<BetHistoryEntry>(json["bets"], &BetHistoryEntry::FromJson);
    page.NextBefore = Reading::NullableLong(json["nextBefore"]);
    return page;
}

} // namespace Casino::Models
