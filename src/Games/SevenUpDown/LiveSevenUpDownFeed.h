#pragma once

#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include <string_view>

namespace Casino::Games::SevenUpDown {

using ISevenUpDownFeed = SharedRounds::ISharedRoundFeed;
using SudBetAck = SharedRounds::BetAck;
using SudPeerBet = SharedRounds::PeerBet;

// The round feed of "seven_up_down": a demo settlement is rebuilt only for a real round from its
// own rows, and an accepted bet without a balance leaves the balance shown as it was.
class LiveSevenUpDownFeed final : public SharedRounds::LiveSharedRoundFeed
{
public:
    static constexpr std::string_view kSlug = "seven_up_down";

    explicit LiveSevenUpDownFeed(const Client::Framework::GameContext& context)
        : LiveSharedRoundFeed(SharedRounds::SharedFeedRules{kSlug, true, true, /*DemoRoundOnly*/ true,
                                                            /*DemoSettledByTime*/ false,
                                                            /*RereadMissingBalance*/ false},
                              context)
    {
    }
};

} // namespace Casino::Games::SevenUpDown
