/*
 * Checks how three token storages treat a refresh token in memory, in the settings and on disk.
 * The keystore storage seals the token into the settings, or falls back to memory when no key is
 * to be had; the settings and web storages hold it in memory only. Tests prepare the settings
 * file, build a storage over it, and then look at the loaded token, the remaining keys, the raw
 * file text and the log. Restart reloads the settings from the same directory while the key
 * provider lives on, which imitates the program's next start. Order matters: values must be saved
 * before a restart if the reload is to see them.
 */
#include "Net/Rest/RestTestSupport.h"

#include "Models/Session.h"
#include "Net/Session/KeystoreTokenStorage.h"
#include "Net/Session/SettingsTokenStorage.h"
#include "Net/Session/TokenStorageKeys.h"
#include "Net/Session/WebTokenStorage.h"
#include "Platform/Core/Log.h"
#include "Platform/Store/IKeyProvider.h"
#include "Platform/Store/KeyFileProvider.h"
#include "Platform/Store/MemoryKeyProvider.h"
#include "Platform/Store/SecureStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace Casino::Net {
namespace {

// The distinctive text makes a leak easy to find by searching the raw file or a log line.
constexpr std::string_view kToken = "refresh-7f3a-SECRET";

class TokenStorageTest : public ::testing::Test
{
protected:
    // What a restart would read from disk.
    [[nodiscard]] std::string FileText() const
    {
        // A file that cannot be opened reads as an empty string, so "token not found" also holds
        // when no settings file has been written yet.
        std::ifstream in(stores.Settings->FilePath());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void LeavePlainToken()
    {
        // Saving matters: the migration tests need the plain token on disk, not just in the loaded
        // settings, to show that it is erased from there.
        stores.Settings->SetString(TokenStorageKeys::Plain, kToken);
        ASSERT_TRUE(stores.Settings->Save());
    }
    // Never in the clear, in memory of the settings or on disk.
    void ExpectNoPlainToken(const char* when)
    {
        // Both places are checked because removing the key from the loaded settings does not by
        // itself change the file. The key must be absent, not merely blank.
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
        // Construction alone migrates the token: the checks below find it sealed and the plain
        // copy gone before anything is loaded or saved through the storage.
        KeystoreTokenStorage storage(*stores.Settings, stores.Sealer);
        EXPECT_TRUE(storage.IsPersistent());
        EXPECT_TRUE(storage.IsSecure());
        ExpectNoPlainToken("after migration");
        EXPECT_TRUE(stores.Settings->HasKey(TokenStorageKeys::Sealed));
        EXPECT_TRUE(
            log.Contains("[auth] Refresh token sealed (XChaCha20-Poly1305) with a key from the memory"));
        EXPECT_FALSE(log.Contains("Android")) << "this program has no Android Keystore";
        EXPECT_TRUE(log.Contains("[auth] Migrated a refresh token out of plaintext StoredSettings."));
        EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>(kToken));
    }
    // The block above has ended the first storage, so Restart can replace the settings object it
    // was given. The key provider is not replaced, which is why the sealed value still opens.
    stores.Restart();
    KeystoreTokenStorage next(*stores.Settings, stores.Sealer);
    EXPECT_EQ(next.LoadRefreshToken(), std::optional<std::string>(kToken));
    ExpectNoPlainToken("after restart");
}

TEST_F(TokenStorageTest, WithoutSealingAPlainTokenMovesToMemoryOnly)
{
    LeavePlainToken();
    // The provider has to fail before the storage is built, because the sealing self-test runs
    // during construction and decides whether the storage is persistent.
    stores.Keys->SetFailing(true);
    {
        KeystoreTokenStorage storage(*stores.Settings, stores.Sealer);
        EXPECT_FALSE(storage.IsPersistent());
        EXPECT_TRUE(storage.IsSecure()) << "never written, so never exposed";
        EXPECT_TRUE(log.Contains("[auth] Sealing self-test failed (no key from the desktop keyring or a key "
                                 "file). The session will not survive a restart."));
        ExpectNoPlainToken("after migration");
        EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Sealed));
        // The migrated token is still usable in this run although neither key holds it any more. A
        // rotated token takes the same route and must not reach the file either.
        EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>(kToken));
        storage.SaveRefreshToken("rotated-SECRET");
        EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>("rotated-SECRET"));
        EXPECT_EQ(FileText().find("rotated-SECRET"), std::string::npos);
    }
    stores.Restart();
    KeystoreTokenStorage next(*stores.Settings, stores.Sealer);
    // The memory copy went with the first storage and nothing was written, so the next start has
    // no session.
    EXPECT_EQ(next.LoadRefreshToken(), std::nullopt);
}

