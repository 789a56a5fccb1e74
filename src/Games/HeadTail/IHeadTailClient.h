#pragma once

#include "Games/HeadTail/HeadTailRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::HeadTail {

// What the heads or tails screen asks of the game server. Every operation returns at once and
// answers at most once, on the main thread, and only while the client is alive; a null callback
// sends nothing. PlaceBet never fails towards the screen: a failure comes back as a result with
// Error set. The reads answer nothing on failure.
class IHeadTailClient
{
public:
    virtual ~IHeadTailClient() = default;

    // One bet: the stake as money wire text and the run of calls, first flip first.
    virtual void PlaceBet(const std::string& stake, const std::vector<std::string>& calls,
                          std::function<void(HeadTailResult)> onResult) = 0;
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The catalogue row's stake bounds (min, max) as money wire text; nothing without a row.
    virtual void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) = 0;
    // The player's settled bets, in the server's order.
    virtual void History(int32_t limit, std::function<void(std::vector<HeadTailPast>)> onResult) = 0;
    // The feed's latest win of this game, Present false when it has none.
    virtual void RecentWin(std::function<void(HeadTailWin)> onWin) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::HeadTail
