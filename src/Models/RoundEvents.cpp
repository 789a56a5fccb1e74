/*
 * Builds the typed round events from their JSON payloads. Each event reader calls ReadBase for the
 * shared fields and the raw payload, then adds its own members; SettledBet and RoundPickWindow are
 * parts of events and skip that step. The caller's nowRealtime is passed on unchanged, so the
 * countdowns of one payload, a nested pick window's included, start from the same instant.
 * Outcomes and selections stay raw JSON.
 */
#include "Models/RoundEvents.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

void RoundEventBase::ReadBase(const Net::JsonValue& json)
{
    RoundId = json["roundId"].AsLong(0);
    GameSlug = Reading::Text(json["gameSlug"]);
    At = Reading::Time(json["at"]);
    Raw = json;
}

RoundOpenEvent RoundOpenEvent::FromJson(const Net::JsonValue& json, double nowRealtime)
{
    RoundOpenEvent event;
    event.ReadBase(json);
    event.OpensAt = Reading::Time(json["opensAt"]);
    // Takes the whole object rather than a member, because two sibling keys describe one deadline.
    event.LocksIn = Deadline::FromJson(json, "locksAt", "locksInMs", nowRealtime);
    event.MinStake = Money::FromJson(json["minStake"]);
    event.MaxStake = Money::FromJson(json["maxStake"]);
    return event;
}

RoundLockedEvent RoundLockedEvent::FromJson(const Net::JsonValue& json, double nowRealtime)
{
    RoundLockedEvent event;
    event.ReadBase(json);
    event.DrawsIn = Deadline::FromJson(json, "drawsAt", "drawsInMs", nowRealtime);
    return event;
}

RoundDrawnEvent RoundDrawnEvent::FromJson(const Net::JsonValue& json)
{
    RoundDrawnEvent event;
    event.ReadBase(json);
    event.Outcome = json["outcome"];
    return event;
}

SettledBet SettledBet::FromJson(const Net::JsonValue& json)
{
    SettledBet bet;
    bet.BetId = json["betId"].AsLong(0);
    bet.Stake = Money::FromJson(json["stake"]);
    bet.Selection = json["selection"];
    // The Models:: prefix is needed: inside this struct the plain name finds the field, not the
    // type.
    bet.Multiplier = Models::Multiplier::FromJson(json["multiplier"]);
    bet.Payout = Money::FromJson(json["payout"]);
    bet.Won = json["won"].AsBool(false);
    return bet;
}

RoundSettledEvent RoundSettledEvent::FromJson(const Net::JsonValue& json, double nowRealtime)
{
    RoundSettledEvent event;
    event.ReadBase(json);
    event.Outcome = json["outcome"];
    // Tests the key, not the list: "bets": [] gives true with no bets, while a payload without the
    // key gives false and the same empty list, so Bets.empty() can't stand in for this flag.
    event.IsPersonal = json.Has("bets");
    // Taken from the payload, not from the size of Bets, so the two may differ.
    event.BetCount = json["betCount"].AsInt(0);
    event.NextRoundIn = Deadline::FromJson(json, "nextRoundAt", "nextRoundInMs", nowRealtime);
    event.UserId = json["userId"].AsInt(0);
    event.Bets = Reading::List<SettledBet>(json["bets"], &SettledBet::FromJson);
    // Stays optional so that a balance that wasn't sent can be told from a balance of zero.
    event.Balance = Money::FromJsonNullable(json["balance"]);
    return event;
}

RoundCashoutEvent RoundCashoutEvent::FromJson(const Net::JsonValue& json)
{
    RoundCashoutEvent event;
    event.ReadBase(json);
    event.DisplayName = Reading::Text(json["displayName"]);
    event.Multiplier = Models::Multiplier::FromJson(json["multiplier"]);
    event.Payout = Money::FromJson(json["payout"]);
    event.CashoutCount = json["cashoutCount"].AsInt(0);
    return event;
}

RoundBetEvent RoundBetEvent::FromJson(const Net::JsonValue& json)
{
    RoundBetEvent event;
    event.ReadBase(json);
    event.DisplayName = Reading::Text(json["displayName"]);
    event.Stake = Money::FromJson(json["stake"]);
    event.BetCount = json["betCount"].AsInt(0);
    return event;
}

std::optional<RoundPickWindow> RoundPickWindow::FromJson(const Net::JsonValue& json, double nowRealtime)
{
    // Only null or a missing member gives none; an empty object still gives a window, with every
    // field at its default.
    if (json.IsNull()) return std::nullopt;
    RoundPickWindow window;
    window.Kind = Reading::Text(json["kind"]);
    window.Targets = json["targets"].AsInt(0);
    // Positions are kept: ["a", null, "b"] gives three entries with the middle one missing, so an
    // index into Options matches the index in the payload.
    window.Options = Reading::List<std::optional<std::string>>(
        json["options"], [](const Net::JsonValue& option) { return option.AsString(); });
    window.OpensAt = Reading::Time(json["opensAt"]);
    window.ClosesIn = Deadline::FromJson(json, "closesAt", "closesInMs", nowRealtime);
    return window;
}

RoundBonusEvent RoundBonusEvent::FromJson(const Net::JsonValue& json, double nowRealtime)
{
    RoundBonusEvent event;
    event.ReadBase(json);
    event.Bonus = Reading::Text(json["bonus"]);
    // No key test is needed: a missing "pick" reads as null, for which the window reader returns
    // none.
    event.Pick = RoundPickWindow::FromJson(json["pick"], nowRealtime);
    return event;
}

} // namespace Casino::Models
