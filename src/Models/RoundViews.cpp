/*
 * Builds the answer to a round subscription, with SubscribeAck::FromJson calling the readers of
 * the parts. It passes one nowRealtime to both the round and the bonus, so their countdowns share
 * a starting instant. Listed cash-outs go through the same reader as pushed ones.
 */
#include "Models/RoundViews.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

std::optional<RoundView> RoundView::FromJson(const Net::JsonValue& json, double nowRealtime)
{
    if (json.IsNull()) return std::nullopt;
    RoundView view;
    view.RoundId = json["roundId"].AsLong(0);
    view.GameSlug = Reading::Text(json["gameSlug"]);
    // A phase without a text form arrives as none, which Parse turns into Unknown.
    view.Phase = RoundPhases::Parse(json["phase"].AsString());
    view.OpensAt = Reading::Time(json["opensAt"]);
    view.LocksIn = Deadline::FromJson(json, "locksAt", "locksInMs", nowRealtime);
    view.DrawsIn = Deadline::FromJson(json, "drawsAt", "drawsInMs", nowRealtime);
    view.EndsIn = Deadline::FromJson(json, "endsAt", "endsInMs", nowRealtime);
    view.Outcome = json["outcome"];
    view.Fairness = json["fairness"];
    return view;
}

RoundBetView RoundBetView::FromJson(const Net::JsonValue& json)
{
    RoundBetView bet;
    bet.DisplayName = Reading::Text(json["displayName"]);
    bet.Stake = Money::FromJson(json["stake"]);
    bet.Raw = json;
    return bet;
}

SubscribeAck SubscribeAck::FromJson(const Net::JsonValue& json, double nowRealtime)
{
    SubscribeAck ack;
    ack.Ok = json["ok"].AsBool(false);
    ack.GameSlug = Reading::Text(json["gameSlug"]);
    ack.Round = RoundView::FromJson(json["round"], nowRealtime);
    // Missing limits stay none here, whereas RoundOpenEvent reads them as plain amounts.
    ack.MinStake = Money::FromJsonNullable(json["minStake"]);
    ack.MaxStake = Money::FromJsonNullable(json["maxStake"]);
    ack.Bets = Reading::List<RoundBetView>(json["bets"], &RoundBetView::FromJson);
    ack.Cashouts = Reading::List<RoundCashoutEvent>(json["cashouts"], &RoundCashoutEvent::FromJson);
    ack.BetCount = json["betCount"].AsInt(0);
    // The key test matters because the bonus reader always returns an event; without it, an answer
    // lacking "bonus" would still seem to carry one.
    if (json.Has("bonus")) ack.Bonus = RoundBonusEvent::FromJson(json["bonus"], nowRealtime);
    ack.Error = Reading::Text(json["error"]);
    return ack;
}

} // namespace Casino::Models
