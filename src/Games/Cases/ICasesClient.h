#pragma once

#include "Games/Cases/CasesRecords.h"
#include "Models/FeedWinEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Cases {

// What the cases screen asks of the game server. Every operation returns at once and answers at
// most once, on the main thread, and only while the client is alive; a null callback sends
// nothing. PlaceBet never fails towards the screen: a failure comes back as a result with Error
// set. Wins and History answer nothing on failure; Seeds answers the zero record.
class ICasesClient
{
public:
    virtual ~ICasesClient() = default;

    // One opening: the stake as money wire text and the tier key.
    virtual void PlaceBet(const std::string& stake, const std::string& tier,
                          std::function<void(CasesResult)> onResult) = 0;
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // This game's wins of the public feed, in the feed's order.
    virtual void Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) = 0;
    // The player's won and lost bets, in the server's order.
    virtual void History(std::function<void(std::vector<CasesHistoryEntry>)> onResult) = 0;
    virtual void Seeds(std::function<void(CasesSeeds)> onResult) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Cases
