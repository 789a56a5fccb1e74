/*
 * Forwards bets, actions, bet reads and history reads to one installed router, and answers whether
 * a game's calls belong there. The four async routes share one pattern: copy the router pointer,
 * check the client, check the router, then await the router's own task. They are coroutines, so a
 * failed check surfaces through the returned task.
 */
#include "Demo/DemoPlay.h"

#include "Net/ApiException.h"

#include <utility>

namespace Casino::Demo {

namespace {

// Main-thread state, like the demo layer it stands for.
std::shared_ptr<IDemoRouter>& InstalledRouter()
{
    // Created empty on first use, and returned by reference so that the setters can replace the
    // pointer itself.
    static std::shared_ptr<IDemoRouter> router;
    return router;
}

std::string DemoGamePath(std::string_view gameSlug, std::string_view tail)
{
    // Slug "dice" with tail "/bets" gives "/demo/games/dice/bets".
    std::string path = "/demo/games/";
    path += gameSlug;
    path += tail;
    return path;
}

} // namespace

std::shared_ptr<IDemoRouter> DemoPlay::Router()
{
    return InstalledRouter();
}

bool DemoPlay::IsActive()
{
    const auto router = Router();
    return router != nullptr && router->IsActive();
}

bool DemoPlay::RoutesFor(std::string_view gameSlug)
{
    // IsActive also proves that a router is installed, which the dereference on the next line
    // relies on.
    if (gameSlug.empty() || !IsActive()) return false;
    const auto demoSlug = Router()->DemoGameSlug();
    return demoSlug.has_value() && !demoSlug->empty() && *demoSlug == gameSlug;
}

Platform::Task<Net::JsonValue> DemoPlay::BetAsync(Net::ApiClient* client, std::string gameSlug,
                                                  Net::JsonValue body, Platform::CancellationToken token)
{
    // This copy lives in the coroutine frame, so the router outlasts the await even if
    // SetRouterForTests swaps it meanwhile.
    const auto router = Router();
    // The client is checked first, so when both are missing the failure carries kNoClientDetail.
    if (client == nullptr) throw Net::ApiException::Malformed(kDemoPath, kNoClientDetail);
    if (router == nullptr) throw Net::ApiException::Malformed(kDemoSessionPath, kNoSessionDetail);
    co_return co_await router->BetAsync(client, std::move(gameSlug), std::move(body), token);
}

Platform::Task<Net::JsonValue> DemoPlay::ActAsync(Net::ApiClient* client, std::string gameSlug,
                                                  int64_t betHandle, Net::JsonValue action,
                                                  Platform::CancellationToken token)
{
    const auto router = Router();
    if (client == nullptr) throw Net::ApiException::Malformed(kDemoPath, kNoClientDetail);
    // Without a demo layer no handle was ever given out.
    if (router == nullptr)
        throw Net::ApiException::Malformed(DemoGamePath(gameSlug, "/action"), kNoBetDetail);
    // The slug is moved only here because the failure path above still reads it.
    co_return co_await router->ActAsync(client, std::move(gameSlug), betHandle, std::move(action), token);
}

Platform::Task<Net::JsonValue> DemoPlay::BetStateAsync(Net::ApiClient* client, std::string gameSlug,
                                                       int64_t betHandle, Platform::CancellationToken token)
{
    const auto router = Router();
    if (client == nullptr) throw Net::ApiException::Malformed(kDemoPath, kNoClientDetail);
    // Routes that take a bet handle report kNoBetDetail when there is no router; BetAsync and
    // HistoryAsync, which take none, report kNoSessionDetail.
    if (router == nullptr) throw Net::ApiException::Malformed(DemoGamePath(gameSlug, "/bets"), kNoBetDetail);
    co_return co_await router->BetStateAsync(client, std::move(gameSlug), betHandle, token);
}

Platform::Task<Net::JsonValue> DemoPlay::HistoryAsync(Net::ApiClient* client, std::string gameSlug,
                                                      int32_t limit, Platform::CancellationToken token)
{
    const auto router = Router();
    if (client == nullptr) throw Net::ApiException::Malformed(kDemoPath, kNoClientDetail);
    if (router == nullptr) throw Net::ApiException::Malformed(kDemoSessionPath, kNoSessionDetail);
    co_return co_await router->HistoryAsync(client, std::move(gameSlug), limit, token);
}

void DemoPlay::SetRouterForTests(std::shared_ptr<IDemoRouter> router)
{
    InstalledRouter() = std::move(router);
}

void DemoPlay::ResetForTests()
{
    InstalledRouter().reset();
}

} // namespace Casino::Demo
