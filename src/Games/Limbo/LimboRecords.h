#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Games::Limbo {

enum class LimboBetState : int32_t
{
    Idle = 0,
    Rolling = 1,
    Settled = 2,
};

// The stake bounds for a target. Nothing in it depends on the target but the echo: the bounds are
// the catalogue row's, and no win chance is ever worked out here (WinChancePercent stays empty).
struct LimboQuote
{
    std::string Target;
    std::optional<std::string> WinChancePercent;
    // Money wire text ("0.0000" form); empty on a failure.
    std::string MaxStake;
    std::string MinStake;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }
};

// One bet's answer, a history row, or a failure: a non-empty Error, and then every other field is
// empty or false.
struct LimboResult
{
    std::string BetId;
    std::string Target;
    // The drawn multiplier exactly as the server wrote it; none when the reply had no "x".
    std::optional<std::string> X;
    bool Won = false;
    // Multiplier and money wire text, "0.0000" when the server sent none.
    std::string Multiplier;
    std::string Payout;
    // Empty when the reply carried no balance (and in history rows): the shown balance then stays
    // as it was.
    std::string Balance;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }
};

} // namespace Casino::Games::Limbo
