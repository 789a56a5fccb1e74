#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Mines {

// A Mines bet's state as the screen plays it (the instant status, any other status Idle).
enum class MinesBetState : int32_t
{
    Idle = 0,
    Open = 1,
    SettledWin = 2,
    SettledLoss = 3,
    Void = 4,
};

// The flat records the client hands the screen: money as wire text ("0.0000"), multipliers as the
// server wrote them, bet ids as decimal text, tiles 0 to 24. An empty text is one the record does
// not fill. A record with an Error is a refusal or failure and fills only the fields its
// operation names beside it.

// A bet just placed, or an open one found again (Resumed).
struct MinesBetPlaced
{
    std::string BetId;
    std::string Balance;
    int32_t Mines = 0;
    // The win cap in safe tiles.
    int32_t MaxReveals = 0;
    std::string FirstMultiplier;
    std::string Error;
    // The server's own text of a refusal.
    std::optional<std::string> Message;
    bool Resumed = false;
    std::string Stake;
    // The tiles already opened safely.
    std::vector<int32_t> Revealed;
    int32_t RevealCount = 0;
    std::string Multiplier;
    // The rung after the current one.
    std::string NextMultiplier;
    std::vector<std::string> Ladder;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

struct MinesReveal
{
    std::string BetId;
    int32_t TileIndex = 0;
    bool IsMine = false;
    int32_t RevealCount = 0;
    std::string Multiplier;
    std::string NextMultiplier;
    MinesBetState State = MinesBetState::Idle;
    // Where the mines lay, as the reply reports them; none when it reports no board.
    std::optional<std::vector<int32_t>> Board;
    std::string Balance;
    std::string Error;
    std::vector<std::string> Ladder;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

struct MinesCashOut
{
    std::string BetId;
    std::string Multiplier;
    std::string Payout;
    std::string Balance;
    std::optional<std::vector<int32_t>> Board;
    MinesBetState State = MinesBetState::Idle;
    std::string Error;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

// The newest bet when it is no longer open; all empty (State Idle) when there is no bet at all.
struct MinesClosedBet
{
    std::string BetId;
    MinesBetState State = MinesBetState::Idle;
    std::string Payout;
    std::string Multiplier;
};

// One settled bet of the history.
struct MinesSettled
{
    std::string BetId;
    MinesBetState State = MinesBetState::Idle;
    std::string Multiplier;
    std::string Payout;
};

// Another player's recent win, as the feed wrote it.
struct MinesWin
{
    std::string Who;
    std::string Payout;
    std::string Multiplier;
    std::string Currency;
};

} // namespace Casino::Games::Mines
