#pragma once

#include "Games/Ludo/LudoGeometry.h"
#include "Json/JsonValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
struct SeatGameView;
}

// The Ludo wire records: the game table, the seated player's own view with its legal moves, the
// view joining the two and the turn-log entry. The server runs every rule; these only read what it
// sends, leniently (a missing or mistyped member takes its default, nothing throws). Records are
// set once by their reader and shared read-only (std::shared_ptr<const ...>) between the client's
// view, its events and the screen.
namespace Casino::Games::Ludo {

enum class LudoPhase : int32_t
{
    Waiting = 0,
    Roll = 1,
    Move = 2,
};

// The game table; one format serves spectators and seated players.
struct LudoTable
{
    // The number of rows of "tokens" when not sent.
    int32_t Seats = 0;
    // Each seat's colour index (0 to 3).
    std::vector<int32_t> Colours;
    // One row per seat: the positions of its tokens in token order.
    std::vector<std::vector<int32_t>> Tokens;
    std::vector<int32_t> HomeCounts;
    int32_t TurnSeat = 0;
    // The die of the current turn; none when the server sends none.
    std::optional<int32_t> Die;
    int32_t SixesInRow = 0;
    int32_t Actions = 0;
    int32_t MaxActions = 0;
    LudoGeometry Board;

    // None for no value, JSON null or an object without "tokens".
    [[nodiscard]] static std::shared_ptr<const LudoTable> FromJson(const Net::JsonValue& json);

    // 0 out of range.
    [[nodiscard]] int32_t ColourOf(int32_t seat) const;
    // Empty out of range.
    [[nodiscard]] const std::vector<int32_t>& TokensOf(int32_t seat) const;
    // 0 out of range.
    [[nodiscard]] int32_t HomeCountOf(int32_t seat) const;
    // The seat's start square, -1 out of range (and without "starts").
    [[nodiscard]] int32_t StartOf(int32_t seat) const;
    [[nodiscard]] int32_t SquareOf(int32_t colourStart, int32_t position) const
    {
        return Board.SquareOf(colourStart, position);
    }
};

// A token that a move sends back to its yard.
struct LudoCapture
{
    int32_t SeatIndex = 0;
    int32_t Token = 0;
    // The position the token had.
    int32_t From = 0;

    // Always a record.
    [[nodiscard]] static LudoCapture FromJson(const Net::JsonValue& json);
};

// One legal move for the die in hand, as the server computed it.
struct LudoMove
{
    int32_t Token = 0;
    int32_t From = 0;
    int32_t To = 0;
    // The absolute square it lands on; -1 off the track (and for a missing or null "square").
    int32_t Square = -1;
    bool LeavesYard = false;
    bool EntersHomeColumn = false;
    bool ReachesHome = false;
    bool Safe = false;
    std::vector<LudoCapture> Captures;

    // Always a record.
    [[nodiscard]] static LudoMove FromJson(const Net::JsonValue& json);
    [[nodiscard]] bool IsCapture() const { return !Captures.empty(); }
};

// The seated player's own state.
struct LudoSelf
{
    int32_t SeatIndex = 0;
    int32_t Colour = 0;
    int32_t Start = 0;
    std::vector<int32_t> Tokens;
    int32_t Home = 0;
    std::optional<int32_t> Die;
    int32_t SixesInRow = 0;
    // "roll" and "move" exactly; anything else is Waiting.
    LudoPhase Phase = LudoPhase::Waiting;
    // In the server's order.
    std::vector<LudoMove> Moves;

    // None for no value, JSON null or an object without "seatIndex".
    [[nodiscard]] static std::shared_ptr<const LudoSelf> FromJson(const Net::JsonValue& json);
    // The first move of that token, or none.
    [[nodiscard]] std::optional<LudoMove> MoveFor(int32_t token) const;
};

// What the screen draws: the player's part and the table, either of them possibly absent but
// never both (every builder answers none instead).
struct LudoView
{
    std::shared_ptr<const LudoSelf> You;
    std::shared_ptr<const LudoTable> Table;

    // A seat game view's JSON (as Models::SeatGameView reads it): its "you" and "table" members.
    [[nodiscard]] static std::shared_ptr<const LudoView> FromJson(const Net::JsonValue& seatGameView);
    [[nodiscard]] static std::shared_ptr<const LudoView>
    FromSeatView(const Models::SeatGameView& seatGameView);
    [[nodiscard]] static std::shared_ptr<const LudoView>
    FromSeatView(const std::optional<Models::SeatGameView>& seatGameView);
    // A view with only the table read from a public view's "spectatorState".
    [[nodiscard]] static std::shared_ptr<const LudoView> FromSpectator(const Net::JsonValue& json);
    [[nodiscard]] static std::shared_ptr<const LudoView> FromParts(std::shared_ptr<const LudoSelf> you,
                                                                   std::shared_ptr<const LudoTable> table);
};

// One entry of a "turn.played" log. The screen tells the story from Type and Detail.
struct LudoLogEntry
{
    // Stays 0 for entries read from a turn log.
    int64_t At = 0;
    std::optional<int32_t> SeatIndex;
    std::optional<std::string> Type;
    Net::JsonValue Detail;

    // Always an entry.
    [[nodiscard]] static LudoLogEntry FromTurnLog(const Net::JsonValue& json);
};

} // namespace Casino::Games::Ludo
