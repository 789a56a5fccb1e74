#pragma once

#include "Games/Pump/PumpRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Pump {

// What the Pump screen asks of the game server. Every operation returns at once, answers exactly
// once or not at all on the main thread, and does nothing when its (first) callback is null.
// Nothing answers after Dispose.
class IPumpClient
{
public:
    virtual ~IPumpClient() = default;

    // A bet of this stake (money wire text) and difficulty key. A refusal is answered as it is:
    // Pump never resumes a bet from a refusal.
    virtual void PlaceBet(const std::string& stake, const std::string& difficulty,
                          std::function<void(PumpBetPlaced)> onResult) = 0;
    virtual void Pump(const std::string& betId, std::function<void(PumpStepResult)> onResult) = 0;
    virtual void CashOut(const std::string& betId, std::function<void(PumpStepResult)> onResult) = 0;
    // The wallet balance as money wire text; nothing on failure.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The newest bet: onOpen when it is open (Resumed), onSettled (may be null) when it is not or
    // there is none; nothing on failure.
    virtual void CheckOpen(std::function<void(PumpBetPlaced)> onOpen, std::function<void()> onSettled) = 0;
    // Settled bets, newest first; an empty list on failure.
    virtual void History(int32_t limit, std::function<void(std::vector<PumpPastBet>)> onResult) = 0;
    // The feed's Pump wins in feed order; an empty list on failure.
    virtual void RecentWins(std::function<void(std::vector<PumpSocialWin>)> onResult) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Pump
