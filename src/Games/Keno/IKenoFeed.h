#pragma once

#include "GameKit/Rounds/IRoundFeed.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Casino::Games::Keno {

using Rounds::BalanceChanged;
using Rounds::BetAck;
using Rounds::MyBet;
using Rounds::MyRoundResult;
using Rounds::RoundLocked;
using Rounds::RoundOpened;
using Rounds::RoundSettled;

// A round's draw: the numbers in calling order (an element that is not an integer is -1).
struct KenoOutcome
{
    std::vector<int32_t> Drawn;
    // 0 or less when the draw's source names no round.
    int64_t RoundId = 0;
    // Taken from the round's public settlement: the last word on the draw.
    bool Final = false;
};

// Another player's bet as the server shows it.
struct KenoBetSeen
{
    std::string DisplayName;
    // Wire text, four places.
    std::string Stake;
};

// The visible bets of a subscription answer.
struct KenoRoster
{
    // 0 when the answer carries no round.
    int64_t RoundId = 0;
    std::vector<KenoBetSeen> Bets;
    int32_t BetCount = 0;
};

// What the keno screen follows: the shared rounds of "keno", their draws and the player's tickets.
class IKenoFeed : public virtual Rounds::IDemoRoundFeed
{
public:
    virtual Platform::Event<const KenoOutcome&>& Drawn() = 0;
    // A ticket of the picks in the order given; onAck (may be null) hears exactly one answer.
    virtual void PlaceTicket(const std::vector<int32_t>& picks, const std::string& stake,
                             AckHandler onAck) = 0;
    // Lets go of the feed's own hooks on the channel; the owner unsubscribes first.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Keno
