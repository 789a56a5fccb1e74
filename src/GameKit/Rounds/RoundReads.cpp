/*
 * Runs the balance and fairness requests as detached coroutines and turns a failed bet into a code
 * and a message. The coroutines take their parameters by value, which keeps the client, slug and
 * handler alive across the await. The owner is checked only after the reply, so a request may
 * outlast its owner, but the handler is then not called.
 */
#include "GameKit/Rounds/RoundReads.h"

#include "GameKit/Live/LiveTransport.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::Rounds {

namespace {

constexpr std::string_view kUnknownCode = "unknown";

} // namespace

void RoundReads::Balance(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api,
                         BalanceHandler onBalance)
{
    BalanceAsync(std::move(owner), std::move(api), std::move(onBalance)).Forget("RoundReads::Balance");
}

Platform::Task<> RoundReads::BalanceAsync(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api,
                                          BalanceHandler onBalance)
{
    std::optional<Models::Money> balance;
    try {
        balance = co_await api->GetBalanceAsync();
    } catch (...) {
        // Leaving here means balance holds a value wherever it is dereferenced below.
        co_return;
    }
    if (!owner.Ended() && onBalance) onBalance(*balance);
}

void RoundReads::Fairness(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api,
                          std::string slug, int64_t roundId, FairnessHandler onFairness)
{
    // This answer runs inside the caller's own call and does not consult owner, so the handler
    // must be ready beforehand.
    if (roundId < 1) {
        if (onFairness) onFairness(std::nullopt);
        return;
    }
    FairnessAsync(std::move(owner), std::move(api), std::move(slug), roundId, std::move(onFairness))
        .Forget("RoundReads::Fairness");
}

Platform::Task<> RoundReads::FairnessAsync(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api,
                                           std::string slug, int64_t roundId, FairnessHandler onFairness)
{
    std::optional<Models::RoundFairness> record;
    try {
        record = co_await api->GetRoundFairnessAsync(slug, roundId);
    } catch (...) {
        record.reset();
    }
    if (!owner.Ended() && onFairness) onFairness(record);
}

RoundReads::Refusal RoundReads::RefusalOf(const std::exception_ptr& failure)
{
    // MessageOf picks the branch: CodeOf is asked only when there is a message, even an empty one.
    if (std::optional<std::string> message = Live::LiveTransport::MessageOf(failure))
        return Refusal{Live::LiveTransport::CodeOf(failure), std::move(*message)};
    return Refusal{std::string(kUnknownCode), Live::LiveTransport::FailureText(failure)};
}

} // namespace Casino::Games::Rounds
