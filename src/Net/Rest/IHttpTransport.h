#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/HttpRequest.h"
#include "Platform/Net/HttpResult.h"

namespace Casino::Net {

// Where the REST client sends its requests: the platform's HTTP client in the app
// (PlatformHttpTransport), a scripted fake in unit tests.
class IHttpTransport
{
public:
    virtual ~IHttpTransport() = default;

    // Transport problems are results (ConnectionFailed, DataFailed), never failures of the
    // task. Cancelling the token aborts the exchange and cancels the task with
    // Platform::OperationCanceledException.
    [[nodiscard]] virtual Platform::Task<Platform::Net::HttpResult>
    Send(Platform::Net::HttpRequest request, Platform::CancellationToken token) = 0;
};

} // namespace Casino::Net
