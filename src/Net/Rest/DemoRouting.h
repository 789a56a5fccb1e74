#pragma once

#include "Json/JsonValue.h"
#include "Net/Rest/IDemoRouter.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Net {

class ApiClient;

// Whether the open game layer plays on demo credits, and the routes that serve its bets, steps,
// bet reads and history reads from the demo endpoints instead of the real ones: what the REST
// client and the amount texts below the game kit ask, answered by the kit's demo play once it has
// installed its router. A static service of the main thread. With no router nothing is routed:
// IsActive is false, RoutesFor answers false, and the routes fail as they do when no demo
// session can be opened.
class DemoRouting
{
public:
    // Label paths and details of the routes' own failures.
    static constexpr std::string_view kDemoPath = "/demo";
    static constexpr std::string_view kDemoSessionPath = "/demo/session";
    static constexpr std::string_view kNoClientDetail = "no api client";
    static constexpr std::string_view kNoSessionDetail = "no demo session";
    static constexpr std::string_view kNoBetDetail = "no demo bet for this handle";

    [[nodiscard]] static bool IsActive();
    // True only while demo play is active and the slug is non-empty and equal (ordinal) to the
    // demo game layer's slug. No side effect, never fails.
    [[nodiscard]] static bool RoutesFor(std::string_view gameSlug);

    // The four routes. Every failure, a null client included, fails the returned task.
    [[nodiscard]] static Platform::Task<JsonValue>
    BetAsync(ApiClient* client, std::string gameSlug, JsonValue body, Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<JsonValue> ActAsync(ApiClient* client, std::string gameSlug,
                                                            int64_t betHandle, JsonValue action,
                                                            Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<JsonValue> BetStateAsync(ApiClient* client, std::string gameSlug,
                                                                 int64_t betHandle,
                                                                 Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<JsonValue> HistoryAsync(ApiClient* client, std::string gameSlug,
                                                                int32_t limit,
                                                                Platform::CancellationToken token = {});

    // The same questions and routes through a router handed in instead of the installed one (a
    // client's own; none routes nothing and fails the routes as above).
    [[nodiscard]] static bool IsActive(const IDemoRouter* router);
    [[nodiscard]] static bool RoutesFor(const IDemoRouter* router, std::string_view gameSlug);
    [[nodiscard]] static Platform::Task<JsonValue> BetAsync(std::shared_ptr<IDemoRouter> router,
                                                            ApiClient* client, std::string gameSlug,
                                                            JsonValue body,
                                                            Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<JsonValue> ActAsync(std::shared_ptr<IDemoRouter> router,
                                                            ApiClient* client, std::string gameSlug,
                                                            int64_t betHandle, JsonValue action,
                                                            Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<JsonValue> BetStateAsync(std::shared_ptr<IDemoRouter> router,
                                                                 ApiClient* client, std::string gameSlug,
                                                                 int64_t betHandle,
                                                                 Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<JsonValue> HistoryAsync(std::shared_ptr<IDemoRouter> router,
                                                                ApiClient* client, std::string gameSlug,
                                                                int32_t limit,
                                                                Platform::CancellationToken token = {});

    // A router that answers with whichever one is installed at each call: what the application's
    // REST client routes through. Never null; the same object each time.
    [[nodiscard]] static std::shared_ptr<IDemoRouter> Installed();
    // Puts a router in place of the demo layer (null removes it).
    static void Install(std::shared_ptr<IDemoRouter> router);
    // No router: nothing routed.
    static void ResetForTests();

private:
    [[nodiscard]] static std::shared_ptr<IDemoRouter> Router();
};

} // namespace Casino::Net
