#pragma once

#include "GameKit/RoundCards/LiveCardRoundFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Games::DragonTiger {

using IDragonTigerFeed = RoundCards::ICardRoundFeed;
using DtBetAck = RoundCards::BetAck;
using DtPeerBet = RoundCards::PeerBet;

// The card feed of "dragon_tiger": void demo bets count as lost, the demo settlement carries the
// credits.
class LiveDragonTigerFeed final : public RoundCards::LiveCardRoundFeed
{
public:
    static constexpr std::string_view kSlug = "dragon_tiger";

    LiveDragonTigerFeed(const Client::Framework::GameContext& context)
        : LiveCardRoundFeed(RoundCards::CardFeedRules{kSlug, true, true}, context)
    {
    }
};

} // namespace Casino::Games::DragonTiger
