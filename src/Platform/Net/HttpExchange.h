#pragma once

// Internal to Platform/Net: included by this module's .cpp files only (it pulls in Beast).

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Net/AbsoluteUrl.h"
#include "Platform/Net/HttpConnection.h"
#include "Platform/Net/HttpRequest.h"
#include "Platform/Net/HttpResult.h"
#include "Platform/Net/NetRuntime.h"

#include <boost/asio/steady_timer.hpp>

#include <memory>

namespace Platform::Net::detail {

// One request and its answer, run as a coroutine on the I/O thread. A time-out, a cancel or
// the runtime stopping completes the task at once and then closes the connection, so the
// caller never waits for the unwinding.
class HttpExchange final : public NetRuntime::Abortable, public std::enable_shared_from_this<HttpExchange>
{
public:
    // Called on the main thread with a request already checked.
    static void Start(std::shared_ptr<NetRuntime> runtime, HttpRequest request, AbsoluteUrl url,
                      TaskCompletionSource<HttpResult> completion, CancellationToken token);

    HttpExchange(std::shared_ptr<NetRuntime> runtime, HttpRequest request, AbsoluteUrl url,
                 TaskCompletionSource<HttpResult> completion);

    void AbortForShutdown() override;

private:
    enum class AbortReason
    {
        None,
        TimedOut,
        Canceled,
        ServiceStopped
    };
    struct AttemptOutcome
    {
        HttpResult Result;
        // Failed on a pooled connection before any answer byte: the server had dropped it.
        bool StaleReuse = false;
    };

    void Begin();
    boost::asio::awaitable<void> Run(std::shared_ptr<HttpExchange> self);
    boost::asio::awaitable<AttemptOutcome> Attempt(bool mayReuse);
    [[nodiscard]] HttpRequestMessage BuildMessage() const;
    void Abort(AbortReason reason);
    void Finish(HttpResult result);

    std::shared_ptr<NetRuntime> _runtime;
    HttpRequest _request;
    AbsoluteUrl _url;
    TaskCompletionSource<HttpResult> _completion;
    CancellationTokenRegistration _cancelRegistration;
    boost::asio::steady_timer _deadline;
    std::shared_ptr<HttpConnection> _connection;
    AbortReason _abort = AbortReason::None;
    bool _finished = false;
};

} // namespace Platform::Net::detail
