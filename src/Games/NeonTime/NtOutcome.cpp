/*
 * Flattens a spin's outcome JSON into one record: WheelReading supplies the landing, then the
 * bonus type decides which detail is read from the bonus object.
 */
#include "Games/NeonTime/NtOutcome.h"

#include "GameKit/GameShows/WheelReading.h"

namespace Casino::Games::NeonTime {

namespace {

constexpr int32_t kNotThisBonus = -1;

} // namespace

NtOutcome NtOutcome::FromJson(const Net::JsonValue& outcome)
{
    NtOutcome read;
    if (outcome.IsNull()) return read;
    const GameShows::WheelReading::Landing landing = GameShows::WheelReading::Landing::Of(outcome);
    read.Position = landing.Position;
    read.Landed = landing.Landed;
    read.BonusType = landing.BonusType;
    read.DuelSide = read.BonusType == "duel" ? GameShows::WheelReading::Text(landing.Bonus["side"]) : "";
    // Depends on BonusType being set above; a duel or a plain number gets -1 here.
    read.VaultSlot = read.BonusType == "vault" ? landing.Bonus["slot"].AsInt(0) : kNotThisBonus;
    return read;
}

} // namespace Casino::Games::NeonTime
