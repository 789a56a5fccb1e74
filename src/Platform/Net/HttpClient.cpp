/*
 * Checks a request on the caller's thread and hands it to the network service, returning a task
 * for the outcome. Send parses the URL, FindRequestFault tests it together with the method and
 * headers, and a request that passes goes to an HttpExchange bound to a shared completion. A
 * refused request comes back as an already finished ConnectionFailed result, so callers handle it
 * like a transport problem.
 */
#include "Platform/Net/HttpClient.h"

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Net/AbsoluteUrl.h"
#include "Platform/Net/HttpExchange.h"
#include "Platform/Net/NetRuntime.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

namespace Platform::Net {

namespace {

constexpr std::string_view kTokenSymbols = "!#$%&'*+-.^_`|~";
// DEL lies above the space character, so the below-space test in IsFieldValue would miss it.
constexpr char kDelete = 0x7f;
// Headers whose values follow from the URL and the body; a caller's copy would contradict them.
constexpr std::array<std::string_view, 3> kReservedHeaders = {"host", "content-length", "transfer-encoding"};

// An empty text is no token, so an empty method or header name is refused.
bool IsToken(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || kTokenSymbols.find(c) != std::string_view::npos;
    });
}

// CR and LF would end the header early and let the value write headers of its own.
bool IsFieldValue(std::string_view text)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, compare
    // below the space and be refused. Tab is the one control character let through.
    return std::none_of(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) < ' ' && c != '\t') || c == kDelete;
    });
}

bool IsReserved(std::string_view name)
{
    // HTTP header names ignore case, so "Content-Length" must match "content-length".
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kReservedHeaders.begin(), kReservedHeaders.end(), lower) != kReservedHeaders.end();
}

// The reason a request cannot be sent, or none.
std::optional<std::string> FindRequestFault(const HttpRequest& request, const std::optional<AbsoluteUrl>& url)
{
    // This test comes first because Send dereferences the URL once no fault is reported.
    if (!url || url->IsWebSocket()) return "Invalid URL: not an absolute http or https URL";
    if (!IsToken(request.Method)) return "Invalid request: the method is not a token";
    for (const auto& header : request.Headers) {
        if (!IsToken(header.Name)) return "Invalid request: a header name is not a token";
        if (!IsFieldValue(header.Value))
            return "Invalid request: the value of " + header.Name + " has control characters";
        if (IsReserved(header.Name)) return "Invalid request: " + header.Name + " is set by the client";
    }
    return std::nullopt;
}

} // namespace

Task<HttpResult> HttpClient::Send(HttpRequest request, CancellationToken token)
{
    if (token.IsCancellationRequested()) return Task<HttpResult>::FromCanceled();
    auto url = AbsoluteUrl::Parse(request.Url);
    if (auto fault = FindRequestFault(request, url))
        return Task<HttpResult>::FromResult(HttpResult::ConnectionFailure(std::move(*fault)));
    TaskCompletionSource<HttpResult> completion;
    detail::HttpExchange::Start(detail::NetRuntime::Acquire(), std::move(request), std::move(*url),
                                completion, std::move(token));
    return completion.Task();
}

} // namespace Platform::Net
