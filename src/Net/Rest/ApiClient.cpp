/*
 * Runs every REST call of the client through two layers of coroutine. Send gets an access token
 * from the token store, awaits Execute for one request, may refresh and repeat once after a 401,
 * and turns the outcome into JSON or a thrown ApiException. Execute builds the request, awaits the
 * transport and returns transport failures inside a RequestOutcome instead of throwing them. Both
 * are static and take the shared config, token store and transport by value, so they touch no
 * member of the client. The token store in turn holds a plain pointer to the client as its
 * refresher, set in the constructor and withdrawn in the destructor.
 */
#include "Net/Rest/ApiClient.h"

#include "Net/ApiException.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Rest/IHttpTransport.h"
#include "Net/Rest/PlatformHttpTransport.h"
#include "Net/Rest/RequestOutcome.h"
#include "Net/Rest/UrlEscape.h"
#include "Net/Session/ITokenStorage.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"

#include <array>
#include <utility>

namespace Casino::Net {

namespace {

constexpr int64_t kUnauthorizedStatus = 401;
constexpr int64_t kFirstSuccessStatus = 200;
constexpr int64_t kLastSuccessStatus = 299;
// The trailing space belongs to the value, because the token is appended to it directly.
constexpr std::string_view kBearerPrefix = "Bearer ";
constexpr std::string_view kJsonMediaType = "application/json";
constexpr std::string_view kDemoSessionHeader = "x-demo-session";
constexpr std::string_view kRequestArrow = "\u2192 ";
constexpr std::string_view kAnswerArrow = "\u2190 ";
// How a connection failure says it ran out of time: the request's own bound says "timeout",
// the system's connect time-out (ETIMEDOUT) "Connection timed out".
constexpr std::array<std::string_view, 2> kTimeoutWords = {"timeout", "timed out"};

// Request bodies of these paths hold credentials or payment and support details.
constexpr std::array<std::string_view, 4> kWithheldPrefixes = {"/auth/", "/withdrawals", "/deposits",
                                                               "/support"};

bool IsSuccess(int64_t status)
{
    // Both ends count as success: 200 and 299 pass, 199 and 300 do not.
    return status >= kFirstSuccessStatus && status <= kLastSuccessStatus;
}

// Lower-cases the text first, so "Connection timed out" matches the second word and "Timeout" the
// first.
bool SaysTimedOut(std::string_view error)
{
    const std::string lower = Platform::Text::ToLowerInvariant(error);
    for (const std::string_view word : kTimeoutWords)
        if (Platform::Text::Contains(lower, word)) return true;
    return false;
}

bool NonEmpty(const std::optional<std::string>& text)
{
    return text && !text->empty();
}

// Status 0 stands for a failure with no HTTP status to report, such as a cancelled call or a lost
// connection.
RequestOutcome Failed(ApiException error, int64_t status = 0)
{
    return RequestOutcome{status, std::nullopt, std::move(error)};
}

} // namespace

ApiClient::ApiClient(std::shared_ptr<const ApiConfig> config, std::shared_ptr<ITokenStorage> storage,
                     std::shared_ptr<IHttpTransport> transport)
{
    _context.config = config ? std::move(config) : ApiConfig::Active();
    _context.transport = transport ? std::move(transport) : PlatformHttpTransport::Shared();
    // Needs _context.config already set, since the refresh skew is read from it.
    _context.tokens = std::make_shared<TokenStore>(std::move(storage), _context.config->RefreshSkewSeconds());
    // The store gets a raw pointer and does not keep the client alive, so the destructor has to
    // take it back.
    _context.tokens->AttachRefresher(this);
    // The installed router is read once, here; afterwards only SetDemoRouter changes this client's
    // pointer.
    _demoRouter = DemoRouting::Installed();
}

void ApiClient::SetDemoRouter(std::shared_ptr<IDemoRouter> router)
{
    _demoRouter = std::move(router);
}

bool ApiClient::RoutesToDemo(std::string_view gameSlug) const
{
    return DemoRouting::RoutesFor(_demoRouter.get(), gameSlug);
}

ApiClient::~ApiClient()
{
    // Calls in flight may still hold the store, which would otherwise keep a pointer to a
    // destroyed client.
    _context.tokens->AttachRefresher(nullptr);
}

bool ApiClient::DemandSessionForPlay()
{
    if (_context.tokens->HasSession()) return true;
    // The session is not looked at again after the event, so this call answers false even if a
    // handler signs the user in at once.
    SignInRequired.Raise();
    return false;
}

Platform::Task<JsonValue> ApiClient::SendAsync(HttpVerb verb, std::string path, std::optional<JsonValue> body,
                                               bool authenticated, bool allowRefreshRetry,
                                               std::optional<std::string> demoSession,
                                               Platform::CancellationToken token)
{
    // Passing _context copies its three shared pointers into the coroutine, which is what lets the
    // call outlive the client.
    return Send(_context, verb, std::move(path), std::move(body), authenticated, allowRefreshRetry,
                std::move(demoSession), std::move(token));
}

// Uses the access token exactly as given: the token store is not consulted, a 401 is not
// refreshed, and any completed status comes back as a plain outcome for the caller to judge.
Platform::Task<RequestOutcome> ApiClient::ExecuteAsync(HttpVerb verb, std::string path,
                                                       std::optional<JsonValue> body,
                                                       std::optional<std::string> accessToken,
                                                       std::optional<std::string> demoSessionId,
                                                       Platform::CancellationToken token)
{
    return Execute(_context, verb, std::move(path), std::move(body), std::move(accessToken),
                   std::move(demoSessionId), std::move(token));
}

Platform::Task<JsonValue> ApiClient::Send(Context context, HttpVerb verb, std::string path,
                                          std::optional<JsonValue> body, bool authenticated,
                                          bool allowRefreshRetry, std::optional<std::string> demoSession,
                                          Platform::CancellationToken token)
{
    // Read before anything else: concurrent calls that all get 401 share one refresh through it.
    const int32_t generation = context.tokens->Generation();

    // Stays default when the call is not authenticated, so no Authorization header is sent even
    // while a session exists.
    TokenStore::AccessGrant grant;
    if (authenticated) {
        bool cancelled = false;
        try {
            grant = co_await context.tokens->GetAccessGrantAsync(token);
        } catch (const ApiException& error) {
            // The caller gave up while a shared refresh ran: report it for this call's path.
            if (error.ErrorCode() != ApiErrorCode::Cancelled || !token.IsCancellationRequested()) throw;
            cancelled = true;
        }
        if (cancelled) throw ApiException::Cancelled(path);
    }

    // path, body and demoSession are copied, not moved, because a repeat after a 401 sends them
    // again.
    RequestOutcome outcome =
        co_await Execute(context, verb, path, body, grant.AccessToken, demoSession, token);
    // Comes before the status check, so a 401 whose body could not be read, or was too large,
    // fails as that error and starts no refresh.
    if (outcome.Error) throw *outcome.Error;

    if (outcome.Status == kUnauthorizedStatus && authenticated && allowRefreshRetry) {
        bool repeat = false;
        bool refreshFailed = false;
        try {
            repeat = co_await context.tokens->RefreshIfStaleAsync(generation, token);
        } catch (const ApiException&) {
            refreshFailed = true;
        }
        // Checked before refreshFailed, so a caller who gave up during the refresh gets Cancelled
        // and not a 401. It also stops the repeat when the refresh itself succeeded.
        if (token.IsCancellationRequested()) throw ApiException::Cancelled(path);
        // A failed refresh is reported as this request's own 401, never as the refresh error.
        if (refreshFailed) throw ApiException::FromResponse(outcome.Status, outcome.Body, path);
        if (repeat) {
            const TokenStore::AccessGrant renewed = co_await context.tokens->GetAccessGrantAsync(token);
            // Never replay a request under someone else's session.
            if (renewed.UserId != grant.UserId)
                throw ApiException::FromResponse(outcome.Status, outcome.Body, path);
            // The repeat happens at most once. If it answers 401 again, the new outcome falls
            // through to the status check below and is thrown as an ordinary response error.
            outcome = co_await Execute(context, verb, path, body, renewed.AccessToken, demoSession, token);
            if (outcome.Error) throw *outcome.Error;
        }
    }

    // Also catches the first 401 when no retry was allowed or the store answered that there is
    // nothing to repeat.
    if (!IsSuccess(outcome.Status)) throw ApiException::FromResponse(outcome.Status, outcome.Body, path);
    co_return ReadAnswer(outcome, path);
}

Platform::Task<RequestOutcome> ApiClient::Execute(Context context, HttpVerb verb, std::string path,
                                                  std::optional<JsonValue> body,
                                                  std::optional<std::string> accessToken,
                                                  std::optional<std::string> demoSessionId,
                                                  Platform::CancellationToken token)
{
    // Nothing has been logged or sent at this point.
    if (token.IsCancellationRequested()) co_return Failed(ApiException::Cancelled(path));

    // The reference stays valid across the co_await because context is this coroutine's own copy
    // and holds the config.
    const ApiConfig& config = *context.config;
    const std::string_view verbName = HttpVerbName(verb);
    Platform::Net::HttpRequest request;
    request.Method = std::string(verbName);
    request.Url = config.Url(path);
    request.TimeoutSeconds = config.RequestTimeoutSeconds();
    if (body && !body->IsNull()) {
        request.Body = body->ToJson();
        request.Headers.push_back({"Content-Type", std::string(kJsonMediaType)});
    }
    request.Headers.push_back({"Accept", std::string(kJsonMediaType)});
    // An empty token counts as none, which avoids sending a "Bearer " header with nothing after
    // it.
    if (NonEmpty(accessToken))
        request.Headers.push_back({"Authorization", std::string(kBearerPrefix) + *accessToken});
    if (NonEmpty(demoSessionId)) request.Headers.push_back({std::string(kDemoSessionHeader), *demoSessionId});

    std::string line = std::string(kRequestArrow) + std::string(verbName) + " " + path;
    if (body) line += " " + BodyLogForm(path, *body);
    Log(config, line);

    Platform::Net::HttpResult result;
    bool cancelled = false;
    std::exception_ptr transportFault;
    try {
        result = co_await context.transport->Send(std::move(request), token);
    } catch (const Platform::OperationCanceledException&) {
        cancelled = true;
    } catch (...) {
        transportFault = std::current_exception();
    }
    // Cancellation wins over whatever the transport returned, even a completed answer. A Cancelled
    // outcome therefore does not tell whether the server acted on the request.
    if (cancelled || token.IsCancellationRequested()) co_return Failed(ApiException::Cancelled(path));
    // The exception travels inside the Network error, while the log line carries only a fixed
    // text.
    if (transportFault) {
        Log(config, std::string(kAnswerArrow) + path + " connection error: transport fault");
        co_return Failed(ApiException::Network(path, transportFault));
    }

    switch (result.Kind) {
    case Platform::Net::HttpResultKind::ConnectionFailed: {
        Log(config, std::string(kAnswerArrow) + path + " connection error: " + result.Error);
        // Tested before the wording of the error, so a TLS failure whose text mentions a timeout
        // is still reported as Tls.
        if (result.IsTlsFailure()) co_return Failed(ApiException::Tls(path));
        co_return Failed(SaysTimedOut(result.Error) ? ApiException::Timeout(path)
                                                    : ApiException::Network(path));
    }
    case Platform::Net::HttpResultKind::DataFailed:
        Log(config, std::string(kAnswerArrow) + path + " data processing error");
        // The status is kept next to the error for callers of ExecuteAsync; Send throws the error
        // without looking at it.
        co_return Failed(ApiException::Malformed(path, result.Error), result.Status);
    case Platform::Net::HttpResultKind::Completed:
        break;
    }
    // The limit is 16 * 1024 * 1024 = 16777216 bytes; a body of exactly that size passes, one byte
    // more fails. It applies to every status, so an oversized error page is reported as malformed
    // and not as its HTTP error.
    if (result.Body && result.Body->size() > kMaxAnswerBytes) {
        Log(config, std::string(kAnswerArrow) + path + " data processing error");
        co_return Failed(ApiException::Malformed(path, "the answer is larger than " +
                                                           std::to_string(kMaxAnswerBytes) + " bytes"),
                         result.Status);
    }
    Log(config, std::string(kAnswerArrow) + std::to_string(result.Status) + " " + path);
    // A completed exchange carries no Error whatever its status: a 401 or 500 looks the same here
    // as a 200, and Send decides what it means.
    co_return RequestOutcome{result.Status, std::move(result.Body), std::nullopt};
}

// Send calls this only for a success status. Text that does not parse as JSON still fails the
// call, as Malformed with the parser's message.
JsonValue ApiClient::ReadAnswer(const RequestOutcome& outcome, std::string_view path)
{
    // Covers a missing body as well as a blank one, so the dereference below has a value. An
    // answer such as 204 without content becomes JSON null.
    if (Platform::Text::IsNullOrWhiteSpace(outcome.Body)) return JsonValue::Null();
    JsonValue answer;
    std::string error;
    if (!JsonValue::TryParse(*outcome.Body, answer, error)) throw ApiException::Malformed(path, error);
    return answer;
}

void ApiClient::Log(const ApiConfig& config, std::string_view message)
{
    if (!config.VerboseLogging()) return;
    // Paths, bodies and failure texts may hold the user's or the server's words.
    std::string line = "[api] ";
    line += Platform::Text::EscapeControls(message);
    Platform::Log::Info(line);
}

std::string ApiClient::BodyLogForm(std::string_view path, const JsonValue& body)
{
    // A path written without its leading slash is the same path.
    const std::string rooted = path.starts_with('/') ? std::string(path) : "/" + std::string(path);
    // Plain prefix match on the rooted path: "auth/login" becomes "/auth/login" and is withheld,
    // as is "/deposits/7/x". An endpoint whose body must stay out of the log needs its prefix in
    // kWithheldPrefixes, since other bodies are written in full.
    for (const std::string_view prefix : kWithheldPrefixes) {
        if (rooted.starts_with(prefix)) return std::string(kWithheldBody);
    }
    return body.ToJson();
}

std::string ApiClient::Escape(std::string_view text)
{
    return UrlEscape::Escape(text);
}

std::optional<std::string> ApiClient::Escape(const std::optional<std::string>& text)
{
    if (!text) return std::nullopt;
    // A present but empty text still gives a present result, so callers can tell "empty" from "not
    // given".
    return UrlEscape::Escape(*text);
}

} // namespace Casino::Net
