#include "GameKit/Framework/SeatedLevelsRead.h"

#include "Models/GameSummary.h"
#include "Models/SeatedLevels.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Task.h"

#include <exception>
#include <utility>

namespace Casino::Client::Framework {

namespace {

Platform::Task<> ReadAsync(std::shared_ptr<Net::ApiClient> api, std::string slug,
                           Platform::LifetimeWatch alive, SeatedLevelsRead::LevelsHandler onLevels,
                           SeatedLevelsRead::FailureHandler onFailure)
{
    std::vector<Models::GameSummary> catalogue;
    std::string failure;
    bool failed = false;
    try {
        catalogue = co_await api->GetGamesAsync();
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
    }
    if (alive.Ended()) co_return;
    if (failed) {
        if (onFailure) onFailure(failure);
        co_return;
    }
    if (onLevels) onLevels(Models::SeatedLevels::For(catalogue, slug));
}

} // namespace

void SeatedLevelsRead::Start(std::shared_ptr<Net::ApiClient> api, std::string_view slug,
                             Platform::LifetimeWatch alive, LevelsHandler onLevels, FailureHandler onFailure)
{
    if (!api) return;
    ReadAsync(std::move(api), std::string(slug), std::move(alive), std::move(onLevels), std::move(onFailure))
        .Forget("SeatedLevelsRead");
}

} // namespace Casino::Client::Framework
