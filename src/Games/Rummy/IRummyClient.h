#pragma once

#include "Games/Rummy/RummyEvents.h"
#include "Games/Rummy/RummyRecords.h"
#include "Models/BalanceChangedEvent.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Casino::Games::Rummy {

// The Rummy screen's one way to a table: take a seat, move, re-read, leave, read the balance,
// and hear the table's changes. RummyLiveClient plays real money over "/seats"; RummyDemoClient
// plays practice credits over REST. Operations return at once; results come through the
// callbacks and events, on the main thread. Nothing is raised or called back after Dispose, and a
// call that disposal ends is silent.
class IRummyClient
{
public:
    using JoinHandler = std::function<void(const RummyJoinResult&)>;
    // True once the seat is left; false for a refused or failed leave (the table is kept).
    using LeaveHandler = std::function<void(bool)>;
    // The balance as money wire text ("0.0000").
    using BalanceHandler = std::function<void(const std::string&)>;

    // The pile names of Draw.
    static constexpr std::string_view kOpenPile = "open";
    static constexpr std::string_view kClosedPile = "closed";

    virtual ~IRummyClient() = default;
    IRummyClient() = default;
    IRummyClient(const IRummyClient&) = delete;
    IRummyClient& operator=(const IRummyClient&) = delete;

    // Starts the client's connection.
    virtual void Connect() = 0;
    // Takes a seat at a stake level; reports only through onResult (a failed join raises no Failed).
    virtual void Join(std::string level, JoinHandler onResult = {}) = 0;
    // pile: kOpenPile or kClosedPile.
    virtual void Draw(std::string pile) = 0;
    virtual void Discard(int32_t cardId) = 0;
    // Throws the card and declares the hand.
    virtual void Declare(int32_t cardId) = 0;
    virtual void Drop() = 0;
    // Re-reads the table; a table the server no longer has is forgotten without an event.
    virtual void Resync() = 0;
    virtual void Leave(LeaveHandler onDone = {}) = 0;
    virtual void Balance(BalanceHandler onResult) = 0;
    // Once: ends every call in flight silently and stops every event.
    virtual void Dispose() = 0;

    // The player's seat, -1 none.
    [[nodiscard]] virtual int32_t SeatIndex() const = 0;

    // --- events, in the order a screen meets them
    Platform::Event<const RummyTable&> TableChanged;
    Platform::Event<const RummyView&> HandChanged;
    Platform::Event<const RummyTurnBegan&> TurnBegan;
    Platform::Event<const RummyTurnPlayed&> TurnPlayed;
    Platform::Event<const RummyTable&> Completed;
    // The player's own pushes only (the house balance rule); the practice client never raises it.
    Platform::Event<const Models::BalanceChangedEvent&> BalanceChanged;
    // An action, re-read or leave failed: the wire code and the message, or none.
    Platform::Event<const std::string&, const std::optional<std::string>&> Failed;
    Platform::Event<const std::string&> Notice;
    Platform::Event<bool> ConnectionChanged;
    Platform::Event<const RummyTable&> Resynced;
};

} // namespace Casino::Games::Rummy
