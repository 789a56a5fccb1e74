#pragma once

#include "Games/Mines/MinesRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Mines {

// What the Mines screen asks of the game server. Every operation returns at once and answers at
// most once, on the main thread; nothing answers after Dispose. PlaceBet, Reveal and CashOut send
// their request even without a callback and never fail towards the screen: a failure is a record
// with an Error. The reads answer nothing on failure.
class IMinesClient
{
public:
    virtual ~IMinesClient() = default;

    // A bet of this stake (money text) on this many mines; a refusal naming a bet still open
    // answers that bet, Resumed.
    virtual void PlaceBet(const std::string& stake, int32_t mines,
                          std::function<void(MinesBetPlaced)> onResult) = 0;
    virtual void Reveal(const std::string& betId, int32_t tileIndex,
                        std::function<void(MinesReveal)> onResult) = 0;
    virtual void CashOut(const std::string& betId, std::function<void(MinesCashOut)> onResult) = 0;
    // The newest bet: onOpen when it is open (Resumed), onClosed (may be null) when it is not or
    // there is none; nothing without onOpen.
    virtual void CheckOpen(std::function<void(MinesBetPlaced)> onOpen,
                           std::function<void(MinesClosedBet)> onClosed) = 0;
    // Settled bets of the newest history page, in page order.
    virtual void RecentOutcomes(int32_t limit, std::function<void(std::vector<MinesSettled>)> onResult) = 0;
    // The feed's first Mines win.
    virtual void RecentWins(std::function<void(MinesWin)> onResult) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Mines
