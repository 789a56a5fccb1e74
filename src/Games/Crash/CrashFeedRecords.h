#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The value records the crash feed hands its views, so that no view reads the wire records. Ids
// are decimal integer texts, amounts Money wire texts (four decimals) and multipliers the
// server's own text; an absent text is none.
namespace Casino::Games::Crash {

struct RoundOpen
{
    std::string RoundId;
    // When betting locks, by the feed's server clock: now plus the countdown.
    int64_t LockAtUnixMs = 0;
    int64_t ServerNowUnixMs = 0;
    std::optional<std::string> MinStake;
    std::optional<std::string> MaxStake;
    std::optional<std::string> SeedHash;
    int32_t ChainId = 0;
    int32_t ChainIndex = 0;
};

struct RoundLocked
{
    std::string RoundId;
    // May lie in the past: a player who joins mid-flight sees the multiplier already reached.
    int64_t CurveStartsAtUnixMs = 0;
    int64_t ServerNowUnixMs = 0;
    // 0 when unknown.
    int64_t DrawsAtUnixMs = 0;
};

struct RoundDrawn
{
    std::string RoundId;
    std::string CrashPoint;
};

struct RoundSettled
{
    std::string RoundId;
    std::optional<std::string> Balance;
    int32_t BetCount = 0;
    std::optional<std::string> ServerSeed;
    std::optional<std::string> SeedHash;
    int32_t ChainId = 0;
    int32_t ChainIndex = 0;
};

struct PeerBet
{
    std::string DisplayName;
    std::string Stake;
    int32_t BetCount = 0;
};

struct PeerCashOut
{
    std::string DisplayName;
    std::string Multiplier;
    std::string Payout;
    int32_t CashoutCount = 0;
    // The player's own acknowledged cash-out. Views tell it by this flag, never by the name: a
    // peer may well call themselves "You".
    bool Mine = false;
};

// The bets of a round as a subscription answer has them, in the order they were placed.
struct BetsSnapshot
{
    std::vector<PeerBet> Bets;
    std::vector<PeerCashOut> Cashouts;
    int32_t BetCount = 0;
};

struct MyBetSettlement
{
    std::string BetId;
    std::string Multiplier;
    std::string Payout;
    bool Won = false;
};

// The answer to a bet. On failure only Error (a wire code) and Message are set.
struct BetPlaced
{
    std::optional<std::string> BetId;
    // None when the reply carried no balance: the shown balance then stays as it is.
    std::optional<std::string> Balance;
    std::optional<std::string> Error;
    std::optional<std::string> Message;
    std::optional<std::string> AutoCashOut;
    std::optional<std::string> CapMultiplier;
    // The round the server put the bet on, so a late answer is booked on its own round.
    std::optional<std::string> RoundId;
};

// The answer to a cash-out; BetId always echoes the request.
struct CashOutAck
{
    std::string BetId;
    std::optional<std::string> Multiplier;
    std::optional<std::string> Payout;
    std::optional<std::string> Error;
    std::optional<std::string> Message;
    // The failure said nothing about the bet (network, time-out, rate limit): it still rides
    // and the player may try again. A definitive refusal leaves this false.
    bool Retryable = false;
    // None when the reply carried no balance.
    std::optional<std::string> Balance;
    // The bet was over before the cash-out reached the server: nothing was cashed out, and
    // Multiplier and Payout are how the bet ended (0 for a lost one).
    bool AlreadySettled = false;
};

// A bet read back; Present false (everything else empty) when there is nothing to show.
struct LiveBetView
{
    bool Present = false;
    std::optional<std::string> BetId;
    std::optional<std::string> RoundId;
    std::optional<std::string> Stake;
    std::optional<std::string> AutoCashOut;
    std::optional<std::string> CapMultiplier;
    bool Settled = false;
    std::optional<std::string> CashOutMultiplier;
    // What the cash-out paid, beside its multiplier.
    std::optional<std::string> CashOutPayout;
    std::optional<std::string> CurrentMultiplier;
};

} // namespace Casino::Games::Crash
