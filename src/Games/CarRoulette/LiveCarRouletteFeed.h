#pragma once

#include "GameKit/Rounds/LiveSocialRoundFeed.h"
#include "GameKit/Rounds/RoundDemoSettlement.h"
#include "Games/CarRoulette/ICarRouletteFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Client::Framework {
struct GameContext;
}

namespace Casino::Games::CarRoulette {

// Car Roulette's round feed ("car_roulette"): the shared rounds with the table's players, each
// drawn outcome as a CarOutcome, and a demo round's result from the demo history (a row without a
// round id is kept; a row counts once it has a settlement time, whatever its status).
class LiveCarRouletteFeed final : public Rounds::LiveSocialRoundFeed, public virtual ICarRouletteFeed
{
public:
    static constexpr std::string_view kSlug = "car_roulette";
    static constexpr Rounds::DemoSettlementRules kDemoRules{Rounds::DemoRoundMatch::WhenPresent,
                                                            Rounds::DemoSettledTest::ByTime,
                                                            Rounds::DemoSelectionForm::StringOrJson};

    // A missing client fails with the base's argument error.
    LiveCarRouletteFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    // Over the context's clients, with its demo view's credits on a demo result.
    explicit LiveCarRouletteFeed(const Client::Framework::GameContext& context);

    Platform::Event<const CarOutcome&>& Drawn() override { return _drawn; }
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override
    {
        ReadDemoSettlement(kDemoRules, roundId, std::move(onResult));
    }

    [[nodiscard]] static bool Mine(std::string_view slug) { return slug == kSlug; }
    // The outcome a drawn round's JSON names; none for a missing or null one.
    [[nodiscard]] static std::optional<CarOutcome> ReadOutcome(const Net::JsonValue& outcome);

protected:
    void PublishOutcome(const Net::JsonValue& outcome) override;

private:
    Platform::Event<const CarOutcome&> _drawn;
};

} // namespace Casino::Games::CarRoulette
