#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Net {

enum class HttpResultKind
{
    // No HTTP answer: invalid URL, name resolution, connection, TLS, time-out, service stopped.
    ConnectionFailed,
    // An answer began but could not be read: cut off, oversized, not HTTP.
    DataFailed,
    // The final answer, of any status, arrived whole (interim 1xx answers are passed over).
    Completed
};

// The outcome of one exchange. Error says why for the two failures; the exchange's own
// time-out reads "Request timeout", the system's connect time-out "... Connection timed out".
struct HttpResult
{
    // Every TLS failure's Error begins so (a certificate refused, a handshake failed), so that
    // callers can tell it from a server they cannot reach.
    static constexpr std::string_view kTlsFailurePrefix = "TLS ";

    HttpResultKind Kind = HttpResultKind::ConnectionFailed;
    // 0 when no status line was read.
    int64_t Status = 0;
    // The answer text, set only when Completed (empty for an answer without a body).
    std::optional<std::string> Body;
    std::string Error;

    [[nodiscard]] bool IsTlsFailure() const
    {
        return Kind == HttpResultKind::ConnectionFailed && Error.starts_with(kTlsFailurePrefix);
    }

    [[nodiscard]] static HttpResult ConnectionFailure(std::string error)
    {
        return {HttpResultKind::ConnectionFailed, 0, std::nullopt, std::move(error)};
    }
    [[nodiscard]] static HttpResult DataFailure(int64_t status, std::string error)
    {
        return {HttpResultKind::DataFailed, status, std::nullopt, std::move(error)};
    }
    [[nodiscard]] static HttpResult Answered(int64_t status, std::string body)
    {
        return {HttpResultKind::Completed, status, std::move(body), {}};
    }
};

} // namespace Platform::Net
