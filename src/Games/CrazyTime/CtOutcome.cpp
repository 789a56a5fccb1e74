/*
 * Turns a spin's outcome JSON into a record, leaving the common fields to the shared landing
 * reader and taking a bonus detail only when the bonus type matches.
 */
#include "Games/CrazyTime/CtOutcome.h"

#include "GameKit/GameShows/WheelReading.h"

namespace Casino::Games::CrazyTime {

namespace {

constexpr int32_t kNotThisBonus = -1;

} // namespace

CtOutcome CtOutcome::FromJson(const Net::JsonValue& outcome)
{
    CtOutcome read;
    if (outcome.IsNull()) return read;
    const GameShows::WheelReading::Landing landing = GameShows::WheelReading::Landing::Of(outcome);
    read.Position = landing.Position;
    read.Landed = landing.Landed;
    read.BonusType = landing.BonusType;
    read.CoinSide = read.BonusType == "coin_flip" ? GameShows::WheelReading::Text(landing.Bonus["side"]) : "";
    // A pachinko outcome without a slot reads as 0, the first slot, while -1 means another bonus
    // or none.
    read.PachinkoSlot = read.BonusType == "pachinko" ? landing.Bonus["slot"].AsInt(0) : kNotThisBonus;
    read.DefaultIndex =
        read.BonusType == "cash_hunt" ? landing.Bonus["defaultIndex"].AsInt(0) : kNotThisBonus;
    return read;
}

} // namespace Casino::Games::CrazyTime
