/*
 * Tests HttpClient over real sockets against a small server on the loopback interface, whose
 * handler decides for each request what to answer or how to misbehave. Send returns a task, and
 * the test drives the fixture's Loop until that task is done; the server's counts of requests,
 * connections and closes then show what really went over the wire. An exchange that goes wrong
 * ends as an HttpResult whose Kind tells connection failures from data failures, while cancelling
 * surfaces as an exception. Connections are kept between requests, so several tests depend on the
 * exact number opened.
 */
#include "Platform/Net/HttpClient.h"

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Net/NetService.h"
#include "Platform/Net/support/LoopbackHttpServer.h"
#include "Platform/Net/support/NetTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Net {
namespace {

using Testing::LoopbackHttpServer;
using Testing::ServerReply;
using Testing::ServerRequest;

// Takes both strings by value because it lowers them in place.
bool ContainsIgnoringCase(std::string text, std::string fragment)
{
    const auto lower = [](std::string& s) {
        // The lambda takes unsigned char because tolower is undefined for negative values, which a
        // plain char may hold.
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    lower(text);
    lower(fragment);
    return text.find(fragment) != std::string::npos;
}

class HttpClientTest : public Testing::NetTest
{
protected:
    // Blocks the test by running the loop until the task ends. Tests that must act while a request
    // is under way call HttpClient::Send themselves and keep the task.
    HttpResult Send(HttpRequest request, CancellationToken token = {})
    {
        return Loop.RunUntilComplete(HttpClient::Send(std::move(request), std::move(token)));
    }
    HttpResult Get(const std::string& url)
    {
        // The fields in order are method, URL, headers, body and timeout in seconds.
        return Send(HttpRequest{"GET", url, {}, {}, kTestTimeoutSeconds});
    }

    // Generous: only a fault makes a loopback exchange take this long.
    static constexpr double kTestTimeoutSeconds = 5;
};

TEST_F(HttpClientTest, SendsTheMethodTargetHeadersAndBodyAndReadsTheAnswer)
{
    LoopbackHttpServer server([](const ServerRequest& request) {
        return ServerReply::Answer(201, "{\"echo\":\"" + request.Body + "\"}",
                                   {{"Content-Type", "application/json"}});
    });

    const HttpResult result = Send({"POST",
                                    server.Url("/games/crash/bet?limit=20&before=123"),
                                    {{"Content-Type", "application/json"},
                                     {"Accept", "application/json"},
                                     {"Authorization", "Bearer token-1"},
                                     {"x-demo-session", "demo-7"}},
                                    "{\"stake\":\"1.50\"}",
                                    kTestTimeoutSeconds});

    EXPECT_EQ(result.Kind, HttpResultKind::Completed);
    EXPECT_EQ(result.Status, 201);
    // The handler pastes the body in without escaping, so the quotes come back exactly as they
    // were sent.
    EXPECT_EQ(result.Body, "{\"echo\":\"{\"stake\":\"1.50\"}\"}");
    EXPECT_TRUE(result.Error.empty());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const ServerRequest& seen = requests[0];
    EXPECT_EQ(seen.Method, "POST");
    EXPECT_EQ(seen.Target, "/games/crash/bet?limit=20&before=123");
    EXPECT_EQ(seen.Body, "{\"stake\":\"1.50\"}");
    // Host is not among the headers given above; the client adds it, with the port because it is
    // not 80.
    EXPECT_EQ(seen.Headers.at("host"), "127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(seen.Headers.at("content-type"), "application/json");
    EXPECT_EQ(seen.Headers.at("accept"), "application/json");
    EXPECT_EQ(seen.Headers.at("authorization"), "Bearer token-1");
    EXPECT_EQ(seen.Headers.at("x-demo-session"), "demo-7");
    // Also added by the client: {"stake":"1.50"} is 16 bytes long.
    EXPECT_EQ(seen.Headers.at("content-length"), "16");
}

TEST_F(HttpClientTest, ContentLengthFollowsTheMethodAndBody)
{
    struct Row
    {
        const char* Method;
        const char* Body;
        // Empty means that the header must be absent, which is different from a length of "0".
        std::optional<std::string> ContentLength;
    } rows[] = {
        {"GET", "", std::nullopt},
        // A POST without a body still says so, or servers wait for one.
        {"POST", "", "0"},
        {"DELETE", "{}", "2"},
    };
    LoopbackHttpServer server([](const ServerRequest&) { return ServerReply::Answer(200, "ok"); });
    for (const Row& row : rows) {
        const HttpResult result = Send({row.Method, server.Url("/x"), {}, row.Body, kTestTimeoutSeconds});
        EXPECT_EQ(result.Kind, HttpResultKind::Completed) << row.Method;
        // The server is shared by the rows, so the latest request is the one this row sent.
        const ServerRequest seen = server.Requests().back();
        EXPECT_EQ(seen.Method, row.Method);
        const auto length = seen.Headers.find("content-length");
        EXPECT_EQ(length == seen.Headers.end() ? std::nullopt : std::optional(length->second),
                  row.ContentLength)
            << row.Method;
    }
}

TEST_F(HttpClientTest, EveryStatusIsACompletedAnswerAndRedirectsAreNotFollowed)
{
    struct Row
    {
        int Status;
        const char* Body;
    } rows[] = {{200, "{\"ok\":true}"}, {204, ""},    {301, "moved"}, {401, "{\"error\":\"unauthorized\"}"},
                {404, "missing"},       {500, "boom"}};
    for (const Row& row : rows) {
        // A server per row, so that the request count below starts at zero. The handler may hold
        // the row by reference because the server ends with the iteration.
        LoopbackHttpServer server([&row](const ServerRequest&) {
            // Each answer carries a Location, so a client that followed redirects would give
            // itself away by a second request.
            return ServerReply::Answer(row.Status, row.Body, {{"Location", "/elsewhere"}});
        });
        const HttpResult result = Get(server.Url("/status"));
        EXPECT_EQ(result.Kind, HttpResultKind::Completed) << row.Status;
        EXPECT_EQ(result.Status, row.Status);
        EXPECT_EQ(result.Body, row.Body);
        EXPECT_EQ(server.RequestCount(), 1u) << "a 3xx is an answer, never a second request";
    }
}

TEST_F(HttpClientTest, InterimAnswersArePassedOverForTheFinalOne)
{
    using Testing::InterimReply;
    struct Row
    {
        const char* Why;
        const char* Method;
        // Each entry is a status and its headers, sent in this order ahead of the final answer.
        std::vector<InterimReply> Interim;
        int Status;
        const char* Body;
    };
    const Row rows[] = {
        {"early hints with a preload link",
         "GET",
         {{103, {{"Link", "</style.css>; rel=preload; as=style"}}}},
         200,
         "{\"ok\":true}"},
        {"continue before a POST's answer", "POST", {{100, {}}}, 201, "{\"id\":9}"},
        {"several in a row",
         "PUT",
         {{100, {}}, {103, {{"Link", "</a.js>; rel=preload"}}}, {102, {}}},
         404,
         "missing"},
    };
    for (const Row& row : rows) {
        LoopbackHttpServer server([&row](const ServerRequest&) {
            ServerReply reply = ServerReply::Answer(row.Status, row.Body);
            // The handler does not look at the request, so the follow-up GET below gets the same
            // interim answers and must pass over them too.
            reply.Interim = row.Interim;
            return reply;
        });
        const HttpResult result = Send({row.Method, server.Url("/x"), {}, "{}", kTestTimeoutSeconds});
        EXPECT_EQ(result.Kind, HttpResultKind::Completed) << row.Why << ": " << result.Error;
        EXPECT_EQ(result.Status, row.Status) << row.Why;
        EXPECT_EQ(result.Body, std::optional<std::string>(row.Body)) << row.Why;
        // Nothing of the interim answers is left on the connection for the next exchange.
        const HttpResult next = Get(server.Url("/next"));
        EXPECT_EQ(next.Status, row.Status) << row.Why;
        EXPECT_EQ(next.Body, std::optional<std::string>(row.Body)) << row.Why;
        // One connection for both exchanges shows that the client took the first answer for
        // complete and kept the connection.
        EXPECT_EQ(server.ConnectionCount(), 1) << row.Why;
    }
}

TEST_F(HttpClientTest, InterimAnswersWithoutAFinalOneFailAsData)
{
    struct Row
    {
        const char* Why;
        std::string Raw;
        // The status expected along with the failure: 0 when the server closes after one interim
        // answer, 100 when the client gives up in an endless run of them.
        int64_t Status;
    } rows[] = {
        {"closed after an interim answer", "HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\n\r\n",
         0},
        {"interim answers without end",
         [] {
             // A valid 200 follows the hundred interim answers. A client without a limit would
             // reach it and complete, so the expected failure shows that it stops earlier.
             std::string raw;
             for (int i = 0; i < 100; ++i)
                 raw += "HTTP/1.1 100 Continue\r\n\r\n";
             return raw + "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
         }(),
         100},
    };
    for (const Row& row : rows) {
        LoopbackHttpServer server([&row](const ServerRequest&) {
            ServerReply reply;
            // Raw text is sent as it stands, which lets the rows break the protocol in ways a
            // built answer would not.
            reply.Raw = row.Raw;
            return reply;
        });
        const HttpResult result = Get(server.Url("/raw"));
        EXPECT_EQ(result.Kind, HttpResultKind::DataFailed) << row.Why << ": " << result.Error;
        EXPECT_EQ(result.Status, row.Status) << row.Why;
        EXPECT_FALSE(result.Error.empty()) << row.Why;
    }
}

TEST_F(HttpClientTest, SwitchingProtocolsIsTheFinalAnswerAndItsConnectionIsNotKept)
{
    LoopbackHttpServer server([](const ServerRequest& request) {
        // Only this target switches protocols; the request after it gets an ordinary answer.
        if (request.Target == "/upgrade") return ServerReply::Answer(101, "", {{"Upgrade", "websocket"}});
        return ServerReply::Answer(200, "plain");
    });
    // Unlike the other 1xx answers, a 101 has no final answer behind it. Waiting for one would end
    // in a timeout.
    const HttpResult upgraded = Get(server.Url("/upgrade"));
    EXPECT_EQ(upgraded.Kind, HttpResultKind::Completed) << upgraded.Error;
    EXPECT_EQ(upgraded.Status, 101);
    EXPECT_EQ(Get(server.Url("/after")).Body, "plain");
    // The second request had to open its own connection; reuse would leave the count at 1.
    EXPECT_EQ(server.ConnectionCount(), 2) << "a connection that switched protocols is not HTTP any more";
}

// The rows pin down where the failure kinds divide. Once bytes have arrived, a broken answer is
// DataFailed; a close without a byte is ConnectionFailed. The status is 200 when the header was
// complete before things went wrong, and 0 when it was not.
TEST_F(HttpClientTest, RawAnswersAreReadOrRefusedWithoutCrashing)
{
    struct Row
    {
        const char* Why;
        const char* Method;
        std::string Raw;
        HttpResultKind Kind;
        int64_t Status;
        // No value means that there is no body to hand out, as with one cut short. An empty string
        // is a real body of length zero, as in the HEAD row, which must not wait for the 5 bytes
        // announced.
        std::optional<std::string> Body;
    } rows[] = {
        {"chunked body", "GET",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n",
         HttpResultKind::Completed, 200, "hello world"},
        {"body delimited by the close", "GET", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nuntil close",
         HttpResultKind::Completed, 200, "until close"},
        {"a HEAD answer announces a length but carries no body", "HEAD",
         "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", HttpResultKind::Completed, 200, ""},
        {"content-length body cut off", "GET", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort",
         HttpResultKind::DataFailed, 200, std::nullopt},
        {"chunked body cut off", "GET", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n",
         HttpResultKind::DataFailed, 200, std::nullopt},
        {"header cut off", "GET", "HTTP/1.1 200 OK\r\nContent-Le", HttpResultKind::DataFailed, 0,
         std::nullopt},
        {"not HTTP at all", "GET", "garbage that is not a status line\r\n\r\n", HttpResultKind::DataFailed, 0,
         std::nullopt},
        {"bad chunk size", "GET", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
         HttpResultKind::DataFailed, 200, std::nullopt},
        {"announced length beyond the cap", "GET",
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(HttpClient::kMaxAnswerBytes + 1) + "\r\n\r\n",
         HttpResultKind::DataFailed, 200, std::nullopt},
        {"closed without a byte", "GET", "", HttpResultKind::ConnectionFailed, 0, std::nullopt},
    };
    // The chunked row, traced: 5 bytes "hello", 6 bytes " world", then the zero chunk that ends
    // it, giving "hello world".
    for (const Row& row : rows) {
        LoopbackHttpServer server([&row](const ServerRequest&) {
            ServerReply reply;
            reply.Raw = row.Raw;
            return reply;
        });
        const HttpResult result = Send({row.Method, server.Url("/raw"), {}, {}, kTestTimeoutSeconds});
        EXPECT_EQ(result.Kind, row.Kind) << row.Why << ": " << result.Error;
        EXPECT_EQ(result.Status, row.Status) << row.Why;
        EXPECT_EQ(result.Body, row.Body) << row.Why;
        if (row.Kind != HttpResultKind::Completed) {
            EXPECT_FALSE(result.Error.empty()) << row.Why;
        }
    }
}

TEST_F(HttpClientTest, AnswerBodiesUpToTheCapAreReadAndLongerOnesFailAsData)
{
    LoopbackHttpServer server([](const ServerRequest& request) {
        // Exactly the cap for "/at" and one byte more for "/over", so an error of one in the limit
        // fails one of the two checks.
        const std::size_t size = HttpClient::kMaxAnswerBytes + (request.Target == "/over" ? 1 : 0);
        ServerReply reply = ServerReply::Answer(200, std::string(size, 'x'));
        reply.Chunked = true; // no length up front: the cap must hold while reading
        return reply;
    });

    const HttpResult atCap = Get(server.Url("/at"));
    EXPECT_EQ(atCap.Kind, HttpResultKind::Completed) << atCap.Error;
    // value_or keeps the check defined if the exchange failed and there is no body.
    EXPECT_EQ(atCap.Body.value_or("").size(), HttpClient::kMaxAnswerBytes);

    const HttpResult over = Get(server.Url("/over"));
    EXPECT_EQ(over.Kind, HttpResultKind::DataFailed);
    // The header had been read before the body grew too long, so its status is still reported.
    EXPECT_EQ(over.Status, 200);
    EXPECT_TRUE(ContainsIgnoringCase(over.Error, "larger")) << over.Error;
}

TEST_F(HttpClientTest, ASilentServerTimesOutAsAConnectionFailureThatSaysTimeout)
{
    constexpr double kShortTimeoutSeconds = 0.2;
    LoopbackHttpServer server([](const ServerRequest&) {
        ServerReply reply;
        // The server takes the request and does not answer, so only the client's own timer can end
        // the exchange.
        reply.Silent = true;
        return reply;
    });

    const auto started = std::chrono::steady_clock::now();
    const HttpResult result = Send({"GET", server.Url("/slow"), {}, {}, kShortTimeoutSeconds});
    const auto elapsed = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(result.Kind, HttpResultKind::ConnectionFailed);
    EXPECT_EQ(result.Status, 0);
    EXPECT_TRUE(ContainsIgnoringCase(result.Error, "timeout")) << result.Error;
    // The lower bound leaves 10 ms of slack under the 200 ms timeout; the upper one leaves room
    // for a busy machine while still catching a timeout that is ignored.
    EXPECT_GE(elapsed, std::chrono::milliseconds(190));
    EXPECT_LT(elapsed, std::chrono::seconds(2));
    // The exchange really ended: its connection was closed, not left hanging.
    EXPECT_TRUE(Loop.RunUntil([&server] { return server.ClosedCount() == 1; }));
}

TEST_F(HttpClientTest, CancellingMidRequestAbortsTheExchange)
{
    LoopbackHttpServer server([](const ServerRequest&) {
        ServerReply reply;
        reply.Silent = true;
        return reply;
    });
    CancellationTokenSource source;
    // Uses a timeout of 0 and a silent server, so the cancel below is what has to end the
    // exchange.
    const Task<HttpResult> task = HttpClient::Send({"GET", server.Url("/hang"), {}, {}, 0}, source.Token());
    // Waits until the server has the request, so the cancel hits an exchange in flight and not one
    // still queued.
    ASSERT_TRUE(Loop.RunUntil([&server] { return server.RequestCount() == 1; }));

    source.Cancel();

    // Cancelling is the one ending here that is thrown and not returned as a result.
    EXPECT_THROW(Loop.RunUntilComplete(task), OperationCanceledException);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(Loop.RunUntil([&server] { return server.ClosedCount() == 1; }))
        << "the connection was not closed";
}

TEST_F(HttpClientTest, AnAlreadyCancelledTokenSendsNothing)
{
    LoopbackHttpServer server([](const ServerRequest&) { return ServerReply::Answer(200, "ok"); });
    CancellationTokenSource source;
    source.Cancel();

    const Task<HttpResult> cancelled = HttpClient::Send({"GET", server.Url("/a"), {}, {}, 0}, source.Token());
    // Checked without running the loop: the task must already be cancelled when Send returns.
    EXPECT_TRUE(cancelled.IsCanceled());
    // A later exchange completing shows the cancelled one never reached the I/O thread's queue.
    EXPECT_EQ(Get(server.Url("/b")).Kind, HttpResultKind::Completed);
    EXPECT_EQ(server.ConnectionCount(), 1);
    ASSERT_EQ(server.RequestCount(), 1u);
    // The one request that arrived is the later one, so "/a" was not sent.
    EXPECT_EQ(server.Requests()[0].Target, "/b");
}

TEST_F(HttpClientTest, ARefusedConnectionIsAConnectionFailureWithoutTimeout)
{
    std::string url;
    {
        // The server lives only long enough to lend its port. When the scope closes nothing
        // listens there any more, and the connection attempt is refused.
        LoopbackHttpServer gone([](const ServerRequest&) { return ServerReply{}; });
        url = gone.Url("/nobody");
    }
    const HttpResult result = Get(url);
    EXPECT_EQ(result.Kind, HttpResultKind::ConnectionFailed);
    EXPECT_EQ(result.Status, 0);
    EXPECT_FALSE(result.Body.has_value());
    // A refusal and a timeout share the same Kind, so the error text is what tells them apart.
    EXPECT_FALSE(ContainsIgnoringCase(result.Error, "timeout")) << result.Error;
    EXPECT_TRUE(ContainsIgnoringCase(result.Error, "connect")) << result.Error;
}

TEST_F(HttpClientTest, InvalidRequestsFailAtOnceWithoutConnecting)
{
    LoopbackHttpServer server([](const ServerRequest&) { return ServerReply{}; });
    // A URL that would work, so the rows using it can fail only for the fault in their method or
    // headers.
    const std::string good = server.Url("/x");
    const HttpRequest rows[] = {
        {"GET", "not a url", {}, {}, 0},
        {"GET", "ws://127.0.0.1:" + std::to_string(server.Port()) + "/", {}, {}, 0}, // not an HTTP scheme
        {"GE T", good, {}, {}, 0},                                                   // method is not a token
        {"GET", good, {{"X-Injected", "a\r\nSet-Cookie: b"}}, {}, 0},                // CR LF in a value
        {"GET", good, {{"Bad Name", "v"}}, {}, 0},                                   // space in a name
        {"GET", good, {{"Host", "elsewhere"}}, {}, 0},                               // set by the client
        {"POST", good, {{"Content-Length", "3"}}, "abcdef", 0}, // would contradict the body
    };
    for (const HttpRequest& row : rows) {
        const Task<HttpResult> task = HttpClient::Send(row);
        // The loop is not run, so the refusal must come from inside Send. It is an ordinary result
        // with an error text, not an exception.
        ASSERT_TRUE(task.IsCompleted()) << row.Method << " " << row.Url;
        EXPECT_EQ(task.Result().Kind, HttpResultKind::ConnectionFailed);
        EXPECT_FALSE(task.Result().Error.empty());
    }
    // The server was up and reachable all along, so a connection attempt would have been counted.
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(HttpClientTest, KeepAliveReusesConnectionsPerHost)
{
    LoopbackHttpServer server([](const ServerRequest& request) {
        if (request.Target == "/hold") {
            ServerReply held;
            held.Silent = true;
            return held;
        }
        return ServerReply::Answer(200, "ok");
    });
    // Each request ends before the next begins, so all three fit on one connection.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Get(server.Url("/seq")).Kind, HttpResultKind::Completed);
    EXPECT_EQ(server.ConnectionCount(), 1);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Counted from 1 on each connection, so the third request in a row on the same one is 3.
    EXPECT_EQ(requests[2].IndexOnConnection, 3);

    // While the kept connection is busy with an exchange the server never answers, the next
    // exchange needs a connection of its own. (An exchange held by the server, not two sends
    // raced against each other: a fast first answer would free the connection in time.)
    CancellationTokenSource holding;
    const Task<HttpResult> held =
        HttpClient::Send({"GET", server.Url("/hold"), {}, {}, kTestTimeoutSeconds}, holding.Token());
    EXPECT_EQ(Get(server.Url("/p2")).Kind, HttpResultKind::Completed);
    EXPECT_EQ(server.ConnectionCount(), 2);
    holding.Cancel();
    EXPECT_THROW(Loop.RunUntilComplete(held), OperationCanceledException);
    // The answered connection is kept and reused; the aborted one is not.
    EXPECT_EQ(Get(server.Url("/again")).Kind, HttpResultKind::Completed);
    // Still 2: this request went over the connection that served "/p2". If nothing had been kept,
    // a third would have been opened.
    EXPECT_EQ(server.ConnectionCount(), 2);
}

TEST_F(HttpClientTest, AConnectionTheServerClosedIsNotReused)
{
    LoopbackHttpServer server([](const ServerRequest&) {
        ServerReply reply = ServerReply::Answer(200, "once");
        // The server closes after a complete answer, so the client is left with a kept connection
        // that is already dead.
        reply.CloseAfter = true;
        return reply;
    });
    EXPECT_EQ(Get(server.Url("/1")).Body, "once");
    // Without this wait the next request could go out before the close has happened, and the test
    // would depend on timing.
    ASSERT_TRUE(Loop.RunUntil([&server] { return server.ClosedCount() == 1; }));
    // A POST is never retried, so only the check before reuse can keep it off the dead connection.
    const HttpResult result = Send({"POST", server.Url("/2"), {}, "{}", kTestTimeoutSeconds});
    EXPECT_EQ(result.Body, "once") << result.Error;
    EXPECT_EQ(server.ConnectionCount(), 2);
}

TEST_F(HttpClientTest, AStaleConnectionIsRetriedOnceOnlyForRequestsSafeToRepeat)
{
    struct Row
    {
        const char* Method;
        HttpResultKind Kind;
        int Connections;
        // Counts the warm-up too. GET, traced: the warm-up and the dropped request use connection
        // 1, and the retry opens connection 2, so 2 connections and 3 requests. POST stops after
        // the drop, with 1 and 2.
        std::size_t Requests;
    } rows[] = {
        {"GET", HttpResultKind::Completed, 2, 3},
        // A POST may have been acted on: it is never sent twice.
        {"POST", HttpResultKind::ConnectionFailed, 1, 2},
    };
    for (const Row& row : rows) {
        // The server drops a kept-alive connection just as its second request arrives.
        LoopbackHttpServer server([](const ServerRequest& request) {
            ServerReply reply = ServerReply::Answer(200, "fresh");
            // Tied to the position on the connection, not to the total, so a retry on a new
            // connection is request 1 there and gets its answer.
            reply.DropWithoutAnswer = request.IndexOnConnection == 2;
            return reply;
        });
        EXPECT_EQ(Get(server.Url("/warm")).Kind, HttpResultKind::Completed);
        const HttpResult result = Send({row.Method, server.Url("/again"), {}, "{}", kTestTimeoutSeconds});
        EXPECT_EQ(result.Kind, row.Kind) << row.Method << ": " << result.Error;
        EXPECT_EQ(server.ConnectionCount(), row.Connections) << row.Method;
        EXPECT_EQ(server.RequestCount(), row.Requests) << row.Method;
        // Ends the client's service, and its kept connections with it, before the next row starts
        // a new server.
        NetService::Shutdown();
    }
}

TEST_F(HttpClientTest, ShutdownEndsExchangesInFlightAndTheNextSendStartsAfresh)
{
    LoopbackHttpServer server([](const ServerRequest& request) {
        ServerReply reply = ServerReply::Answer(200, "after restart");
        // Only the first connection is left hanging; the one opened after the restart is answered.
        reply.Silent = request.Connection == 1;
        return reply;
    });
    const Task<HttpResult> hanging = HttpClient::Send({"GET", server.Url("/hang"), {}, {}, 0});
    // Makes sure that the exchange is in flight before the shutdown, so ending it is really put to
    // the test.
    ASSERT_TRUE(Loop.RunUntil([&server] { return server.RequestCount() == 1; }));

    NetService::Shutdown();

    EXPECT_FALSE(NetService::IsRunning());
    // The task outlives the service: it still ends through the loop, as a ConnectionFailed result
    // and not as a cancellation.
    const HttpResult ended = Loop.RunUntilComplete(hanging);
    EXPECT_EQ(ended.Kind, HttpResultKind::ConnectionFailed);
    EXPECT_TRUE(ContainsIgnoringCase(ended.Error, "stopped")) << ended.Error;
    // No call starts the service again; sending a request is enough to bring it back, as the last
    // check confirms.
    EXPECT_EQ(Get(server.Url("/next")).Body, "after restart");
    EXPECT_TRUE(NetService::IsRunning());
}

} // namespace
} // namespace Platform::Net
