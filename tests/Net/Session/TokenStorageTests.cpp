#include "Net/Rest/RestTestSupport.h"

#include "Models/Session.h"
#include "Net/Session/KeystoreTokenStorage.h"
#include "Net/Session/SettingsTokenStorage.h"
#include "Net/Session/TokenStorageKeys.h"
#include "Net/Session/WebTokenStorage.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace Casino::Net {
namespace {

constexpr std::string_view kToken = "refresh-7f3a-SECRET";

class TokenStorageTest : public ::testing::Test
{
protected:
    // What a restart would read from disk.
    [[nodiscard]] std::string FileText() const
    {
        std::ifstream in(stores.Settings->FilePath());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void LeavePlainToken()
    {
        stores.Settings->SetString(TokenStorageKeys::Plain, kToken);
        ASSERT_TRUE(stores.Settings->Save());
    }
    // Never in the clear, in memory of the settings or on disk.
    void ExpectNoPlainToken(const char* when)
    {
        EXPECT_EQ(FileText().find(kToken), std::string::npos) << when;
        EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Plain)) << when;
    }

    Testing::StoreWorld stores;
    Platform::LogCapture log;
};

TEST_F(TokenStorageTest, APlainTokenIsSealedOnFirstStartAndSurvivesARestart)
{
    LeavePlainToken();
    {
        KeystoreTokenStorage storage(*stores.Settings, stores.Sealer);
        EXPECT_TRUE(storage.IsPersistent());
        EXPECT_TRUE(storage.IsSecure());
        ExpectNoPlainToken("after migration");
        EXPECT_TRUE(stores.Settings->HasKey(TokenStorageKeys::Sealed));
        EXPECT_TRUE(log.Contains("[auth] Refresh token sealed by the Android Keystore (AES-256-GCM)."));
        EXPECT_TRUE(log.Contains("[auth] Migrated a refresh token out of plaintext StoredSettings."));
        EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>(kToken));
    }
    stores.Restart();
    KeystoreTokenStorage next(*stores.Settings, stores.Sealer);
    EXPECT_EQ(next.LoadRefreshToken(), std::optional<std::string>(kToken));
    ExpectNoPlainToken("after restart");
}

TEST_F(TokenStorageTest, WithoutSealingAPlainTokenMovesToMemoryOnly)
{
    LeavePlainToken();
    stores.Keys->SetFailing(true);
    {
        KeystoreTokenStorage storage(*stores.Settings, stores.Sealer);
        EXPECT_FALSE(storage.IsPersistent());
        EXPECT_TRUE(storage.IsSecure()) << "never written, so never exposed";
        EXPECT_TRUE(log.Contains(
            "[auth] Android Keystore self-test failed. The session will not survive a restart."));
        ExpectNoPlainToken("after migration");
        EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Sealed));
        EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>(kToken));
        storage.SaveRefreshToken("rotated-SECRET");
        EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>("rotated-SECRET"));
        EXPECT_EQ(FileText().find("rotated-SECRET"), std::string::npos);
    }
    stores.Restart();
    KeystoreTokenStorage next(*stores.Settings, stores.Sealer);
    EXPECT_EQ(next.LoadRefreshToken(), std::nullopt);
}

TEST_F(TokenStorageTest, ASealedTokenThatNoLongerOpensIsForgotten)
{
    {
        KeystoreTokenStorage storage(*stores.Settings, stores.Sealer);
        storage.SaveRefreshToken(kToken);
    }
    stores.Settings->SetString(TokenStorageKeys::Plain, "");
    // The key that sealed it is gone (a new keyring, a lost key file).
    Platform::SecureStore otherKey(std::make_shared<Platform::MemoryKeyProvider>());
    KeystoreTokenStorage storage(*stores.Settings, otherKey);
    EXPECT_EQ(storage.LoadRefreshToken(), std::nullopt);
    EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Sealed));
    EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Plain));
}

