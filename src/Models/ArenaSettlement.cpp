#include "Models/ArenaSettlement.h"

namespace Casino::Models {

ArenaSettlement ArenaSettlement::FromJson(const Net::JsonValue& json)
{
    ArenaSettlement settlement;
    settlement.ArenaId = json["arenaId"].AsLong(0);
    settlement.SessionId = json["sessionId"].AsLong(0);
    settlement.Reason = json["reason"].AsString();
    settlement.BuyIn = Money::FromJson(json["buyIn"]);
    settlement.Wagered = Money::FromJson(json["wagered"]);
    settlement.Won = Money::FromJson(json["won"]);
    settlement.Payout = Money::FromJson(json["payout"]);
    settlement.Shots = json["shots"].AsInt(0);
    settlement.Kills = json["kills"].AsInt(0);
    return settlement;
}

} // namespace Casino::Models
