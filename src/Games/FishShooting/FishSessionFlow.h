#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Games::FishShooting {

// Where the player's one session stands on the fish screen. "Playing" for the controls means
// Playing or Leaving (the cannon shows until the cash-out is answered).
enum class FishState : int32_t
{
    Lobby = 0,
    Joining = 1,
    Playing = 2,
    Leaving = 3,
    Settled = 4,
};

// What moves the session.
enum class FishStep : int32_t
{
    // A level card pressed, with a session and no known balance short of the buy-in.
    BuyIn,
    JoinAnswered,
    JoinFailed,
    // A view with a session adopted: the join answer, the resync at start or after a reconnect.
    SessionAdopted,
    CashOut,
    LeaveAnswered,
    // The leave was refused or never answered: the session is still the server's.
    LeaveFailed,
    // The server no longer knows the arena (a leave refused with "arena_not_found").
    SessionGone,
    Settled,
    PlayAgain,
};

// The session's moves as data: each row is one allowed move; a step with no row from the state
// it meets is ignored. Pure, so the screen's rules are read and tested without a window.
class FishSessionFlow
{
public:
    struct Move
    {
        FishState From;
        FishStep Step;
        FishState To;
    };

    static constexpr std::array<Move, 30> Table{{
        {FishState::Lobby, FishStep::BuyIn, FishState::Joining},
        {FishState::Settled, FishStep::BuyIn, FishState::Joining},
        // No buy-in from Leaving: the cash-out in flight would leave a second session behind it.
        {FishState::Joining, FishStep::JoinAnswered, FishState::Playing},
        {FishState::Joining, FishStep::JoinFailed, FishState::Lobby},
        {FishState::Lobby, FishStep::SessionAdopted, FishState::Playing},
        {FishState::Joining, FishStep::SessionAdopted, FishState::Playing},
        {FishState::Playing, FishStep::SessionAdopted, FishState::Playing},
        {FishState::Settled, FishStep::SessionAdopted, FishState::Playing},
        {FishState::Leaving, FishStep::SessionAdopted, FishState::Leaving},
        {FishState::Playing, FishStep::CashOut, FishState::Leaving},
        {FishState::Leaving, FishStep::LeaveAnswered, FishState::Settled},
        // A paid answer after the settlement leaves the settlement standing.
        {FishState::Settled, FishStep::LeaveAnswered, FishState::Settled},
        {FishState::Leaving, FishStep::LeaveFailed, FishState::Playing},
        // After the settlement a leave error changes nothing: the session is over.
        {FishState::Settled, FishStep::LeaveFailed, FishState::Settled},
        {FishState::Leaving, FishStep::SessionGone, FishState::Settled},
        {FishState::Playing, FishStep::SessionGone, FishState::Settled},
        {FishState::Settled, FishStep::SessionGone, FishState::Settled},
        {FishState::Lobby, FishStep::Settled, FishState::Settled},
        {FishState::Joining, FishStep::Settled, FishState::Settled},
        {FishState::Playing, FishStep::Settled, FishState::Settled},
        {FishState::Leaving, FishStep::Settled, FishState::Settled},
        {FishState::Settled, FishStep::Settled, FishState::Settled},
        {FishState::Lobby, FishStep::PlayAgain, FishState::Lobby},
        {FishState::Joining, FishStep::PlayAgain, FishState::Lobby},
        {FishState::Playing, FishStep::PlayAgain, FishState::Lobby},
        {FishState::Leaving, FishStep::PlayAgain, FishState::Lobby},
        {FishState::Settled, FishStep::PlayAgain, FishState::Lobby},
        // A join answered after a play-again or a settlement: the view's session decides.
        {FishState::Lobby, FishStep::JoinAnswered, FishState::Lobby},
        {FishState::Playing, FishStep::JoinAnswered, FishState::Playing},
        {FishState::Settled, FishStep::JoinAnswered, FishState::Settled},
    }};

    // The state a step leads to from a state; none when the table has no such move.
    [[nodiscard]] static std::optional<FishState> Next(FishState from, FishStep step);

    [[nodiscard]] FishState State() const { return _state; }
    // Takes the step when the table allows it; false (nothing changed) otherwise. A cash-out
    // marks a leave in flight until it is answered, refused or found gone.
    bool Apply(FishStep step);
    // Whether a level card may start a buy-in now: from the lobby or a settlement, and never while
    // a cash-out is still in flight (a settlement can overtake its answer).
    [[nodiscard]] bool MayBuyIn() const;
    [[nodiscard]] bool LeaveInFlight() const { return _leaveInFlight; }
    // Playing or Leaving: the cannon and the session figures show.
    [[nodiscard]] bool InTank() const { return _state == FishState::Playing || _state == FishState::Leaving; }

private:
    FishState _state = FishState::Lobby;
    bool _leaveInFlight = false;
};

[[nodiscard]] std::string_view NameOf(FishState state);

} // namespace Casino::Games::FishShooting