TEST_F(TokenStorageTest, ASealRefusalHoldsTheTokenInMemoryOnly)
{
    KeystoreTokenStorage storage(*stores.Settings, stores.Sealer);
    storage.SaveRefreshToken("earlier-SECRET");
    const std::string sealedEarlier = stores.Settings->GetString(TokenStorageKeys::Sealed);
    stores.Keys->SetFailing(true);
    storage.SaveRefreshToken(kToken);
    EXPECT_TRUE(
        log.Contains("[auth] Keystore refused to seal the refresh token; holding it in memory only."));
    EXPECT_EQ(stores.Settings->GetString(TokenStorageKeys::Sealed), sealedEarlier)
        << "the earlier value stays";
    ExpectNoPlainToken("after the refusal");
}

TEST_F(TokenStorageTest, AnEmptyTokenRemovesWhatWasStored)
{
    KeystoreTokenStorage keystore(*stores.Settings, stores.Sealer);
    keystore.SaveRefreshToken(kToken);
    keystore.SaveRefreshToken("");
    EXPECT_EQ(keystore.LoadRefreshToken(), std::nullopt);
    EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Sealed));

    SettingsTokenStorage settings(*stores.Settings);
    settings.SaveRefreshToken(kToken);
    settings.SaveRefreshToken("");
    EXPECT_EQ(settings.LoadRefreshToken(), std::nullopt);

    WebTokenStorage web(*stores.Settings);
    web.SaveRefreshToken(kToken);
    web.SaveRefreshToken("");
    EXPECT_EQ(web.LoadRefreshToken(), std::nullopt);
}

TEST_F(TokenStorageTest, SettingsStorageNeverWritesTheTokenAndTakesAPlainValueOnce)
{
    LeavePlainToken();
    {
        SettingsTokenStorage storage(*stores.Settings, "");
        EXPECT_EQ(storage.Key(), "casino.auth.refresh") << "an empty key takes the default";
        EXPECT_FALSE(storage.IsSecure());
        ExpectNoPlainToken("after reading the plain value");
        EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>(kToken));
        storage.SaveRefreshToken("rotated-SECRET");
        EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>("rotated-SECRET"));
        EXPECT_EQ(FileText().find("rotated-SECRET"), std::string::npos);
        EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Plain));
    }
    stores.Restart();
    SettingsTokenStorage next(*stores.Settings);
    EXPECT_EQ(next.LoadRefreshToken(), std::nullopt) << "read once, then gone";
}

TEST_F(TokenStorageTest, APlainValueUnderAnotherKeyIsTakenFromThatKey)
{
    stores.Settings->SetString("casino.auth.refresh.legacy", kToken);
    stores.Settings->SetString(TokenStorageKeys::Plain, "other");
    SettingsTokenStorage storage(*stores.Settings, "casino.auth.refresh.legacy");
    EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>(kToken));
    EXPECT_FALSE(stores.Settings->HasKey("casino.auth.refresh.legacy"));
    EXPECT_EQ(stores.Settings->GetString(TokenStorageKeys::Plain), "other");
}

TEST_F(TokenStorageTest, WebStorageKeepsMemoryAndItsClearRemovesThePlainKey)
{
    WebTokenStorage web(*stores.Settings);
    EXPECT_FALSE(web.IsSecure());
    EXPECT_FALSE(web.IsPersistent());
    web.SaveRefreshToken(kToken);
    EXPECT_EQ(web.LoadRefreshToken(), std::optional<std::string>(kToken));
    LeavePlainToken();
    web.Clear();
    EXPECT_EQ(web.LoadRefreshToken(), std::nullopt);
    ExpectNoPlainToken("after clear");
}

TEST_F(TokenStorageTest, KeystoreClearRemovesBothKeysAndMemory)
{
    stores.Keys->SetFailing(true);
    KeystoreTokenStorage storage(*stores.Settings, stores.Sealer);
    storage.SaveRefreshToken(kToken);
    stores.Settings->SetString(TokenStorageKeys::Sealed, "stale");
    stores.Settings->SetString(TokenStorageKeys::Plain, "stale");
    storage.Clear();
    EXPECT_EQ(storage.LoadRefreshToken(), std::nullopt);
    EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Sealed));
    EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Plain));
}

} // namespace
} // namespace Casino::Net
