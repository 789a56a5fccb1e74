#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::NumberGuess {

enum class NumberGuessBetState : int32_t
{
    Idle = 0,
    Drawing = 1,
    Settled = 2,
};

// One bet's result, or its failure: a non-empty Error, and then every other field is default.
struct NumberGuessResult
{
    std::string BetId;
    // The numbers the server settled on, in its order. None when the outcome carried no "picks":
    // that is no echo at all, never an empty board the screen should adopt.
    std::optional<std::vector<int32_t>> Picks;
    // The drawn number, 0 to 99.
    int32_t D = 0;
    bool Won = false;
    std::string Stake;
    // "0.0000" when the server sent none, as the payout.
    std::string Multiplier;
    std::string Payout;
    // Empty when the reply carried no balance (and in history rows): the shown balance then stays.
    std::string Balance;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }
};

// The catalogue row's stake bounds in money wire form, or the code of why there are none.
struct NumberGuessBounds
{
    std::string MinStake;
    std::string MaxStake;
    std::string Error;
};

} // namespace Casino::Games::NumberGuess
