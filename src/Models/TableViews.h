#pragma once

#include "Json/JsonValue.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/SeatGameView.h"
#include "Models/TableResult.h"
#include "Models/TableState.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The views of a seated table as the "/seats" channel reads them. Every reader that takes a
// realtime argument pins its countdowns to that reading of the app's realtime clock (seconds).
namespace Casino::Models {

// One seat of a table.
struct SeatSummary
{
    int32_t Index = 0;
    bool Occupied = false;
    bool IsBot = false;
    // None for a seat without a name (an empty seat), which screens tell from an empty name.
    std::optional<std::string> DisplayName;
    bool Connected = false;
    // The seat is in the hand.
    bool Active = false;

    // Always a record; defaults for a missing value.
    [[nodiscard]] static SeatSummary FromJson(const Net::JsonValue& json);
};

// The turn in progress.
struct TurnView
{
    int32_t SeatIndex = 0;
    int32_t TurnNo = 0;
    Deadline DeadlineIn;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<TurnView> FromJson(const Net::JsonValue& json, double realtime);
};

// One line of a table's log.
struct TableLogEntry
{
    // The number as sent; not read as a time.
    int64_t At = 0;
    std::optional<int32_t> SeatIndex;
    std::optional<std::string> Type;
    Net::JsonValue Detail;

    // Always a record; defaults for a missing value.
    [[nodiscard]] static TableLogEntry FromJson(const Net::JsonValue& json);
};

// The table as every seated player and watcher sees it.
struct PublicTableView
{
    int64_t TableId = 0;
    std::optional<std::string> GameSlug;
    // The stake level key.
    std::optional<std::string> Level;
    TableState State = TableState::Unknown;
    int32_t Version = 0;
    Money BuyIn;
    // The rake in basis points.
    int32_t RakeBps = 0;
    std::vector<SeatSummary> Seats;
    // How long seats are held open for real players.
    Deadline HoldUntil;
    std::optional<TurnView> Turn;
    // The game's board as a watcher sees it.
    Net::JsonValue SpectatorState;
    std::vector<TableLogEntry> Log;
    std::optional<TableResult> Result;

    // None for a missing value or JSON null; a value that is not an object gives defaults.
    [[nodiscard]] static std::optional<PublicTableView> FromJson(const Net::JsonValue& json, double realtime);
};

// The table as one seated player sees it: the data of a seat acknowledgement.
struct PersonalTableView
{
    std::optional<PublicTableView> Table;
    // None when the member is absent or JSON null; a member of the wrong kind reads 0.
    std::optional<int32_t> SeatIndex;
    std::optional<SeatGameView> You;
    bool YourTurn = false;
    Platform::DateTime At;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<PersonalTableView> FromJson(const Net::JsonValue& json,
                                                                   double realtime);
};

} // namespace Casino::Models
