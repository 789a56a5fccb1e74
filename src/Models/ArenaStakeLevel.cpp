/*
 * Reads the arena's stake levels from JSON, with ListFromJson applying FromJson to each array
 * element.
 */
#include "Models/ArenaStakeLevel.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

ArenaStakeLevel ArenaStakeLevel::FromJson(const Net::JsonValue& json)
{
    ArenaStakeLevel level;
    level.Level = json["level"].AsString();
    level.BuyIn = Money::FromJson(json["buyIn"]);
    level.BulletCost = Money::FromJson(json["bulletCost"]);
    level.MaxPower = json["maxPower"].AsInt(0);
    level.EdgeBps = json["edgeBps"].AsInt(0);
    level.Currency = json["currency"].AsString();
    level.Seats = json["seats"].AsInt(0);
    level.MaxPayout = Money::FromJson(json["maxPayout"]);
    // Uses the shared helper because a level that omits the flag has to stay enabled;
    // AsBool(false), as used for other flags, would switch such a level off.
    level.Enabled = Reading::FlagTrueWhenAbsent(json, "enabled");
    return level;
}

std::vector<ArenaStakeLevel> ArenaStakeLevel::ListFromJson(const Net::JsonValue& json)
{
    return Reading::List<ArenaStakeLevel>(json, &ArenaStakeLevel::FromJson);
}

} // namespace Casino::Models
