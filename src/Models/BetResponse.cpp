/*
 * Reads the reply to a bet, which comes in two shapes told apart by one key. BetResponse takes the
 * common members itself, then passes the same JSON to RoundBetAcceptance or InstantBetState for
 * the rest.
 */
#include "Models/BetResponse.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

RoundBetAcceptance RoundBetAcceptance::FromJson(const Net::JsonValue& json)
{
    RoundBetAcceptance bet;
    bet.RoundId = Reading::Long(json["roundId"]);
    bet.Selection = json["selection"];
    bet.LocksAt = Reading::Time(json["locksAt"]);
    // A duration counted from the reply, with no clock reading stored beside it, so a caller that
    // runs a countdown has to note when the reply arrived.
    bet.LocksInMs = Reading::Long(json["locksInMs"]);
    bet.AutoCashOut = Reading::NullableFactor(json["autoCashOut"]);
    bet.CapMultiplier = Reading::NullableFactor(json["capMultiplier"]);
    return bet;
}

InstantBetState InstantBetState::FromJson(const Net::JsonValue& json)
{
    InstantBetState bet;
    bet.BetId = Reading::Long(json["betId"]);
    bet.GameSlug = Reading::Text(json["gameSlug"]);
    bet.Status = InstantStatuses::Parse(Reading::NullableText(json["status"]));
    bet.Stake = Reading::Amount(json["stake"]);
    bet.Step = Reading::Int(json["step"]);
    bet.NMax = Reading::Int(json["nMax"]);
    bet.Multiplier = Reading::NullableFactor(json["multiplier"]);
    bet.Payout = Reading::NullableAmount(json["payout"]);
    bet.Balance = Reading::Amount(json["balance"]);
    bet.Forced = Reading::Bool(json["forced"]);
    bet.Outcome = json["outcome"];
    bet.View = json["view"];
    // Rung n sits at index n - 1, so rung 3 is Ladder[2]; dropping an unreadable rung would shift
    // the ones after it.
    bet.Ladder = Reading::List<Models::Multiplier>(json["ladder"], &Models::Multiplier::FromJson);
    return bet;
}

BetResponse BetResponse::FromJson(const Net::JsonValue& json)
{
    BetResponse reply;
    reply.Kind = json.Has("roundId") ? BetResponseKind::Round : BetResponseKind::Instant;
    reply.BetId = Reading::Long(json["betId"]);
    reply.GameSlug = Reading::Text(json["gameSlug"]);
    reply.Stake = Reading::Amount(json["stake"]);
    reply.Balance = Reading::Amount(json["balance"]);
    // Exactly one of Round and Instant is filled, in step with Kind. The whole reply is passed on,
    // so an instant bet repeats BetId, GameSlug, Stake and Balance.
    if (reply.Kind == BetResponseKind::Round)
        reply.Round = RoundBetAcceptance::FromJson(json);
    else
        reply.Instant = InstantBetState::FromJson(json);
    reply.Raw = json;
    return reply;
}

} // namespace Casino::Models
