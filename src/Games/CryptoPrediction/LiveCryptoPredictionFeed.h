#pragma once

#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include <string_view>

namespace Casino::Games::CryptoPrediction {

using ICryptoPredictionFeed = SharedRounds::ISharedRoundFeed;
using CpBetAck = SharedRounds::BetAck;
using CpPeerBet = SharedRounds::PeerBet;

// The price rounds' feed. Like its sister feeds it rebuilds a demo round's settlement from the
// demo history (the server pushes none in demo play), only for that round's own rows, each bet
// once; an answer without a balance leaves the balance shown as it was.
class LiveCryptoPredictionFeed final : public SharedRounds::LiveSharedRoundFeed
{
public:
    static constexpr std::string_view kSlug = "crypto_prediction";

    explicit LiveCryptoPredictionFeed(const Client::Framework::GameContext& context)
        : LiveSharedRoundFeed(SharedRounds::SharedFeedRules{kSlug, true, true, /*DemoRoundOnly*/ true,
                                                            /*DemoSettledByTime*/ false,
                                                            /*RereadMissingBalance*/ false},
                              context)
    {
    }
};

} // namespace Casino::Games::CryptoPrediction
