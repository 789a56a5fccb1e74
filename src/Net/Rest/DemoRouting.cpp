#include "Net/Rest/DemoRouting.h"

#include "Net/ApiException.h"

#include <utility>

namespace Casino::Net {

namespace {

// Main-thread state, like the demo layer it stands for.
std::shared_ptr<IDemoRouter>& InstalledRouter()
{
    static std::shared_ptr<IDemoRouter> router;
    return router;
}

std::string DemoGamePath(std::string_view gameSlug, std::string_view tail)
{
    std::string path = "/demo/games/";
    path += gameSlug;
    path += tail;
    return path;
}

} // namespace

std::shared_ptr<IDemoRouter> DemoRouting::Router()
{
    return InstalledRouter();
}

bool DemoRouting::IsActive()
{
    const auto router = Router();
    return router != nullptr && router->IsActive();
}

bool DemoRouting::RoutesFor(std::string_view gameSlug)
{
    if (gameSlug.empty() || !IsActive()) return false;
    const auto demoSlug = Router()->DemoGameSlug();
    return demoSlug.has_value() && !demoSlug->empty() && *demoSlug == gameSlug;
}

Platform::Task<JsonValue> DemoRouting::BetAsync(ApiClient* client, std::string gameSlug, JsonValue body,
                                                Platform::CancellationToken token)
{
    const auto router = Router();
    if (client == nullptr) throw ApiException::Malformed(kDemoPath, kNoClientDetail);
    if (router == nullptr) throw ApiException::Malformed(kDemoSessionPath, kNoSessionDetail);
    co_return co_await router->BetAsync(client, std::move(gameSlug), std::move(body), token);
}

Platform::Task<JsonValue> DemoRouting::ActAsync(ApiClient* client, std::string gameSlug, int64_t betHandle,
                                                JsonValue action, Platform::CancellationToken token)
{
    const auto router = Router();
    if (client == nullptr) throw ApiException::Malformed(kDemoPath, kNoClientDetail);
    // Without a demo layer no handle was ever given out.
    if (router == nullptr) throw ApiException::Malformed(DemoGamePath(gameSlug, "/action"), kNoBetDetail);
    co_return co_await router->ActAsync(client, std::move(gameSlug), betHandle, std::move(action), token);
}

Platform::Task<JsonValue> DemoRouting::BetStateAsync(ApiClient* client, std::string gameSlug,
                                                     int64_t betHandle, Platform::CancellationToken token)
{
    const auto router = Router();
    if (client == nullptr) throw ApiException::Malformed(kDemoPath, kNoClientDetail);
    if (router == nullptr) throw ApiException::Malformed(DemoGamePath(gameSlug, "/bets"), kNoBetDetail);
    co_return co_await router->BetStateAsync(client, std::move(gameSlug), betHandle, token);
}

Platform::Task<JsonValue> DemoRouting::HistoryAsync(ApiClient* client, std::string gameSlug, int32_t limit,
                                                    Platform::CancellationToken token)
{
    const auto router = Router();
    if (client == nullptr) throw ApiException::Malformed(kDemoPath, kNoClientDetail);
    if (router == nullptr) throw ApiException::Malformed(kDemoSessionPath, kNoSessionDetail);
    co_return co_await router->HistoryAsync(client, std::move(gameSlug), limit, token);
}

void DemoRouting::Install(std::shared_ptr<IDemoRouter> router)
{
    InstalledRouter() = std::move(router);
}

void DemoRouting::ResetForTests()
{
    InstalledRouter().reset();
}

} // namespace Casino::Net
