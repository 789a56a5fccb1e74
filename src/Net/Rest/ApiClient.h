#pragma once

#include "Json/JsonValue.h"
#include "Net/Rest/HttpVerb.h"
#include "Net/Session/ISessionRefresher.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Models {
class Money;
struct BetResponse;
struct CreatedDeposit;
struct DepositMethod;
struct DepositView;
struct FairnessChain;
struct FeedWinEvent;
struct GameHistoryPage;
struct GameSummary;
struct InstantBetState;
struct InstantSeeds;
struct PlaceBetRequest;
struct RegisterRequest;
struct RequestedWithdrawal;
struct RoundActionResult;
struct RoundFairness;
struct SeedRotation;
struct Statement;
class StepAction;
struct WalletBalances;
class WithdrawalDestination;
struct WithdrawalView;
enum class PaymentMethodKind : int32_t;
} // namespace Casino::Models

namespace Casino::Net {

class ApiConfig;
class IDemoRouter;
class IHttpTransport;
class ITokenStorage;
class QueryString;
class TokenStore;
struct RequestOutcome;

// The system's one client of the game server's REST API. It owns the session's TokenStore and is
// its refresher; every endpoint below is one SendAsync call (request frame, bearer token, one
// refresh-and-retry on 401, errors as ApiException, the answer as JSON).
//
// Lifetime: a call in flight keeps the config, the token store and the transport alive, never
// the client. An endpoint body may use `this` only before its first co_await; after it, only its
// locals (copy Tokens() first when it adopts or clears a session).
class ApiClient final : public ISessionRefresher
{
public:
    using QueryString = Net::QueryString;

    // Answers larger than this fail as MalformedResponse, whatever the transport let through.
    static constexpr std::size_t kMaxAnswerBytes = std::size_t{16} * 1024 * 1024;
    // Request bodies of paths starting with these are logged as kWithheldBody.
    static constexpr std::string_view kWithheldBody = "{\u2026credentials withheld\u2026}";

    // A null config takes ApiConfig::Active(); a null storage a KeystoreTokenStorage; a null
    // transport the platform's HTTP client.
    explicit ApiClient(std::shared_ptr<const ApiConfig> config = nullptr,
                       std::shared_ptr<ITokenStorage> storage = nullptr,
                       std::shared_ptr<IHttpTransport> transport = nullptr);
    // Detaches from the token store, which may outlive the client.
    ~ApiClient() override;
    ApiClient(const ApiClient&) = delete;
    ApiClient& operator=(const ApiClient&) = delete;

    [[nodiscard]] const ApiConfig& Config() const noexcept { return *_context.config; }
    [[nodiscard]] const std::shared_ptr<const ApiConfig>& ConfigPtr() const noexcept
    {
        return _context.config;
    }
    // Never null.
    [[nodiscard]] const std::shared_ptr<TokenStore>& Tokens() const noexcept { return _context.tokens; }
    // Raised when a play call is attempted without a session.
    Platform::Event<> SignInRequired;

    // True with a session; otherwise raises SignInRequired and answers false.
    [[nodiscard]] bool DemandSessionForPlay();

    // What this client's game calls of a slug in demo play go to: the router installed in
    // DemoRouting unless one is set here (null routes nothing). A test's client gets its own, so
    // nothing process-wide is left behind. Main thread.
    void SetDemoRouter(std::shared_ptr<IDemoRouter> router);
    [[nodiscard]] const std::shared_ptr<IDemoRouter>& DemoRouter() const noexcept { return _demoRouter; }
    // True while this client's router plays that slug on demo credits (DemoRouting::RoutesFor).
    [[nodiscard]] bool RoutesToDemo(std::string_view gameSlug) const;

