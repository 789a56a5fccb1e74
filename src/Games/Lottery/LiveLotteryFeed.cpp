/*
 * Turns round openings and public settlements into fairness records. Attach hooks both events, and
 * each handler passes its raw payload to Relay, which raises a record if the payload has a
 * "fairness" entry.
 */
#include "Games/Lottery/LiveLotteryFeed.h"

#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"

namespace Casino::Games::Lottery {

void LtFairnessRelay::Attach(ILotteryFeed& feed)
{
    if (Attached()) return;
    _hooks.push_back(feed.RoundOpened().Subscribe(
        [this](const Models::RoundOpenEvent& e) { Relay(e.RoundId, e.Raw, false); }));
    _hooks.push_back(feed.PublicRoundSettled().Subscribe(
        [this](const Models::RoundSettledEvent& e) { Relay(e.RoundId, e.Raw, true); }));
}

void LtFairnessRelay::Relay(int64_t roundId, const Net::JsonValue& raw, bool revealed)
{
    const Net::JsonValue& fairness = raw["fairness"];
    if (fairness.IsNull() || _seen.HandlerCount() == 0) return;
    LtFairness record;
    record.RoundId = roundId;
    record.SeedHash = fairness["seedHash"].AsString();
    // An opening leaves ServerSeed at its default, as the seed is revealed at settlement.
    if (revealed) record.ServerSeed = fairness["serverSeed"].AsString();
    _seen.Raise(record);
}

} // namespace Casino::Games::Lottery
