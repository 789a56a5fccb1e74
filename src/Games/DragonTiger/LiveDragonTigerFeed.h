#pragma once

#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Games::DragonTiger {

using IDragonTigerFeed = SharedRounds::ISharedRoundFeed;
using DtBetAck = SharedRounds::BetAck;
using DtPeerBet = SharedRounds::PeerBet;

// The card feed of "dragon_tiger": void demo bets count as lost, the demo settlement carries the
// credits.
class LiveDragonTigerFeed final : public SharedRounds::LiveSharedRoundFeed
{
public:
    static constexpr std::string_view kSlug = "dragon_tiger";

    LiveDragonTigerFeed(const Client::Framework::GameContext& context)
        : LiveSharedRoundFeed(SharedRounds::SharedFeedRules{kSlug, true, true}, context)
    {
    }
};

} // namespace Casino::Games::DragonTiger
