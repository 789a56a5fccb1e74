/*
 * Adds the drawn segment to the shared social round feed: the constructor binds the base to this
 * game's slug, and PublishOutcome turns the outcome JSON into an AnimalOutcome for Drawn's
 * handlers.
 */
#include "Games/AnimalRoulette/LiveAnimalRouletteFeed.h"

#include "Json/JsonValue.h"

#include <string>
#include <utility>

namespace Casino::Games::AnimalRoulette {

LiveAnimalRouletteFeed::LiveAnimalRouletteFeed(std::shared_ptr<Net::ApiClient> api,
                                               std::shared_ptr<Net::SocketClient> socket)
    : LiveSocialRoundFeed(std::string(kSlug), std::move(api), std::move(socket))
{
}

void LiveAnimalRouletteFeed::FetchDemoSettlement(int64_t roundId, ResultHandler onResult)
{
    ReadDemoSettlement(kDemoRules, roundId, std::move(onResult));
}

AnimalOutcome LiveAnimalRouletteFeed::ReadOutcome(const Net::JsonValue& outcome)
{
    AnimalOutcome read;
    read.Position = outcome["position"].AsInt(-1);
    read.Animal = outcome["animal"].AsString();
    read.Group = outcome["group"].AsString();
    return read;
}

void LiveAnimalRouletteFeed::PublishOutcome(const Net::JsonValue& outcome)
{
    // With no handler the outcome is dropped without being parsed, and it is not stored, so a
    // later subscriber does not receive it.
    if (outcome.IsNull() || _drawn.HandlerCount() == 0) return;
    _drawn.Raise(ReadOutcome(outcome));
}

} // namespace Casino::Games::AnimalRoulette
