#pragma once

#include "Games/Ludo/LudoEvents.h"
#include "Games/Ludo/LudoRecords.h"
#include "Models/Money.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Casino::Games::Ludo {

// The Ludo screen's one way to its table: take a seat, roll, move, leave, and hear what the table
// does. Operations return at once; their outcomes come back as events on the main thread (and the
// leave's through its callback). The client holds no rule of the game.
class ILudoTable
{
public:
    virtual ~ILudoTable() = default;

    virtual Platform::Event<LudoLinkState>& LinkChanged() = 0;
    virtual Platform::Event<const LudoTableUpdate&>& TableChanged() = 0;
    virtual Platform::Event<const LudoView&>& ViewChanged() = 0;
    virtual Platform::Event<const LudoTurnStart&>& TurnBegan() = 0;
    virtual Platform::Event<const LudoTurnResult&>& TurnPlayed() = 0;
    virtual Platform::Event<const LudoSettled&>& Settled() = 0;
    virtual Platform::Event<const LudoSeatEvent&>& SeatTaken() = 0;
    virtual Platform::Event<const LudoSeatEvent&>& SeatGivenUp() = 0;
    virtual Platform::Event<const LudoSeatEvent&>& PresenceChanged() = 0;
    // The player's wallet balance.
    virtual Platform::Event<const Models::Money&>& BalanceChanged() = 0;
    virtual Platform::Event<const LudoFailure&>& Failed() = 0;

    [[nodiscard]] virtual bool IsSeated() const = 0;

    // Starts following the table's channel and the link; a second call does nothing.
    virtual void Begin() = 0;
    // Stops following; the table the client knows is kept for a later Begin.
    virtual void End() = 0;
    virtual void Join(const std::string& level, const std::string& displayName) = 0;
    // The turn number is always sent, 0 included.
    virtual void Roll(int32_t turnNo) = 0;
    virtual void Move(int32_t token, int32_t turnNo) = 0;
    // onDone(true) once the seat is left; a refused or failed leave raises Failed ("seat.leave")
    // first, keeps the table and then calls onDone(false). Nothing is called after Dispose.
    virtual void Leave(std::function<void(bool)> onDone = {}) = 0;

    // Ends following and drops every answer still to come: nothing is raised or called after it.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Ludo
