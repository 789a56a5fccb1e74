/*
 * Builds the typed Rummy records from the server's JSON, from the small parts upward: melds, then
 * arrangements, reveals, seats and the board, and at the top the player's view and the public
 * table. Each reader hands the nested values to the readers of those parts and gives none when its
 * own value is unusable. Lists of records drop such nones, while the board's per-seat lists keep a
 * place for every element. A view needs both the player's seat and the board, whereas a public
 * table is kept even without a board.
 */
#include "Games/Rummy/RummyRecords.h"

#include <utility>

namespace Casino::Games::Rummy {

namespace {

// The enum readers take the text of a string; JSON null and other kinds read as no text.
std::string TextOf(const Net::JsonValue& json)
{
    return json.AsString("");
}

// The elements of a non-empty array through a reader, nones dropped, order kept.
template <typename Reader> auto ListOf(const Net::JsonValue& json, Reader read)
{
    // The element type is taken from the optional that the reader returns, so one template serves
    // melds, reveals and opponents.
    std::vector<typename std::invoke_result_t<Reader, const Net::JsonValue&>::value_type> list;
    for (const Net::JsonValue& element : json) {
        // An array of a, null, b gives two items, so an index into the result is not an index into
        // the array.
        if (auto item = read(element)) list.push_back(std::move(*item));
    }
    return list;
}

} // namespace

std::optional<RummyMeld> RummyMeld::FromJson(const Net::JsonValue& json)
{
    // Only null is refused, so a value of another kind still gives a meld, filled with whatever
    // its keys read as.
    if (json.IsNull()) return std::nullopt;
    return RummyMeld{RummyEnums::Meld(TextOf(json["kind"])), RummyCard::ListFromJson(json["cards"])};
}

std::vector<RummyMeld> RummyMeld::ListFromJson(const Net::JsonValue& json)
{
    return ListOf(json, &RummyMeld::FromJson);
}

std::optional<RummyArrangement> RummyArrangement::FromJson(const Net::JsonValue& json)
{
    // Stricter than the meld reader: a string or a number gives none too, so a set arrangement
    // means the server sent an object.
    if (!json.IsObject()) return std::nullopt;
    return RummyArrangement{RummyMeld::ListFromJson(json["melds"]), RummyCard::ListFromJson(json["deadwood"]),
                            json["points"].AsInt(0)};
}

std::optional<RummyReveal> RummyReveal::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    RummyReveal row;
    // The fallback differs from RummySelf and RummyOpponent, which use -1: a row without the key
    // reads as seat 0.
    row.SeatIndex = json["seatIndex"].AsInt(0);
    row.Status = RummyEnums::Status(TextOf(json["status"]));
    row.Cards = RummyCard::ListFromJson(json["cards"]);
    row.Melds = RummyMeld::ListFromJson(json["melds"]);
    row.Deadwood = RummyCard::ListFromJson(json["deadwood"]);
    row.Score = json["score"].AsInt(0);
    row.Valid = json["valid"].AsBool(false);
    return row;
}

std::vector<RummyReveal> RummyReveal::ListFromJson(const Net::JsonValue& json)
{
    return ListOf(json, &RummyReveal::FromJson);
}

std::optional<RummySelf> RummySelf::FromJson(const Net::JsonValue& json)
{
    if (!json.IsObject()) return std::nullopt;
    RummySelf self;
    self.SeatIndex = json["seatIndex"].AsInt(-1);
    self.Hand = RummyCard::ListFromJson(json["hand"]);
    self.Status = RummyEnums::Status(TextOf(json["status"]));
    self.Phase = RummyEnums::Phase(TextOf(json["phase"]));
    self.DrawnFrom = json["drawnFrom"].AsString();
    const Net::JsonValue blocked = json["blockedDiscard"];
    self.BlockedDiscard = blocked.IsNull() ? -1 : blocked.AsInt(-1);
    self.Arrangement = RummyArrangement::FromJson(json["arrangement"]);
    const Net::JsonValue canDeclare = json["canDeclare"];
    // A value that is present but unreadable gives false, not unset.
    if (!canDeclare.IsNull()) self.CanDeclare = canDeclare.AsBool(false);
    self.DropPoints = json["dropPoints"].AsInt(0);
    self.Score = json["score"].AsInt(0);
    self.WildRank = json["wildRank"].AsInt(0);
    return self;
}

