/*
 * Reads the server's JSON into shared read-only records and answers lookups by seat on them. A
 * seat view is split into the player's half and the table half, each read on its own, and
 * FromParts joins them again. Top-level records come back null when their marker member is
 * missing, while moves, captures and log entries are built from whatever is there.
 */
#include "Games/Ludo/LudoRecords.h"

#include "Models/RecordReading.h"
#include "Models/SeatGameView.h"

#include <cstddef>
#include <utility>

namespace Casino::Games::Ludo {

namespace Reading = Models::Reading;
using Net::JsonValue;

namespace {

std::vector<int32_t> Ints(const JsonValue& member)
{
    return Reading::List<int32_t>(member, Reading::Int);
}

// The one bounds check behind the lookups by seat. The pointer aims into the list itself, so it is
// good only while that list lives and is not resized.
template <typename T> const T* At(const std::vector<T>& list, int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// The comparison is exact and case-sensitive, so "Roll" or a number gives Waiting.
LudoPhase PhaseOf(const JsonValue& member)
{
    if (!member.IsString()) return LudoPhase::Waiting;
    const std::string text = Reading::Text(member);
    if (text == "roll") return LudoPhase::Roll;
    if (text == "move") return LudoPhase::Move;
    return LudoPhase::Waiting;
}

} // namespace

// --- LudoTable

std::shared_ptr<const LudoTable> LudoTable::FromJson(const JsonValue& json)
{
    // "tokens" is what marks an object as a game table; the other members may be missing.
    if (!json.IsObject() || !json.Has("tokens")) return nullptr;
    auto table = std::make_shared<LudoTable>();
    table->Tokens = Reading::List<std::vector<int32_t>>(json["tokens"], Ints);
    // Has to come after Tokens is filled, because the row count is the fallback: 4 rows and no
    // "seats" give 4.
    table->Seats = json["seats"].AsInt(static_cast<int32_t>(table->Tokens.size()));
    table->Colours = Ints(json["colours"]);
    table->HomeCounts = Ints(json["homeCounts"]);
    table->TurnSeat = Reading::Int(json["turnSeat"]);
    // Kept optional so that "no die" stays distinct from a value of 0.
    table->Die = Reading::NullableInt(json["die"]);
    table->SixesInRow = Reading::Int(json["sixesInRow"]);
    table->Actions = Reading::Int(json["actions"]);
    table->MaxActions = Reading::Int(json["maxActions"]);
    table->Board = LudoGeometry::FromJson(json["board"]);
    return table;
}

int32_t LudoTable::ColourOf(int32_t seat) const
{
    const int32_t* colour = At(Colours, seat);
    return colour != nullptr ? *colour : 0;
}

const std::vector<int32_t>& LudoTable::TokensOf(int32_t seat) const
{
    // Static because the method returns a reference: the empty row must outlive the call.
    static const std::vector<int32_t> none;
    const std::vector<int32_t>* row = At(Tokens, seat);
    return row != nullptr ? *row : none;
}

int32_t LudoTable::HomeCountOf(int32_t seat) const
{
    const int32_t* count = At(HomeCounts, seat);
    return count != nullptr ? *count : 0;
}

int32_t LudoTable::StartOf(int32_t seat) const
{
    // Answers -1 and not 0 for an unknown seat, since 0 is a real square.
    const int32_t* start = At(Board.Starts, seat);
    return start != nullptr ? *start : -1;
}

// --- moves

LudoCapture LudoCapture::FromJson(const JsonValue& json)
{
    LudoCapture capture;
    capture.SeatIndex = Reading::Int(json["seatIndex"]);
    capture.Token = Reading::Int(json["token"]);
    capture.From = Reading::Int(json["from"]);
    return capture;
}

LudoMove LudoMove::FromJson(const JsonValue& json)
{
    LudoMove move;
    move.Token = Reading::Int(json["token"]);
    move.From = Reading::Int(json["from"]);
    move.To = Reading::Int(json["to"]);
    // Square 0 exists on the track, so a missing square must not fall back to it.
    move.Square = Reading::NullableInt(json["square"]).value_or(-1);
    move.LeavesYard = Reading::Bool(json["leavesYard"]);
    move.EntersHomeColumn = Reading::Bool(json["entersHomeColumn"]);
    move.ReachesHome = Reading::Bool(json["reachesHome"]);
    move.Safe = Reading::Bool(json["safe"]);
    move.Captures = Reading::List<LudoCapture>(json["captures"], LudoCapture::FromJson);
    return move;
}

// --- LudoSelf

std::shared_ptr<const LudoSelf> LudoSelf::FromJson(const JsonValue& json)
{
    // "seatIndex" marks a seated player's view; without it there is no player half at all, rather
    // than one that claims seat 0.
    if (!json.IsObject() || !json.Has("seatIndex")) return nullptr;
    auto self = std::make_shared<LudoSelf>();
    self->SeatIndex = Reading::Int(json["seatIndex"]);
    self->Colour = Reading::Int(json["colour"]);
    self->Start = Reading::Int(json["start"]);
    self->Tokens = Ints(json["tokens"]);
    self->Home = Reading::Int(json["home"]);
    self->Die = Reading::NullableInt(json["die"]);
    self->SixesInRow = Reading::Int(json["sixesInRow"]);
    self->Phase = PhaseOf(json["phase"]);
    self->Moves = Reading::List<LudoMove>(json["moves"], LudoMove::FromJson);
    return self;
}

// Answers a copy, so the move stays usable after this record has been replaced by a newer one.
std::optional<LudoMove> LudoSelf::MoveFor(int32_t token) const
{
    for (const LudoMove& move : Moves) {
        if (move.Token == token) return move;
    }
    return std::nullopt;
}

// --- LudoView

std::shared_ptr<const LudoView> LudoView::FromJson(const JsonValue& seatGameView)
{
    return FromSeatView(Models::SeatGameView::FromJson(seatGameView));
}

std::shared_ptr<const LudoView> LudoView::FromSeatView(const Models::SeatGameView& seatGameView)
{
    // A half that does not read is passed on as null, so a view may hold just the table or just
    // the player.
    return FromParts(LudoSelf::FromJson(seatGameView.You), LudoTable::FromJson(seatGameView.Table));
}

std::shared_ptr<const LudoView>
LudoView::FromSeatView(const std::optional<Models::SeatGameView>& seatGameView)
{
    // No seat view and a seat view with neither half end the same way for the caller: null.
    if (!seatGameView) return nullptr;
    return FromSeatView(*seatGameView);
}

std::shared_ptr<const LudoView> LudoView::FromSpectator(const JsonValue& json)
{
    return FromParts(nullptr, LudoTable::FromJson(json));
}

std::shared_ptr<const LudoView> LudoView::FromParts(std::shared_ptr<const LudoSelf> you,
                                                    std::shared_ptr<const LudoTable> table)
{
    // The single place that keeps the rule that a view has at least one half. Build views through
    // here, or code that relies on the rule may meet an empty one.
    if (!you && !table) return nullptr;
    auto view = std::make_shared<LudoView>();
    view->You = std::move(you);
    view->Table = std::move(table);
    return view;
}

// --- LudoLogEntry

LudoLogEntry LudoLogEntry::FromTurnLog(const JsonValue& json)
{
    LudoLogEntry entry;
    entry.SeatIndex = Reading::NullableInt(json["seatIndex"]);
    entry.Type = Reading::NullableText(json["type"]);
    // Stored as JSON without a look at its members, so an entry of an unfamiliar type is kept too.
    entry.Detail = json["detail"];
    return entry;
}

} // namespace Casino::Games::Ludo
