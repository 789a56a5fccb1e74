#pragma once

#include "Games/Hilo/HiloRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Hilo {

// What the Hi-Lo screen asks of the game server. Every operation answers at most once, on the
// main thread, and a null callback sends nothing. PlaceBet, Call, CashOut and Read never fail
// towards the screen: a failure comes back as a record with only Error and Message. The other
// reads answer nothing on failure. Nothing answers after Dispose.
class IHiloClient
{
public:
    virtual ~IHiloClient() = default;

    // A new chain for this stake (decimal text); a refusal naming a chain still open answers
    // that chain, Resumed.
    virtual void PlaceBet(const std::string& stake, std::function<void(HiloBetPlaced)> onResult) = 0;
    virtual void Call(const std::string& betId, HiloCall call, std::function<void(HiloStep)> onResult) = 0;
    virtual void CashOut(const std::string& betId, std::function<void(HiloStep)> onResult) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // The catalogue's minimum and maximum stake as money wire texts.
    virtual void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) = 0;
    // The chain still open on the server, if the newest bet is one; onClosed (may be null) when
    // it is not; nothing when a read fails.
    virtual void CheckOpen(std::function<void(HiloBetPlaced)> onOpen, std::function<void()> onClosed) = 0;
    // The bet as it stands, for a reply that contradicts itself.
    virtual void Read(const std::string& betId, std::function<void(HiloStep)> onResult) = 0;
    // Past chains, newest first, open ones left out.
    virtual void History(int32_t limit, std::function<void(std::vector<HiloPast>)> onResult) = 0;
    virtual void RecentWin(std::function<void(HiloWin)> onWin) = 0;
    virtual void Seal(std::function<void(HiloSeal)> onSeal) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Hilo
