/*
 * Fits the shared round feed to this game by fixing its slug and demo rules and by turning each
 * drawn outcome into a SpinOutcome for Drawn() subscribers.
 */
#include "Games/SpinWheel/LiveSpinWheelFeed.h"

#include "Json/JsonValue.h"

#include <string>
#include <utility>

namespace Casino::Games::SpinWheel {

LiveSpinWheelFeed::LiveSpinWheelFeed(std::shared_ptr<Net::ApiClient> api,
                                     std::shared_ptr<Net::SocketClient> socket)
    : LiveRoundFeed(std::string(kSlug), std::move(api), std::move(socket))
{
}

void LiveSpinWheelFeed::FetchDemoSettlement(int64_t roundId, ResultHandler onResult)
{
    ReadDemoSettlement(kDemoRules, roundId, std::move(onResult));
}

void LiveSpinWheelFeed::PublishOutcome(const Net::JsonValue& outcome)
{
    if (outcome.IsNull()) return;
    // Parsing is skipped when nobody listens; this method keeps no outcome for a later subscriber.
    if (_drawn.HandlerCount() == 0) return;
    _drawn.Raise(SpinOutcome::FromJson(outcome));
}

} // namespace Casino::Games::SpinWheel
