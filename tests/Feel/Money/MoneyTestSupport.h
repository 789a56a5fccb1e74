#pragma once

#include "Feel/Money/Money.h"
#include "Models/Currencies.h"
#include "Models/Session.h"
#include "Net/ApiException.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Rest/IDemoRouter.h"
#include "Net/Session/ITokenStorage.h"
#include "Net/Session/TokenStore.h"

#include <memory>
#include <optional>
#include <string>

namespace Casino::Client::Feel::Testing {

// A demo layer that only answers whether it is active; its routes are never called here.
class ActiveDemoRouter final : public Net::IDemoRouter
{
public:
    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] std::optional<std::string> DemoGameSlug() const override { return "crash"; }
    Platform::Task<Net::JsonValue> BetAsync(Net::ApiClient*, std::string, Net::JsonValue,
                                            Platform::CancellationToken) override
    {
        // This is a plain function and not a coroutine, so the exception leaves the call itself
        // instead of arriving through the returned task. The three routes below behave the same.
        throw Net::ApiException::Malformed("/demo", "not in these tests");
    }
    Platform::Task<Net::JsonValue> ActAsync(Net::ApiClient*, std::string, int64_t, Net::JsonValue,
                                            Platform::CancellationToken) override
    {
        throw Net::ApiException::Malformed("/demo", "not in these tests");
    }
    Platform::Task<Net::JsonValue> BetStateAsync(Net::ApiClient*, std::string, int64_t,
                                                 Platform::CancellationToken) override
    {
        throw Net::ApiException::Malformed("/demo", "not in these tests");
    }
    Platform::Task<Net::JsonValue> HistoryAsync(Net::ApiClient*, std::string, int32_t,
                                                Platform::CancellationToken) override
    {
        throw Net::ApiException::Malformed("/demo", "not in these tests");
    }
};

// Keeps the refresh token in a member, so a token store can run without touching the device's
// storage.
class MemoryStorage final : public Net::ITokenStorage
{
public:
    std::optional<std::string> LoadRefreshToken() override { return _token; }
    void SaveRefreshToken(std::string_view token) override
    {
        // Saving an empty token is the same as having none, so a later load returns nullopt and
        // not an empty string.
        _token = token.empty() ? std::nullopt : std::optional<std::string>(std::string(token));
    }
    void Clear() override { _token.reset(); }
    [[nodiscard]] bool IsSecure() const override { return false; }

private:
    std::optional<std::string> _token;
};

// The three neighbours amount text reads, each put back as it was found.
class MoneyWorld
{
public:
    // From no wallet source at all, through a source with no store behind it and a store without a
    // session, to a store with a session.
    enum class Wallet
    {
        NoRoot,
        RootWithoutStore,
        SignedOut,
        SignedIn
    };

    MoneyWorld()
    {
        Models::Currencies::ResetForTests();
        Net::DemoRouting::ResetForTests();
    }
    ~MoneyWorld()
    {
        Models::Currencies::ResetForTests();
        Net::DemoRouting::ResetForTests();
        // The installed source captures this, so it must be removed before the object is gone.
        Money::SetWalletSource({});
    }
    // A copy would run the destructor a second time and clear the source while the other object is
    // still in use.
    MoneyWorld(const MoneyWorld&) = delete;
    MoneyWorld& operator=(const MoneyWorld&) = delete;

    void SetDemo(bool active)
    {
        // Passing null takes the demo layer out again, which means real play.
        Net::DemoRouting::Install(active ? std::make_shared<ActiveDemoRouter>() : nullptr);
    }

    // The answers the application root gives the kit in each case.
    void SetWallet(Wallet wallet)
    {
        _tokens.reset();
        Money::SetWalletSource({});
        if (wallet == Wallet::NoRoot) return;
        // The source looks at the member on each call, so it can be installed before the store
        // exists: it answers false until the assignment at the end, and for good in the case
        // without a store.
        Money::SetWalletSource([this] { return _tokens != nullptr && _tokens->HasSession(); });
        if (wallet == Wallet::RootWithoutStore) return;
        auto store = std::make_shared<Net::TokenStore>(std::make_shared<MemoryStorage>());
        if (wallet == Wallet::SignedIn) {
            Models::Session session;
            session.AccessToken = "access";
            session.RefreshToken = "refresh";
            session.UserId = 7;
            // The session is adopted before the store is published below, so the source cannot see
            // a half-prepared store.
            store->Adopt(session);
        }
        _tokens = std::move(store);
    }

    // Null until SetWallet has run with SignedOut or SignedIn; each SetWallet call drops the
    // previous store.
    [[nodiscard]] const std::shared_ptr<Net::TokenStore>& Tokens() const { return _tokens; }

private:
    std::shared_ptr<Net::TokenStore> _tokens;
};

} // namespace Casino::Client::Feel::Testing