    // The one entry point of every endpoint. path is the API path with its query; a missing body
    // sends none (JSON null is logged but not sent). Completes with the answer (JSON null for an
    // empty body) or fails with ApiException; token store failures before the request pass unchanged.
    [[nodiscard]] Platform::Task<JsonValue>
    SendAsync(HttpVerb verb, std::string path, std::optional<JsonValue> body = std::nullopt,
              bool authenticated = true, bool allowRefreshRetry = true,
              std::optional<std::string> demoSession = std::nullopt, Platform::CancellationToken token = {});
    // One request frame; never fails for transport problems (they are in the outcome).
    [[nodiscard]] Platform::Task<RequestOutcome> ExecuteAsync(HttpVerb verb, std::string path,
                                                              std::optional<JsonValue> body,
                                                              std::optional<std::string> accessToken,
                                                              std::optional<std::string> demoSessionId,
                                                              Platform::CancellationToken token = {});

    // URL escaping of path pieces and query parts: UTF-8 bytes, space as "+", control, non-ASCII
    // and reserved bytes as lower-case "%xx". None escapes to none.
    [[nodiscard]] static std::string Escape(std::string_view text);
    [[nodiscard]] static std::string Escape(const std::string& text)
    {
        return Escape(std::string_view(text));
    }
    [[nodiscard]] static std::string Escape(const char* text) { return Escape(std::string_view(text)); }
    [[nodiscard]] static std::optional<std::string> Escape(const std::optional<std::string>& text);

    // Releases nothing: the client holds no resources of its own.
    void Dispose() noexcept {}

    // The token exchange: POST "/auth/refresh" {"refreshToken"}, no bearer, no retry; the answer
    // read as a Session and returned without being adopted.
    [[nodiscard]] Platform::Task<Models::Session>
    ExchangeRefreshTokenAsync(std::string refreshToken, Platform::CancellationToken token = {}) override;

    // --- auth endpoints (ApiClientAuth.cpp)
    // None of these sends the bearer token. A missing request fails with an argument-null error.
    // Registration and login adopt the answer's session into Tokens() (SignedIn).
    [[nodiscard]] Platform::Task<Models::Session>
    RegisterAsync(std::optional<Models::RegisterRequest> request, Platform::CancellationToken token = {});
    // A wrong name or password fails with the server's error; the session held before is kept.
    [[nodiscard]] Platform::Task<Models::Session> LoginAsync(std::optional<std::string> username,
                                                             std::optional<std::string> password,
                                                             Platform::CancellationToken token = {});
    // Tells the server when a refresh token is held (a refusal is only logged), then clears the
    // session and resets the active currency in every case.
    [[nodiscard]] Platform::Task<> LogoutAsync(Platform::CancellationToken token = {});
    // The answer's "message" text, or none.
    [[nodiscard]] Platform::Task<std::optional<std::string>>
    ForgotPasswordAsync(std::optional<std::string> identifier, Platform::CancellationToken token = {});
    // The answer's "sessionsRevoked"; on success the session is cleared and the currency reset.
    [[nodiscard]] Platform::Task<int32_t> ResetPasswordAsync(std::optional<std::string> resetToken,
                                                             std::optional<std::string> password,
                                                             Platform::CancellationToken token = {});

    // --- game endpoints (ApiClientGames.cpp)
    static constexpr int32_t kDefaultHistoryLimit = 20;

