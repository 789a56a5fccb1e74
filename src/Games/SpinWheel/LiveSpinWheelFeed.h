#pragma once

#include "GameKit/Rounds/LiveRoundFeed.h"
#include "Games/SpinWheel/ISpinWheelFeed.h"

#include <memory>
#include <string_view>

namespace Casino::Games::SpinWheel {

// The round feed of "spin_wheel": the kit's round feed, reading each drawn outcome as a
// SpinOutcome. Bets carry a ring key as their selection.
class LiveSpinWheelFeed final : public Rounds::LiveRoundFeed, public virtual ISpinWheelFeed
{
public:
    static constexpr std::string_view kSlug = "spin_wheel";
    // A demo round's bets must name the round; only won, lost and void bets are settled.
    static constexpr Rounds::DemoSettlementRules kDemoRules{Rounds::DemoRoundMatch::Required,
                                                            Rounds::DemoSettledTest::ByStatus,
                                                            Rounds::DemoSelectionForm::AsString};

    LiveSpinWheelFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);

    Platform::Event<const SpinOutcome&>& Drawn() override { return _drawn; }
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override;

protected:
    void PublishOutcome(const Net::JsonValue& outcome) override;

private:
    Platform::Event<const SpinOutcome&> _drawn;
};

} // namespace Casino::Games::SpinWheel
