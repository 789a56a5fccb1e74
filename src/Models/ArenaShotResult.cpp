/*
 * Turns the server's answer to one arena shot into a record, or into none for JSON null, with a
 * fallback given for each number and flag.
 */
#include "Models/ArenaShotResult.h"

namespace Casino::Models {

std::optional<ArenaShotResult> ArenaShotResult::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    ArenaShotResult result;
    result.Priced = json["priced"].AsBool(false);
    // A "reason" sent along with a true "priced" is dropped, so a Reason that has a value implies
    // an uncharged shot.
    if (!result.Priced) result.Reason = json["reason"].AsString();
    result.TargetId = json["targetId"].AsLong(0);
    result.TargetType = json["targetType"].AsInt(0);
    result.Power = json["power"].AsInt(0);
    result.Cost = Money::FromJson(json["cost"]);
    result.Killed = json["killed"].AsBool(false);
    result.Payout = Money::FromJson(json["payout"]);
    result.Credit = Money::FromJson(json["credit"]);
    result.Shots = json["shots"].AsInt(0);
    result.Kills = json["kills"].AsInt(0);
    return result;
}

} // namespace Casino::Models