    // Bets, steps, bet reads and history reads of a slug that DemoPlay routes go to the demo
    // layer instead (no session needed, same answer shape). An empty slug fails with "A game
    // slug is required."; a missing request or action with an argument-null error.
    [[nodiscard]] Platform::Task<std::vector<Models::GameSummary>>
    GetGamesAsync(Platform::CancellationToken token = {});
    // Session demanded on the real route; adopts the answer's "currency" there.
    [[nodiscard]] Platform::Task<Models::BetResponse>
    PlaceBetAsync(std::string gameSlug, std::optional<Models::PlaceBetRequest> request,
                  Platform::CancellationToken token = {});
    // Builds the PlaceBetRequest and places it as above.
    [[nodiscard]] Platform::Task<Models::BetResponse>
    PlaceBetAsync(std::string gameSlug, Models::Money stake, JsonValue selection = {},
                  std::optional<int64_t> roundId = std::nullopt, Platform::CancellationToken token = {});
    // Session demanded on the real route. On a demo-routed slug betId is the demo bet handle.
    [[nodiscard]] Platform::Task<Models::InstantBetState> ActAsync(std::string gameSlug, int64_t betId,
                                                                   std::optional<Models::StepAction> action,
                                                                   Platform::CancellationToken token = {});
    // An instant bet; the slug is not checked.
    [[nodiscard]] Platform::Task<Models::InstantBetState> GetBetAsync(std::string gameSlug, int64_t betId,
                                                                      Platform::CancellationToken token = {});
    // A shared-round bet as raw JSON; never demo-routed.
    [[nodiscard]] Platform::Task<JsonValue> GetRoundBetAsync(std::string gameSlug, int64_t betId,
                                                             Platform::CancellationToken token = {});
    // limit held to 1..100 (1..25 on the demo route); before is the previous page's NextBefore.
    [[nodiscard]] Platform::Task<Models::GameHistoryPage>
    GetGameHistoryAsync(std::string gameSlug, int32_t limit = kDefaultHistoryLimit,
                        std::optional<int64_t> before = std::nullopt, Platform::CancellationToken token = {});
    // The REST form of the round action; session demanded; action left out when JSON null.
    [[nodiscard]] Platform::Task<Models::RoundActionResult>
    CashOutAsync(std::string gameSlug, int64_t betId, JsonValue action = {},
                 Platform::CancellationToken token = {});

