#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The baccarat table's vocabulary and the plain value records its client hands the screen. They
// are copied whenever they are handed out, so a receiver may keep them. Every amount is decimal
// text, never a number: the four-place wire form ("12.5000") wherever the client formats it.
namespace Casino::Games::Baccarat {

enum class BaccaratRoundState : int32_t
{
    Idle = 0,
    Open = 1,
    Locked = 2,
    Drawn = 3,
    Settled = 4,
};

enum class BaccaratSide : int32_t
{
    None = 0,
    Player = 1,
    Banker = 2,
    Tie = 3,
};

enum class BaccaratBet : int32_t
{
    Player = 0,
    Banker = 1,
    Tie = 2,
    PlayerPair = 3,
    BankerPair = 4,
    EitherPair = 5,
};

// One betting spot's total to be placed. The stake is the caller's text (the screen passes the
// wire form).
struct BaccaratSelection
{
    BaccaratBet Bet = BaccaratBet::Player;
    std::string Stake;
};

// One of the player's own bets in a settled round.
struct BaccaratSettlement
{
    BaccaratBet Bet = BaccaratBet::Player;
    std::string Stake;
    // The payout.
    std::string Returned;
    bool Won = false;
    bool Push = false;
};

// A bet somebody placed at the table.
struct BaccaratPeerBet
{
    std::string DisplayName;
    std::string Stake;
};

// The table's bet tally, for the pulse line.
struct BaccaratTable
{
    int64_t RoundId = 0;
    int32_t BetCount = 0;
    BaccaratPeerBet Last;
    bool HasLast = false;
};

// One hand of the road.
struct BaccaratRoadEntry
{
    BaccaratSide Winner = BaccaratSide::None;
    bool PlayerPair = false;
    bool BankerPair = false;

    friend bool operator==(const BaccaratRoadEntry&, const BaccaratRoadEntry&) = default;
};

// The answer to one PlaceBets call: the first Accepted selections were placed; Error and Message
// say why the next one was not.
struct BaccaratBetAck
{
    std::string RoundId;
    std::string TotalStaked = "0.0000";
    // None when no bet was accepted.
    std::optional<std::string> Balance;
    int32_t Accepted = 0;
    std::optional<std::string> Error;
    std::optional<std::string> Message;
};

// The record of every round callback. Which fields a record fills depends on the event that
// made it; LockAtUnixMs is the lock deadline's server time for an open round (or a snapshot) and
// the event's server time for a locked or drawn one.
struct BaccaratRound
{
    // Invariant decimal text ("0" when the event carried no id).
    std::string RoundId = "0";
    BaccaratRoundState State = BaccaratRoundState::Idle;
    int64_t LockAtUnixMs = 0;
    // Card codes in dealing order; an unreadable card is a missing entry in its place.
    std::vector<std::optional<std::string>> PlayerCards;
    std::vector<std::optional<std::string>> BankerCards;
    // Present only when exactly two cards came for that side.
    std::optional<int32_t> PlayerTwoCardTotal;
    std::optional<int32_t> BankerTwoCardTotal;
    int32_t PlayerTotal = 0;
    int32_t BankerTotal = 0;
    bool Natural = false;
    BaccaratSide Winner = BaccaratSide::None;
    bool PlayerPair = false;
    bool BankerPair = false;
    // The player's own settled bets (a personal settlement only).
    std::vector<BaccaratSettlement> Settlements;
    std::string TotalStaked;
    std::string TotalReturned;
    // The wallet (or demo credits) after settlement, when sent.
    std::optional<std::string> Balance;
    std::string BestMultiplier;
    // Never set by the live client.
    std::optional<std::string> Error;
    // The road when the record was made, oldest first, at most 30 hands.
    std::vector<BaccaratRoadEntry> Road;
    // The table's stake limits as the server announced them; none until known.
    std::optional<std::string> MinStake;
    std::optional<std::string> MaxStake;
};

} // namespace Casino::Games::Baccarat
