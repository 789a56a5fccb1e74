/*
 * Carries one request from the main thread to its result. Start registers the cancel callback and
 * posts Begin to the I/O thread, which arms the deadline and spawns Run; Run calls Attempt, at
 * most twice, and passes the outcome to Finish. Abort can cut in at any suspension: it records its
 * reason, completes the task and closes the connection, which makes the pending step fail so that
 * the coroutine unwinds. After the handover, the abort reason, the finished flag and the current
 * connection are touched on the I/O thread only, so they need no lock.
 */
#include "Platform/Net/HttpExchange.h"

#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HttpConnectionPool.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace Platform::Net::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

// Beast writes a version as ten times the major number plus the minor, so 11 is HTTP/1.1.
constexpr unsigned kHttpVersion11 = 11;
constexpr std::uint32_t kMaxHeaderBytes = 64 * 1024;
// Longer time-outs are clamped so the conversion to clock ticks cannot overflow.
constexpr double kMaxTimeoutSeconds = 24.0 * 60 * 60;
constexpr std::string_view kTimeoutText = "Request timeout";
constexpr std::string_view kStoppedText = "The network service stopped";
// Repeating one of these has the same intended effect as sending it once, so Run may send it
// again. The comparison is case-sensitive, as HTTP methods are.
constexpr std::array<std::string_view, 6> kIdempotentMethods = {"GET",    "HEAD",    "PUT",
                                                                "DELETE", "OPTIONS", "TRACE"};
constexpr std::array<std::string_view, 3> kMethodsWithBody = {"POST", "PUT", "PATCH"};
constexpr unsigned kSwitchingProtocols = 101;
constexpr std::string_view kTooManyInterimText = "The server sent too many interim (1xx) answers";

bool IsOneOf(std::string_view method, std::span<const std::string_view> methods)
{
    return std::find(methods.begin(), methods.end(), method) != methods.end();
}

std::string DescribeDataError(const boost::system::error_code& error)
{
    if (error == http::error::body_limit)
        return "The answer is larger than " + std::to_string(HttpClient::kMaxAnswerBytes) + " bytes";
    if (error == http::error::partial_message) return "The answer was cut off before its end";
    if (error == http::error::header_limit) return "The answer's header is too large";
    // Beast's HTTP parse errors share one category, and bad_version serves only to obtain it. The
    // specific errors above belong to it too, so they must be tested first.
    if (error.category() == http::make_error_code(http::error::bad_version).category())
        return "The answer is not valid HTTP: " + error.message();
    return "The answer was cut off: " + error.message();
}

} // namespace

void HttpExchange::Start(std::shared_ptr<NetRuntime> runtime, HttpRequest request, AbsoluteUrl url,
                         TaskCompletionSource<HttpResult> completion, CancellationToken token)
{
    auto exchange = std::make_shared<HttpExchange>(runtime, std::move(request), std::move(url), completion);
    // The callback holds the exchange weakly, so a token does not keep it alive; an Abort posted
    // too late finds nothing to lock.
    std::weak_ptr<HttpExchange> weak = exchange;
    // Registered before Begin is posted, so that Finish on the I/O thread finds the registration
    // to dispose of.
    exchange->_cancelRegistration = token.Register([completion, runtime, weak]() mutable {
        // The awaiter learns at once; the exchange unwinds on the I/O thread afterwards.
        completion.TrySetCanceled();
        runtime->Post([weak] {
            if (const auto alive = weak.lock()) alive->Abort(AbortReason::Canceled);
        });
    });
    // When the post is refused Begin will not run, so the task has to be completed here.
    // TrySetResult leaves an earlier cancellation standing.
    if (!runtime->Post([exchange] { exchange->Begin(); }))
        completion.TrySetResult(HttpResult::ConnectionFailure(std::string(kStoppedText)));
}

HttpExchange::HttpExchange(std::shared_ptr<NetRuntime> runtime, HttpRequest request, AbsoluteUrl url,
                           TaskCompletionSource<HttpResult> completion)
    : _runtime(std::move(runtime)), _request(std::move(request)), _url(std::move(url)),
      _completion(std::move(completion)), _deadline(_runtime->Io())
{
}

