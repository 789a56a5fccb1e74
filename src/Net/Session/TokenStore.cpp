/*
 * Holds the session's tokens, expiry and user id under one mutex, hands the refresh token to the
 * storage, and refreshes the access token when it nears its expiry. Concurrent callers share one
 * refresh: RefreshAsync starts or joins it, PerformRefreshAsync makes the exchange and adopts the
 * answer, and RunSharedRefresh passes the outcome to the waiters. A generation counter, raised by
 * Adopt and Clear, shows when an answer belongs to a session since replaced. The asynchronous
 * methods call shared_from_this, so a shared_ptr must own the store.
 */
#include "Net/Session/TokenStore.h"

#include "Net/ApiException.h"
#include "Net/Session/KeystoreTokenStorage.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Casino::Net {

namespace {

constexpr std::string_view kNoRefresher =
    "TokenStore has no refresher attached. Construct it through ApiClient.";
constexpr std::string_view kNoAccessToken = "The refresh response carried no access token.";

bool NonEmpty(const std::optional<std::string>& text)
{
    return text && !text->empty();
}

// Hands the shared refresh's outcome to one caller's own completion.
Platform::Task<> Forward(Platform::Task<bool> source, Platform::TaskCompletionSource<bool> target)
{
    // Failures are carried over as well as results, so the waiting caller is always answered. The
    // Try forms are used because the cancellation callback may have completed the target first.
    try {
        target.TrySetResult(co_await source);
    } catch (...) {
        target.TrySetException(std::current_exception());
    }
}

// Waits for the shared refresh; the caller's cancellation ends this wait only, never the refresh.
Platform::Task<bool> AwaitShared(Platform::Task<bool> shared, Platform::CancellationToken token)
{
    if (!token.CanBeCanceled()) co_return co_await shared;
    if (token.IsCancellationRequested()) throw ApiException::Cancelled(TokenStore::kRefreshPath);
    // Each cancellable caller waits on a completion of its own, ended by the refresh's outcome or
    // by its cancellation, whichever comes first. The shared task is left alone, so the other
    // callers go on waiting.
    Platform::TaskCompletionSource<bool> mine;
    Platform::CancellationTokenRegistration registration = token.Register([mine]() mutable {
        mine.TrySetException(std::make_exception_ptr(ApiException::Cancelled(TokenStore::kRefreshPath)));
    });
    Forward(shared, mine).Forget("[auth] refresh");
    co_return co_await mine.Task();
}

} // namespace

// A null storage is replaced by a KeystoreTokenStorage. A negative skew counts as zero; otherwise
// an access token would pass as usable after its expiry.
TokenStore::TokenStore(std::shared_ptr<ITokenStorage> storage, int32_t refreshSkewSeconds)
    : _storage(storage ? std::move(storage) : std::make_shared<KeystoreTokenStorage>()),
      _skew(Platform::TimeSpan::FromSeconds(std::max<int32_t>(0, refreshSkewSeconds)))
{
    // Only the refresh token is restored, so the first request for an access token after a restart
    // goes through a refresh.
    std::optional<std::string> loaded = _storage->LoadRefreshToken();
    if (NonEmpty(loaded)) _refreshToken = std::move(loaded);
}

TokenStore::~TokenStore()
{
    try {
        // Stops an exchange still running after its callers gave up waiting; it holds only a weak
        // pointer and does not keep the store alive. An exception leaving a destructor would
        // terminate the program, so it is logged here.
        _lifetime.Cancel();
    } catch (const std::exception& error) {
        Platform::Log::Exception(error, "[auth] token store teardown");
    }
}

// The pointer is not owned. PerformRefreshAsync copies it under the lock and uses it after
// unlocking, so the refresher must outlive a running exchange, even if another one or null is
// attached meanwhile.
void TokenStore::AttachRefresher(ISessionRefresher* refresher)
{
    std::lock_guard lock(_gate);
    _refresher = refresher;
}

bool TokenStore::HasSession() const
{
    std::lock_guard lock(_gate);
    // An expired access token still counts as a session here; UsableAccessToken is the one that
    // looks at the time.
    return NonEmpty(_refreshToken) || NonEmpty(_accessToken);
}

