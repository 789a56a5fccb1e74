/*
 * Builds the show feed with this game's rules; both constructors end in the one that takes the
 * clients, so kRules is applied in a single place.
 */
#include "Games/DreamCatcher/LiveDreamCatcherFeed.h"

#include "GameKit/Framework/GameContext.h"

#include <utility>

namespace Casino::Games::DreamCatcher {

namespace {

constexpr GameShows::ShowFeedRules kRules{LiveDreamCatcherFeed::kSlug,
                                          LiveDreamCatcherFeed::kDemoHistoryLimit, false};

} // namespace

LiveDreamCatcherFeed::LiveDreamCatcherFeed(const Client::Framework::GameContext& context)
    : LiveDreamCatcherFeed(context.Api, context.Socket, context.Demo)
{
}

// The pointers are taken by value and moved on, so _feed gets them without another copy.
LiveDreamCatcherFeed::LiveDreamCatcherFeed(std::shared_ptr<Net::ApiClient> api,
                                           std::shared_ptr<Net::SocketClient> socket,
                                           std::shared_ptr<Client::Framework::IDemoView> demo)
    : _feed(kRules, std::move(api), std::move(socket), std::move(demo))
{
}

} // namespace Casino::Games::DreamCatcher
