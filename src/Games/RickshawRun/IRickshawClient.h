#pragma once

#include "Games/RickshawRun/RickshawRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::RickshawRun {

// What the Rickshaw Run screen asks of the game server. Every operation returns at once, answers
// at most once on the main thread, and does nothing when its (first) callback is null. PlaceBet,
// Advance and CashOut never fail towards the screen: a failure is a record with an Error. The
// reads answer nothing on failure. Nothing answers after Dispose.
class IRickshawClient
{
public:
    virtual ~IRickshawClient() = default;

    // A run of this stake (money text) and difficulty key; a refusal that names or implies an
    // open run answers that run when it is still open.
    virtual void PlaceBet(const std::string& stake, const std::string& difficulty,
                          std::function<void(RickshawBetPlaced)> onResult) = 0;
    virtual void Advance(const std::string& betId, std::function<void(RickshawStepResult)> onResult) = 0;
    virtual void CashOut(const std::string& betId, std::function<void(RickshawStepResult)> onResult) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The catalogue's minimum and maximum stake as money wire texts.
    virtual void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) = 0;
    // Past runs, newest first, open ones left out.
    virtual void History(int32_t limit, std::function<void(std::vector<RickshawRunEntry>)> onResult) = 0;
    // The feed's wins of this game, in feed order.
    virtual void Wins(std::function<void(std::vector<RickshawFeedRow>)> onResult) = 0;
    // The newest run: onOpen when it is open, onClosed (may be null) when it is not or there is none.
    virtual void CheckOpen(std::function<void(RickshawBetPlaced)> onOpen,
                           std::function<void(RickshawClosedBet)> onClosed) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::RickshawRun
