/*
 * Splits a seated player's view into raw parts for the game to decode, reading only the opponents'
 * seat index and hidden count as numbers.
 */
#include "Models/SeatGameView.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

OpponentView OpponentView::FromJson(const Net::JsonValue& json)
{
    OpponentView view;
    view.SeatIndex = json["seatIndex"].AsInt(0);
    view.Hidden = json["hidden"].AsInt(0);
    view.PublicState = json["publicState"];
    return view;
}

std::optional<SeatGameView> SeatGameView::FromJson(const Net::JsonValue& json)
{
    // An empty object is not null, so it gives a view without opponents.
    if (json.IsNull()) return std::nullopt;
    SeatGameView view;
    view.You = json["you"];
    view.Table = json["table"];
    view.Opponents = Reading::List<OpponentView>(json["opponents"], &OpponentView::FromJson);
    return view;
}

} // namespace Casino::Models
