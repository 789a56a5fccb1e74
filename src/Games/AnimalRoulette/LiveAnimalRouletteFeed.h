#pragma once

#include "GameKit/Rounds/LiveSocialRoundFeed.h"
#include "Games/AnimalRoulette/IAnimalRouletteFeed.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Casino::Games::AnimalRoulette {

// The round feed of "animal_roulette": the kit's social feed plus the drawn segment. Main thread.
class LiveAnimalRouletteFeed final : public Rounds::LiveSocialRoundFeed, public virtual IAnimalRouletteFeed
{
public:
    static constexpr std::string_view kSlug = "animal_roulette";

    // A missing client fails as the base feed says.
    LiveAnimalRouletteFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);

    Platform::Event<const AnimalOutcome&>& Drawn() override { return _drawn; }
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override;

    [[nodiscard]] static bool Mine(std::string_view slug) noexcept { return slug == kSlug; }
    // The demo history rows of a round: a row naming no round still counts, settled by status,
    // its selection read as text.
    static constexpr Rounds::DemoSettlementRules kDemoRules{Rounds::DemoRoundMatch::WhenPresent,
                                                            Rounds::DemoSettledTest::ByStatus,
                                                            Rounds::DemoSelectionForm::AsString};

    // The outcome object read as sent: a missing position is -1, a missing key none.
    [[nodiscard]] static AnimalOutcome ReadOutcome(const Net::JsonValue& outcome);

protected:
    void PublishOutcome(const Net::JsonValue& outcome) override;

private:
    Platform::Event<const AnimalOutcome&> _drawn;
};

} // namespace Casino::Games::AnimalRoulette
