#pragma once

// The endpoints' small world: the REST world with a client, a count of sign-in demands, a demo
// router standing in for the demo layer, and a table runner that checks the request a call sends.

#include "RestTestSupport.h"

#include "Models/BetRequests.h"
#include "Models/Currencies.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/DemoRouting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Net::Testing {

// Awaits a call and drops its answer, so that calls of every answer type fit one table.
template <typename T> Platform::Task<> Discard(Platform::Task<T> task)
{
    (void)co_await task;
}

using EndpointCall = std::function<Platform::Task<>(ApiClient&)>;

inline Models::Money Amount(const char* text)
{
    return Models::Money::Parse(std::string_view(text));
}

// A bet of the stake alone.
inline Models::PlaceBetRequest Bet(const char* stake)
{
    return Models::PlaceBetRequest{Amount(stake), JsonValue::Null(), std::nullopt};
}

// How a call authenticates.
enum class Auth
{
    // Always asks the token store: the bearer token whenever a session is held.
    Bearer,
    // Never an Authorization header, even when signed in.
    None,
    // The bearer token decided by the session at the moment of the call.
    WhenSignedIn,
};

// One call and the request it must send while signed in.
struct RequestRow
{
    const char* why;
    EndpointCall call;
    std::string method;
    // API path with its query.
    std::string path;
    // Exact body text; empty for none.
    std::string body;
    Auth auth;
    // What the server answers (a success); "{}" when empty.
    std::string answer = {};
};

// Serves the demo routes from a script and records what it was handed.
class FakeDemoRouter final : public Net::IDemoRouter
{
public:
    struct Handed
    {
        std::string Route;
        Net::ApiClient* Client = nullptr;
        std::string GameSlug;
        JsonValue Payload;
        int64_t Handle = 0;
        int32_t Limit = 0;
    };

    bool Active = true;
    std::optional<std::string> Slug = std::string("dice");
    // What every route answers, unless Failure is set.
    JsonValue Answer = JsonValue::Object();
    std::optional<ApiException> Failure;
    std::vector<Handed> Calls;

    [[nodiscard]] bool IsActive() const override { return Active; }
    [[nodiscard]] std::optional<std::string> DemoGameSlug() const override { return Slug; }

    Platform::Task<JsonValue> BetAsync(Net::ApiClient* client, std::string gameSlug, JsonValue body,
                                       Platform::CancellationToken) override
    {
        return Serve({"bet", client, std::move(gameSlug), std::move(body), 0, 0});
    }
    Platform::Task<JsonValue> ActAsync(Net::ApiClient* client, std::string gameSlug, int64_t betHandle,
                                       JsonValue action, Platform::CancellationToken) override
    {
        return Serve({"act", client, std::move(gameSlug), std::move(action), betHandle, 0});
    }
    Platform::Task<JsonValue> BetStateAsync(Net::ApiClient* client, std::string gameSlug, int64_t betHandle,
                                            Platform::CancellationToken) override
    {
        return Serve({"state", client, std::move(gameSlug), {}, betHandle, 0});
    }
    Platform::Task<JsonValue> HistoryAsync(Net::ApiClient* client, std::string gameSlug, int32_t limit,
                                           Platform::CancellationToken) override
    {
        return Serve({"history", client, std::move(gameSlug), {}, 0, limit});
    }

private:
    Platform::Task<JsonValue> Serve(Handed handed)
    {
        Calls.push_back(std::move(handed));
        if (Failure) return Platform::Task<JsonValue>::FromException(std::make_exception_ptr(*Failure));
        return Platform::Task<JsonValue>::FromResult(Answer);
    }
};

class EndpointTest : public ::testing::Test
{
protected:
    static constexpr const char* kAccessToken = "acc-1";
    static constexpr const char* kBaseUrl = "https://api.test";

    EndpointTest()
    {
        Models::Currencies::ResetForTests();
        Net::DemoRouting::ResetForTests();
    }
    ~EndpointTest() override
    {
        Net::DemoRouting::ResetForTests();
        Models::Currencies::ResetForTests();
    }

    void SignIn() { world.SignIn(*client, kAccessToken, "ref-1", 7); }

    // Routes the slug "dice" to the returned router.
    std::shared_ptr<FakeDemoRouter> RouteDemo()
    {
        auto router = std::make_shared<FakeDemoRouter>();
        Net::DemoRouting::Install(router);
        return router;
    }

    // Runs a call to its end (a failure is left in the task) and gives back the task.
    template <typename T> Platform::Task<T> Run(Platform::Task<T> task)
    {
        try {
            if constexpr (std::is_void_v<T>)
                world.Loop.RunUntilComplete(task);
            else
                (void)world.Loop.RunUntilComplete(task);
        } catch (...) {
        }
        return task;
    }

    // The message of the argument error a task failed with; fails the test for any other outcome.
    template <typename T> std::string ArgumentErrorOf(const Platform::Task<T>& task)
    {
        const auto done = Run(task);
        if (!done.IsFaulted()) {
            ADD_FAILURE() << "the task did not fail";
            return {};
        }
        try {
            std::rethrow_exception(done.Exception());
        } catch (const std::logic_error& error) {
            return error.what();
        } catch (...) {
            ADD_FAILURE() << "not an argument error";
        }
        return {};
    }

    // Answers the call with `answer` and returns the one request it sent.
    Platform::Net::HttpRequest SentBy(const EndpointCall& call, std::string answer = "{}")
    {
        const std::size_t before = world.Transport->Count();
        world.Transport->ReplyJson(200, std::move(answer));
        const auto task = Run(call(*client));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(world.Transport->Count(), before + 1);
        if (world.Transport->Count() == before) return {};
        return world.Transport->Requests().back();
    }

    // Signed in, the row's call sends exactly the row's request.
    void ExpectRequest(const RequestRow& row)
    {
        SCOPED_TRACE(row.why);
        const Platform::Net::HttpRequest sent = SentBy(row.call, row.answer.empty() ? "{}" : row.answer);
        EXPECT_EQ(sent.Method, row.method);
        EXPECT_EQ(sent.Url, kBaseUrl + row.path);
        EXPECT_EQ(sent.Body, row.body);
        const auto contentType = HeaderOf(sent, "Content-Type");
        EXPECT_EQ(contentType.has_value(), !row.body.empty());
        const auto authorization = HeaderOf(sent, "Authorization");
        if (row.auth == Auth::None)
            EXPECT_FALSE(authorization.has_value());
        else
            EXPECT_EQ(authorization, std::optional<std::string>(std::string("Bearer ") + kAccessToken));
        EXPECT_FALSE(HeaderOf(sent, "x-demo-session").has_value());
    }

    RestWorld world;
    std::unique_ptr<ApiClient> client = world.MakeClient();
    int signInDemands = 0;
    Platform::Subscription signInWatch = client->SignInRequired.Subscribe([this] { ++signInDemands; });
};

} // namespace Casino::Net::Testing
