#pragma once

#include "Games/Rps/RpsRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Rps {

// What the rock-paper-scissors screen asks of the game server. Every operation returns at once
// and answers at most once, on the main thread, and only while the client is alive; a null
// callback sends nothing. PlaceBet never fails towards the screen: a failure comes back as a
// result with Error set. The reads answer nothing on failure, so the screen keeps what it had.
class IRpsClient
{
public:
    virtual ~IRpsClient() = default;

    // One bet: the stake as money wire text, the market key and the player's throws (the first
    // alone for a one-throw market, every one for a best-of-three market).
    virtual void PlaceBet(const std::string& stake, const std::string& market,
                          const std::vector<std::string>& throws,
                          std::function<void(RpsResult)> onResult) = 0;
    virtual void Balance(std::function<void(const std::string&)> onBalance) = 0;
    // The catalogue row's stake bounds (min, max) as money wire text; nothing without a row.
    virtual void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) = 0;
    // The player's past bets, in the server's order.
    virtual void History(int32_t limit, std::function<void(std::vector<RpsHistoryEntry>)> onResult) = 0;
    // The feed's wins of this game, in feed order.
    virtual void Wins(std::function<void(std::vector<RpsFeedRow>)> onResult) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Rps
