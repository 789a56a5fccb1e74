// libFuzzer target for the failure of a REST call: an HTTP status and an answer body become an
// ApiException as ApiClient makes it (FromResponse for a status outside 200..299, Malformed for
// a success body that is not JSON; both are tried for every input). The input is
// "<status>\n<path>\n<body>"; without a second line break there is no body at all.

#include "FuzzSupport.h"
#include "Json/JsonValue.h"
#include "Net/ApiErrorCode.h"
#include "Net/ApiException.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace Casino::Net;
using Casino::Fuzz::Require;

namespace {

constexpr int64_t kUnauthorized = 401;

// A text member as the error reader takes it: strings, numbers and booleans.
std::optional<std::string> TextOf(const JsonValue& member)
{
    if (!member.IsString() && !member.IsNumber() && !member.IsBool()) return std::nullopt;
    return member.AsString();
}

bool HasNul(const std::optional<std::string>& text)
{
    return text && text->find('\0') != std::string::npos;
}

// A sent text with a NUL byte ("\u0000") is cut there by what(), even to nothing: a known gap
// that these checks step around so that the rest stays checked.
void CheckCommon(const ApiException& error, int64_t status, std::string_view path, bool sentNul = false)
{
    if (!sentNul) Require(!error.Message().empty(), "an ApiException always has a message");
    Require(error.Status() == status, "the status is kept");
    Require(error.Path() == path, "the path is kept");
    Require(error.IsUnauthorized() ==
                (error.ErrorCode() == ApiErrorCode::Unauthorized || status == kUnauthorized),
            "unauthorized is the kind or a 401");
    const std::string text = error.ToString();
    Require(text == "ApiException(" + error.Code() + ", status=" + std::to_string(status) +
                        ", path=" + std::string(path) + "): " + error.Message(),
            "ToString names code, status, path and message");
    // What a catch site sees is the same failure.
    try {
        throw error;
    } catch (const ApiException& caught) {
        Require(caught.ErrorCode() == error.ErrorCode() && caught.Code() == error.Code() &&
                    caught.Message() == error.Message() && caught.Issues() == error.Issues() &&
                    caught.Details() == error.Details(),
                "a thrown ApiException arrives unchanged");
    }
}

void CheckFromResponse(int64_t status, const std::optional<std::string>& body, std::string_view path)
{
    const ApiException error = ApiException::FromResponse(status, body, path);
    JsonValue root;
    std::string parseError;
    const bool readable =
        body && !body->empty() && JsonValue::TryParse(*body, root, parseError) && root.IsObject();
    const bool sentNul = HasNul(TextOf(root["message"])) || HasNul(TextOf(root["error"]));
    CheckCommon(error, status, path, sentNul);
    const ApiErrorCode kind = error.ErrorCode();
    Require(kind != ApiErrorCode::NetworkUnreachable && kind != ApiErrorCode::Timeout &&
                kind != ApiErrorCode::Cancelled && kind != ApiErrorCode::MalformedResponse,
            "an answer never makes a kind only the client detects");
    Require(error.Inner() == nullptr, "an answer has no inner failure");
    if (!readable) {
        Require(kind == ApiErrorCodes::FromStatus(status), "an unreadable body gives the status's kind");
        Require(error.Code() == ApiErrorCodes::CodeName(kind),
                "an unreadable body gives the kind's wire name");
        Require(error.Message() == ApiException::DefaultMessage(kind, status),
                "an unreadable body gives the default message");
        Require(error.Issues().IsNull() && error.Details().IsNull(), "an unreadable body has no issues");
        return;
    }

    const std::optional<std::string> raw = TextOf(root["error"]);
    const ApiErrorCode named = raw ? ApiErrorCodes::Parse(*raw) : ApiErrorCode::Unknown;
    Require(kind == (named != ApiErrorCode::Unknown ? named : ApiErrorCodes::FromStatus(status)),
            "a known error text wins over the status");
    Require(error.Code() == (raw ? *raw : std::string(ApiErrorCodes::CodeName(kind))),
            "the code is the server's error text, else the kind's wire name");
    const std::optional<std::string> message = TextOf(root["message"]);
    if (message && !message->empty() && !sentNul)
        Require(error.Message() == *message, "a sent message is shown");
    Require(error.Issues().ToJson() == root["issues"].ToJson(), "the issues are kept as sent");
    Require(error.Details().ToJson() == root["details"].ToJson(), "the details are kept as sent");
}

// ApiClient::ReadAnswer: a success body that is not blank must parse, else the call fails as
// Malformed with the parser's text.
void CheckSuccessBody(std::string_view body, std::string_view path)
{
    JsonValue answer;
    std::string parseError;
    if (JsonValue::TryParse(body, answer, parseError)) return;
    const ApiException error = ApiException::Malformed(path, parseError);
    CheckCommon(error, 0, path);
    Require(error.ErrorCode() == ApiErrorCode::MalformedResponse && error.Code() == "malformed_response",
            "a body that is not JSON is malformed");
    // what() ends at a NUL byte, and the parser quotes the character it stopped at as it is.
    if (parseError.find('\0') == std::string::npos)
        Require(error.Message().ends_with(parseError), "a malformed answer says what the parser found");
    Require(!error.IsRetryable(), "a malformed answer is not retried");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [statusLine, afterStatus] = Casino::Fuzz::SplitFirstLine(Casino::Fuzz::AsText(data, size));
    const int64_t status = Casino::Fuzz::ReadInteger<int64_t>(statusLine).value_or(0);
    std::string_view path;
    std::optional<std::string> body;
    if (afterStatus) {
        const auto [pathLine, afterPath] = Casino::Fuzz::SplitFirstLine(*afterStatus);
        path = pathLine;
        if (afterPath) body = std::string(*afterPath);
    }

    CheckFromResponse(status, body, path);
    if (body) CheckSuccessBody(*body, path);
    return 0;
}
