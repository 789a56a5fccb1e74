#pragma once

#include "Json/JsonValue.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Net {

class ApiClient;

// What DemoRouting hands its questions and its four routes to: the demo layer of the open game
// layer. Every route answers JSON of the real endpoint's shape or fails its task with an
// ApiException.
class IDemoRouter
{
public:
    virtual ~IDemoRouter() = default;

    // Whether the open game layer plays on demo credits.
    [[nodiscard]] virtual bool IsActive() const = 0;
    // The slug of the demo game layer; none or empty when there is none.
    [[nodiscard]] virtual std::optional<std::string> DemoGameSlug() const = 0;

    // client is never null here (DemoRouting checks it). It is the application's long-lived REST
    // client; a route that uses it after a wait relies on that.
    [[nodiscard]] virtual Platform::Task<JsonValue>
    BetAsync(ApiClient* client, std::string gameSlug, JsonValue body, Platform::CancellationToken token) = 0;
    [[nodiscard]] virtual Platform::Task<JsonValue> ActAsync(ApiClient* client, std::string gameSlug,
                                                             int64_t betHandle, JsonValue action,
                                                             Platform::CancellationToken token) = 0;
    [[nodiscard]] virtual Platform::Task<JsonValue> BetStateAsync(ApiClient* client, std::string gameSlug,
                                                                  int64_t betHandle,
                                                                  Platform::CancellationToken token) = 0;
    [[nodiscard]] virtual Platform::Task<JsonValue> HistoryAsync(ApiClient* client, std::string gameSlug,
                                                                 int32_t limit,
                                                                 Platform::CancellationToken token) = 0;
};

} // namespace Casino::Net
