#pragma once

#include "Games/PoolNumber/PoolNumberRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::PoolNumber {

// What the Pool Number screen asks of the game server. Every operation returns at once and
// answers at most once, on the main thread, and only while the client is alive; a null callback
// sends nothing. PlaceBet never fails towards the screen: a failure is a result with Error set.
// History and RecentWins answer an empty list on failure; Balance answers nothing.
class IPoolNumberClient
{
public:
    virtual ~IPoolNumberClient() = default;

    // One bet: the stake as money wire text, a market key and the picks (sorted ascending by the
    // screen; empty for a market that takes none).
    virtual void PlaceBet(const std::string& stake, const std::string& market,
                          const std::vector<int32_t>& numbers,
                          std::function<void(PoolNumberResult)> onResult) = 0;
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The player's last draws of three balls, in the server's order.
    virtual void History(int32_t limit, std::function<void(std::vector<PoolDraw>)> onResult) = 0;
    // The feed's wins of this game, in feed order.
    virtual void RecentWins(std::function<void(std::vector<PoolSocialWin>)> onResult) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::PoolNumber