int32_t TokenStore::UserId() const
{
    std::lock_guard lock(_gate);
    return _userId;
}

int32_t TokenStore::Generation() const
{
    std::lock_guard lock(_gate);
    return _generation;
}

bool TokenStore::StorageIsSecure() const
{
    return _storage->IsSecure();
}

bool TokenStore::AccessTokenUsable() const
{
    return UsableAccessToken().has_value();
}

std::optional<std::string> TokenStore::UsableAccessToken() const
{
    const Platform::DateTime now = Platform::Clock::Current().UtcNow();
    std::lock_guard lock(_gate);
    // With a skew of 30 seconds and an expiry at 12:00:00, the token is usable before 11:59:30 and
    // stale from that moment on.
    if (!NonEmpty(_accessToken) || !(now + _skew < _accessExpiresAt)) return std::nullopt;
    return _accessToken;
}

std::optional<std::string> TokenStore::PeekRefreshToken() const
{
    std::lock_guard lock(_gate);
    return _refreshToken;
}

void TokenStore::Adopt(const Models::Session& session, SessionChange change)
{
    {
        std::lock_guard lock(_gate);
        _accessToken = session.AccessToken;
        _accessExpiresAt = session.AccessExpiresAt;
        _refreshToken = session.RefreshToken;
        _userId = session.UserId;
        ++_generation;
    }
    // Done after the lock is released, so a SessionChanged handler can call back into the store. A
    // missing refresh token is saved as an empty text, which makes the storage remove the old one.
    _storage->SaveRefreshToken(session.RefreshToken.value_or(std::string()));
    SessionChanged.Raise(change);
}

void TokenStore::Clear()
{
    {
        std::lock_guard lock(_gate);
        _accessToken.reset();
        _accessExpiresAt = Platform::DateTime();
        _refreshToken.reset();
        _userId = 0;
        // Raised on sign-out too, so that an exchange still running for the ended session has its
        // answer discarded instead of adopted.
        ++_generation;
    }
    _storage->Clear();
    SessionChanged.Raise(SessionChange::SignedOut);
}

Platform::Task<std::optional<std::string>> TokenStore::GetAccessTokenAsync(Platform::CancellationToken token)
{
    AccessGrant grant = co_await GetAccessGrantAsync(std::move(token));
    co_return std::move(grant.AccessToken);
}

Platform::Task<TokenStore::AccessGrant> TokenStore::GetAccessGrantAsync(Platform::CancellationToken token)
{
    // Held in the coroutine so the store survives the wait even if the caller lets go of it.
    const std::shared_ptr<TokenStore> self = shared_from_this();
    if (std::optional<std::string> usable = self->UsableAccessToken()) {
        std::lock_guard lock(self->_gate);
        // Re-read under one lock so the token and its user id belong together.
        co_return AccessGrant{self->_accessToken, self->_userId};
    }
    {
        std::lock_guard lock(self->_gate);
        // Without a refresh token the (possibly expired) token goes out and the server answers 401.
        if (!NonEmpty(self->_refreshToken)) co_return AccessGrant{self->_accessToken, self->_userId};
    }
    (void)co_await self->RefreshAsync(token);
    // The refresh's own answer is not needed, as the state is read again: it holds the new token,
    // or none if the refresh ended the session. A failed refresh throws before reaching this line.
    std::lock_guard lock(self->_gate);
    co_return AccessGrant{self->_accessToken, self->_userId};
}

// Answers whether the request is worth repeating. If it went out at generation 4 and the store is
// now at 5 with an access token, the answer is true without a refresh; if the store is still at 4,
// a refresh decides.
Platform::Task<bool> TokenStore::RefreshIfStaleAsync(int32_t generationAtRequest,
                                                     Platform::CancellationToken token)
{
    const std::shared_ptr<TokenStore> self = shared_from_this();
    {
        std::lock_guard lock(self->_gate);
        // Someone refreshed or signed in since the request went out: repeat with the new token.
        if (generationAtRequest != self->_generation && NonEmpty(self->_accessToken)) co_return true;
        if (!NonEmpty(self->_refreshToken)) co_return false;
    }
    co_return co_await self->RefreshAsync(std::move(token));
}

