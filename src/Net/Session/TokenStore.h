#pragma once

#include "Models/Session.h"
#include "Net/Session/ISessionRefresher.h"
#include "Net/Session/ITokenStorage.h"
#include "Net/Session/SessionChange.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {

// The signed-in player's session: access token and expiry, refresh token, user id. Hands out an
// access token fresh enough to use, runs at most one refresh at a time however many callers ask,
// and persists the refresh token through its storage. Always held by std::shared_ptr (its
// waits keep it alive). The gate guards single fields only and is never held across a wait, a
// storage call or an event, so the store may be read from any thread; SessionChanged is raised
// on the thread that adopts or clears (the main thread in the app).
class TokenStore final : public std::enable_shared_from_this<TokenStore>
{
public:
    static constexpr int32_t kDefaultRefreshSkewSeconds = 60;
    // The path the exchange and its failures are reported for.
    static constexpr std::string_view kRefreshPath = "/auth/refresh";

    // The access token a request goes out with, and whose session it is.
    struct AccessGrant
    {
        std::optional<std::string> AccessToken;
        int32_t UserId = 0;
    };

    // A null storage becomes a KeystoreTokenStorage (sealed, or memory only). The refresh token
    // is loaded once; the access token starts empty, so a restored session begins with a refresh.
    explicit TokenStore(std::shared_ptr<ITokenStorage> storage = nullptr,
                        int32_t refreshSkewSeconds = kDefaultRefreshSkewSeconds);
    // Cancels a refresh still in flight (its waiters fail with Cancelled).
    ~TokenStore();
    TokenStore(const TokenStore&) = delete;
    TokenStore& operator=(const TokenStore&) = delete;

    // Not owned; the refresher detaches itself (nullptr) before it goes away.
    void AttachRefresher(ISessionRefresher* refresher);

    [[nodiscard]] bool HasSession() const;
    [[nodiscard]] int32_t UserId() const;
    [[nodiscard]] int32_t Generation() const;
    [[nodiscard]] bool StorageIsSecure() const;
    // Non-empty and now + skew strictly before the expiry.
    [[nodiscard]] bool AccessTokenUsable() const;
    [[nodiscard]] std::optional<std::string> PeekRefreshToken() const;
    [[nodiscard]] const std::shared_ptr<ITokenStorage>& Storage() const noexcept { return _storage; }

    // Takes the session's tokens and user id, bumps the generation, saves the refresh token,
    // then raises SessionChanged.
    void Adopt(const Models::Session& session, SessionChange change = SessionChange::SignedIn);
    // Drops everything, bumps the generation, clears the storage, raises SignedOut (also when empty).
    void Clear();

    // The token for the Authorization header (refreshed first when stale); none or empty when
    // there is none. A refresh failure propagates; the caller's cancellation ends only its own
    // wait, with ApiException::Cancelled.
    [[nodiscard]] Platform::Task<std::optional<std::string>>
    GetAccessTokenAsync(Platform::CancellationToken token = {});
    // As GetAccessTokenAsync, with the user id of the session the token belongs to.
    [[nodiscard]] Platform::Task<AccessGrant> GetAccessGrantAsync(Platform::CancellationToken token = {});
    // After a 401: true when a repeated request may now succeed.
    [[nodiscard]] Platform::Task<bool> RefreshIfStaleAsync(int32_t generationAtRequest,
                                                           Platform::CancellationToken token = {});
    // Refreshes now; true when a new session was adopted. Concurrent callers share one exchange,
    // which runs under the store's own cancellation, not any caller's.
    [[nodiscard]] Platform::Task<bool> RefreshAsync(Platform::CancellationToken token = {});

    Platform::Event<SessionChange> SessionChanged;

private:
    [[nodiscard]] std::optional<std::string> UsableAccessToken() const;
    // Runs one shared exchange to its end and completes the shared completion. It holds the store
    // weakly, so dropping the store cancels the exchange instead of being kept alive by it.
    [[nodiscard]] static Platform::Task<> RunSharedRefresh(std::weak_ptr<TokenStore> weak,
                                                           Platform::CancellationToken lifetime,
                                                           Platform::TaskCompletionSource<bool> shared);
    [[nodiscard]] static Platform::Task<bool> PerformRefreshAsync(std::weak_ptr<TokenStore> weak,
                                                                  Platform::CancellationToken lifetime);

    const std::shared_ptr<ITokenStorage> _storage;
    mutable std::mutex _gate;
    ISessionRefresher* _refresher = nullptr;
    std::optional<std::string> _accessToken;
    Platform::DateTime _accessExpiresAt;
    std::optional<std::string> _refreshToken;
    int32_t _userId = 0;
    int32_t _generation = 0;
    std::optional<Platform::Task<bool>> _refreshInFlight;
    Platform::TimeSpan _skew;
    Platform::CancellationTokenSource _lifetime;
};

} // namespace Casino::Net
