#pragma once

#include "GameKit/Roulette/RouletteSelection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What both roulette clients hand their screens: flat records of texts and numbers. Money is wire
// text ("0.0000"); an absent amount is none.
namespace Casino::Games::Roulette {

// A round's state; the server's phases 1 to 4 keep their number, anything else is Idle.
enum class RoundState : int32_t
{
    Idle = 0,
    Open = 1,
    Locked = 2,
    Drawn = 3,
    Settled = 4,
};

// One state of the current round.
struct RouletteRound
{
    std::string RoundId;
    RoundState State = RoundState::Idle;
    // Server time at which betting locks (Unix ms).
    int64_t LockAtUnixMs = 0;
    // Server time when the record's deadline was sent (Unix ms).
    int64_t ServerNowUnixMs = 0;
    // The drawn pocket, -1 while there is none.
    int32_t Drawn = -1;
    // The player's balance after settlement.
    std::optional<std::string> Balance;
    // Never set by the live clients; the screen shows one that another implementation sets.
    std::optional<std::string> Error;
    std::optional<std::string> MinStake;
    std::optional<std::string> MaxStake;
};

// Another player's bet in the book.
struct RouletteBetRow
{
    std::string DisplayName;
    std::string Stake;
};

// The peer-bet book: the server's count of the round's bets and the newest rows first.
struct RouletteBook
{
    int32_t BetCount = 0;
    std::vector<RouletteBetRow> Bets;
};

// One settled bet of the player.
struct RouletteSettlement
{
    RouletteBetType Type = RouletteBetType::High;
    std::vector<int32_t> Numbers;
    std::string Stake;
    std::string Payout;
    bool Won = false;
};

// The player's settlement of a round (in demo play rebuilt from the history, without bets).
struct RouletteSettled
{
    std::string RoundId;
    int32_t Drawn = -1;
    std::vector<RouletteSettlement> Bets;
    std::string TotalStaked;
    std::string TotalReturned;
    std::optional<std::string> Balance;
};

// What one run of bets came to; Error and Message are none when every selection went through.
struct RouletteBetsPlaced
{
    std::string RoundId;
    std::string TotalStaked;
    std::optional<std::string> Balance;
    int32_t Accepted = 0;
    std::optional<std::string> Error;
    std::optional<std::string> Message;
};

} // namespace Casino::Games::Roulette
