/*
 * Turns a balance push into an event, replacing what cannot be read with defaults and keeping the
 * whole message in Raw. The new balance passes the BalanceFigure check, while the other members
 * are read directly.
 */
#include "Models/BalanceChangedEvent.h"

#include "Models/BalanceFigure.h"
#include "Models/RecordReading.h"
#include "Models/WireNames.h"

#include <array>

namespace Casino::Models {

namespace {

constexpr std::array<WireName<BalanceChangeReason>, 3> kReasonNames = {{
    {"bet", BalanceChangeReason::Bet},
    {"win", BalanceChangeReason::Win},
    {"refund", BalanceChangeReason::Refund},
}};

// Unlike the history's round id, an explicit JSON null counts as given here.
std::optional<int64_t> IdWhenKeyPresent(const Net::JsonValue& json, std::string_view key)
{
    if (!json.Has(key)) return std::nullopt;
    return json[key].AsLong(0);
}

} // namespace

BalanceChangedEvent BalanceChangedEvent::FromJson(const Net::JsonValue& json)
{
    BalanceChangedEvent event;
    event.UserId = json["userId"].AsInt(0);
    const std::optional<Money> balance = BalanceFigure::Read(json["balance"]);
    // Zero is just a filler here, and BalanceKnown alone tells it from a real zero: "0" gives Zero
    // with true, "-5" gives Zero with false.
    event.Balance = balance.value_or(Money::Zero);
    event.BalanceKnown = balance.has_value();
    event.Currency = Reading::Text(json["currency"]);
    // Read as plain money, since BalanceFigure refuses negative amounts and a change can be
    // negative.
    event.Delta = Money::FromJson(json["delta"]);
    const std::optional<std::string> reason = json["reason"].AsString();
    event.Reason = WireNames::Parse(reason, kReasonNames);
    event.ReasonRaw = reason.value_or(std::string{});
    event.At = Reading::Time(json["at"]);
    event.GameSlug = Reading::Text(json["gameSlug"]);
    event.RoundId = IdWhenKeyPresent(json, "roundId");
    event.BetId = IdWhenKeyPresent(json, "betId");
    event.Raw = json;
    return event;
}

} // namespace Casino::Models