std::optional<RummyBoard> RummyBoard::FromJson(const Net::JsonValue& json)
{
    if (!json.IsObject()) return std::nullopt;
    RummyBoard board;
    board.Seats = json["seats"].AsInt(0);
    board.Decks = json["decks"].AsInt(0);
    board.WildRank = json["wildRank"].AsInt(0);
    board.CutCard = RummyCard::FromJson(json["cutCard"]);
    board.ClosedCount = json["closedCount"].AsInt(0);
    board.Open = RummyCard::ListFromJson(json["open"]);
    board.OpenTop = RummyCard::FromJson(json["openTop"]);
    board.TurnSeat = json["turnSeat"].AsInt(-1);
    board.Phase = RummyEnums::Phase(TextOf(json["phase"]));
    // These four lists are looked up by seat index, so they go through readers that keep every
    // place, and not through ListOf.
    board.Statuses = StatusList(json["statuses"]);
    board.HandCounts = Ints(json["handCounts"]);
    board.TurnsTaken = Ints(json["turnsTaken"]);
    board.Scores = Ints(json["scores"]);
    board.Actions = json["actions"].AsInt(0);
    board.MaxActions = json["maxActions"].AsInt(0);
    board.Reshuffles = json["reshuffles"].AsInt(0);
    board.Finished = json["finished"].AsBool(false);
    if (json.Has("reveal")) board.Reveal = RummyReveal::ListFromJson(json["reveal"]);
    return board;
}

std::vector<RummySeatStatus> RummyBoard::StatusList(const Net::JsonValue& json)
{
    std::vector<RummySeatStatus> statuses;
    // An element that is no string counts as Playing and is not skipped: with a null in the
    // middle, three elements still give three statuses, and seat 2 stays at index 2.
    for (const Net::JsonValue& element : json)
        statuses.push_back(element.IsString() ? RummyEnums::Status(element.RawText())
                                              : RummySeatStatus::Playing);
    return statuses;
}

std::vector<int32_t> RummyBoard::Ints(const Net::JsonValue& json)
{
    std::vector<int32_t> values;
    // 13, null, 12 gives 13, 0, 12.
    for (const Net::JsonValue& element : json)
        values.push_back(element.AsInt(0));
    return values;
}

std::optional<RummyOpponent> RummyOpponent::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    RummyOpponent opponent;
    opponent.SeatIndex = json["seatIndex"].AsInt(-1);
    opponent.Hidden = json["hidden"].AsInt(0);
    // Without a "publicState" the fields read from it take their defaults, and the opponent is
    // still kept with its seat and hidden count.
    const Net::JsonValue state = json["publicState"];
    opponent.Status = RummyEnums::Status(TextOf(state["status"]));
    opponent.HandCount = state["handCount"].AsInt(0);
    opponent.TurnsTaken = state["turnsTaken"].AsInt(0);
    opponent.Known = RummyCard::ListFromJson(state["known"]);
    opponent.Score = state["score"].AsInt(0);
    return opponent;
}

std::optional<RummyView> RummyView::FromSeatView(const Net::JsonValue& json)
{
    if (!json.IsObject() || !json.Has("you") || !json.Has("table")) return std::nullopt;
    std::optional<RummySelf> self = RummySelf::FromJson(json["you"]);
    std::optional<RummyBoard> board = RummyBoard::FromJson(json["table"]);
    // RummyView holds both parts by value and could not mark one as absent, so half a view is
    // refused whole. The opponents have no say in this: their list may be empty.
    if (!self || !board) return std::nullopt;
    return RummyView{std::move(*self), std::move(*board),
                     ListOf(json["opponents"], &RummyOpponent::FromJson)};
}

RummyTable RummyTable::FromPublic(Models::PublicTableView view)
{
    // The board has to be decoded before the view is moved into the table, because the move takes
    // the spectator state with it.
    std::optional<RummyBoard> board = RummyBoard::FromJson(view.SpectatorState);
    return RummyTable{std::move(view), std::move(board)};
}

} // namespace Casino::Games::Rummy
