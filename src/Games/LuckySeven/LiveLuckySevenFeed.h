#pragma once

#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Games::LuckySeven {

using ILuckySevenFeed = SharedRounds::ISharedRoundFeed;
using LsBetAck = SharedRounds::BetAck;

// The card feed of "lucky_seven": its rebuilt demo settlement keeps only won and lost bets and
// leaves the credits to the demo session's own binding.
class LiveLuckySevenFeed final : public SharedRounds::LiveSharedRoundFeed
{
public:
    static constexpr std::string_view kSlug = "lucky_seven";

    LiveLuckySevenFeed(const Client::Framework::GameContext& context)
        : LiveSharedRoundFeed(SharedRounds::SharedFeedRules{kSlug, false, false}, context)
    {
    }
};

} // namespace Casino::Games::LuckySeven
