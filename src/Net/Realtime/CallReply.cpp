/*
 * Sends an acknowledged call through the SocketClient and wraps the answer, so that a refusal
 * becomes an ApiException and a success yields its data. CallAsync chains SendAsync and
 * DataOrThrow; callers who want to inspect a refusal themselves can stop at SendAsync.
 */
#include "Net/Realtime/CallReply.h"

#include "Net/ApiErrorCode.h"
#include "Net/Realtime/SocketClient.h"

#include <utility>

namespace Casino::Net {

namespace {

// An empty text counts as none: a blank code or message tells the player nothing.
std::optional<std::string> TextOf(const JsonValue& member)
{
    std::optional<std::string> text = member.AsString();
    if (text && text->empty()) return std::nullopt;
    return text;
}

} // namespace

Platform::Task<CallReply> CallReply::SendAsync(std::shared_ptr<SocketClient> client, std::string ns,
                                               std::string eventName, JsonValue payload,
                                               Platform::CancellationToken token)
{
    JsonValue reply =
        co_await client->EmitWithAckAsync(std::move(ns), std::move(eventName), std::move(payload), token);
    co_return CallReply(std::move(reply));
}

Platform::Task<JsonValue> CallReply::CallAsync(std::shared_ptr<SocketClient> client, std::string ns,
                                               std::string eventName, JsonValue payload,
                                               Platform::CancellationToken token)
{
    // eventName is copied, not moved like the other arguments, because DataOrThrow needs it after
    // the await.
    const CallReply reply =
        co_await SendAsync(std::move(client), std::move(ns), eventName, std::move(payload), token);
    co_return reply.DataOrThrow(eventName);
}

ApiException CallReply::AckException(std::string_view eventName, const JsonValue& reply)
{
    // The fallback is applied before parsing, so {"ok": false, "error": ""} is parsed as
    // "unknown_error" and carries that text as its code.
    const std::string code = TextOf(reply["error"]).value_or(std::string(kUnknownError));
    const std::string message = TextOf(reply["message"]).value_or(std::string(kDefaultMessage));
    return ApiException(ApiErrorCodes::Parse(code), code, message, 0, std::string(eventName));
}

std::optional<std::string> CallReply::Error() const
{
    // Unlike AckException, this keeps an empty code as an empty string instead of turning it into
    // none.
    return _reply["error"].AsString();
}

JsonValue CallReply::DataOrThrow(std::string_view eventName) const
{
    if (!Ok()) throw AckException(eventName, _reply);
    return Data();
}

} // namespace Casino::Net
