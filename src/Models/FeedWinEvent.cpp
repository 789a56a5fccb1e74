/*
 * Reads one win of the feed and drops any entry without a payout text.
 */
#include "Models/FeedWinEvent.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

std::optional<FeedWinEvent> FeedWinEvent::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    // Checked before the record is built, since Payout must not be empty; the other members may be
    // missing without losing the win.
    std::optional<std::string> payout = Reading::NullableText(json["payout"]);
    if (!payout || payout->empty()) return std::nullopt;
    FeedWinEvent win;
    win.DisplayName = Reading::Text(json["displayName"]);
    win.GameSlug = Reading::Text(json["gameSlug"]);
    win.Payout = std::move(*payout);
    win.Multiplier = Reading::NullableText(json["multiplier"]);
    win.Currency = Reading::Text(json["currency"]);
    win.At = Reading::Time(json["at"]);
    return win;
}

} // namespace Casino::Models
