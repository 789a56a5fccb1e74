/*
 * Passes demo bets, actions, bet state and history on to the installed IDemoRouter, and answers
 * with an ApiException when there is no client or no router. The short overloads look up the
 * installed router and hand it to the overloads that take one, where the checks and the awaiting
 * happen. Installed gives out a lasting view that repeats this lookup on each call, so its holder
 * follows later changes. The slot is shared and has no lock, so it must be used from the main
 * thread.
 */
#include "Net/Rest/DemoRouting.h"

#include "Net/ApiException.h"

#include <utility>

namespace Casino::Net {

namespace {

// Main-thread state, like the demo layer it stands for.
std::shared_ptr<IDemoRouter>& InstalledRouter()
{
    // Handed out by reference so that Install and ResetForTests can write through it; null means
    // no demo layer.
    static std::shared_ptr<IDemoRouter> router;
    return router;
}

// Builds the path named in errors about one game: slug "dice" and tail "/action" give
// "/demo/games/dice/action". No request is sent to it from here.
std::string DemoGamePath(std::string_view gameSlug, std::string_view tail)
{
    std::string path = "/demo/games/";
    path += gameSlug;
    path += tail;
    return path;
}

// Whichever router is installed at each call; with none, inactive and failing as DemoRouting's
// own routes do.
class InstalledRouterView final : public IDemoRouter
{
public:
    // Goes through DemoRouting and not straight to the slot, so the null check lives in one place.
    [[nodiscard]] bool IsActive() const override { return DemoRouting::IsActive(); }
    [[nodiscard]] std::optional<std::string> DemoGameSlug() const override
    {
        // The copied pointer keeps the router alive for the length of the call, even if another
        // one is installed meanwhile.
        const auto router = InstalledRouter();
        return router != nullptr ? router->DemoGameSlug() : std::nullopt;
    }
    Platform::Task<JsonValue> BetAsync(ApiClient* client, std::string gameSlug, JsonValue body,
                                       Platform::CancellationToken token) override
    {
        // Calls the overload without a router argument, which looks the router up now. The view
        // itself is never null, so it passes a caller's null check, and a missing router is caught
        // further down with the usual error.
        return DemoRouting::BetAsync(client, std::move(gameSlug), std::move(body), std::move(token));
    }
    Platform::Task<JsonValue> ActAsync(ApiClient* client, std::string gameSlug, int64_t betHandle,
                                       JsonValue action, Platform::CancellationToken token) override
    {
        return DemoRouting::ActAsync(client, std::move(gameSlug), betHandle, std::move(action),
                                     std::move(token));
    }
    Platform::Task<JsonValue> BetStateAsync(ApiClient* client, std::string gameSlug, int64_t betHandle,
                                            Platform::CancellationToken token) override
    {
        return DemoRouting::BetStateAsync(client, std::move(gameSlug), betHandle, std::move(token));
    }
    Platform::Task<JsonValue> HistoryAsync(ApiClient* client, std::string gameSlug, int32_t limit,
                                           Platform::CancellationToken token) override
    {
        return DemoRouting::HistoryAsync(client, std::move(gameSlug), limit, std::move(token));
    }
};

} // namespace

// Returns a shared copy, so the caller's router stays valid after a later Install.
std::shared_ptr<IDemoRouter> DemoRouting::Router()
{
    return InstalledRouter();
}

bool DemoRouting::IsActive()
{
    // The temporary pointer lives until the end of the full expression, so the raw pointer is
    // valid throughout the call.
    return IsActive(Router().get());
}

bool DemoRouting::RoutesFor(std::string_view gameSlug)
{
    return RoutesFor(Router().get(), gameSlug);
}

bool DemoRouting::IsActive(const IDemoRouter* router)
{
    return router != nullptr && router->IsActive();
}

// True only for an active router whose demo slug equals gameSlug exactly, case included: "Dice"
// does not match "dice". An empty slug on either side never matches.
bool DemoRouting::RoutesFor(const IDemoRouter* router, std::string_view gameSlug)
{
    // IsActive also rules out a null router, so this line must come before the dereference below.
    if (gameSlug.empty() || !IsActive(router)) return false;
    const auto demoSlug = router->DemoGameSlug();
    return demoSlug.has_value() && !demoSlug->empty() && *demoSlug == gameSlug;
}

// Not a coroutine itself: the router is picked when this is called, and the task then keeps that
// one even if another is installed before it finishes.
Platform::Task<JsonValue> DemoRouting::BetAsync(ApiClient* client, std::string gameSlug, JsonValue body,
                                                Platform::CancellationToken token)
{
    return BetAsync(Router(), client, std::move(gameSlug), std::move(body), std::move(token));
}

Platform::Task<JsonValue> DemoRouting::ActAsync(ApiClient* client, std::string gameSlug, int64_t betHandle,
                                                JsonValue action, Platform::CancellationToken token)
{
    return ActAsync(Router(), client, std::move(gameSlug), betHandle, std::move(action), std::move(token));
}

Platform::Task<JsonValue> DemoRouting::BetStateAsync(ApiClient* client, std::string gameSlug,
                                                     int64_t betHandle, Platform::CancellationToken token)
{
    return BetStateAsync(Router(), client, std::move(gameSlug), betHandle, std::move(token));
}

Platform::Task<JsonValue> DemoRouting::HistoryAsync(ApiClient* client, std::string gameSlug, int32_t limit,
                                                    Platform::CancellationToken token)
{
    return HistoryAsync(Router(), client, std::move(gameSlug), limit, std::move(token));
}

// Does not test IsActive or RoutesFor; deciding whether a game belongs to the demo is up to the
// caller. The client is a raw pointer that this code does not own, so it must outlive the task.
Platform::Task<JsonValue> DemoRouting::BetAsync(std::shared_ptr<IDemoRouter> router, ApiClient* client,
                                                std::string gameSlug, JsonValue body,
                                                Platform::CancellationToken token)
{
    if (client == nullptr) throw ApiException::Malformed(kDemoPath, kNoClientDetail);
    if (router == nullptr) throw ApiException::Malformed(kDemoSessionPath, kNoSessionDetail);
    // Awaited here and not just returned, so this coroutine's frame holds the router until the
    // inner task has finished.
    co_return co_await router->BetAsync(client, std::move(gameSlug), std::move(body), token);
}

Platform::Task<JsonValue> DemoRouting::ActAsync(std::shared_ptr<IDemoRouter> router, ApiClient* client,
                                                std::string gameSlug, int64_t betHandle, JsonValue action,
                                                Platform::CancellationToken token)
{
    // The client is checked first, so when both are missing the error is the one about the client.
    if (client == nullptr) throw ApiException::Malformed(kDemoPath, kNoClientDetail);
    // Without a demo layer no handle was ever given out.
    if (router == nullptr) throw ApiException::Malformed(DemoGamePath(gameSlug, "/action"), kNoBetDetail);
    co_return co_await router->ActAsync(client, std::move(gameSlug), betHandle, std::move(action), token);
}

Platform::Task<JsonValue> DemoRouting::BetStateAsync(std::shared_ptr<IDemoRouter> router, ApiClient* client,
                                                     std::string gameSlug, int64_t betHandle,
                                                     Platform::CancellationToken token)
{
    if (client == nullptr) throw ApiException::Malformed(kDemoPath, kNoClientDetail);
    // As with an action, a missing router means an unknown bet. The path in the error names the
    // game but not the handle.
    if (router == nullptr) throw ApiException::Malformed(DemoGamePath(gameSlug, "/bets"), kNoBetDetail);
    co_return co_await router->BetStateAsync(client, std::move(gameSlug), betHandle, token);
}

Platform::Task<JsonValue> DemoRouting::HistoryAsync(std::shared_ptr<IDemoRouter> router, ApiClient* client,
                                                    std::string gameSlug, int32_t limit,
                                                    Platform::CancellationToken token)
{
    if (client == nullptr) throw ApiException::Malformed(kDemoPath, kNoClientDetail);
    // Without a router this fails like a bet does, so callers do not mistake a missing demo
    // session for an empty history.
    if (router == nullptr) throw ApiException::Malformed(kDemoSessionPath, kNoSessionDetail);
    co_return co_await router->HistoryAsync(client, std::move(gameSlug), limit, token);
}

std::shared_ptr<IDemoRouter> DemoRouting::Installed()
{
    // One view for the whole process. It keeps no state of its own, so sharing it between holders
    // is harmless and it stays usable across Install and ResetForTests.
    static const std::shared_ptr<IDemoRouter> installed = std::make_shared<InstalledRouterView>();
    return installed;
}

// Replaces the current router; null removes it. Never pass the object from Installed: that view
// asks the installed router, so it would call itself without end.
void DemoRouting::Install(std::shared_ptr<IDemoRouter> router)
{
    InstalledRouter() = std::move(router);
}

// Clears only the slot. Views already given out by Installed then report inactive, and tasks under
// way keep the router they started with.
void DemoRouting::ResetForTests()
{
    InstalledRouter().reset();
}

} // namespace Casino::Net
