#pragma once

#include "Games/CasinoDice/CasinoDiceMarkets.h"
#include "Games/CasinoDice/CasinoDiceRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::CasinoDice {

// What the casino dice screen asks of the game server. Every operation returns at once and
// answers at most once, on the main thread; a null callback sends nothing. PlaceBet never fails
// towards the screen: a failure comes back as a result with Error set. The reads answer nothing
// on failure.
class ICasinoDiceClient
{
public:
    virtual ~ICasinoDiceClient() = default;

    // One roll: the stake as money wire text and the market bet on.
    virtual void PlaceBet(const std::string& stake, const CasinoDiceSelection& selection,
                          std::function<void(CasinoDiceResult)> onResult) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The player's past rolls, newest first, at most limit.
    virtual void History(int32_t limit, std::function<void(std::vector<CasinoDiceHistoryRow>)> onResult) = 0;
    // Ends every answer still to come.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::CasinoDice
