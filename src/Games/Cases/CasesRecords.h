#pragma once

#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Games::Cases {

// The case's look per tier; the art draws by it.
enum class CaseSkin : int32_t
{
    Bronze = 0,
    Silver = 1,
    Gold = 2,
};

enum class CasesBetState : int32_t
{
    Idle = 0,
    Opening = 1,
    Settled = 2,
};

// What rises out of a case that paid.
enum class PrizeShape : int32_t
{
    None = 0,
    Coin = 1,
    Gem = 2,
    Star = 3,
};

// One bet's answer, or its failure: a non-empty Error, and then every other field is default.
struct CasesResult
{
    std::string BetId;
    // The tier the server settled: its echo, or the tier sent when the reply names none.
    std::string Tier;
    // The draw 0..9999; -1 when the reply carries none.
    int32_t R = -1;
    // The 0-based prize row the draw hit; -1 when absent.
    int32_t PrizeIndex = -1;
    bool Won = false;
    std::string Multiplier;
    std::string Payout;
    // Empty when the reply carried no balance: the shown balance then stays as it was.
    std::string Balance;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }
};

// One settled (won or lost) bet of the player's recent history.
struct CasesHistoryEntry
{
    // None when the bet's outcome names no tier.
    std::optional<std::string> Tier;
    Platform::Decimal Multiplier;
    bool Won = false;
};

// The player's instant seed state; the zero record stands for no seed information.
struct CasesSeeds
{
    bool Configured = false;
    std::optional<std::string> ServerSeedHash;
    int64_t Nonce = 0;
    bool HasNonce = false;
};

} // namespace Casino::Games::Cases
