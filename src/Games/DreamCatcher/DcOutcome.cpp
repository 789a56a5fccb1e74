/*
 * Reads one round's outcome from JSON into plain fields, leaving the defaults when it is null.
 */
#include "Games/DreamCatcher/DcOutcome.h"

#include "GameKit/GameShows/WheelReading.h"

namespace Casino::Games::DreamCatcher {

DcOutcome DcOutcome::FromJson(const Net::JsonValue& outcome)
{
    DcOutcome read;
    if (outcome.IsNull()) return read;
    // Each element adds one entry, with 0 as the fallback, so positions keep the index of their
    // step.
    for (const Net::JsonValue& step : outcome["positions"])
        read.Positions.push_back(step.AsInt(0));
    read.SegmentKeys = GameShows::WheelReading::Texts(outcome["segments"]);
    read.Number = GameShows::WheelReading::Text(outcome["number"]);
    read.Applied = GameShows::WheelReading::Texts(outcome["applied"]);
    read.Chain = outcome["chain"].AsInt(0);
    return read;
}

} // namespace Casino::Games::DreamCatcher
