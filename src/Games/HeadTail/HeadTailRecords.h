#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::HeadTail {

// A call or a flip. Every comparison of calls and flips is ordinal.
enum class HeadTailFace : int32_t
{
    None = 0,
    Heads = 1,
    Tails = 2,
};

enum class HeadTailBetState : int32_t
{
    Idle = 0,
    Flipping = 1,
    Settled = 2,
};

// One bet's answer, or its failure: a non-empty Error, and then every other field is default.
struct HeadTailResult
{
    std::string BetId;
    // The calls the server echoes and its flips, in run order; flips may be fewer than calls.
    std::vector<std::string> Calls;
    std::vector<std::string> Flips;
    bool Won = false;
    std::string Multiplier;
    std::string Payout;
    // Empty when the reply carried no balance: the shown balance then stays as it was.
    std::string Balance;
    // The server voided the bet and returned the stake.
    bool Voided = false;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }
};

// One settled bet of the player's history.
struct HeadTailPast
{
    int32_t Length = 0;
    bool Won = false;
    std::string Multiplier;
    std::vector<std::string> Flips;
    // Voided, stake returned: neither a held nor a broken run.
    bool Voided = false;
};

// The latest win of this game in the public feed; Present is false when the feed has none.
struct HeadTailWin
{
    std::string DisplayName;
    std::string Payout;
    std::string Currency;
    bool Present = false;
};

} // namespace Casino::Games::HeadTail
