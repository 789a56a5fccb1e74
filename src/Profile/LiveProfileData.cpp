/*
 * Gives the Profile tab its session facts straight from the token store, and its wallet texts from
 * a cache that belongs to one session. SyncSession compares the store's sign-in state and player
 * id with the last seen pair; a difference clears the cache and raises the epoch. Load remembers
 * the epoch it started under, and its result counts only if that epoch still holds. The coroutines
 * keep weak references, so a pending request does not keep this object alive.
 */
#include "Profile/LiveProfileData.h"

#include "App/AppRoot.h"
#include "Models/WalletRecords.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Session/KeystoreTokenStorage.h"
#include "Net/Session/SettingsTokenStorage.h"
#include "Net/Session/TokenStore.h"
#include "Net/Session/WebTokenStorage.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <exception>
#include <utility>

namespace Casino::Profile {

std::shared_ptr<LiveProfileData> LiveProfileData::Create(std::shared_ptr<Net::ApiClient> api)
{
    if (!api) throw Platform::ArgumentNullException("api");
    std::shared_ptr<LiveProfileData> data(new LiveProfileData(std::move(api)));
    // Runs after the shared_ptr exists, because weak_from_this gives an empty pointer inside the
    // constructor.
    data->Watch();
    return data;
}

LiveProfileData::LiveProfileData(std::shared_ptr<Net::ApiClient> api) : _api(std::move(api)) {}

void LiveProfileData::Watch()
{
    // The starting pair is taken before subscribing, so the first event is compared with the real
    // state.
    _signedIn = HasSession();
    _userId = PlayerNumber();
    const auto& tokens = _api->Tokens();
    if (!tokens) return;
    // A weak capture, so the subscription does not own this object; an event after its end does
    // nothing.
    std::weak_ptr<LiveProfileData> weak = weak_from_this();
    _sessionHook = tokens->SessionChanged.Subscribe([weak](Net::SessionChange) {
        if (auto self = weak.lock()) self->SyncSession();
    });
}

// Called on the token store's event and before every read of the cache, so whichever comes
// first after a change (the shell tells the tab before this object hears it) wipes the cache.
void LiveProfileData::SyncSession()
{
    const bool signedIn = HasSession();
    const int32_t userId = PlayerNumber();
    // An event that changes neither value leaves the cache and epoch alone, so a read under way
    // still counts.
    if (signedIn == _signedIn && userId == _userId) return;
    _signedIn = signedIn;
    _userId = userId;
    // Disowns reads already under way: LoadAsync drops a result whose epoch no longer matches.
    ++_epoch;
    _balance.reset();
    _currencyLine.reset();
}

int32_t LiveProfileData::PlayerNumber() const
{
    const auto& tokens = _api->Tokens();
    // The session is checked first, so the result is 0 without one, whatever id the store would
    // give.
    return tokens && tokens->HasSession() ? tokens->UserId() : 0;
}

bool LiveProfileData::HasSession() const
{
    const auto& tokens = _api->Tokens();
    return tokens && tokens->HasSession();
}

bool LiveProfileData::CredentialStorageIsSecure() const
{
    const auto& tokens = _api->Tokens();
    return tokens && tokens->StorageIsSecure();
}

CredentialStorage LiveProfileData::Storage() const
{
    const auto& tokens = _api->Tokens();
    const std::shared_ptr<Net::ITokenStorage> storage = tokens ? tokens->Storage() : nullptr;
    // The kind of storage decides the answer. A null storage fails each cast and reaches the last
    // line, which gives Unprotected when there is no token store.
    if (const auto keystore = std::dynamic_pointer_cast<Net::KeystoreTokenStorage>(storage)) {
        // Persistence comes before the key's place, which matters only for a token that outlives
        // the run.
        if (!keystore->IsPersistent()) return CredentialStorage::MemoryOnly;
        return keystore->KeyInKeyring() ? CredentialStorage::Sealed : CredentialStorage::SealedBesideKeyFile;
    }
    if (std::dynamic_pointer_cast<Net::SettingsTokenStorage>(storage)) return CredentialStorage::MemoryOnly;
    if (const auto web = std::dynamic_pointer_cast<Net::WebTokenStorage>(storage))
        return web->IsPersistent() ? CredentialStorage::Unprotected : CredentialStorage::MemoryOnly;
    return CredentialStorageIsSecure() ? CredentialStorage::Sealed : CredentialStorage::Unprotected;
}

std::optional<std::string> LiveProfileData::Balance()
{
    SyncSession();
    return _balance;
}

std::optional<std::string> LiveProfileData::CurrencyLine()
{
    SyncSession();
    return _currencyLine;
}

std::optional<std::string> LiveProfileData::ServerHost() const
{
    std::string host = _api->Config().BaseUrl();
    if (host.empty()) return std::nullopt;
    return host;
}

void LiveProfileData::Load(std::function<void(bool ok)> done)
{
    // Must precede reading _epoch. Otherwise a change not yet noticed would raise the epoch when
    // the read ends, and this fresh read would be dropped without calling done.
    SyncSession();
    LoadAsync(weak_from_this(), _epoch, std::move(done)).Forget("[profile] balance read");
}

Platform::Task<> LiveProfileData::LoadAsync(std::weak_ptr<LiveProfileData> weak, uint64_t epoch,
                                            std::function<void(bool)> done)
{
    std::shared_ptr<Net::ApiClient> api;
    // The strong reference ends with this statement; only the client is held across the await.
    if (auto self = weak.lock()) api = self->_api;
    if (!api) co_return;
    // Stays empty when the read fails, which later becomes done(false).
    std::optional<Models::WalletBalances> wallet;
    try {
        wallet = co_await api->GetWalletAsync();
    } catch (const Net::ApiException& e) {
        // A cancelled read ends without calling done, unlike other failures, which are logged and
        // reported.
        if (e.ErrorCode() == Net::ApiErrorCode::Cancelled) co_return;
        Platform::Log::Warning("[profile] could not read the balance: " + e.Code());
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        Platform::Log::Exception(e, "[profile] balance read");
    }
    auto self = weak.lock();
    if (!self) co_return;
    // Brings the epoch up to date before the comparison, in case the session changed during the
    // request. A read begun at epoch 3 is dropped once this makes it 4.
    self->SyncSession();
    // A read of an earlier session must neither fill this one's cache nor report to its screen.
    if (self->_epoch != epoch) co_return;
    // A failed read leaves the texts of an earlier successful one in place. The cache is filled
    // before done runs, so the callback can read the new values.
    if (wallet) {
        self->_balance = wallet->Balance.ToWire();
        self->_currencyLine = BuildCurrencyLine(*wallet);
    }
    if (done) done(wallet.has_value());
}

void LiveProfileData::SignOut(std::function<void()> done)
{
    SignOutAsync(weak_from_this(), std::move(done)).Forget("[profile] sign out");
}

Platform::Task<> LiveProfileData::SignOutAsync(std::weak_ptr<LiveProfileData> weak,
                                               std::function<void()> done)
{
    std::shared_ptr<Net::ApiClient> api;
    if (auto self = weak.lock()) api = self->_api;
    try {
        // The app root's sign-out takes precedence; the client is logged out directly only when
        // there is no root.
        if (App::AppRoot* root = App::AppRoot::Current())
            co_await root->SignOutAsync();
        else if (api)
            co_await api->LogoutAsync();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[profile] sign out completed with an error: ") + e.what());
    }
    // Reached after a logged error as well as after success, but done is skipped if this object
    // has gone.
    if (weak.lock() && done) done();
}

std::optional<std::string> LiveProfileData::BuildCurrencyLine(const Models::WalletBalances& wallet)
{
    // Without a main currency there is no line, even if accounts name theirs.
    if (wallet.Currency.empty()) return std::nullopt;
    std::string line = wallet.Currency;
    for (const Models::WalletAccount& account : wallet.Accounts) {
        // The main currency already leads the line. INR with accounts INR, USD and USDT gives "INR
        // · USD · USDT"; repeats among the other accounts are kept.
        if (account.Currency.empty() || account.Currency == wallet.Currency) continue;
        line += " \u00B7 " + account.Currency;
    }
    return line;
}

std::shared_ptr<IProfileData> ProfileDataSource::Create(std::shared_ptr<Net::ApiClient> api)
{
    return LiveProfileData::Create(std::move(api));
}

} // namespace Casino::Profile
