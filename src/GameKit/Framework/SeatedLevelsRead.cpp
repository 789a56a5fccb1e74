/*
 * Reads the game catalogue in a coroutine and hands one game's stake levels, or a failure, to the
 * caller's handlers. Load wraps Start and turns a failure into a log line and a lobby note. The
 * lifetime watch is tested once, after the await and before either handler.
 */
#include "GameKit/Framework/SeatedLevelsRead.h"

#include "Models/GameSummary.h"
#include "Models/SeatedLevels.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Log.h"

#include <exception>
#include <utility>

namespace Casino::Client::Framework {

namespace {

// Takes its arguments by value: the coroutine outlives the call that starts it, so a reference or
// a view could dangle across the await.
Platform::Task<> ReadAsync(std::shared_ptr<Net::ApiClient> api, std::string slug,
                           Platform::LifetimeWatch alive, SeatedLevelsRead::LevelsHandler onLevels,
                           SeatedLevelsRead::FailureHandler onFailure)
{
    std::vector<Models::GameSummary> catalogue;
    std::string failure;
    // Kept apart from the message, which stays empty for an exception not derived from
    // std::exception.
    bool failed = false;
    try {
        catalogue = co_await api->GetGamesAsync();
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
    }
    // Comes before both outcomes, because the handlers may capture a screen that went away during
    // the request.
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

void SeatedLevelsRead::Load(std::shared_ptr<Net::ApiClient> api, std::string_view slug,
                            Platform::LifetimeWatch alive, LevelsHandler onLevels, NoteHandler onNote,
                            std::string_view logTag)
{
    if (!api) {
        if (onNote) onNote(kNoCatalogueNote);
        return;
    }
    // The tag is copied into a string because the view passed in may be gone when the failure
    // arrives.
    Start(std::move(api), slug, std::move(alive), std::move(onLevels),
          [tag = std::string(logTag), onNote = std::move(onNote)](const std::string& failure) {
              Platform::Log::Warning(tag + "could not read the stake levels \u2014 " + failure);
              if (onNote) onNote(kUnavailableNote);
          });
}

} // namespace Casino::Client::Framework
