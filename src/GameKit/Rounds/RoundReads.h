#pragma once

#include "Models/FairnessRecords.h"
#include "Models/Money.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Games::Rounds {

// The reads every shared-round feed makes the same way, each answering while its owner lasts.
// Main thread only.
class RoundReads
{
public:
    using BalanceHandler = std::function<void(const Models::Money&)>;
    using FairnessHandler = std::function<void(const std::optional<Models::RoundFairness>&)>;

    // The wallet balance; nothing on any failure (the figure stays as it was).
    static void Balance(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api,
                        BalanceHandler onBalance);
    // A round's published proof: none at once, before it returns, for a round id below 1; none
    // on any failure.
    static void Fairness(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api, std::string slug,
                         int64_t roundId, FairnessHandler onFairness);

    // A bet's failure as a screen reads it: an ApiException's wire code and message; "unknown"
    // and the failure's own text for anything else.
    struct Refusal
    {
        std::string Code;
        std::string Message;
    };
    [[nodiscard]] static Refusal RefusalOf(const std::exception_ptr& failure);

private:
    [[nodiscard]] static Platform::Task<> BalanceAsync(Platform::LifetimeWatch owner,
                                                       std::shared_ptr<Net::ApiClient> api,
                                                       BalanceHandler onBalance);
    [[nodiscard]] static Platform::Task<> FairnessAsync(Platform::LifetimeWatch owner,
                                                        std::shared_ptr<Net::ApiClient> api, std::string slug,
                                                        int64_t roundId, FairnessHandler onFairness);
};

} // namespace Casino::Games::Rounds
