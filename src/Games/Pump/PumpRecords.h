#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Pump {

// A Pump bet's state as the screen plays it (the instant status, any other status Idle).
enum class PumpBetState : int32_t
{
    Idle = 0,
    Open = 1,
    SettledWin = 2,
    SettledLoss = 3,
    Void = 4,
};

// The flat records the client hands the screen: money as wire text ("0.0000"), multipliers as the
// server wrote them, bet ids as decimal text; an empty text is one the reply did not give.

// A bet just placed, or the open one the check found (Resumed). A failure carries only Error and
// Message.
struct PumpBetPlaced
{
    std::string BetId;
    std::string Balance;
    std::string Stake;
    std::vector<std::string> Ladder;
    // Pumps already survived.
    int32_t Step = 0;
    std::string Multiplier;
    bool Resumed = false;
    // The view's; for a new bet the requested key when the view has none.
    std::string Difficulty;
    int32_t MaxPumps = 0;
    // The win cap in pumps for this stake.
    int32_t NMax = 0;
    // The rung the next pump reaches.
    std::string FirstMultiplier;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

// One pump or the cash-out. A failure carries BetId, Error and Message.
struct PumpStepResult
{
    std::string BetId;
    int32_t Pumps = 0;
    bool Burst = false;
    // The pump on which the balloon burst, 0 when it has not.
    int32_t BurstAt = 0;
    std::string Multiplier;
    std::string NextMultiplier;
    std::string Payout;
    std::string Balance;
    // One flag per pump, true where the balloon was drawn to burst; none when the view has none.
    std::optional<std::vector<bool>> Board;
    bool Forced = false;
    PumpBetState State = PumpBetState::Idle;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

// One settled bet of the history.
struct PumpPastBet
{
    std::string Multiplier;
    int32_t BurstAt = 0;
    std::string Difficulty;
    bool Won = false;
};

// Another player's recent win, as the feed wrote it.
struct PumpSocialWin
{
    std::string Name;
    std::string Payout;
    std::string Currency;
};

} // namespace Casino::Games::Pump
