#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PoolNumber {

enum class PoolNumberBetState : int32_t
{
    Idle = 0,
    Drawing = 1,
    Settled = 2,
};

// One bet's answer, or its failure: a non-empty Error, and then every other field is default.
struct PoolNumberResult
{
    std::string BetId;
    // The market the server settled (the sent one when the outcome does not name it).
    std::string Market;
    // The player's numbers as echoed and the balls in draw order; an unreadable element is -1.
    std::vector<int32_t> Numbers;
    std::vector<int32_t> Drawn;
    bool Won = false;
    std::string Multiplier;
    std::string Payout;
    // Empty when the reply carried no balance: the shown balance then stays as it was.
    std::string Balance;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }
};

// One past draw of the player's for the trend rail: always three balls.
struct PoolDraw
{
    std::vector<int32_t> Drawn;
    bool Won = false;
};

// One recent win of this game by any player.
struct PoolSocialWin
{
    std::string Name;
    // Money wire text.
    std::string Payout;
    std::string Currency;
};

} // namespace Casino::Games::PoolNumber
