#pragma once

#include "GameKit/Rounds/IRoundFeed.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Casino::Games::Rounds {

// Another player's bet as the table sees it.
struct RoundPeerBet
{
    // May be empty: the bet still counts.
    std::string DisplayName;
    // Wire text, four places.
    std::string Stake;
    // The round's bet count the server gave with this bet; 0 for a bet of a snapshot.
    int32_t BetCount = 0;
};

// The table as a subscription answer found it.
struct RoundTableSnapshot
{
    // 0 when the answer carries no round.
    int64_t RoundId = 0;
    int32_t BetCount = 0;
    // In answer order.
    std::vector<RoundPeerBet> Bets;
};

// A round feed that also reports the other players at the table.
class ISocialRoundFeed : public virtual IDemoRoundFeed
{
public:
    virtual Platform::Event<const RoundPeerBet&>& PeerBet() = 0;
    virtual Platform::Event<const RoundTableSnapshot&>& TableSnapshot() = 0;
    // Hooks the table's handlers on the channel, once; attached before Subscribe, every
    // subscription answer raises its snapshot before the round event it carries.
    virtual void AttachSocial() = 0;
    virtual void DetachSocial() = 0;
};

} // namespace Casino::Games::Rounds
