/*
 * Turns the payloads of live table events into plain structs and answers two questions about a
 * settled table. Each reader starts from a default struct and fills it by member name, so a field
 * that the event does not carry keeps its default. The turn result also runs the record readers
 * for its log and board.
 */
#include "Games/Ludo/LudoEvents.h"

#include "Json/JsonValue.h"
#include "Models/RecordReading.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Casino::Games::Ludo {

namespace Reading = Models::Reading;
using Net::JsonValue;

LudoTurnStart LudoTurnStart::FromJson(const JsonValue& payload, double realtime)
{
    LudoTurnStart start;
    start.SeatIndex = Reading::Int(payload["seatIndex"]);
    start.TurnNo = Reading::Int(payload["turnNo"]);
    start.DeadlineIn = Models::Deadline::FromJson(payload, "deadlineAt", "deadlineInMs", realtime);
    return start;
}

LudoTurnResult LudoTurnResult::FromJson(const JsonValue& payload)
{
    LudoTurnResult result;
    result.SeatIndex = Reading::Int(payload["seatIndex"]);
    result.TurnNo = Reading::Int(payload["turnNo"]);
    result.Auto = Reading::Bool(payload["auto"]);
    result.Log = Reading::List<LudoLogEntry>(payload["log"], LudoLogEntry::FromTurnLog);
    // A null Board is a normal outcome here: it means "spectatorState" was no object with
    // "tokens", so test it before use.
    result.Board = LudoTable::FromJson(payload["spectatorState"]);
    return result;
}

bool LudoSettled::IWon() const
{
    // Without a seat the player is an onlooker, and an onlooker wins nothing.
    if (!Result || !MySeat) return false;
    return std::find(Result->Winners.begin(), Result->Winners.end(), *MySeat) != Result->Winners.end();
}

Models::Money LudoSettled::MyPayout() const
{
    // The sign is tested before the cast, since a negative seat would turn into a huge unsigned
    // index. With 4 payouts, seat 3 reads the last one and seat 4 gives zero.
    if (!Result || !MySeat || *MySeat < 0) return Models::Money{};
    const auto seat = static_cast<std::size_t>(*MySeat);
    return seat < Result->Payouts.size() ? Result->Payouts[seat] : Models::Money{};
}

LudoSeatEvent LudoSeatEvent::Seated(const JsonValue& payload, std::optional<Models::PublicTableView> table)
{
    LudoSeatEvent event;
    event.SeatIndex = Reading::Int(payload["seatIndex"]);
    event.IsBot = Reading::Bool(payload["isBot"]);
    event.DisplayName = Reading::NullableText(payload["displayName"]);
    // Set here and not read from the payload: a seat that was just taken counts as connected.
    event.Connected = true;
    event.Table = std::move(table);
    return event;
}

LudoSeatEvent LudoSeatEvent::Unseated(const JsonValue& payload, std::optional<Models::PublicTableView> table)
{
    LudoSeatEvent event;
    event.SeatIndex = Reading::Int(payload["seatIndex"]);
    event.Reason = Reading::NullableText(payload["reason"]);
    event.Table = std::move(table);
    return event;
}

LudoSeatEvent LudoSeatEvent::Presence(const JsonValue& payload)
{
    LudoSeatEvent event;
    event.SeatIndex = Reading::Int(payload["seatIndex"]);
    event.Connected = Reading::Bool(payload["connected"]);
    return event;
}

} // namespace Casino::Games::Ludo
