#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/HttpRequest.h"
#include "Platform/Net/HttpResult.h"

#include <cstddef>

namespace Platform::Net {

// HTTP/1.1 over the network service's I/O thread; the task resumes its awaiters on the main
// thread. Redirects are not followed (a 3xx is a completed answer). Connections are kept
// alive and reused per scheme, host and port.
class HttpClient
{
public:
    // Answer bodies beyond this fail the exchange with DataFailed.
    static constexpr std::size_t kMaxAnswerBytes = std::size_t{16} * 1024 * 1024;
    // Transport problems are results, never failures of the task. Cancelling the token
    // aborts the exchange (its connection is closed) and cancels the task with
    // OperationCanceledException; a token already cancelled sends nothing.
    [[nodiscard]] static Task<HttpResult> Send(HttpRequest request, CancellationToken token = {});
};

} // namespace Platform::Net
