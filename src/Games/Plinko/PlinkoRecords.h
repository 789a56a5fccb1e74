#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Plinko {

enum class PlinkoRisk : int32_t
{
    Low = 0,
    Medium = 1,
    High = 2,
};

// The paytable of one board. A failed request leaves Multipliers and MaxStake empty and sets Error.
struct PlinkoTable
{
    int32_t Rows = 0;
    PlinkoRisk Risk = PlinkoRisk::Low;
    // Rows + 1 entries, index = bucket, each as the server writes it; an empty text is not yet known.
    std::optional<std::vector<std::string>> Multipliers;
    std::optional<std::string> MaxStake;
    // Empty on success, else the error code.
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] int32_t KnownBuckets() const
    {
        if (!Multipliers) return 0;
        int32_t known = 0;
        for (const std::string& m : *Multipliers)
            if (!m.empty()) ++known;
        return known;
    }
    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }
};

// One drop's answer, or its failure (Error set, every other field default).
struct PlinkoResult
{
    std::string BetId;
    int32_t Rows = 0;
    PlinkoRisk Risk = PlinkoRisk::Low;
    std::vector<int32_t> Bits;
    int32_t Bucket = 0;
    std::string Multiplier;
    std::string Payout;
    std::string Stake;
    // Empty when the reply carried no balance: the shown balance then stays as it was.
    std::string Balance;
    // Empty on success, else the error code.
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }
};

// One settled drop of the player's history.
struct PlinkoPastDrop
{
    std::string BetId;
    int32_t Rows = 0;
    PlinkoRisk Risk = PlinkoRisk::Low;
    std::vector<int32_t> Bits;
    int32_t Bucket = 0;
    std::optional<std::string> Multiplier;
    std::string Payout;
    std::string Stake;
};

// One recent win of any player, as the wins feed gives it.
struct PlinkoSocialWin
{
    std::string Name;
    std::string Payout;
    std::string Multiplier;
    std::string Currency;
};

struct PlinkoFairness
{
    std::string ServerSeedHash;
    std::string ClientSeed;
    int64_t Nonce = 0;
    bool Published = false;
};

} // namespace Casino::Games::Plinko
