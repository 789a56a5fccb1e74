#pragma once

#include "Models/GameSummary.h"
#include "Net/ApiErrorCode.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {
class ApiClient;
} // namespace Casino::Net

namespace Casino::Games::Live {

// What every game client shares: the reading of a failure as the wire code and message screens
// map to their texts, and a cache of catalogue rows by slug. It holds no client: each caller
// hands in the one its screen's context gave it. Main thread only.
class LiveTransport
{
public:
    static constexpr std::string_view kUnexpectedFailure = "an unexpected failure";

    // An ApiException's wire code when non-empty, else WireName of its kind; "internal_error" for
    // any other failure and for none.
    [[nodiscard]] static std::string CodeOf(const std::exception_ptr& failure);
    // The game screens' names of the kinds: each kind's own snake_case name, except that the kinds
    // no game screen tells apart (no_method, payments_unavailable, too_many_subscriptions,
    // table_not_found) and every value outside 1..18 read "internal_error".
    [[nodiscard]] static std::string_view WireName(Net::ApiErrorCode kind) noexcept;
    // An ApiException's message; none for anything else.
    [[nodiscard]] static std::optional<std::string> MessageOf(const std::exception_ptr& failure);
    // Any failure's own text for the log: a std::exception's what(), else (and for none)
    // kUnexpectedFailure.
    [[nodiscard]] static std::string FailureText(const std::exception_ptr& failure);
    // A call ended by cancellation (an OperationCanceledException, or an ApiException of kind
    // Cancelled): the clients tell nobody of it. False for none.
    [[nodiscard]] static bool IsCancellation(const std::exception_ptr& failure);
    // Whether the failure is an ApiException (a refusal or a transport failure the screen can name).
    [[nodiscard]] static bool IsApiFailure(const std::exception_ptr& failure);
    // Logs the warning "<slug>: <what> — <message>", scrubbed of credentials (LogScrub).
    static void Warn(std::string_view slug, std::string_view what, std::string_view message);

    // The slug's catalogue row, from the cache or else from a fresh catalogue read through api (which fills
    // the cache with every row that has a slug); none when the catalogue does not list it. There
    // is no negative cache and an in-flight read is not shared. A failed read fails the task, and so
    // does a missing api (ArgumentNullException).
    [[nodiscard]] static Platform::Task<std::optional<Models::GameSummary>>
    CatalogueRowAsync(std::shared_ptr<Net::ApiClient> api, std::string slug,
                      Platform::CancellationToken token = {});

    // Clears the catalogue cache.
    static void ResetForTests();

private:
    static std::map<std::string, Models::GameSummary, std::less<>>& Catalogue();
};

} // namespace Casino::Games::Live
