#pragma once

#include "GameKit/Rounds/IRoundFeed.h"
#include "Games/VirtualKabaddi/VkBoard.h"
#include "Games/VirtualKabaddi/VkFeedRecords.h"
#include "Platform/Async/Event.h"

#include <string>

namespace Casino::Games::VirtualKabaddi {

using Rounds::BalanceChanged;
using Rounds::BetAck;
using Rounds::MyBet;
using Rounds::MyRoundResult;
using Rounds::RoundLocked;
using Rounds::RoundOpened;
using Rounds::RoundSettled;

// What the kabaddi screen follows: the shared duels of "virtual_kabaddi" (opened, locked,
// settled, the player's own result and balance from the round feed), the drawn duel and the
// room's bet count. Bets go out as a VkBet; the round feed's PlaceBet by text is refused.
class IVirtualKabaddiFeed : public virtual Rounds::IDemoRoundFeed
{
public:
    virtual Platform::Event<const VkDrawn&>& Drawn() = 0;
    // The bet count of the round the feed follows, from the room's bets and the subscription
    // answer; a count of another round than the current one is not raised.
    virtual Platform::Event<const VkWatchers&>& Watchers() = 0;

    // Places the bet on the open duel; onAck (may be null) hears exactly one answer, whose
    // Selection is the bet's Key. A null bet is refused with "validation_error", unsent.
    virtual void PlaceSelection(const VkBet* bet, const std::string& stake, AckHandler onAck) = 0;
};

} // namespace Casino::Games::VirtualKabaddi