void HttpExchange::AbortForShutdown()
{
    Abort(AbortReason::ServiceStopped);
}

void HttpExchange::Begin()
{
    _runtime->Track(weak_from_this());
    // A cancel can be handled before Begin runs. The task is then already complete, and Finish
    // only cleans up.
    if (_abort != AbortReason::None) {
        Finish({});
        return;
    }
    if (_request.TimeoutSeconds > 0) {
        // A time-out of 100000 seconds, for example, becomes 86400.
        const std::chrono::duration<double> timeout(std::min(_request.TimeoutSeconds, kMaxTimeoutSeconds));
        _deadline.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(timeout));
        _deadline.async_wait([weak = weak_from_this()](const boost::system::error_code& error) {
            // An error means that Abort or Finish cancelled the timer. A wait that had already
            // expired by then still arrives without one, and Abort's own check stops it.
            if (error) return;
            if (const auto alive = weak.lock()) alive->Abort(AbortReason::TimedOut);
        });
    }
    // The shared pointer goes into Run's coroutine frame and keeps the exchange alive until Run
    // ends; the runtime is given only a weak one.
    asio::co_spawn(_runtime->Io(), Run(shared_from_this()), asio::detached);
}

asio::awaitable<void> HttpExchange::Run(std::shared_ptr<HttpExchange> self)
{
    try {
        bool mayReuse = true;
        // A GET that fails on a dropped pooled connection takes the loop twice: attempt 0 reports
        // StaleReuse, attempt 1 opens a new connection and its outcome is final. A POST in the
        // same position reports the failure at once.
        for (int attempt = 0;; ++attempt) {
            AttemptOutcome outcome = co_await Attempt(mayReuse);
            // A server may drop an idle connection just as it is reused; only a request that
            // is safe to repeat goes again, once, on a fresh connection.
            if (outcome.StaleReuse && attempt == 0 && IsOneOf(_request.Method, kIdempotentMethods)) {
                // Other idle connections to that server may have been dropped as well, so the
                // second attempt passes the pool by.
                mayReuse = false;
                continue;
            }
            self->Finish(std::move(outcome.Result));
            co_return;
        }
    } catch (const std::exception& error) {
        // The coroutine is spawned detached, which discards exceptions; without this the failure
        // would never reach the awaiter.
        self->Finish(HttpResult::ConnectionFailure(std::string("Unexpected failure: ") + error.what()));
    }
}

