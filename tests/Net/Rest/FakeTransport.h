#pragma once

// A scripted HTTP transport for the REST client's tests: it records every request and answers
// from a queue of scripted replies, or holds a request open until the test releases it.

#include "Net/Rest/IHttpTransport.h"
#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Async/TaskCompletionSource.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net::Testing {

class FakeTransport final : public IHttpTransport
{
public:
    using Result = Platform::Net::HttpResult;
    // Chooses the reply from the request (for replies that depend on the bearer token).
    using Responder = std::function<Result(const Platform::Net::HttpRequest&)>;

    struct Held
    {
        Platform::Net::HttpRequest Request;
        Platform::TaskCompletionSource<Result> Reply;
        std::shared_ptr<Platform::CancellationTokenRegistration> Abort;
    };

    // The next request gets this reply at once (in scripting order).
    void Reply(Result result) { _script.push_back(Step{std::move(result), false}); }
    void ReplyJson(int64_t status, std::string body) { Reply(Result::Answered(status, std::move(body))); }
    // The next request stays open until Release (or its token cancels it).
    void Hold() { _script.push_back(Step{std::nullopt, true}); }
    // Requests whose URL ends with this suffix stay open until Release, whatever the script says.
    void HoldRequestsTo(std::string urlSuffix) { _holdSuffix = std::move(urlSuffix); }
    // With no script left, every request is answered by this.
    void SetResponder(Responder responder) { _responder = std::move(responder); }

    // Completes the index-th held request.
    void Release(std::size_t index, Result result) { _held.at(index).Reply.TrySetResult(std::move(result)); }
    [[nodiscard]] std::size_t HeldCount() const { return _held.size(); }
    [[nodiscard]] const Held& HeldAt(std::size_t index) const { return _held.at(index); }
    // Whether the index-th held request was aborted by its token.
    [[nodiscard]] bool HeldAborted(std::size_t index) const
    {
        return _held.at(index).Reply.Task().IsCanceled();
    }

    [[nodiscard]] const std::vector<Platform::Net::HttpRequest>& Requests() const { return _requests; }
    [[nodiscard]] std::size_t Count() const { return _requests.size(); }
    [[nodiscard]] std::size_t CountFor(std::string_view urlSuffix) const
    {
        std::size_t count = 0;
        for (const auto& request : _requests)
            count += request.Url.ends_with(urlSuffix) ? 1 : 0;
        return count;
    }

    [[nodiscard]] Platform::Task<Result> Send(Platform::Net::HttpRequest request,
                                              Platform::CancellationToken token) override
    {
        _requests.push_back(request);
        if (!_holdSuffix.empty() && request.Url.ends_with(_holdSuffix))
            return HoldOpen(std::move(request), token);
        if (_script.empty()) {
            if (_responder) return Platform::Task<Result>::FromResult(_responder(request));
            return Platform::Task<Result>::FromResult(Result::ConnectionFailure("no scripted reply"));
        }
        Step step = std::move(_script.front());
        _script.pop_front();
        if (!step.hold) return Platform::Task<Result>::FromResult(std::move(*step.result));
        return HoldOpen(std::move(request), token);
    }

private:
    Platform::Task<Result> HoldOpen(Platform::Net::HttpRequest request,
                                    const Platform::CancellationToken& token)
    {
        Held held{std::move(request), {}, nullptr};
        Platform::TaskCompletionSource<Result> reply = held.Reply;
        // Like the platform client: cancelling aborts the exchange and cancels the task.
        held.Abort = std::make_shared<Platform::CancellationTokenRegistration>(
            token.Register([reply]() mutable { reply.TrySetCanceled(); }));
        _held.push_back(std::move(held));
        return reply.Task();
    }

    struct Step
    {
        std::optional<Result> result;
        bool hold;
    };

    std::deque<Step> _script;
    Responder _responder;
    std::string _holdSuffix;
    std::vector<Platform::Net::HttpRequest> _requests;
    std::deque<Held> _held;
};

// The value of a header of a recorded request, or none.
[[nodiscard]] inline std::optional<std::string> HeaderOf(const Platform::Net::HttpRequest& request,
                                                         std::string_view name)
{
    for (const auto& header : request.Headers) {
        if (header.Name == name) return header.Value;
    }
    return std::nullopt;
}

} // namespace Casino::Net::Testing
