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
class ApiConfig;
} // namespace Casino::Net

namespace Casino::Games::Live {

// What every game client shares: the one REST client, the reading of a failure as the wire code
// and message screens map to their texts, and a cache of catalogue rows by slug. Main thread only.
class LiveTransport
{
public:
    // The app root's REST client when there is a root with one; otherwise the stand-alone client,
    // built once on first use over the active settings and the sealed refresh-token storage (or
    // memory only where sealing does not work: never plain settings), and kept for the process.
    [[nodiscard]] static std::shared_ptr<Net::ApiClient> Client();
    [[nodiscard]] static std::shared_ptr<const Net::ApiConfig> ResolveConfig();

    // An ApiException's wire code when non-empty, else WireName of its kind; "internal_error" for
    // any other failure and for none.
    [[nodiscard]] static std::string CodeOf(const std::exception_ptr& failure);
    // The game screens' names of the kinds: each kind's own snake_case name, except that the kinds
    // no game screen tells apart (no_method, payments_unavailable, too_many_subscriptions,
    // table_not_found) and every value outside 1..18 read "internal_error".
    [[nodiscard]] static std::string_view WireName(Net::ApiErrorCode kind) noexcept;
    // An ApiException's message; none for anything else.
    [[nodiscard]] static std::optional<std::string> MessageOf(const std::exception_ptr& failure);

    // The slug's catalogue row, from the cache or else from a fresh catalogue read through api (which fills
    // the cache with every row that has a slug); none when the catalogue does not list it. There
    // is no negative cache and an in-flight read is not shared. A failed read fails the task.
    [[nodiscard]] static Platform::Task<std::optional<Models::GameSummary>>
    CatalogueRowAsync(std::shared_ptr<Net::ApiClient> api, std::string slug,
                      Platform::CancellationToken token = {});
    // The same through Client().
    [[nodiscard]] static Platform::Task<std::optional<Models::GameSummary>>
    CatalogueRowAsync(std::string slug, Platform::CancellationToken token = {});

    // Clears the catalogue cache and puts `standalone` in place of the stand-alone client (none:
    // the next use without a root builds a fresh one).
    static void ResetForTests(std::shared_ptr<Net::ApiClient> standalone = nullptr);

private:
    static std::shared_ptr<Net::ApiClient>& Standalone();
    static std::map<std::string, Models::GameSummary, std::less<>>& Catalogue();
};

} // namespace Casino::Games::Live
