#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/Blackjack/IBlackjackClient.h"
#include "Models/BetRequests.h"

#include <string_view>

namespace Casino::Games::Blackjack {

// The blackjack client over the shared REST client: one instant bet per hand (stake only), dealt
// by its "deal" step and played one step at a time. Always held by std::shared_ptr (the requests
// keep it alive). Main thread only.
class BlackjackLiveClient final : public Live::LiveGameClient, public IBlackjackClient
{
public:
    static constexpr std::string_view kSlug = "blackjack";

    // Requests go through api.
    explicit BlackjackLiveClient(std::shared_ptr<Net::ApiClient> api);

    void Deal(const std::string& stake, std::function<void(BlackjackView)> onResult) override;
    void Act(const std::string& betId, const std::string& action, const std::optional<std::string>& amount,
             std::function<void(BlackjackView)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void Resume(std::function<void(BlackjackView)> onResult) override;
    void History(int32_t limit, std::function<void(std::vector<Models::BetHistoryEntry>)> onResult) override;
    void Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) override;
    void Read(const std::string& betId, std::function<void(BlackjackView)> onResult) override;
    void Dispose() override;

    // The step of an action word (exact, case-sensitive); none outside the vocabulary. "insure"
    // carries the amount, "0" when none or empty.
    [[nodiscard]] static std::optional<Models::StepAction> StepFor(std::string_view action,
                                                                   const std::optional<std::string>& amount);
    [[nodiscard]] static Models::StepAction DealAction();
    // The bet placed whose deal step has not answered yet (0 for none).
    [[nodiscard]] int64_t Undealt() const { return _undealt; }

private:
    [[nodiscard]] static FailureHandler AsErrorView(std::function<void(BlackjackView)> onResult);
    void DealStep(int64_t betId, const std::function<void(BlackjackView)>& onResult);

    int64_t _undealt = 0;
};

} // namespace Casino::Games::Blackjack
