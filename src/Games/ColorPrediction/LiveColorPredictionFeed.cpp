/*
 * Hands fixed rules and the given clients to the shared show feed, which does the work behind the
 * members that the header forwards.
 */
#include "Games/ColorPrediction/LiveColorPredictionFeed.h"

#include "GameKit/Framework/GameContext.h"

#include <utility>

namespace Casino::Games::ColorPrediction {

namespace {

constexpr GameShows::ShowFeedRules kRules{LiveColorPredictionFeed::kSlug,
                                          LiveColorPredictionFeed::kDemoHistoryLimit, false};

} // namespace

// Delegates to the constructor below, so the feed is built from kRules in one place whichever way
// the clients arrive.
LiveColorPredictionFeed::LiveColorPredictionFeed(const Client::Framework::GameContext& context)
    : LiveColorPredictionFeed(context.Api, context.Socket, context.Demo)
{
}

LiveColorPredictionFeed::LiveColorPredictionFeed(std::shared_ptr<Net::ApiClient> api,
                                                 std::shared_ptr<Net::SocketClient> socket,
                                                 std::shared_ptr<Client::Framework::IDemoView> demo)
    : _feed(kRules, std::move(api), std::move(socket), std::move(demo))
{
}

} // namespace Casino::Games::ColorPrediction
