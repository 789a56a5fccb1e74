/*
 * Turns one raw turn-log entry into a typed record, and that record into a line of English for the
 * log. FromJson flattens the entry's "detail", whose keys differ between entry types, into a few
 * shared fields; Describe then picks a sentence by the type string and reads just the fields that
 * sentence needs. Neither step keeps state outside the record, so one play can be described again
 * under another name.
 */
#include "Games/Rummy/RummyPlay.h"

namespace Casino::Games::Rummy {

namespace {

// Compared with the detail's "from"; any other value, an absent one included, reads as a draw from
// the deck.
constexpr std::string_view kOpenPile = "open";
// A space, a middle dot and a space.
constexpr std::string_view kDot = " \u00B7 ";

// PointsText(20) gives " · 20 pts", so it is appended straight to a sentence with no extra space.
std::string PointsText(int32_t points)
{
    return std::string(kDot) + std::to_string(points) + " pts";
}

} // namespace

std::optional<RummyPlay> RummyPlay::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    RummyPlay play;
    const Net::JsonValue detail = json["detail"];
    const Net::JsonValue seat = json["seatIndex"];
    // Index 0 is a real seat, so an entry without a seat has to become -1 and not 0.
    play.SeatIndex = seat.IsNull() ? -1 : seat.AsInt(-1);
    play.Type = json["type"].AsString();
    play.Detail = detail;
    play.From = detail["from"].AsString();
    play.Reason = detail["reason"].AsString();
    // When both keys are sent, "card" wins.
    if (detail.Has("card"))
        play.Card = RummyCard::FromJson(detail["card"]);
    else if (detail.Has("discarded"))
        play.Card = RummyCard::FromJson(detail["discarded"]);
    if (detail.Has("valid")) play.DeclarationStood = detail["valid"].AsBool(false);
    // The choice goes by key and not by value: a penalty of 0 still hides a "points" of 10.
    if (detail.Has("penalty"))
        play.Points = detail["penalty"].AsInt(0);
    else if (detail.Has("points"))
        play.Points = detail["points"].AsInt(0);
    return play;
}

std::optional<std::string> RummyPlay::Describe(std::string_view who) const
{
    if (!Type) return std::nullopt;
    const std::string_view type = *Type;
    const std::string name(who);
    if (type == "rummy.drew") {
        if (From == kOpenPile) return name + " took " + Card.RankLabel() + " from the pile";
        return name + " drew from the deck";
    }
    if (type == "rummy.discarded") return name + " threw " + Card.RankLabel();
    if (type == "rummy.declared") {
        // Comparing with true sends an unset value down the same path as false.
        if (DeclarationStood == true) return name + " declared \u2014 and it stands";
        return name + " declared wrongly" + PointsText(Points);
    }
    if (type == "rummy.dropped") return name + " dropped" + PointsText(Points);
    if (type == "rummy.reshuffled") return "the pile was turned over and reshuffled";
    if (type == "rummy.hand_over") return "the hand is over";
    if (type == "table.starting") return "buy-ins are being taken";
    if (type == "table.started") return "cards are dealt";
    if (type == "table.complete") return "the table is settled";
    if (type == "seat.joined") return name + " sat down";
    if (type == "seat.left") return name + " left";
    if (type == "seat.taken_from_bot") return name + " took a bot's seat";
    if (type == "seat.bot_filled") return name + " filled an empty seat";
    return std::nullopt;
}

} // namespace Casino::Games::Rummy
