#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Rps {

// The provably-fair facts of one settled bet. A reply without them (or with an empty seed hash)
// reads as the empty record: no texts and Nonce -1.
struct RpsFairness
{
    std::string SeedHash;
    std::string ClientSeed;
    int64_t Nonce = -1;
    std::string Algo;

    [[nodiscard]] bool Stamped() const noexcept { return !SeedHash.empty(); }
};

// One bet's answer, or its failure: a non-empty Error, and then every other field is default.
// Amounts and multipliers stay wire texts; the screen parses them for display.
struct RpsResult
{
    std::string BetId;
    std::string Market;
    std::vector<std::string> PlayerThrows;
    // One per round played.
    std::vector<std::string> HouseThrows;
    // The per-round verdict words as the server sent them ("win", "loss", "tie" or another word).
    std::vector<std::string> Rounds;
    bool Won = false;
    bool Push = false;
    std::string Multiplier;
    std::string Payout;
    std::string Stake;
    // Empty when the reply carried no balance: the shown balance then stays as it was.
    std::string Balance;
    RpsFairness Fairness;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }
};

// One past bet of the player's history.
struct RpsHistoryEntry
{
    std::string BetId;
    std::string Market;
    std::vector<std::string> PlayerThrows;
    std::vector<std::string> HouseThrows;
    std::vector<std::string> Rounds;
    bool Won = false;
    bool Push = false;
    std::string Multiplier;
    std::string Payout;
    // Empty when the server sent none: the tally then leaves the net out.
    std::string Stake;
};

// One recent win of any player, copied from the wins feed unchanged.
struct RpsFeedRow
{
    std::string DisplayName;
    std::string Payout;
    std::string Multiplier;
    std::string Currency;
};

enum class RpsBetState : int32_t
{
    Idle = 0,
    Throwing = 1,
    Settled = 2,
};

} // namespace Casino::Games::Rps