// After each await the abort reason is tested before the error, because an abort closes the
// connection and so causes that error itself. The empty outcome returned then is dropped by
// Finish.
asio::awaitable<HttpExchange::AttemptOutcome> HttpExchange::Attempt(bool mayReuse)
{
    if (_abort != AbortReason::None) co_return AttemptOutcome{};
    const std::string key = _url.ConnectionKey();
    // Held in the member while in use, so that Abort can close it under a pending operation.
    _connection = mayReuse ? _runtime->Pool().Take(key) : nullptr;
    const bool reused = _connection != nullptr;
    if (!reused) {
        _connection = std::make_shared<HttpConnection>(_runtime->Io(), _url);
        const std::string error = co_await _connection->Open();
        if (_abort != AbortReason::None) co_return AttemptOutcome{};
        if (!error.empty()) co_return AttemptOutcome{HttpResult::ConnectionFailure(error)};
    }
    const auto connection = _connection;

    HttpRequestMessage message = BuildMessage();
    const auto writeError = co_await connection->Write(message);
    if (_abort != AbortReason::None) co_return AttemptOutcome{};
    // A failed write counts as stale only on a pooled connection; on a fresh one it is a plain
    // failure and is not repeated.
    if (writeError)
        co_return AttemptOutcome{
            HttpResult::ConnectionFailure("Cannot send the request: " + writeError.message()), reused};

    beast::flat_buffer buffer;
    std::optional<HttpAnswerParser> parser;
    const HttpConnection::FinalAnswer final =
        co_await connection->ReadFinalAnswer(buffer, parser, [this](HttpAnswerParser& fresh) {
            fresh.body_limit(HttpClient::kMaxAnswerBytes);
            fresh.header_limit(kMaxHeaderBytes);
            // An answer to HEAD may announce a Content-Length yet carries no body; without the
            // skip the parser would wait for bytes that never come.
            if (_request.Method == "HEAD") fresh.skip(true);
        });
    if (_abort != AbortReason::None) co_return AttemptOutcome{};
    if (final.TooManyInterim)
        co_return AttemptOutcome{
            HttpResult::DataFailure(parser->get().result_int(), std::string(kTooManyInterimText))};
    const boost::system::error_code readError = final.Error;
    // Stale means that not one byte of an answer came. Even an interim answer shows that the
    // server took the request, so a later error falls through to DataFailure and is not retried.
    if (readError && final.InterimAnswers == 0 && !parser->got_some() && buffer.size() == 0)
        co_return AttemptOutcome{
            HttpResult::ConnectionFailure("The connection closed before an answer arrived: " +
                                          readError.message()),
            reused};
    if (readError) {
        // Until the whole header has been parsed the status is reported as 0.
        const int64_t status = parser->is_header_done() ? parser->get().result_int() : 0;
        co_return AttemptOutcome{HttpResult::DataFailure(status, DescribeDataError(readError))};
    }

    auto& answer = parser->get();
    // Finish closes whatever the member still holds, so it is released before the connection goes
    // to the pool. Bytes left in the buffer rule out pooling, since the buffer ends with this
    // attempt and the next answer would be read out of step.
    _connection.reset();
    // After 101 the connection speaks another protocol: never pooled.
    if (parser->keep_alive() && buffer.size() == 0 && answer.result_int() != kSwitchingProtocols)
        _runtime->Pool().Put(key, connection);
    else
        connection->Close();
    co_return AttemptOutcome{HttpResult::Answered(answer.result_int(), std::move(answer.body()))};
}

HttpRequestMessage HttpExchange::BuildMessage() const
{
    HttpRequestMessage message;
    message.method_string(_request.Method);
    message.target(_url.Target());
    message.version(kHttpVersion11);
    message.set(http::field::host, _url.HostHeader());
    // Insert adds a field without replacing an equal one, so a header listed twice is sent twice.
    // Host cannot be doubled this way, because HttpClient refuses reserved names beforehand.
    for (const auto& header : _request.Headers)
        message.insert(header.Name, header.Value);
    // An empty POST goes out with Content-Length: 0, while an empty GET carries no length at all.
    if (!_request.Body.empty() || IsOneOf(_request.Method, kMethodsWithBody)) {
        message.body() = _request.Body;
        message.prepare_payload();
    }
    return message;
}

void HttpExchange::Abort(AbortReason reason)
{
    // The first reason wins, and an abort after Finish does nothing.
    if (_finished || _abort != AbortReason::None) return;
    _abort = reason;
    switch (reason) {
    case AbortReason::TimedOut:
        _completion.TrySetResult(HttpResult::ConnectionFailure(std::string(kTimeoutText)));
        break;
    case AbortReason::ServiceStopped:
        _completion.TrySetResult(HttpResult::ConnectionFailure(std::string(kStoppedText)));
        break;
    case AbortReason::Canceled:
    case AbortReason::None:
        // For a cancel the callback in Start has already tried this, and the repeat changes
        // nothing. No caller passes None.
        _completion.TrySetCanceled();
        break;
    }
    _deadline.cancel();
    // The pointer is kept, not reset, because the coroutine may be suspended inside a call on this
    // connection; Finish releases it after the unwinding.
    if (_connection) _connection->Close();
}

void HttpExchange::Finish(HttpResult result)
{
    if (_finished) return;
    _finished = true;
    _deadline.cancel();
    // From here on a cancel of the token has no exchange left to act on.
    _cancelRegistration.Dispose();
    if (_connection) {
        _connection->Close();
        _connection.reset();
    }
    // After an abort the task already has its outcome, so the result of the unwinding is dropped.
    if (_abort == AbortReason::None) _completion.TrySetResult(std::move(result));
}

} // namespace Platform::Net::detail
