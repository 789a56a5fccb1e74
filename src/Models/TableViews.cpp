/*
 * Reads the JSON views of a seated table into records, from the personal view down through the
 * public view to its seats, turn, log and result. The table and turn views give none for null,
 * whereas the seat and log readers return a record whatever they get. One realtime reading is
 * handed down to the deadlines, so the countdowns in a view share the same starting point.
 */
#include "Models/TableViews.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

SeatSummary SeatSummary::FromJson(const Net::JsonValue& json)
{
    SeatSummary seat;
    seat.Index = json["index"].AsInt(0);
    seat.Occupied = json["occupied"].AsBool(false);
    seat.IsBot = json["isBot"].AsBool(false);
    seat.DisplayName = json["displayName"].AsString();
    seat.Connected = json["connected"].AsBool(false);
    seat.Active = json["active"].AsBool(false);
    return seat;
}

std::optional<TurnView> TurnView::FromJson(const Net::JsonValue& json, double realtime)
{
    if (json.IsNull()) return std::nullopt;
    TurnView turn;
    turn.SeatIndex = json["seatIndex"].AsInt(0);
    turn.TurnNo = json["turnNo"].AsInt(0);
    // Takes the whole turn object rather than one member, because the deadline is read from two of
    // them.
    turn.DeadlineIn = Deadline::FromJson(json, "deadlineAt", "deadlineInMs", realtime);
    return turn;
}

TableLogEntry TableLogEntry::FromJson(const Net::JsonValue& json)
{
    TableLogEntry entry;
    entry.At = json["at"].AsLong(0);
    // Kept optional because 0 is itself a seat index; a default of 0 would tie a line without a
    // seat to the first one.
    entry.SeatIndex = Reading::NullableInt(json["seatIndex"]);
    entry.Type = json["type"].AsString();
    entry.Detail = json["detail"];
    return entry;
}

std::optional<PublicTableView> PublicTableView::FromJson(const Net::JsonValue& json, double realtime)
{
    if (json.IsNull()) return std::nullopt;
    PublicTableView view;
    view.TableId = json["tableId"].AsLong(0);
    view.GameSlug = json["gameSlug"].AsString();
    view.Level = json["level"].AsString();
    view.State = TableStates::Parse(json["state"].AsString());
    view.Version = json["version"].AsInt(0);
    view.BuyIn = Money::FromJson(json["buyIn"]);
    view.RakeBps = json["rakeBps"].AsInt(0);
    view.Seats = Reading::List<SeatSummary>(json["seats"], &SeatSummary::FromJson);
    view.HoldUntil = Deadline::FromJson(json, "holdUntil", "holdUntilInMs", realtime);
    view.Turn = TurnView::FromJson(json["turn"], realtime);
    view.SpectatorState = json["spectatorState"];
    view.Log = Reading::List<TableLogEntry>(json["log"], &TableLogEntry::FromJson);
    view.Result = TableResult::FromJson(json["result"]);
    return view;
}

std::optional<PersonalTableView> PersonalTableView::FromJson(const Net::JsonValue& json, double realtime)
{
    if (json.IsNull()) return std::nullopt;
    PersonalTableView view;
    // The nested table may itself be none, so a personal view can exist without a public one.
    view.Table = PublicTableView::FromJson(json["table"], realtime);
    view.SeatIndex = Reading::NullableInt(json["seatIndex"]);
    view.You = SeatGameView::FromJson(json["you"]);
    view.YourTurn = json["yourTurn"].AsBool(false);
    view.At = json["at"].AsTimestamp(Platform::DateTime{});
    return view;
}

} // namespace Casino::Models
