#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Shell {

// The phase the lobby's live crash card shows.
enum class CrashPhase : int32_t
{
    // The feed has just (re)opened; nothing heard yet.
    Connecting = 0,
    // A round settled; the next one has not opened.
    Waiting = 1,
    // Bets are open; SecondsToLock counts down.
    Betting = 2,
    // Bets are locked; the curve has not started.
    Starting = 3,
    // The curve runs; Multiplier rises.
    Flying = 4,
    // The round was drawn; Multiplier holds the crash point.
    Crashed = 5,
    // A guest heard nothing for a while after the lobby showed: the card invites sign-in.
    Invitation = 6,
    // The feed went silent or late: the card shows a placeholder until events return.
    Stale = 7,
};

// The live crash card's state, one per lobby data object.
struct CrashSnapshot
{
    CrashPhase Phase = CrashPhase::Connecting;
    // Flying: the current multiplier with two decimals ("1.00"); Crashed: the crash point as the
    // server sent it; none in every other phase.
    std::optional<std::string> Multiplier;
    // Betting: whole seconds until bets lock, rounded up, never negative; 0 otherwise.
    int32_t SecondsToLock = 0;
    // Crash points of the last rounds as the server sent them, newest first, at most 8; never
    // cleared.
    std::vector<std::string> Recent;

    [[nodiscard]] bool InFlight() const
    {
        return Phase == CrashPhase::Starting || Phase == CrashPhase::Flying;
    }
};

} // namespace Casino::Shell