TEST_F(TokenStorageTest, ASealedTokenThatNoLongerOpensIsForgotten)
{
    {
        KeystoreTokenStorage storage(*stores.Settings, stores.Sealer);
        storage.SaveRefreshToken(kToken);
    }
    // The plain key is set as well, so the last check shows that both keys are removed, not just
    // the sealed one.
    stores.Settings->SetString(TokenStorageKeys::Plain, "");
    // The key that sealed it is gone (a new keyring, a lost key file).
    Platform::SecureStore otherKey(std::make_shared<Platform::MemoryKeyProvider>());
    // This storage's sealer has a key provider of its own, so the value sealed through the
    // fixture's sealer cannot be opened. The load answers with no token instead of failing.
    KeystoreTokenStorage storage(*stores.Settings, otherKey);
    EXPECT_EQ(storage.LoadRefreshToken(), std::nullopt);
    EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Sealed));
    EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Plain));
}

// Each row seals or plants a value, spoils it, and returns the sealer that the next start would
// use. The test then saves, reloads, loads the token twice, and reloads again to see what the drop
// left behind.
TEST_F(TokenStorageTest, AStoredSessionThatCannotBeUnsealedIsDroppedWithOneWarningAndLeavesTheFile)
{
    // What happened to the stored session before this start; gives the store that reads it.
    using Spoil = std::function<std::shared_ptr<Platform::SecureStore>(Testing::StoreWorld&)>;
    // Seals the token under a key kept in a file and returns that file's path, so a row can delete
    // or overwrite it afterwards.
    const auto sealWithKeyFile = [](Testing::StoreWorld& world) {
        const std::filesystem::path keys = world.Directory.Path() / "keys";
        Platform::SecureStore first(std::make_shared<Platform::KeyFileProvider>(keys));
        KeystoreTokenStorage(*world.Settings, first).SaveRefreshToken(kToken);
        return keys / Platform::KeyFileProvider::kFileName;
    };
    // A new provider is made over the same directory after the file was changed, so it works from
    // the present key file and not from the key that did the sealing.
    const auto keyFileStore = [](Testing::StoreWorld& world) {
        return std::make_shared<Platform::SecureStore>(
            std::make_shared<Platform::KeyFileProvider>(world.Directory.Path() / "keys"));
    };
    // Keeps the world's own key provider, so in these rows only the stored value can be at fault,
    // not the key.
    const auto sameKeys = [](Testing::StoreWorld& world) {
        return std::make_shared<Platform::SecureStore>(world.Keys);
    };
    struct Row
    {
        const char* Why;
        Spoil Leave;
        std::string_view Reason;
    };
    const Row rows[] = {
        {"the key file was deleted (a new one is made)",
         [&](Testing::StoreWorld& world) {
             std::filesystem::remove(sealWithKeyFile(world));
             return keyFileStore(world);
         },
         "does not open under the present key"},
        {"the key file was replaced",
         [&](Testing::StoreWorld& world) {
             // Thirty-two bytes is the key length of XChaCha20-Poly1305, so the file still holds a
             // key of the right size, just a different one. The reason is therefore the same as
             // for a deleted key file.
             Platform::Testing::WriteWhole(sealWithKeyFile(world), std::string(32, 'k'));
             return keyFileStore(world);
         },
         "does not open under the present key"},
        {"the sealed value was damaged",
         [&](Testing::StoreWorld& world) {
             world.Settings->SetString(TokenStorageKeys::Sealed, "bm90IGEgc2VhbGVkIHRleHQ");
             return sameKeys(world);
         },
         "is damaged (not a sealed text)"},
        {"an integer under the sealed key",
         [&](Testing::StoreWorld& world) {
             // A value of the wrong kind gets the same reason as an empty one; neither is reported
             // as damage or as a key mismatch.
             world.Settings->SetInt(TokenStorageKeys::Sealed, 424242);
             return sameKeys(world);
         },
         "is empty or not text"},
        {"an empty sealed value",
         [&](Testing::StoreWorld& world) {
             world.Settings->SetString(TokenStorageKeys::Sealed, "");
             return sameKeys(world);
         },
         "is empty or not text"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Why);
        // Every row gets its own directory, settings and keys, so nothing spoiled in one row
        // carries over to the next. The log capture is still the fixture's, hence the clearing
        // below.
        Testing::StoreWorld world;
        const std::shared_ptr<Platform::SecureStore> sealer = row.Leave(world);
        // The restart reads only the file, so the spoiled value has to be saved first.
        ASSERT_TRUE(world.Settings->Save());
        // Kept to prove that the sealed key really was in the file; otherwise its absence at the
        // end would say nothing about the drop.
        const std::string leftOnDisk = Platform::Testing::ReadWhole(world.Settings->FilePath());
        world.Restart();
        const std::string stored = world.Settings->GetString(TokenStorageKeys::Sealed);

        KeystoreTokenStorage storage(*world.Settings, *sealer);
        // The present key passes the self-test, so a missing token below comes from the stored
        // value and not from a storage that cannot seal.
        ASSERT_TRUE(storage.IsPersistent());
        // Clears what construction logged, so the single line counted below comes from the two
        // loads.
        log.Clear();
        EXPECT_EQ(storage.LoadRefreshToken(), std::nullopt);
        EXPECT_EQ(storage.LoadRefreshToken(), std::nullopt) << "asked again: no second warning";

        ASSERT_EQ(log.Lines().size(), 1U);
        const Platform::LogCapture::Line& line = log.Lines()[0];
        EXPECT_EQ(line.Level, Platform::LogLevel::Warning);
        EXPECT_TRUE(line.Text.starts_with("[auth] Dropped the stored session (sign-in needed): "))
            << line.Text;
        EXPECT_NE(line.Text.find(row.Reason), std::string::npos) << line.Text;
        EXPECT_EQ(line.Text.find(kToken), std::string::npos);
        // Searching for an empty string succeeds at position 0, so the check would fail for a
        // value that reads back as empty.
        if (!stored.empty()) {
            EXPECT_EQ(line.Text.find(stored), std::string::npos) << "the sealed text is never logged";
        }

        EXPECT_NE(leftOnDisk.find(TokenStorageKeys::Sealed), std::string::npos);
        // The test does not save after the load, so the key can be missing from the reloaded
        // settings only if the drop wrote the file itself.
        world.Restart();
        EXPECT_FALSE(world.Settings->HasKey(TokenStorageKeys::Sealed)) << "gone from the file too";
        KeystoreTokenStorage next(*world.Settings, *sealer);
        log.Clear();
        EXPECT_EQ(next.LoadRefreshToken(), std::nullopt);
        EXPECT_TRUE(log.Lines().empty()) << "the next start finds nothing to warn about";
    }
}

