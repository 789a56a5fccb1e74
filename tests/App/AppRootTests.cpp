#include "App/AppRoot.h"

#include "Client/Feel/Money/Money.h"
#include "Models/Session.h"

#include "Net/Session/ITokenStorage.h"
#include "Net/Session/TokenStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::App {
namespace {

class NoStorage final : public Net::ITokenStorage
{
public:
    std::optional<std::string> LoadRefreshToken() override { return std::nullopt; }
    void SaveRefreshToken(std::string_view) override {}
    void Clear() override {}
    [[nodiscard]] bool IsSecure() const override { return false; }
};

TEST(AppRoot, TheFirstRootIsCurrentUntilItIsDestroyed)
{
    ASSERT_EQ(AppRoot::Current(), nullptr) << "none before start-up";
    auto first = std::make_unique<AppRoot>();
    EXPECT_EQ(AppRoot::Current(), first.get());
    EXPECT_TRUE(first->IsCurrent());
    {
        AppRoot second;
        EXPECT_EQ(AppRoot::Current(), first.get()) << "a second root leaves the first in place";
        EXPECT_FALSE(second.IsCurrent());
    }
    EXPECT_EQ(AppRoot::Current(), first.get()) << "destroying the second changes nothing";
    first.reset();
    EXPECT_EQ(AppRoot::Current(), nullptr) << "cleared when the root is destroyed";
    AppRoot next;
    EXPECT_EQ(AppRoot::Current(), &next) << "a later root takes the place again";
}

TEST(AppRoot, TokensAreTheStoreHandedOverOrNone)
{
    AppRoot root;
    EXPECT_EQ(root.Tokens(), nullptr) << "no REST client yet";
    auto store = std::make_shared<Net::TokenStore>(std::make_shared<NoStorage>());
    root.SetTokens(store);
    EXPECT_EQ(root.Tokens(), store);
    EXPECT_EQ(AppRoot::Current()->Tokens(), store);
    root.SetTokens(nullptr);
    EXPECT_EQ(root.Tokens(), nullptr);
}

TEST(AppRoot, TheCurrentRootAnswersWhetherTheKitShowsAWallet)
{
    using Client::Feel::Money;
    ASSERT_TRUE(Money::HasWallet()) << "screens shown without the app always have one";
    {
        AppRoot root;
        EXPECT_FALSE(Money::HasWallet()) << "a root without a token store has no wallet";
        auto store = std::make_shared<Net::TokenStore>(std::make_shared<NoStorage>());
        root.SetTokens(store);
        EXPECT_FALSE(Money::HasWallet()) << "signed out";
        Models::Session session;
        session.AccessToken = "access";
        session.RefreshToken = "refresh";
        session.UserId = 7;
        store->Adopt(session);
        EXPECT_TRUE(Money::HasWallet());
        {
            AppRoot second;
            second.SetTokens(nullptr);
            EXPECT_TRUE(Money::HasWallet()) << "a root that is not current does not answer";
        }
        EXPECT_TRUE(Money::HasWallet()) << "nor does it take the current root's answer away";
        store->Clear();
        EXPECT_FALSE(Money::HasWallet()) << "signing out is seen at once";
    }
    EXPECT_TRUE(Money::HasWallet()) << "the answer goes with the root";
}

} // namespace
} // namespace Casino::App
