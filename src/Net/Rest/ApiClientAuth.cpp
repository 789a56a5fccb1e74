/*
 * Turns credentials into a stored session and takes that session away again. Registering and
 * logging in follow one path: post the request, parse the answer into a session, check its access
 * token, then adopt it into the token store. Logging out and resetting the password end by
 * clearing that store and resetting the currencies. Asking for a forgotten password touches no
 * local state.
 */
#include "Net/Rest/ApiClient.h"

#include "Net/Session/TokenStore.h"

#include "Models/Currencies.h"
#include "Models/Session.h"
#include "Models/SignInRequests.h"
#include "Net/ApiException.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/ArgumentException.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Casino::Net {

namespace {

constexpr std::string_view kRegisterPath = "/auth/register";
constexpr std::string_view kLoginPath = "/auth/login";
constexpr std::string_view kLogoutPath = "/auth/logout";
constexpr std::string_view kForgotPasswordPath = "/auth/forgot-password";
constexpr std::string_view kResetPasswordPath = "/auth/reset-password";

constexpr std::string_view kNoAccessToken = "The sign-in response carried no access token.";

// None of these calls sends the bearer token: they are how a session comes to exist.
constexpr bool kAnonymous = false;
constexpr bool kRefreshRetry = true;

// An answer that signs nobody in must not pass for a sign-in: the session held before stays.
void RequireAccessToken(const Models::Session& session, std::string_view path)
{
    // A missing token and an empty one count the same, and the exception names the path that gave
    // the answer.
    if (!session.AccessToken || session.AccessToken->empty())
        throw ApiException::Malformed(path, kNoAccessToken);
}

} // namespace

Platform::Task<Models::Session> ApiClient::RegisterAsync(std::optional<Models::RegisterRequest> request,
                                                         Platform::CancellationToken token)
{
    // Rejected before anything is sent; the dereferences of the request below rely on this check.
    if (!request) throw Platform::ArgumentNullException("request");
    // Fetched before the await and kept in the coroutine frame, so the session goes to the store
    // that was current when the call began.
    const auto tokens = Tokens();
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, std::string(kRegisterPath), request->ToJson(),
                                                kAnonymous, kRefreshRetry, std::nullopt, token);
    // The clock is read after the answer has arrived, so the time given to the parser does not
    // include the wait for the server.
    Models::Session session = Models::Session::FromJson(answer, Platform::Clock::Current().UtcNow());
    // Must come before Adopt: a throw here leaves the store as it was.
    RequireAccessToken(session, kRegisterPath);
    tokens->Adopt(session, SessionChange::SignedIn);
    co_return session;
}

// Unlike registration, nothing is rejected locally: a missing username or password goes into the
// request as an absent value and the server judges it.
Platform::Task<Models::Session> ApiClient::LoginAsync(std::optional<std::string> username,
                                                      std::optional<std::string> password,
                                                      Platform::CancellationToken token)
{
    const auto tokens = Tokens();
    const Models::LoginRequest request{std::move(username), std::move(password)};
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, std::string(kLoginPath), request.ToJson(),
                                                kAnonymous, kRefreshRetry, std::nullopt, token);
    Models::Session session = Models::Session::FromJson(answer, Platform::Clock::Current().UtcNow());
    RequireAccessToken(session, kLoginPath);
    tokens->Adopt(session, SessionChange::SignedIn);
    co_return session;
}

// Tells the server first, then clears locally on every path through the function. The caller sees
// a failure only if it was something other than an ApiException, and by then the local session has
// already ended.
Platform::Task<> ApiClient::LogoutAsync(Platform::CancellationToken token)
{
    const auto tokens = Tokens();
    const auto config = ConfigPtr();
    // Read before Clear. The token travels in the body, which is how a call without a bearer token
    // names the session to end.
    const std::optional<std::string> refreshToken = tokens->PeekRefreshToken();
    std::exception_ptr otherFailure;
    // With no refresh token there is nothing to send, and logout is purely local.
    if (refreshToken && !refreshToken->empty()) {
        try {
            JsonValue body = JsonValue::Object();
            body.Set("refreshToken", *refreshToken);
            co_await SendAsync(HttpVerb::Post, std::string(kLogoutPath), std::move(body), kAnonymous,
                               kRefreshRetry, std::nullopt, token);
        } catch (const ApiException& error) {
            Log(*config, "logout: server said " + error.Code() + "; clearing locally anyway");
        } catch (...) {
            // Kept rather than thrown at once, because leaving here would skip the clearing below.
            otherFailure = std::current_exception();
        }
    }
    // The local session ends whatever the server said.
    tokens->Clear();
    Models::Currencies::Reset();
    if (otherFailure) std::rethrow_exception(otherFailure);
}

Platform::Task<std::optional<std::string>>
ApiClient::ForgotPasswordAsync(std::optional<std::string> identifier, Platform::CancellationToken token)
{
    JsonValue body = JsonValue::Object();
    // A missing identifier is sent as an empty text, so the field is present in the request either
    // way.
    body.Set("identifier", identifier.value_or(""));
    const JsonValue answer =
        co_await SendAsync(HttpVerb::Post, std::string(kForgotPasswordPath), std::move(body), kAnonymous,
                           kRefreshRetry, std::nullopt, token);
    co_return answer["message"].AsString();
}

Platform::Task<int32_t> ApiClient::ResetPasswordAsync(std::optional<std::string> resetToken,
                                                      std::optional<std::string> password,
                                                      Platform::CancellationToken token)
{
    // Clearing happens only after the request succeeds: if SendAsync throws, the code below is
    // skipped and the player stays signed in.
    const auto tokens = Tokens();
    JsonValue body = JsonValue::Object();
    body.Set("token", resetToken.value_or(""));
    body.Set("password", password.value_or(""));
    const JsonValue answer =
        co_await SendAsync(HttpVerb::Post, std::string(kResetPasswordPath), std::move(body), kAnonymous,
                           kRefreshRetry, std::nullopt, token);
    // Every session of the account is gone on the server, this one included.
    tokens->Clear();
    Models::Currencies::Reset();
    // Zero is the fallback handed to the reader for the count.
    co_return answer["sessionsRevoked"].AsInt(0);
}

} // namespace Casino::Net
