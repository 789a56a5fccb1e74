#pragma once

#include "Json/JsonValue.h"
#include "Net/ApiException.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {

class SocketClient;

// The answer to every acknowledged call on "/seats" and "/arena": one object with "ok", "data",
// "error" and "message". Anything else (not an object, "ok" missing, null or the string "true")
// reads as a refusal.
class CallReply
{
public:
    static constexpr std::string_view kUnknownError = "unknown_error";
    static constexpr std::string_view kDefaultMessage = "That did not work.";

    explicit CallReply(JsonValue reply) : _reply(std::move(reply)) {}

    // Emits the call on the namespace with an acknowledgement and reads the answer. Failures of
    // the emit (time-out, cancellation, dropped connection) pass through unchanged.
    [[nodiscard]] static Platform::Task<CallReply> SendAsync(std::shared_ptr<SocketClient> client,
                                                             std::string ns, std::string eventName,
                                                             JsonValue payload,
                                                             Platform::CancellationToken token);
    // SendAsync, then the reply's data, or its refusal thrown.
    [[nodiscard]] static Platform::Task<JsonValue> CallAsync(std::shared_ptr<SocketClient> client,
                                                             std::string ns, std::string eventName,
                                                             JsonValue payload,
                                                             Platform::CancellationToken token);

    // The refusal of the call named eventName, for the caller to throw: the server's code (or
    // "unknown_error") and message (or "That did not work."), status 0, the event name as path.
    [[nodiscard]] static ApiException AckException(std::string_view eventName, const JsonValue& reply);

    // Only a JSON true or a number other than 0 is success.
    [[nodiscard]] bool Ok() const noexcept { return _reply["ok"].AsBool(false); }
    // The result; JSON null when none.
    [[nodiscard]] JsonValue Data() const { return _reply["data"]; }
    // The server's error code as text, none when it sent none.
    [[nodiscard]] std::optional<std::string> Error() const;
    // Data() when the call succeeded; otherwise throws its AckException.
    [[nodiscard]] JsonValue DataOrThrow(std::string_view eventName) const;
    [[nodiscard]] const JsonValue& Json() const noexcept { return _reply; }

private:
    JsonValue _reply;
};

} // namespace Casino::Net
