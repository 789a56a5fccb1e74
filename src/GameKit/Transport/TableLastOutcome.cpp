/*
 * Reads one page of a game's bet history and passes the first usable outcome in it to a callback.
 * Fetch starts a detached coroutine, FetchAsync awaits the page and Of picks the entry; a failed
 * read or an ended owner leaves the callback uncalled.
 */
#include "GameKit/Transport/TableLastOutcome.h"

#include "Models/BetHistory.h"
#include "Models/InstantStatus.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::Table {

std::optional<Net::JsonValue> TableLastOutcome::Of(const Models::GameHistoryPage& page)
{
    // The first match wins, so the page's own order decides which bet counts; nothing is sorted
    // here.
    for (const Models::BetHistoryEntry& entry : page.Bets)
        if (entry.Status != Models::InstantStatus::Open && !entry.Outcome.IsNull()) return entry.Outcome;
    return std::nullopt;
}

void TableLastOutcome::Fetch(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api,
                             std::string slug, int32_t limit, Handler onOutcome)
{
    if (!onOutcome || !api) return;
    FetchAsync(std::move(owner), std::move(api), std::move(slug), limit, std::move(onOutcome))
        .Forget("TableLastOutcome::Fetch");
}

Platform::Task<> TableLastOutcome::FetchAsync(Platform::LifetimeWatch owner,
                                              std::shared_ptr<Net::ApiClient> api, std::string slug,
                                              int32_t limit, Handler onOutcome)
{
    std::optional<Models::GameHistoryPage> page;
    try {
        page = co_await api->GetGameHistoryAsync(slug, limit);
    } catch (...) {
        co_return;
    }
    // The owner may have ended during the await, so this check has to stand between it and the
    // handler.
    if (owner.Ended()) co_return;
    if (const std::optional<Net::JsonValue> outcome = Of(*page)) onOutcome(*outcome);
}

} // namespace Casino::Games::Table
