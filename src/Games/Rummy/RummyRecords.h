#pragma once

#include "Games/Rummy/RummyCard.h"
#include "Games/Rummy/RummyEnums.h"
#include "Json/JsonValue.h"
#include "Models/TableViews.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The typed model of what the server sends about a Rummy table. Every reader is lenient: a
// missing key, a value of the wrong kind or JSON null gives the default noted beside the field,
// never an error. Records are filled once by their reader and read-only afterwards; the clients
// hand the same record to several events.
namespace Casino::Games::Rummy {

struct RummyMeld
{
    RummyMeldKind Kind = RummyMeldKind::Unknown;
    std::vector<RummyCard> Cards;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<RummyMeld> FromJson(const Net::JsonValue& json);
    // The melds of a non-empty array in order, nones dropped; else empty.
    [[nodiscard]] static std::vector<RummyMeld> ListFromJson(const Net::JsonValue& json);
};

// The server's best grouping of the player's hand.
struct RummyArrangement
{
    std::vector<RummyMeld> Melds;
    // The cards in no meld.
    std::vector<RummyCard> Deadwood;
    int32_t Points = 0;

    // None unless the value is an object.
    [[nodiscard]] static std::optional<RummyArrangement> FromJson(const Net::JsonValue& json);
};

// One seat's row at the end of a hand.
struct RummyReveal
{
    // 0 when not sent.
    int32_t SeatIndex = 0;
    RummySeatStatus Status = RummySeatStatus::Playing;
    std::vector<RummyCard> Cards;
    std::vector<RummyMeld> Melds;
    std::vector<RummyCard> Deadwood;
    int32_t Score = 0;
    bool Valid = false;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<RummyReveal> FromJson(const Net::JsonValue& json);
    [[nodiscard]] static std::vector<RummyReveal> ListFromJson(const Net::JsonValue& json);
};

// The player's own seat.
struct RummySelf
{
    int32_t SeatIndex = -1;
    std::vector<RummyCard> Hand;
    RummySeatStatus Status = RummySeatStatus::Playing;
    RummyPhase Phase = RummyPhase::Waiting;
    // The server's name of the pile drawn from this turn.
    std::optional<std::string> DrawnFrom;
    // The Id of a card the player may not discard this turn; -1 none.
    int32_t BlockedDiscard = -1;
    std::optional<RummyArrangement> Arrangement;
    // None when the server did not say; only a JSON boolean or number can say true.
    std::optional<bool> CanDeclare;
    // What a drop would cost now.
    int32_t DropPoints = 0;
    int32_t Score = 0;
    // 0: none.
    int32_t WildRank = 0;

    // None unless the value is an object.
    [[nodiscard]] static std::optional<RummySelf> FromJson(const Net::JsonValue& json);
};

// The table as everyone sees it. The per-seat lists keep their length: index i is seat i.
struct RummyBoard
{
    int32_t Seats = 0;
    int32_t Decks = 0;
    int32_t WildRank = 0;
    // The card turned up for the wild rank; None when absent.
    RummyCard CutCard;
    int32_t ClosedCount = 0;
    std::vector<RummyCard> Open;
    RummyCard OpenTop;
    // -1: none.
    int32_t TurnSeat = -1;
    RummyPhase Phase = RummyPhase::Waiting;
    std::vector<RummySeatStatus> Statuses;
    std::vector<int32_t> HandCounts;
    std::vector<int32_t> TurnsTaken;
    std::vector<int32_t> Scores;
    // The server's counts, stored and not interpreted.
    int32_t Actions = 0;
    int32_t MaxActions = 0;
    int32_t Reshuffles = 0;
    bool Finished = false;
    // None only when the board has no "reveal" key; a JSON null there is an empty list.
    std::optional<std::vector<RummyReveal>> Reveal;

    // None unless the value is an object.
    [[nodiscard]] static std::optional<RummyBoard> FromJson(const Net::JsonValue& json);
    // A non-empty array gives one status per element, in place; else empty.
    [[nodiscard]] static std::vector<RummySeatStatus> StatusList(const Net::JsonValue& json);
    // A non-empty array gives one integer per element (0 unreadable), in place; else empty.
    [[nodiscard]] static std::vector<int32_t> Ints(const Net::JsonValue& json);
};

struct RummyOpponent
{
    int32_t SeatIndex = -1;
    int32_t Hidden = 0;
    RummySeatStatus Status = RummySeatStatus::Playing;
    int32_t HandCount = 0;
    int32_t TurnsTaken = 0;
    // That seat's cards made known to the player.
    std::vector<RummyCard> Known;
    int32_t Score = 0;

    // None for a missing value or JSON null; the seat and hidden count come from the entry,
    // the rest from its "publicState".
    [[nodiscard]] static std::optional<RummyOpponent> FromJson(const Net::JsonValue& json);
};

// What the player sees from the seat.
struct RummyView
{
    RummySelf Self;
    RummyBoard Board;
    std::vector<RummyOpponent> Opponents;

    // None unless the value is an object holding both "you" and "table" (null counts as held)
    // and both read.
    [[nodiscard]] static std::optional<RummyView> FromSeatView(const Net::JsonValue& json);
};

struct RummyTable
{
    Models::PublicTableView Public;
    // Decoded from the view's spectator state; none when that is no board.
    std::optional<RummyBoard> Board;

    [[nodiscard]] static RummyTable FromPublic(Models::PublicTableView view);
};

} // namespace Casino::Games::Rummy