    // --- fairness and feed (ApiClientFairness.cpp)
    // None for an empty slug (nothing sent) and for a game without a chain (NotFound). No bearer.
    [[nodiscard]] Platform::Task<std::optional<Models::FairnessChain>>
    GetFairnessChainAsync(std::string gameSlug, Platform::CancellationToken token = {});
    // No bearer. None for an empty answer.
    [[nodiscard]] Platform::Task<std::optional<Models::RoundFairness>>
    GetRoundFairnessAsync(std::string gameSlug, int64_t roundId, Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<Models::InstantSeeds>
    GetInstantSeedsAsync(Platform::CancellationToken token = {});
    // Session demanded. A blank seed lets the server pick the new client seed.
    [[nodiscard]] Platform::Task<Models::SeedRotation>
    RotateInstantSeedAsync(std::optional<std::string> clientSeed = std::nullopt,
                           Platform::CancellationToken token = {});
    // No bearer. Entries the reader rejects are skipped; no "wins" array gives an empty list.
    [[nodiscard]] Platform::Task<std::vector<Models::FeedWinEvent>>
    GetWinsFeedAsync(Platform::CancellationToken token = {});

    // --- demo (ApiClientDemo.cpp)
    // Called by the demo layer; the answers are raw JSON. All but GetDemoGamesAsync send the
    // bearer token only while signed in, and the session id as "x-demo-session" when non-empty.
    [[nodiscard]] Platform::Task<JsonValue>
    OpenDemoSessionAsync(std::optional<std::string> clientSeed = std::nullopt,
                         Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetDemoSessionAsync(std::string sessionId,
                                                                Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> TopUpDemoAsync(std::string sessionId,
                                                           Platform::CancellationToken token = {});
    // Never with the bearer token.
    [[nodiscard]] Platform::Task<JsonValue> GetDemoGamesAsync(Platform::CancellationToken token = {});
    // A JSON-null body sends an empty object.
    [[nodiscard]] Platform::Task<JsonValue> PlaceDemoBetAsync(std::string sessionId, std::string gameSlug,
                                                              JsonValue body,
                                                              Platform::CancellationToken token = {});
    // Demo bet ids are texts; a JSON-null action is sent as null.
    [[nodiscard]] Platform::Task<JsonValue> ActOnDemoBetAsync(std::string sessionId, std::string gameSlug,
                                                              std::string demoBetId, JsonValue action,
                                                              Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetDemoBetAsync(std::string sessionId, std::string gameSlug,
                                                            std::string demoBetId,
                                                            Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetDemoBetsAsync(std::string sessionId,
                                                             Platform::CancellationToken token = {});

    // --- wallet (ApiClientWallet.cpp)
    static constexpr int32_t kDefaultStatementLimit = 50;
    static constexpr int32_t kDefaultPaymentHistoryLimit = 25;

    // The session-required guard: without a session, fails with ApiException::SignInRequired
    // for the label and does not raise SignInRequired (only play calls do).
    void RequireSession(std::string_view label) const;

    // Session required; adopts the answer's "currency", then reads "balance".
    [[nodiscard]] Platform::Task<Models::Money> GetBalanceAsync(Platform::CancellationToken token = {});
    // Session required; adopts the wallet's currency only when no currency (or an empty one) was asked.
    [[nodiscard]] Platform::Task<Models::WalletBalances>
    GetWalletAsync(std::optional<std::string> currency = std::nullopt,
                   Platform::CancellationToken token = {});
    // limit held to 1..200; before is the previous page's OldestId; an empty currency is still sent.
    [[nodiscard]] Platform::Task<Models::Statement>
    GetStatementAsync(int32_t limit = kDefaultStatementLimit, std::optional<int64_t> before = std::nullopt,
                      std::optional<std::string> currency = std::nullopt,
                      Platform::CancellationToken token = {});
    // A kind of Unknown fails with std::out_of_range before anything is sent.
    [[nodiscard]] Platform::Task<std::vector<Models::DepositMethod>>
    GetDepositMethodsAsync(std::optional<Models::PaymentMethodKind> kind = std::nullopt,
                           std::optional<std::string> currency = std::nullopt,
                           std::optional<std::string> region = std::nullopt,
                           Platform::CancellationToken token = {});
    // chain and currency are sent only when non-empty; a kind of Unknown fails as above.
    [[nodiscard]] Platform::Task<Models::CreatedDeposit> CreateDepositAsync(
        Models::Money amount, Models::PaymentMethodKind kind, std::optional<std::string> chain = std::nullopt,
        std::optional<std::string> currency = std::nullopt, Platform::CancellationToken token = {});
    // A missing utr is sent as JSON null.
    [[nodiscard]] Platform::Task<Models::DepositView>
    ClaimDepositUtrAsync(int64_t depositId, std::optional<std::string> utr,
                         Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<Models::DepositView> GetDepositAsync(int64_t depositId,
                                                                      Platform::CancellationToken token = {});
    // limit held to 1..100.
    [[nodiscard]] Platform::Task<std::vector<Models::DepositView>>
    GetDepositHistoryAsync(int32_t limit = kDefaultPaymentHistoryLimit,
                           std::optional<int64_t> before = std::nullopt,
                           Platform::CancellationToken token = {});
    // A missing destination fails with an argument-null error; currency sent only when non-empty.
    [[nodiscard]] Platform::Task<Models::RequestedWithdrawal> CreateWithdrawalAsync(
        Models::Money amount, std::shared_ptr<const Models::WithdrawalDestination> destination,
        std::optional<std::string> currency = std::nullopt, Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<Models::WithdrawalView>
    GetWithdrawalAsync(int64_t withdrawalId, Platform::CancellationToken token = {});
    // limit held to 1..100.
    [[nodiscard]] Platform::Task<std::vector<Models::WithdrawalView>>
    GetWithdrawalHistoryAsync(int32_t limit = kDefaultPaymentHistoryLimit,
                              std::optional<int64_t> before = std::nullopt,
                              Platform::CancellationToken token = {});

    // --- support, promotions, vip, referrals, races (ApiClientSupport.cpp)
    // Raw answers, all with the bearer token when one is held. The four ticket calls require a
    // session; the others are sent signed out too. Missing texts are sent as empty strings.
    [[nodiscard]] Platform::Task<JsonValue> GetSupportTicketsAsync(Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetSupportTicketAsync(int64_t ticketId,
                                                                  Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> OpenSupportTicketAsync(std::optional<std::string> subject,
                                                                   std::optional<std::string> body,
                                                                   Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> ReplyToSupportTicketAsync(int64_t ticketId,
                                                                      std::optional<std::string> body,
                                                                      Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetPromosAsync(Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetPromoBonusesAsync(Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> RedeemPromoCodeAsync(std::optional<std::string> code,
                                                                 Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetVipMeAsync(Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> ClaimRakebackAsync(Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetReferralMeAsync(Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> ClaimReferralAsync(Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetRacesAsync(Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetRaceLeaderboardAsync(int64_t raceId,
                                                                    Platform::CancellationToken token = {});

    // --- fantasy and markets (ApiClientMarkets.cpp)
    // Raw answers. The fixtures, meta and market list never send the bearer token; a single
    // market sends it while signed in.
    [[nodiscard]] Platform::Task<JsonValue> GetFantasyMetaAsync(Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetFantasyFixturesAsync(Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetFantasyFixtureAsync(int64_t fixtureId,
                                                                   Platform::CancellationToken token = {});
    // Session demanded; missing picks and captain are sent as empty strings; adopts the
    // answer's "currency".
    [[nodiscard]] Platform::Task<JsonValue>
    EnterFantasyContestAsync(int64_t contestId, std::vector<std::optional<std::string>> picks,
                             std::optional<std::string> captain, Platform::CancellationToken token = {});
    // Session required.
    [[nodiscard]] Platform::Task<JsonValue> GetFantasyEntriesAsync(Platform::CancellationToken token = {});
    // Session required.
    [[nodiscard]] Platform::Task<JsonValue>
    GetFantasyLeaderboardAsync(int64_t contestId, Platform::CancellationToken token = {});
    // An empty state is still sent; limit, when given, held to 1..200.
    [[nodiscard]] Platform::Task<JsonValue> GetMarketsAsync(std::optional<std::string> state = std::nullopt,
                                                            std::optional<int32_t> limit = std::nullopt,
                                                            Platform::CancellationToken token = {});
    [[nodiscard]] Platform::Task<JsonValue> GetMarketAsync(int64_t marketId,
                                                           Platform::CancellationToken token = {});
    // Session demanded; currency sent only when non-empty; adopts the answer's "currency".
    [[nodiscard]] Platform::Task<JsonValue>
    PlaceMarketOrderAsync(int64_t marketId, std::optional<std::string> side, Models::Money stake,
                          std::optional<std::string> currency = std::nullopt,
                          Platform::CancellationToken token = {});

private:
    // What a call in flight holds on to instead of the client.
    struct Context
    {
        std::shared_ptr<const ApiConfig> config;
        std::shared_ptr<TokenStore> tokens;
        std::shared_ptr<IHttpTransport> transport;
    };

    [[nodiscard]] static Platform::Task<JsonValue>
    Send(Context context, HttpVerb verb, std::string path, std::optional<JsonValue> body, bool authenticated,
         bool allowRefreshRetry, std::optional<std::string> demoSession, Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<RequestOutcome>
    Execute(Context context, HttpVerb verb, std::string path, std::optional<JsonValue> body,
            std::optional<std::string> accessToken, std::optional<std::string> demoSessionId,
            Platform::CancellationToken token);
    [[nodiscard]] static JsonValue ReadAnswer(const RequestOutcome& outcome, std::string_view path);
    static void Log(const ApiConfig& config, std::string_view message);
    [[nodiscard]] static std::string BodyLogForm(std::string_view path, const JsonValue& body);

    Context _context;
    std::shared_ptr<IDemoRouter> _demoRouter;
};

} // namespace Casino::Net