TEST_F(TokenStorageTest, APlainValueOfAnotherKindIsRemovedFromTheFile)
{
    // An integer under the plain key cannot be a token. Saving and restarting makes the storage
    // meet it as loaded from disk.
    stores.Settings->SetInt(TokenStorageKeys::Plain, 7);
    ASSERT_TRUE(stores.Settings->Save());
    stores.Restart();
    KeystoreTokenStorage storage(*stores.Settings, stores.Sealer);
    EXPECT_EQ(storage.LoadRefreshToken(), std::nullopt);
    // Exactly one message is expected, although the storage has been both built and asked for a
    // token by now.
    EXPECT_EQ(log.Count("[auth] Removed a plaintext refresh token left by an older build: the value is empty "
                        "or not text."),
              1U);
    stores.Restart();
    EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Plain));
}

// The log and the profile say where the sealing key really is: a key file beside the token
// seals it against a glance, not against a copy of the data directory.
TEST_F(TokenStorageTest, TheLogNamesTheKeySourceAndAKeyFileIsNotTheKeyring)
{
    Platform::SecureStore fileSealed(
        std::make_shared<Platform::KeyFileProvider>(stores.Directory.Path() / "keys"));
    // Persistence and key location are separate answers: a key file lets the token survive a
    // restart, but KeyInKeyring must stay false for it.
    KeystoreTokenStorage storage(*stores.Settings, fileSealed);
    EXPECT_TRUE(storage.IsPersistent());
    EXPECT_FALSE(storage.KeyInKeyring());
    EXPECT_TRUE(
        log.Contains("[auth] Refresh token sealed (XChaCha20-Poly1305) with a key from the key file; the "
                     "key file lies beside the stored settings, so a copy of both opens the token."));

    // A key held in memory that reports the keyring's name. With no real keyring behind it, the
    // storage can only go by the provider's name when it answers KeyInKeyring and words its log
    // line.
    struct NamedKeyring final : Platform::IKeyProvider
    {
        Platform::MemoryKeyProvider Keys;
        std::optional<Platform::SecretKey> Key() override { return Keys.Key(); }
        std::string_view Name() const override { return KeystoreTokenStorage::kKeyringSource; }
    };
    Platform::SecureStore keyringSealed(std::make_shared<NamedKeyring>());
    KeystoreTokenStorage inKeyring(*stores.Settings, keyringSealed);
    EXPECT_TRUE(inKeyring.KeyInKeyring());
    EXPECT_TRUE(log.Contains(
        "[auth] Refresh token sealed (XChaCha20-Poly1305) with a key from the desktop keyring."));
}

