/*
 * Hands drawn rounds to the screen: the shared feed passes a round's JSON to PublishOutcome,
 * ReadOutcome turns it into a CarOutcome, and the drawn event carries that to its handlers.
 */
#include "Games/CarRoulette/LiveCarRouletteFeed.h"

#include "GameKit/Framework/GameContext.h"
#include "Json/JsonValue.h"

#include <utility>

namespace Casino::Games::CarRoulette {

LiveCarRouletteFeed::LiveCarRouletteFeed(std::shared_ptr<Net::ApiClient> api,
                                         std::shared_ptr<Net::SocketClient> socket)
    : LiveSocialRoundFeed(std::string(kSlug), std::move(api), std::move(socket))
{
}

LiveCarRouletteFeed::LiveCarRouletteFeed(const Client::Framework::GameContext& context)
    : LiveCarRouletteFeed(context.Api, context.Socket)
{
    UseDemoView(context.Demo);
}

std::optional<CarOutcome> LiveCarRouletteFeed::ReadOutcome(const Net::JsonValue& outcome)
{
    if (outcome.IsNull()) return std::nullopt;
    // An outcome without a readable position is still reported, with -1, so handlers must check
    // the range.
    return CarOutcome{outcome["position"].AsInt(-1), outcome["car"].AsString()};
}

void LiveCarRouletteFeed::PublishOutcome(const Net::JsonValue& outcome)
{
    // With no handler the JSON is not read at all.
    if (_drawn.HandlerCount() == 0) return;
    if (std::optional<CarOutcome> drawn = ReadOutcome(outcome)) _drawn.Raise(*drawn);
}

} // namespace Casino::Games::CarRoulette
