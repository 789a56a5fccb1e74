/*
 * Tests the sign-in, sign-out and password calls of ApiClient against a scripted transport. A test
 * queues a reply, runs the call to its end on the test loop, then checks the request, the token
 * store, the recorded session changes and sometimes the active currency. Register and login adopt
 * a session only when the answer holds an access token. Logout ends the local session whatever the
 * reply, a password reset only when it succeeds.
 */
#include "EndpointsTestSupport.h"

#include "Models/Session.h"
#include "Models/SignInRequests.h"
#include "Net/ApiException.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Net {
namespace {

using Platform::Net::HttpResult;
using Testing::Auth;
using Testing::Discard;

// Fixture that records each session change, so that tests can demand an exact list: one change, or
// none. The subscription is set up by a member initialiser, which runs before SetUp, so the base
// class must have created client in its constructor.
class AuthEndpoints : public Testing::EndpointTest
{
protected:
    // Minutes turned into milliseconds: 15 minutes give 900,000.
    static constexpr int64_t kFallbackLifetimeMs = Models::Session::FallbackLifetimeMinutes * 60 * 1000;

    // Must be declared before changeWatch. Members are destroyed in reverse order, so the
    // subscription ends before the vector its callback writes to.
    std::vector<SessionChange> changes;
    Platform::Subscription changeWatch = client->Tokens()->SessionChanged.Subscribe(
        [this](SessionChange change) { changes.push_back(change); });
};

// Only the three fields set here appear in the expected JSON body, so a change to one of them must
// be repeated in the register row.
Models::RegisterRequest Registration()
{
    Models::RegisterRequest request;
    request.Username = "ana";
    request.Password = "pw";
    request.Birthdate = "1990-01-02";
    return request;
}

TEST_F(AuthEndpoints, EachCallSendsItsRequestWithoutTheBearerToken)
{
    // There has to be a token to leave out; without a session, the check for a missing bearer
    // header would prove nothing.
    SignIn();
    // Register and login need a full session as their answer, because they fail without an access
    // token. The rows with nullopt show that a missing text is sent as an empty string, so the key
    // stays in the body.
    const Testing::RequestRow rows[] = {
        {"register", [](ApiClient& c) { return Discard(c.RegisterAsync(Registration())); }, "POST",
         "/auth/register", R"({"username":"ana","password":"pw","birthdate":"1990-01-02"})", Auth::None,
         Testing::SessionJson("acc-1", "ref-1", 1)},
        {"login", [](ApiClient& c) { return Discard(c.LoginAsync("ana", "pw")); }, "POST", "/auth/login",
         R"({"username":"ana","password":"pw"})", Auth::None, Testing::SessionJson("acc-2", "ref-2", 2)},
        {"forgot password", [](ApiClient& c) { return Discard(c.ForgotPasswordAsync("ana@x.test")); }, "POST",
         "/auth/forgot-password", R"({"identifier":"ana@x.test"})", Auth::None},
        {"forgot password without identifier",
         [](ApiClient& c) { return Discard(c.ForgotPasswordAsync(std::nullopt)); }, "POST",
         "/auth/forgot-password", R"({"identifier":""})", Auth::None},
        {"reset password", [](ApiClient& c) { return Discard(c.ResetPasswordAsync("rt", "new")); }, "POST",
         "/auth/reset-password", R"({"token":"rt","password":"new"})", Auth::None},
        {"reset password without texts",
         [](ApiClient& c) { return Discard(c.ResetPasswordAsync(std::nullopt, std::nullopt)); }, "POST",
         "/auth/reset-password", R"({"token":"","password":""})", Auth::None},
    };
    for (const auto& row : rows) {
        ExpectRequest(row);
        SignIn(); // the session-ending calls above clear it
    }
}

TEST_F(AuthEndpoints, LoginAdoptsTheSession)
{
    // Read before the login, so the later check can demand exactly one step up for one sign-in.
    const int32_t generation = client->Tokens()->Generation();
    world.Transport->ReplyJson(200, Testing::SessionJson("acc-9", "ref-9", 42));
    const Models::Session session = world.Loop.RunUntilComplete(client->LoginAsync("ana", "pw"));
    EXPECT_EQ(session.UserId, 42);
    EXPECT_EQ(client->Tokens()->UserId(), 42);
    EXPECT_EQ(client->Tokens()->PeekRefreshToken(), std::optional<std::string>("ref-9"));
    EXPECT_EQ(client->Tokens()->Generation(), generation + 1);
    EXPECT_EQ(changes, std::vector<SessionChange>{SessionChange::SignedIn});
    // The refresh token must also reach the storage, not only the token store in memory.
    EXPECT_EQ(world.Storage->Token(), std::optional<std::string>("ref-9"));

    // Without an expiry claim the token lasts 15 minutes of the client's clock.
    EXPECT_TRUE(client->Tokens()->AccessTokenUsable());
    // Moves the test clock and does not wait. Only the two ends are pinned: usable right after the
    // login and no longer usable 900,000 ms later.
    world.Loop.Advance(kFallbackLifetimeMs);
    EXPECT_FALSE(client->Tokens()->AccessTokenUsable());
}

TEST_F(AuthEndpoints, RegistrationAdoptsTheSessionAndAMissingRequestSendsNothing)
{
    // The missing request is rejected as an argument error before anything reaches the transport,
    // which is why no reply is queued for it.
    EXPECT_EQ(ArgumentErrorOf(client->RegisterAsync(std::nullopt)),
              "Value cannot be null. (Parameter 'request')");
    EXPECT_EQ(world.Transport->Count(), 0u);
    EXPECT_TRUE(changes.empty());

    world.Transport->ReplyJson(200, Testing::SessionJson("acc-3", "ref-3", 3));
    (void)world.Loop.RunUntilComplete(client->RegisterAsync(Registration()));
    EXPECT_EQ(client->Tokens()->UserId(), 3);
    EXPECT_EQ(changes, std::vector<SessionChange>{SessionChange::SignedIn});
}

TEST_F(AuthEndpoints, AnAnswerWithoutAnAccessTokenIsNoSignIn)
{
    SignIn();
    // Drops what the sign-in itself recorded, so that an empty list at the end speaks for the
    // failed calls alone.
    changes.clear();
    // The first answer has an access token of the wrong kind: an object must not be turned into
    // text and adopted. All three come with status 200, so the failure has to come from checking
    // the body.
    for (const char* answer :
         {R"({"accessToken":{"x":"y"},"refreshToken":"r"})", R"({"refreshToken":"r"})", "{}"}) {
        SCOPED_TRACE(answer);
        world.Transport->ReplyJson(200, answer);
        const ApiException login = world.FailureOf(client->LoginAsync("ana", "pw"));
        EXPECT_EQ(login.ErrorCode(), ApiErrorCode::MalformedResponse);
        EXPECT_EQ(login.Path(), "/auth/login");
        // Each call uses up one queued reply, so the same answer is queued again for the
        // registration.
        world.Transport->ReplyJson(200, answer);
        const ApiException registration = world.FailureOf(client->RegisterAsync(Registration()));
        EXPECT_EQ(registration.ErrorCode(), ApiErrorCode::MalformedResponse);
        EXPECT_EQ(registration.Path(), "/auth/register");
    }
    EXPECT_TRUE(changes.empty()) << "no session change was raised";
    // 7 is the user that SignIn establishes.
    EXPECT_EQ(client->Tokens()->UserId(), 7) << "the session held before stays";
}

TEST_F(AuthEndpoints, AWrongPasswordFailsWithoutRefreshAndKeepsTheSessionHeldBefore)
{
    SignIn();
    changes.clear();
    world.Transport->ReplyJson(401, R"({"error":"unauthorized","message":"Wrong name or password."})");
    // Here a 401 means wrong credentials, not an expired token, so the client must pass on the
    // server's message and not try to renew the session.
    const ApiException error = world.FailureOf(client->LoginAsync("ana", "bad"));
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(error.Message(), "Wrong name or password.");
    // The count covers the whole test, so it also shows that SignIn puts no request on the
    // transport.
    EXPECT_EQ(world.Transport->Count(), 1u) << "no refresh exchange";
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(client->Tokens()->UserId(), 7);
}

TEST_F(AuthEndpoints, LogoutClearsLocallyWhateverTheServerSays)
{
    struct Row
    {
        const char* why;
        std::optional<HttpResult> reply;
        std::size_t requests;
    };
    // A missing reply marks the case without a session: the loop then skips SignIn and expects no
    // request. The currency is still reset and SignedOut still raised.
    const Row rows[] = {
        {"no refresh token: nothing sent", std::nullopt, 0},
        {"accepted", HttpResult::Answered(204, ""), 1},
        {"server error", HttpResult::Answered(500, ""), 1},
        {"no network", HttpResult::ConnectionFailure("connection refused"), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        // The transport counts over all rows, so each row compares the difference.
        const std::size_t before = world.Transport->Count();
        if (row.reply) {
            SignIn();
            world.Transport->Reply(*row.reply);
        }
        // Set to something other than INR, so that the reset by the logout can be seen at the end.
        Models::Currencies::Set("USD");
        changes.clear();
        // Returns normally for the 500 and the refused connection as well: a failed request is no
        // error to the caller of a logout.
        world.Loop.RunUntilComplete(client->LogoutAsync());
        EXPECT_EQ(world.Transport->Count() - before, row.requests);
        if (row.requests > 0) {
            EXPECT_EQ(world.Transport->Requests().back().Url, "https://api.test/auth/logout");
            EXPECT_EQ(world.Transport->Requests().back().Body, R"({"refreshToken":"ref-1"})");
            // The refresh token in the body identifies the session, so no bearer header goes
            // along, although an access token was held.
            EXPECT_FALSE(Testing::HeaderOf(world.Transport->Requests().back(), "Authorization").has_value());
        }
        EXPECT_FALSE(client->Tokens()->HasSession());
        EXPECT_EQ(changes, std::vector<SessionChange>{SessionChange::SignedOut});
        EXPECT_EQ(Models::Currencies::Active(), "INR");
    }
}

TEST_F(AuthEndpoints, ARefusedLogoutIsLoggedWithItsWireCode)
{
    auto verbose = world.MakeClient(/*verbose=*/true);
    // A refresh token of its own gives this session a distinct text to look for in the log.
    world.SignIn(*verbose, "acc-2", "ref-2", 2);
    // Capturing starts after the sign-in, so the checks below cover the lines written during the
    // logout.
    Platform::LogCapture log;
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    world.Loop.RunUntilComplete(verbose->LogoutAsync());
    EXPECT_TRUE(log.Contains("[api] logout: server said internal_error; clearing locally anyway"));
    EXPECT_FALSE(log.Contains("ref-2")) << "the refresh token is never logged";
}

TEST_F(AuthEndpoints, ResetPasswordEndsTheSessionOnlyWhenItSucceeds)
{
    SignIn();
    Models::Currencies::Set("USD");
    changes.clear();
    // A refused reset must leave everything in place: session, currency and the empty list of
    // changes.
    world.Transport->ReplyJson(400, R"({"error":"validation_error"})");
    EXPECT_EQ(world.FailureOf(client->ResetPasswordAsync("rt", "x")).ErrorCode(),
              ApiErrorCode::ValidationError);
    EXPECT_TRUE(client->Tokens()->HasSession());
    EXPECT_EQ(Models::Currencies::Active(), "USD");
    EXPECT_TRUE(changes.empty());

    world.Transport->ReplyJson(200, R"({"sessionsRevoked":3})");
    // The result is the server's sessionsRevoked number.
    EXPECT_EQ(world.Loop.RunUntilComplete(client->ResetPasswordAsync("rt", "new-pw")), 3);
    EXPECT_FALSE(client->Tokens()->HasSession());
    EXPECT_EQ(Models::Currencies::Active(), "INR");
    EXPECT_EQ(changes, std::vector<SessionChange>{SessionChange::SignedOut});

    // Signed out already, a reset still clears (and says so) and an empty answer counts 0.
    changes.clear();
    world.Transport->ReplyJson(204, "");
    EXPECT_EQ(world.Loop.RunUntilComplete(client->ResetPasswordAsync("rt", "again")), 0);
    EXPECT_EQ(changes, std::vector<SessionChange>{SessionChange::SignedOut});
}

TEST_F(AuthEndpoints, ForgotPasswordAnswersTheServersMessage)
{
    struct Row
    {
        const char* why;
        int64_t status;
        std::string body;
        // Nullopt means that the server gave no usable text; the call still completes without an
        // error.
        std::optional<std::string> message;
    };
    const Row rows[] = {
        {"a text", 200, R"({"message":"Check your mail."})", "Check your mail."},
        {"no content", 204, "", std::nullopt},
        {"a number reads as its text", 200, R"({"message":12})", "12"},
        {"an object is no text", 200, R"({"message":{}})", std::nullopt},
    };
    for (const auto& row : rows) {
        // The second row has an empty body, so the missing content must be accepted and not
        // reported as a malformed answer.
        world.Transport->ReplyJson(row.status, row.body);
        EXPECT_EQ(world.Loop.RunUntilComplete(client->ForgotPasswordAsync("ana")), row.message) << row.why;
    }
}

} // namespace
} // namespace Casino::Net
