/*
 * Builds the one exception type for failed server calls, either from a response's status and body
 * or from fixed codes and texts for failures found by the client. For a response, the server's
 * "error" text picks the kind and the status is the fallback; the message comes from the body
 * first and from the kind's default text last. The factories all end in the one constructor, which
 * supplies a missing code. Later questions about retrying or signing in are answered from the
 * stored kind and status.
 */
#include "Net/ApiException.h"

#include <utility>

namespace Casino::Net {

namespace {

constexpr std::string_view kStatusPlaceholder = "{0}";
constexpr std::string_view kMalformedPrefix = "The server sent something unexpected. ";

// The text of a member as the error reader takes it: strings and numbers as their text, booleans
// as "true"/"false", anything else none.
std::optional<std::string> ReadText(const JsonValue& member)
{
    switch (member.Kind()) {
    case JsonKind::String:
    case JsonKind::Number:
    case JsonKind::Bool:
        return member.AsString();
    default:
        return std::nullopt;
    }
}

// Folds an absent member and an explicit JSON null into one default value, so readers of issues
// and details need a single null test.
JsonValue NullWhenAbsent(const JsonValue& member)
{
    return member.IsNull() ? JsonValue() : member;
}

} // namespace

// Just a missing code is replaced, so NotFound without one gets "not_found"; a code that is given
// but empty is kept empty.
ApiException::ApiException(ApiErrorCode errorCode, std::optional<std::string> code,
                           const std::string& message, int64_t status, std::string path, JsonValue issues,
                           std::exception_ptr inner, JsonValue details)
    : std::runtime_error(message), _errorCode(errorCode),
      _code(code ? std::move(*code) : std::string(ApiErrorCodes::CodeName(errorCode))), _status(status),
      _path(std::move(path)), _issues(std::move(issues)), _inner(std::move(inner)),
      _details(std::move(details))
{
}

std::string ApiException::DefaultMessage(ApiErrorCode code, int64_t status)
{
    switch (code) {
    case ApiErrorCode::ValidationError:
        return "That request was not valid.";
    case ApiErrorCode::Unauthorized:
        return "Sign in to continue.";
    case ApiErrorCode::AccountInactive:
        return "This account is not active.";
    case ApiErrorCode::InsufficientFunds:
        return "Not enough balance.";
    case ApiErrorCode::DuplicateSettlement:
        return "That was already applied.";
    case ApiErrorCode::NoMethod:
        return "No payment method is available right now. Try again shortly.";
    case ApiErrorCode::NotFound:
        return "Not found.";
    case ApiErrorCode::InvalidState:
        return "That is not possible right now.";
    case ApiErrorCode::PaymentsUnavailable:
        return "Payments are unavailable right now.";
    case ApiErrorCode::GameUnavailable:
        return "That game is not available right now.";
    case ApiErrorCode::TooManySubscriptions:
        return "Watching too many games at once.";
    case ApiErrorCode::TableNotFound:
        return "You are not at a table.";
    case ApiErrorCode::InternalError:
        return "Something went wrong. Try again.";
    case ApiErrorCode::RateLimited:
        return "Too many attempts. Wait a moment.";
    // Unknown and the kinds from NetworkUnreachable to MalformedResponse have no text here and get
    // the generic one: status 418 with Unknown gives "Request failed (418)."
    default:
        break;
    }
    std::string text = "Request failed ({0}).";
    // The placeholder must remain in the literal above: if find() missed it, replace() would throw
    // std::out_of_range.
    text.replace(text.find(kStatusPlaceholder), kStatusPlaceholder.size(), std::to_string(status));
    return text;
}

ApiException ApiException::FromResponse(int64_t status, const std::optional<std::string>& body,
                                        std::string_view path)
{
    JsonValue root;
    std::string parseError;
    // The order matters: the body is tested before it is dereferenced, and root is filled by the
    // parse before its type is checked. The parse error text is dropped.
    const bool readable =
        body && !body->empty() && JsonValue::TryParse(*body, root, parseError) && root.IsObject();
    // An HTML page sent with 404 lands here and becomes NotFound, "not_found", "Not found."
    if (!readable) {
        const ApiErrorCode kind = ApiErrorCodes::FromStatus(status);
        return ApiException(kind, std::nullopt, DefaultMessage(kind, status), status, std::string(path));
    }

    const JsonValue error = root["error"];
    const std::optional<std::string> raw = ReadText(error);
    ApiErrorCode kind = raw ? ApiErrorCodes::Parse(*raw) : ApiErrorCode::Unknown;
    // An unrecognised error text still gets a useful kind: "odd_case" with status 409 becomes
    // InvalidState, while Code() keeps "odd_case".
    if (kind == ApiErrorCode::Unknown) kind = ApiErrorCodes::FromStatus(status);

    std::optional<std::string> message = ReadText(root["message"]);
    if (!message || message->empty()) {
        // A server that put a sentence in "error" meant it to be shown.
        const bool sentence = raw && error.IsString() && raw->find(' ') != std::string::npos;
        // With no message, "Table is full" is shown as sent, whereas "no_method" has no space and
        // so yields the kind's default text.
        message = sentence ? *raw : DefaultMessage(kind, status);
    }
    return ApiException(kind, raw, *message, status, std::string(path), NullWhenAbsent(root["issues"]),
                        nullptr, NullWhenAbsent(root["details"]));
}

ApiException ApiException::SignInRequired(std::string_view path)
{
    constexpr int64_t kUnauthorizedStatus = 401;
    // Carries 401 as a refused call would, so tests on kind, code or status treat both alike.
    return ApiException(ApiErrorCode::Unauthorized, "unauthorized", "Sign in to play.", kUnauthorizedStatus,
                        std::string(path));
}

ApiException ApiException::Cancelled(std::string_view path)
{
    return ApiException(ApiErrorCode::Cancelled, "cancelled", "The request was cancelled.", 0,
                        std::string(path));
}

ApiException ApiException::Network(std::string_view path, std::exception_ptr inner)
{
    return ApiException(ApiErrorCode::NetworkUnreachable, "network_unreachable",
                        "Cannot reach the server. Check your connection.", 0, std::string(path), {},
                        std::move(inner));
}

ApiException ApiException::Tls(std::string_view path)
{
    // Shares its kind with Network(), so it also counts as retryable; Code() is what tells the two
    // apart.
    return ApiException(ApiErrorCode::NetworkUnreachable, "tls_failure",
                        "No secure connection to the server: its certificate or handshake was refused.", 0,
                        std::string(path));
}

ApiException ApiException::Timeout(std::string_view path)
{
    return ApiException(ApiErrorCode::Timeout, "timeout", "The server took too long to answer.", 0,
                        std::string(path));
}

ApiException ApiException::Malformed(std::string_view path, std::string_view detail)
{
    std::string message(kMalformedPrefix);
    // The detail becomes part of what(), which screens may show to the player.
    message += detail;
    return ApiException(ApiErrorCode::MalformedResponse, "malformed_response", message, 0, std::string(path));
}

bool ApiException::IsUnauthorized() const noexcept
{
    constexpr int64_t kUnauthorizedStatus = 401;
    // Either test is enough: a 401 whose body says "account_inactive" has another kind but still
    // counts through its status.
    return _errorCode == ApiErrorCode::Unauthorized || _status == kUnauthorizedStatus;
}

bool ApiException::IsRetryable() const noexcept
{
    // Decided by kind, not status: a 503 with an unreadable body is InternalError and retryable,
    // but a 503 saying "payments_unavailable" is not.
    switch (_errorCode) {
    case ApiErrorCode::InternalError:
    case ApiErrorCode::RateLimited:
    case ApiErrorCode::NetworkUnreachable:
    case ApiErrorCode::Timeout:
        return true;
    default:
        return false;
    }
}

std::string ApiException::ToString() const
{
    // A timeout on path "wallet" reads: ApiException(timeout, status=0, path=wallet): The server
    // took too long to answer.
    return "ApiException(" + _code + ", status=" + std::to_string(_status) + ", path=" + _path +
           "): " + what();
}

} // namespace Casino::Net
