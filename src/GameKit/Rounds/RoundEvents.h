#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records a round feed hands its screen. Money amounts and multipliers are wire texts
// (Money::ToWire, Multiplier::ToWire), so screens format them one way.
namespace Casino::Games::Rounds {

struct RoundOpened
{
    int64_t RoundId = 0;
    // Milliseconds until betting locks, as of when the event was handled.
    int64_t LocksInMs = 0;
    std::optional<std::string> MinStake;
    std::optional<std::string> MaxStake;
};

struct RoundLocked
{
    int64_t RoundId = 0;
    int64_t DrawsInMs = 0;
};

struct RoundSettled
{
    int64_t RoundId = 0;
    int64_t NextRoundInMs = 0;
    int32_t BetCount = 0;
};

struct MyBet
{
    int64_t BetId = 0;
    std::optional<std::string> Selection;
    std::string Stake;
    std::string Multiplier;
    std::string Payout;
    bool Won = false;
};

struct MyRoundResult
{
    int64_t RoundId = 0;
    std::vector<MyBet> Bets;
    std::optional<std::string> Balance;
};

// The answer to one bet: Error none means accepted; otherwise the wire code of the refusal.
struct BetAck
{
    int64_t BetId = 0;
    std::string Selection;
    std::optional<std::string> Stake;
    std::optional<std::string> Balance;
    std::optional<std::string> Error;
};

struct BalanceChanged
{
    // Empty while the balance is unknown (a push whose figure cannot be read); a read follows.
    std::string Balance;
    std::string Delta;
    std::string Reason;
};

} // namespace Casino::Games::Rounds
