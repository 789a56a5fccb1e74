#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::DragonTower {

enum class Difficulty : int32_t
{
    Easy = 0,
    Medium = 1,
    Hard = 2,
    Expert = 3,
    Master = 4,
};

// A climb's state as the screen plays it. Idle only in the empty record of the open-bet check:
// any status that is not a settlement reads Open, so the screen never guesses an end.
enum class DragonTowerBetState : int32_t
{
    Idle = 0,
    Open = 1,
    SettledWin = 2,
    SettledLoss = 3,
    Void = 4,
};

// The flat records the client hands the screen: money as wire text ("0.0000"), multipliers as the
// server wrote them, bet ids as decimal text. A record with an Error is a failure: everything else
// is zero, false or empty.

// The tower as the bet's view tells it; rows and picks bottom row first.
struct DragonTowerView
{
    // Rows cleared so far.
    int32_t CurrentRow = 0;
    int32_t Height = 0;
    int32_t TilesPerRow = 0;
    int32_t EggsPerRow = 0;
    // The tile chosen on each cleared row.
    std::vector<int32_t> Picks;
    // The egg tiles of each row, disclosed when the bet is settled.
    std::vector<std::vector<int32_t>> Rows;
    int32_t BustRow = -1;
    int32_t BustTile = -1;
};

// The tower of a difficulty before a bet: the server's last stated geometry, else the fallback.
struct DragonTowerShape
{
    DragonTower::Difficulty Difficulty = DragonTower::Difficulty::Easy;
    int32_t TilesPerRow = 0;
    int32_t EggsPerRow = 0;
    int32_t Rows = 0;
    // Rung multipliers bottom row first; empty when none is known.
    std::vector<std::string> Ladder;
    std::string MaxStake;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

// A climb just placed, or found open again (Resumed).
struct DragonTowerBetPlaced
{
    std::string BetId;
    std::string Balance;
    // The bet's own stake (wire text); a climb found again need not share the slip's.
    std::string Stake;
    bool Resumed = false;
    DragonTower::Difficulty Difficulty = DragonTower::Difficulty::Easy;
    // The most rows this bet may clear (the server's win cap).
    int32_t MaxRows = 0;
    std::vector<std::string> Ladder;
    DragonTowerView View;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

// The newest climb when it is no longer open; all empty (State Idle) when there is none.
struct DragonTowerClosed
{
    std::string BetId;
    DragonTowerBetState State = DragonTowerBetState::Idle;
    std::string Payout;
    std::string Multiplier;
};

// One settled climb of the history.
struct DragonTowerOutcome
{
    std::string BetId;
    DragonTowerBetState State = DragonTowerBetState::Idle;
    std::string Multiplier;
    std::string Payout;
};

// Another player's recent win, as the feed wrote it.
struct DragonTowerWin
{
    std::string Who;
    std::string Payout;
    std::string Multiplier;
    std::string Currency;
};

// One pick or the cash-out.
struct DragonTowerStep
{
    std::string BetId;
    DragonTowerBetState State = DragonTowerBetState::Idle;
    // Rows cleared after the action.
    int32_t Row = 0;
    int32_t Tile = -1;
    bool IsEgg = false;
    std::string Multiplier;
    // The rung the next row would pay; empty at the top.
    std::string NextMultiplier;
    std::string Payout;
    std::string Balance;
    // The server closed the climb by itself (the top of the tower).
    bool Forced = false;
    DragonTowerView View;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

} // namespace Casino::Games::DragonTower
