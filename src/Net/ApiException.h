#pragma once

#include "Json/JsonValue.h"
#include "Net/ApiErrorCode.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Casino::Net {

// The one failure type of REST calls, the realtime client and the acknowledged-call channels.
// Screens map ErrorCode (sometimes Code) to their wording and otherwise show what().
class ApiException final : public std::runtime_error
{
public:
    // A missing code becomes the snake_case name of errorCode ("not_found", "unknown").
    ApiException(ApiErrorCode errorCode, std::optional<std::string> code, const std::string& message,
                 int64_t status = 0, std::string path = {}, JsonValue issues = {},
                 std::exception_ptr inner = nullptr, JsonValue details = {});

    // The error of a completed HTTP exchange whose status is outside 200..299, read from its body.
    [[nodiscard]] static ApiException FromResponse(int64_t status, const std::optional<std::string>& body,
                                                   std::string_view path);
    // The shown text for a kind when the server sends none; "{0}" filled with the status.
    [[nodiscard]] static std::string DefaultMessage(ApiErrorCode code, int64_t status);

    // --- failures the client detects itself
    [[nodiscard]] static ApiException SignInRequired(std::string_view path);
    [[nodiscard]] static ApiException Cancelled(std::string_view path);
    [[nodiscard]] static ApiException Network(std::string_view path, std::exception_ptr inner = nullptr);
    [[nodiscard]] static ApiException Timeout(std::string_view path);
    // A server that answered but whose certificate or TLS handshake was refused: NetworkUnreachable
    // (nothing was sent, so retrying is safe) with its own code "tls_failure" and text.
    [[nodiscard]] static ApiException Tls(std::string_view path);
    [[nodiscard]] static ApiException Malformed(std::string_view path, std::string_view detail);

    [[nodiscard]] ApiErrorCode ErrorCode() const noexcept { return _errorCode; }
    // The wire code: the server's "error" text, else the maker's snake_case code, else the kind's
    // snake_case name (ApiErrorCodes::CodeName).
    [[nodiscard]] const std::string& Code() const noexcept { return _code; }
    // 0 when no answer arrived.
    [[nodiscard]] int64_t Status() const noexcept { return _status; }
    // The API path of the failed call (not the URL); an event name or empty for realtime failures.
    [[nodiscard]] const std::string& Path() const noexcept { return _path; }
    // The error body's "issues" as sent; JSON null when absent.
    [[nodiscard]] const JsonValue& Issues() const noexcept { return _issues; }
    // The error body's "details" as sent; JSON null when absent.
    [[nodiscard]] const JsonValue& Details() const noexcept { return _details; }
    [[nodiscard]] std::string Message() const { return what(); }
    [[nodiscard]] const std::exception_ptr& Inner() const noexcept { return _inner; }

    // Unauthorized kind or status 401.
    [[nodiscard]] bool IsUnauthorized() const noexcept;
    // InternalError, RateLimited, NetworkUnreachable or Timeout.
    [[nodiscard]] bool IsRetryable() const noexcept;
    // "ApiException(<code>, status=<status>, path=<path>): <message>".
    [[nodiscard]] std::string ToString() const;

private:
    ApiErrorCode _errorCode;
    std::string _code;
    int64_t _status;
    std::string _path;
    JsonValue _issues;
    std::exception_ptr _inner;
    JsonValue _details;
};

} // namespace Casino::Net