TEST_F(TokenStorageTest, ASealRefusalHoldsTheTokenInMemoryOnly)
{
    KeystoreTokenStorage storage(*stores.Settings, stores.Sealer);
    storage.SaveRefreshToken("earlier-SECRET");
    const std::string sealedEarlier = stores.Settings->GetString(TokenStorageKeys::Sealed);
    // The provider starts failing only after construction, so the self-test has passed and the
    // refusal comes from a single save. That is a different path from a storage that never could
    // seal.
    stores.Keys->SetFailing(true);
    storage.SaveRefreshToken(kToken);
    EXPECT_TRUE(log.Contains(
        "[auth] The secure store refused to seal the refresh token; holding it in memory only."));
    // The refused save leaves the sealed setting as it was: the new token is neither sealed over
    // it nor written in plain.
    EXPECT_EQ(stores.Settings->GetString(TokenStorageKeys::Sealed), sealedEarlier)
        << "the earlier value stays";
    ExpectNoPlainToken("after the refusal");
}

TEST_F(TokenStorageTest, AnEmptyTokenRemovesWhatWasStored)
{
    // Saving an empty token acts as a removal in all three storages. For the keystore the sealed
    // key must go too; for the other two the check is that memory no longer holds the token.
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
        // The plain value is taken and erased during construction, so the key and the file are
        // already free of it before the first load.
        ExpectNoPlainToken("after reading the plain value");
        EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>(kToken));
        storage.SaveRefreshToken("rotated-SECRET");
        EXPECT_EQ(storage.LoadRefreshToken(), std::optional<std::string>("rotated-SECRET"));
        EXPECT_EQ(FileText().find("rotated-SECRET"), std::string::npos);
        EXPECT_FALSE(stores.Settings->HasKey(TokenStorageKeys::Plain));
    }
    // The value was moved into memory and never written back, so a second start finds nothing to
    // take.
    stores.Restart();
    SettingsTokenStorage next(*stores.Settings);
    EXPECT_EQ(next.LoadRefreshToken(), std::nullopt) << "read once, then gone";
}

TEST_F(TokenStorageTest, APlainValueUnderAnotherKeyIsTakenFromThatKey)
{
    // Both keys hold a value, so the test can tell which was read. Only the key named in the
    // constructor is taken and removed; the default key keeps "other".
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
    // The plain token is planted after the web storage was built, so its removal must be the work
    // of Clear. The file text is checked as well, which means Clear has to write the change out.
    LeavePlainToken();
    web.Clear();
    EXPECT_EQ(web.LoadRefreshToken(), std::nullopt);
    ExpectNoPlainToken("after clear");
}

TEST_F(TokenStorageTest, KeystoreClearRemovesBothKeysAndMemory)
{
    // With sealing unavailable the saved token lives in memory only. The stale settings values are
    // then planted from outside, so Clear must empty all three places, including keys that this
    // storage did not write.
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
