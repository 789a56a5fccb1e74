#pragma once

#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Profile/IProfileData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Casino::Models {
struct WalletBalances;
}
namespace Casino::Net {
class ApiClient;
}

namespace Casino::Profile {

// The profile's data over the REST client and its token store. The balance and currency line
// belong to one session: signing in, out or as someone else forgets them, and a read asked for
// in an earlier session is dropped when it lands (a token refresh of the same player keeps
// both). Main thread; always held by std::shared_ptr.
class LiveProfileData final : public IProfileData, public std::enable_shared_from_this<LiveProfileData>
{
public:
    // A null api raises ArgumentNullException("api").
    [[nodiscard]] static std::shared_ptr<LiveProfileData> Create(std::shared_ptr<Net::ApiClient> api);

    [[nodiscard]] int32_t PlayerNumber() const override;
    [[nodiscard]] bool HasSession() const override;
    [[nodiscard]] bool CredentialStorageIsSecure() const override;
    [[nodiscard]] CredentialStorage Storage() const override;
    [[nodiscard]] std::optional<std::string> Balance() override;
    [[nodiscard]] std::optional<std::string> CurrencyLine() override;
    [[nodiscard]] std::optional<std::string> ServerHost() const override;
    void Load(std::function<void(bool ok)> done) override;
    void SignOut(std::function<void()> done) override;

    // None without a currency; else it, then every other non-empty account currency in order.
    [[nodiscard]] static std::optional<std::string> BuildCurrencyLine(const Models::WalletBalances& wallet);

private:
    explicit LiveProfileData(std::shared_ptr<Net::ApiClient> api);
    void Watch();
    // Forgets the cache when the session moved on since it was last looked at.
    void SyncSession();
    static Platform::Task<> LoadAsync(std::weak_ptr<LiveProfileData> weak, uint64_t epoch,
                                      std::function<void(bool)> done);
    static Platform::Task<> SignOutAsync(std::weak_ptr<LiveProfileData> weak, std::function<void()> done);

    std::shared_ptr<Net::ApiClient> _api;
    std::optional<std::string> _balance;
    std::optional<std::string> _currencyLine;
    uint64_t _epoch = 0;
    bool _signedIn = false;
    int32_t _userId = 0;
    std::optional<Platform::Subscription> _sessionHook;
};

// The factory the tab is built over.
class ProfileDataSource
{
public:
    ProfileDataSource() = delete;
    [[nodiscard]] static std::shared_ptr<IProfileData> Create(std::shared_ptr<Net::ApiClient> api);
};

} // namespace Casino::Profile
