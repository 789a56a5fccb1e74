#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::RickshawRun {

// A run's state as the screen plays it (the instant status, any other status Idle).
enum class RickshawBetState : int32_t
{
    Idle = 0,
    Open = 1,
    SettledWin = 2,
    SettledLoss = 3,
    Void = 4,
};

// The flat records the client hands the screen: money as wire text ("0.0000"), multipliers as the
// server wrote them, bet ids as decimal text; an empty text is one the reply did not give. A
// record with an Error is a refusal or failure: only BetId (of a step), Error and Message are set.

// A run just started, or an open one found again.
struct RickshawBetPlaced
{
    std::string BetId;
    std::string Balance;
    std::string Difficulty;
    // The length of the road (0 when the view does not say).
    int32_t MaxLanes = 0;
    // The win cap in lanes (0 when none).
    int32_t NMax = 0;
    // Lanes crossed so far.
    int32_t Lanes = 0;
    std::vector<std::string> Ladder;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

// One crossing or the cash-out.
struct RickshawStepResult
{
    std::string BetId;
    int32_t Lanes = 0;
    bool Hit = false;
    // The 1-based lane of the hit, 0 when none.
    int32_t HitAt = 0;
    std::string Multiplier;
    std::string NextMultiplier;
    std::string Payout;
    std::string Balance;
    // One flag per lane, true where the server drew traffic; none when the view has no board.
    std::optional<std::vector<bool>> Board;
    // The server settled the run by itself (shown as a crossing of the whole road).
    bool Forced = false;
    RickshawBetState State = RickshawBetState::Idle;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

// The newest run when it is no longer open; all empty (State Idle) when there is none.
struct RickshawClosedBet
{
    std::string BetId;
    RickshawBetState State = RickshawBetState::Idle;
    std::string Payout;
    std::string Multiplier;
};

// One past run of the history.
struct RickshawRunEntry
{
    std::string BetId;
    std::string Difficulty;
    int32_t Lanes = 0;
    int32_t HitAt = 0;
    std::string Multiplier;
    std::string Payout;
    RickshawBetState State = RickshawBetState::Idle;
};

// Another player's win in this game, as the feed wrote it.
struct RickshawFeedRow
{
    std::string DisplayName;
    std::string Payout;
    std::string Multiplier;
    std::string Currency;
};

} // namespace Casino::Games::RickshawRun
