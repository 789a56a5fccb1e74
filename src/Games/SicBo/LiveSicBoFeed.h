#pragma once

#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include <string_view>

namespace Casino::Games::SicBo {

using ISicBoFeed = SharedRounds::ISharedRoundFeed;
using SbBetAck = SharedRounds::BetAck;
using SbPeerBet = SharedRounds::PeerBet;

// The feed of "sic_bo". A demo settlement is rebuilt only for a real round from its own rows,
// each bet once; an accepted bet whose answer names no balance leaves the figure as it was.
class LiveSicBoFeed final : public SharedRounds::LiveSharedRoundFeed
{
public:
    static constexpr std::string_view kSlug = "sic_bo";

    explicit LiveSicBoFeed(const Client::Framework::GameContext& context)
        : LiveSharedRoundFeed(SharedRounds::SharedFeedRules{kSlug, true, true, /*DemoRoundOnly*/ true,
                                                            /*DemoSettledByTime*/ false,
                                                            /*RereadMissingBalance*/ false},
                              context)
    {
    }
};

} // namespace Casino::Games::SicBo
