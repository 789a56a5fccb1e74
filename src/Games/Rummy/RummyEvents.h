#pragma once

#include "Games/Rummy/RummyPlay.h"
#include "Games/Rummy/RummyRecords.h"
#include "Models/Deadline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the table clients hand the screen in their events and callbacks.
namespace Casino::Games::Rummy {

struct RummyTurnBegan
{
    int32_t SeatIndex = -1;
    int32_t TurnNo = 0;
    // The server's countdown for the turn.
    Models::Deadline Deadline;
};

struct RummyTurnPlayed
{
    int32_t SeatIndex = -1;
    int32_t TurnNo = 0;
    // The server played the turn for the seat.
    bool Auto = false;
    std::vector<RummyPlay> Log;
    std::optional<RummyBoard> Board;
};

struct RummyJoinResult
{
    bool Seated = false;
    std::optional<RummyTable> Table;
    int32_t SeatIndex = -1;
    // The wire code of a failed join.
    std::optional<std::string> Error;
    std::optional<std::string> Message;
};

} // namespace Casino::Games::Rummy