Platform::Task<bool> TokenStore::RefreshAsync(Platform::CancellationToken token)
{
    const std::shared_ptr<TokenStore> self = shared_from_this();
    std::optional<Platform::TaskCompletionSource<bool>> owned;
    Platform::Task<bool> shared;
    {
        // Looking for a running refresh and registering a new one happen under one lock, so two
        // callers cannot both start an exchange with the same refresh token.
        std::lock_guard lock(self->_gate);
        if (!NonEmpty(self->_refreshToken)) co_return false;
        if (self->_refreshInFlight) {
            shared = *self->_refreshInFlight;
        } else {
            owned.emplace();
            shared = owned->Task();
            self->_refreshInFlight = shared;
        }
    }
    // Started outside the lock, because RunSharedRefresh takes the same lock and may reach it
    // before its first suspension. It gets the store's lifetime token, not the caller's, so one
    // caller's cancellation does not stop it for the rest.
    if (owned) RunSharedRefresh(self, self->_lifetime.Token(), *owned).Forget("[auth] refresh");
    co_return co_await AwaitShared(std::move(shared), std::move(token));
}

Platform::Task<> TokenStore::RunSharedRefresh(std::weak_ptr<TokenStore> weak,
                                              Platform::CancellationToken lifetime,
                                              Platform::TaskCompletionSource<bool> shared)
{
    std::exception_ptr failure;
    bool adopted = false;
    try {
        adopted = co_await PerformRefreshAsync(weak, lifetime);
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared before the waiters are answered; otherwise one that resumes and asks for another
    // refresh could join the finished one. If the store is gone, the waiters are still answered
    // below.
    if (const std::shared_ptr<TokenStore> self = weak.lock()) {
        std::lock_guard lock(self->_gate);
        self->_refreshInFlight.reset();
    }
    if (failure)
        shared.TrySetException(failure);
    else
        shared.TrySetResult(adopted);
}

Platform::Task<bool> TokenStore::PerformRefreshAsync(std::weak_ptr<TokenStore> weak,
                                                     Platform::CancellationToken lifetime)
{
    ISessionRefresher* refresher = nullptr;
    std::optional<std::string> refreshToken;
    int32_t generation = 0;
    {
        // This strong reference ends with the block, so the exchange does not prolong the store's
        // life. The token and generation are copied under one lock and so describe the same
        // session.
        const std::shared_ptr<TokenStore> self = weak.lock();
        if (!self) throw ApiException::Cancelled(kRefreshPath);
        std::lock_guard lock(self->_gate);
        refresher = self->_refresher;
        refreshToken = self->_refreshToken;
        generation = self->_generation;
    }
    if (refresher == nullptr) throw std::logic_error(std::string(kNoRefresher));
    // The session may have been cleared between the check in RefreshAsync and this point.
    if (!NonEmpty(refreshToken)) co_return false;

    std::optional<ApiException> refused;
    Models::Session session;
    try {
        session = co_await refresher->ExchangeRefreshTokenAsync(*refreshToken, lifetime);
    } catch (const ApiException& error) {
        // Kept for later, because the generation check has to come before a refusal may end the
        // session. Exceptions of other types go straight to RunSharedRefresh.
        refused = error;
    }
    const std::shared_ptr<TokenStore> self = weak.lock();
    // A sign-in or sign-out while the exchange ran replaced the session it was for: its answer,
    // whatever it says, must neither end nor overwrite the session held now.
    if (self && self->Generation() != generation) co_return self->HasSession();
    if (refused) {
        if (refused->IsUnauthorized()) {
            // The server no longer honours this session: end it quietly.
            if (self) self->Clear();
            co_return false;
        }
        // An inactive account ends the session as well, but its error still reaches the callers.
        // Other refusals leave the session in place, so a later call can try again.
        if (refused->ErrorCode() == ApiErrorCode::AccountInactive && self) self->Clear();
        throw *refused;
    }
    // Checked before Adopt, so an answer without an access token leaves the held session
    // untouched.
    if (!NonEmpty(session.AccessToken)) throw ApiException::Malformed(kRefreshPath, kNoAccessToken);
    if (!self) throw ApiException::Cancelled(kRefreshPath);
    self->Adopt(session, SessionChange::Refreshed);
    co_return true;
}

} // namespace Casino::Net
