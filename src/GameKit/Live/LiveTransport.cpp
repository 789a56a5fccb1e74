/*
 * Turns a caught failure into a code, message or log text, and keeps one process-wide map of
 * catalogue rows. The failure readers share a technique: they rethrow the exception_ptr inside a
 * try and let the catch clauses sort it, so an unrelated exception ends as a plain answer.
 * Catalogue reads try the map first and go through the caller's client on a miss. The map has no
 * lock, which is why everything must stay on one thread.
 */
#include "GameKit/Live/LiveTransport.h"

#include "GameKit/Live/LogScrub.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <vector>

namespace Casino::Games::Live {

namespace {

constexpr std::string_view kInternalError = "internal_error";

// The four named kinds lie inside the accepted range, so they must be excluded before the range
// test. A kind added after MalformedResponse would read as internal_error until the upper bound
// moves.
bool ScreensTellApart(Net::ApiErrorCode kind)
{
    using Net::ApiErrorCode;
    switch (kind) {
    case ApiErrorCode::NoMethod:
    case ApiErrorCode::PaymentsUnavailable:
    case ApiErrorCode::TooManySubscriptions:
    case ApiErrorCode::TableNotFound:
        return false;
    default:
        return static_cast<int32_t>(kind) >= static_cast<int32_t>(ApiErrorCode::ValidationError) &&
               static_cast<int32_t>(kind) <= static_cast<int32_t>(ApiErrorCode::MalformedResponse);
    }
}

std::optional<Net::ApiException> AsApiException(const std::exception_ptr& failure)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so the null case is answered first.
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const Net::ApiException& error) {
        // Returns a copy, so callers can read it after the handler has released the exception.
        return error;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

std::map<std::string, Models::GameSummary, std::less<>>& LiveTransport::Catalogue()
{
    static std::map<std::string, Models::GameSummary, std::less<>> catalogue;
    return catalogue;
}

bool LiveTransport::IsCancellation(const std::exception_ptr& failure)
{
    if (!failure) return false;
    if (Platform::OperationCanceledException::Is(failure)) return true;
    try {
        std::rethrow_exception(failure);
    } catch (const Net::ApiException& error) {
        // Cancellation can also arrive wrapped as an API error, which the first test does not see.
        return error.ErrorCode() == Net::ApiErrorCode::Cancelled;
    } catch (...) {
        return false;
    }
}

bool LiveTransport::IsApiFailure(const std::exception_ptr& failure)
{
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const Net::ApiException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::string LiveTransport::CodeOf(const std::exception_ptr& failure)
{
    const std::optional<Net::ApiException> error = AsApiException(failure);
    if (!error) return std::string(kInternalError);
    // The server's own code wins, even for a kind that WireName would fold into internal_error.
    if (!error->Code().empty()) return error->Code();
    return std::string(WireName(error->ErrorCode()));
}

std::string_view LiveTransport::WireName(Net::ApiErrorCode kind) noexcept
{
    return ScreensTellApart(kind) ? Net::ApiErrorCodes::WireName(kind) : kInternalError;
}

std::optional<std::string> LiveTransport::MessageOf(const std::exception_ptr& failure)
{
    const std::optional<Net::ApiException> error = AsApiException(failure);
    if (!error) return std::nullopt;
    return error->Message();
}

std::string LiveTransport::FailureText(const std::exception_ptr& failure)
{
    if (!failure) return std::string(kUnexpectedFailure);
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return std::string(kUnexpectedFailure);
    }
}

void LiveTransport::Warn(std::string_view slug, std::string_view what, std::string_view message)
{
    Platform::Log::Warning(
        LogScrub::Of(std::string(slug) + ": " + std::string(what) + " \u2014 " + std::string(message)));
}

Platform::Task<std::optional<Models::GameSummary>>
LiveTransport::CatalogueRowAsync(std::shared_ptr<Net::ApiClient> api, std::string slug,
                                 Platform::CancellationToken token)
{
    if (!api) throw Platform::ArgumentNullException("api");
    auto& catalogue = Catalogue();
    // A cached row is served without a new read until the cache is cleared.
    if (const auto found = catalogue.find(slug); found != catalogue.end()) co_return found->second;
    std::vector<Models::GameSummary> rows = co_await api->GetGamesAsync(token);
    for (Models::GameSummary& row : rows) {
        if (row.Slug.empty()) continue;
        // The key is copied out first because the row, its Slug included, is moved into the map by
        // the same call.
        std::string key = row.Slug;
        catalogue.insert_or_assign(std::move(key), std::move(row));
    }
    // Searches again, since the read may have added the slug.
    if (const auto found = catalogue.find(slug); found != catalogue.end()) co_return found->second;
    co_return std::nullopt;
}

void LiveTransport::ResetForTests()
{
    Catalogue().clear();
}

} // namespace Casino::Games::Live
