#pragma once

#include "Games/Ludo/LudoRecords.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/TableResult.h"
#include "Models/TableViews.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Net {
class JsonValue;
}

// What the Ludo table client hands its screen, built from "/seats" events and answers.
namespace Casino::Games::Ludo {

enum class LudoLinkState : int32_t
{
    Offline = 0,
    Connecting = 1,
    Online = 2,
};

// A table view that the client applied.
struct LudoTableUpdate
{
    Models::PublicTableView Table;
    // The player's seat.
    std::optional<int32_t> MySeat;
    // The merged game view; none when none is known yet.
    std::shared_ptr<const LudoView> Game;
    // From the re-read after a reconnect.
    bool FromResync = false;
};

// "turn.begin".
struct LudoTurnStart
{
    int32_t SeatIndex = 0;
    int32_t TurnNo = 0;
    // "deadlineAt" and "deadlineInMs", pinned to the realtime reading given.
    Models::Deadline DeadlineIn;

    [[nodiscard]] static LudoTurnStart FromJson(const Net::JsonValue& payload, double realtime);
};

// "turn.played".
struct LudoTurnResult
{
    int32_t SeatIndex = 0;
    int32_t TurnNo = 0;
    // The server played the turn for the seat.
    bool Auto = false;
    std::vector<LudoLogEntry> Log;
    // The table after the turn ("spectatorState"); none when it does not read.
    std::shared_ptr<const LudoTable> Board;

    [[nodiscard]] static LudoTurnResult FromJson(const Net::JsonValue& payload);
};

// "table.complete".
struct LudoSettled
{
    std::optional<Models::TableResult> Result;
    std::optional<int32_t> MySeat;
    std::optional<Models::PublicTableView> Table;

    // A result whose winners hold the player's seat.
    [[nodiscard]] bool IWon() const;
    // The payout at the player's seat; zero without a result, a seat or a payout there.
    [[nodiscard]] Models::Money MyPayout() const;
};

// "table.seated", "table.unseated" and "seat.presence"; members an event does not fill stay empty.
struct LudoSeatEvent
{
    int32_t SeatIndex = 0;
    bool IsBot = false;
    std::optional<std::string> DisplayName;
    std::optional<std::string> Reason;
    bool Connected = false;
    std::optional<Models::PublicTableView> Table;

    // "seatIndex", "isBot", "displayName", the table given, and Connected true.
    [[nodiscard]] static LudoSeatEvent Seated(const Net::JsonValue& payload,
                                              std::optional<Models::PublicTableView> table);
    // "seatIndex", "reason" and the table given.
    [[nodiscard]] static LudoSeatEvent Unseated(const Net::JsonValue& payload,
                                                std::optional<Models::PublicTableView> table);
    // "seatIndex" and "connected"; no table.
    [[nodiscard]] static LudoSeatEvent Presence(const Net::JsonValue& payload);
};

// A refused or failed operation.
struct LudoFailure
{
    // The wire error code ("table_not_found", the server's own code...).
    std::string Code;
    // The text to show.
    std::string Message;
    // The operation: "seat.join", "seat.leave", "seat.action" (no table known), or
    // "seat.action:" followed by "roll" or "move".
    std::string Context;
};

} // namespace Casino::Games::Ludo
