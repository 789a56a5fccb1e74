#pragma once

#include "Demo/IDemoRouter.h"
#include "Json/JsonValue.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Demo {

// Whether the open game layer plays on demo credits, and the routes that serve its bets, steps,
// bet reads and history reads from the demo endpoints instead of the real ones. A static
// service of the main thread. Until a demo layer is installed nothing is routed: IsActive is
// false, RoutesFor answers false, and the routes fail as they do when no demo session can be
// opened.
class DemoPlay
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
    [[nodiscard]] static Platform::Task<Net::JsonValue> BetAsync(Net::ApiClient* client, std::string gameSlug,
                                                                 Net::JsonValue body,
                                                                 Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<Net::JsonValue> ActAsync(Net::ApiClient* client, std::string gameSlug,
                                                                 int64_t betHandle, Net::JsonValue action,
                                                                 Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<Net::JsonValue> BetStateAsync(Net::ApiClient* client,
                                                                      std::string gameSlug, int64_t betHandle,
                                                                      Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<Net::JsonValue> HistoryAsync(Net::ApiClient* client,
                                                                     std::string gameSlug, int32_t limit,
                                                                     Platform::CancellationToken token = {});

    // Puts a router in place of the demo layer (null removes it).
    static void SetRouterForTests(std::shared_ptr<IDemoRouter> router);
    // No router: nothing routed.
    static void ResetForTests();

private:
    [[nodiscard]] static std::shared_ptr<IDemoRouter> Router();
};

} // namespace Casino::Demo
