/*
 * Runs the session's state machine by looking each step up in the header's move table. Apply
 * changes the state and the flag for an unanswered cash-out together, and MayBuyIn reads both.
 */
#include "Games/FishShooting/FishSessionFlow.h"

namespace Casino::Games::FishShooting {

std::optional<FishState> FishSessionFlow::Next(FishState from, FishStep step)
{
    for (const Move& move : Table)
        if (move.From == from && move.Step == step) return move.To;
    return std::nullopt;
}

bool FishSessionFlow::Apply(FishStep step)
{
    // The table alone is not enough: CashOut followed by Settled ends in Settled with the flag
    // still set, and the table would allow a buy-in there.
    if (step == FishStep::BuyIn && !MayBuyIn()) return false;
    const bool leaveEnds =
        step == FishStep::LeaveAnswered || step == FishStep::LeaveFailed || step == FishStep::SessionGone;
    // The leave's own answer ends its flight whatever the state has become meanwhile.
    if (leaveEnds) _leaveInFlight = false;
    const std::optional<FishState> next = Next(_state, step);
    if (!next) return false;
    if (step == FishStep::CashOut) _leaveInFlight = true;
    _state = *next;
    return true;
}

bool FishSessionFlow::MayBuyIn() const
{
    return !_leaveInFlight && Next(_state, FishStep::BuyIn).has_value();
}

std::string_view NameOf(FishState state)
{
    switch (state) {
    case FishState::Lobby:
        return "Lobby";
    case FishState::Joining:
        return "Joining";
    case FishState::Playing:
        return "Playing";
    case FishState::Leaving:
        return "Leaving";
    case FishState::Settled:
        return "Settled";
    }
    return "?";
}

} // namespace Casino::Games::FishShooting
