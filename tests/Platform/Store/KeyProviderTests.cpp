/*
 * Checks the sources of the secure store's key: a key file, the desktop keyring, and a chain that
 * asks its sources in order and keeps the outcome. The key file tests build a new provider for
 * each use, so that two providers over one directory stand for two runs of the program. The
 * keyring tests point the session bus variables at a bus that is absent, refuses or hangs, and
 * time how long the provider takes to give up. LogCapture shows what was reported along the way.
 */
#include "Platform/Store/FallbackKeyProvider.h"
#include "Platform/Store/KeyFileProvider.h"
#include "Platform/Store/KeyringKeyProvider.h"
#include "Platform/Store/MemoryKeyProvider.h"
#include "Platform/Store/SecureStore.h"

#include "Platform/Core/Log.h"
#include "Platform/Store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using Platform::FallbackKeyProvider;
using Platform::IKeyProvider;
using Platform::KeyFileProvider;
using Platform::KeyringKeyProvider;
using Platform::LogCapture;
using Platform::MemoryKeyProvider;
using Platform::SecretKey;
using Platform::SecureStore;
using Platform::Testing::PermissionBits;
using Platform::Testing::ReadWhole;
using Platform::Testing::ScopedEnvironment;
using Platform::Testing::TempDirectory;
using Platform::Testing::WriteWhole;

namespace StoreKeyProviderTest {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How much slower than its bound a keyring answer may come on a loaded machine.
constexpr milliseconds kSchedulingSlack{1500};

// Directory() names a level below the temporary directory that does not exist at first, so the
// provider has to create it.
class KeyFileTest : public testing::Test
{
protected:
    [[nodiscard]] std::filesystem::path Directory() const { return _root.Path() / "zorvan-casino"; }

private:
    TempDirectory _root;
};

TEST_F(KeyFileTest, FirstUseWritesAPrivateKeyThatLaterUsesReuse)
{
    // With a mask of 0 the private bits must come from the provider's own calls. The old mask
    // returns before the assertions, one of which can end the test.
    mode_t previous = ::umask(0);
    std::optional<SecretKey> first = KeyFileProvider(Directory()).Key();
    ::umask(previous);
    ASSERT_TRUE(first);
    const std::filesystem::path file = Directory() / KeyFileProvider::kFileName;
    EXPECT_EQ(PermissionBits(file), 0600U);
    EXPECT_EQ(PermissionBits(Directory()), 0700U);
    // The size matches the key exactly, which leaves no room for a header or a text encoding.
    EXPECT_EQ(ReadWhole(file).size(), SecretKey::kSize);

    std::optional<SecretKey> again = KeyFileProvider(Directory()).Key();
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == *first);
}

TEST_F(KeyFileTest, WhatOneRunSealsTheNextRunOpens)
{
    // The two stores have separate providers and share nothing but the directory, so the second
    // can open the text only with the key the first one wrote.
    std::string sealed = *SecureStore(std::make_shared<KeyFileProvider>(Directory())).Encrypt("token");
    EXPECT_EQ(SecureStore(std::make_shared<KeyFileProvider>(Directory())).Decrypt(sealed), "token");
}

TEST_F(KeyFileTest, AFileThatIsNotAKeyIsLeftAloneAndGivesNoKey)
{
    std::filesystem::create_directories(Directory());
    const std::filesystem::path file = Directory() / KeyFileProvider::kFileName;
    // Five bytes are not a key of SecretKey::kSize. The provider must not write a new key over
    // them, as that would destroy whatever the file held.
    WriteWhole(file, "short");
    LogCapture capture;
    EXPECT_FALSE(KeyFileProvider(Directory()).Key());
    EXPECT_TRUE(capture.Contains("not a key"));
    EXPECT_FALSE(capture.Contains("short")) << "the file's bytes are never logged";
    EXPECT_EQ(ReadWhole(file), "short");
}

TEST_F(KeyFileTest, NoDirectoryGivesNoKey)
{
    LogCapture capture;
    // DataDirectory::Default gives an empty path when there is no usable home, so this is an
    // ordinary case: no key, and one log line.
    EXPECT_FALSE(KeyFileProvider(std::filesystem::path()).Key());
    EXPECT_EQ(capture.Lines().size(), 1U);
}

// The environment of a machine without any session bus.
class NoBusEnvironment
{
public:
    // Unsetting the address is not enough, because a D-Bus client may also look for a socket named
    // "bus" in XDG_RUNTIME_DIR. An empty directory there gives it nothing to find.
    NoBusEnvironment()
        : _address("DBUS_SESSION_BUS_ADDRESS", std::nullopt),
          _runtime("XDG_RUNTIME_DIR", _empty.Path().string())
    {
    }

private:
    // Has to stay above _runtime: members are initialised in the order of their declaration, and
    // _runtime takes its path from this one. Destruction runs the other way, so the variables are
    // restored before the directory goes.
    TempDirectory _empty;
    ScopedEnvironment _address;
    ScopedEnvironment _runtime;
};

TEST(KeyringKeyProvider, WithoutASessionBusAnswersNoneAtOnce)
{
    NoBusEnvironment noBus;
    LogCapture capture;
    auto started = Clock::now();
    EXPECT_FALSE(KeyringKeyProvider().Key());
    EXPECT_LT(Clock::now() - started, milliseconds(100));
    EXPECT_TRUE(capture.Contains("desktop keyring unavailable"));
}

TEST(KeyringKeyProvider, ABusAddressWithNothingBehindItFailsFast)
{
    TempDirectory root;
    ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (root.Path() / "no-bus").string());
    // Long on purpose: an answer in under two seconds shows that the refused connection ended the
    // call, not the timeout.
    constexpr milliseconds kBound{2000};
    auto started = Clock::now();
    EXPECT_FALSE(KeyringKeyProvider(kBound).Key());
    EXPECT_LT(Clock::now() - started, kBound) << "a refused connection does not wait for the bound";
}

TEST(KeyringKeyProvider, AKeyReadsBackFromItsItemText)
{
    SecretKey::Bytes bytes{};
    // The products wrap to a byte: 1, 38, 75 and so on, with 7 * 37 + 1 = 260 stored as 4. As 37
    // is odd, no value repeats within the 32 bytes, so a swapped or lost byte changes the text.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 37 + 1);
    const SecretKey key(bytes);
    const std::string text = KeyringKeyProvider::TextOf(key);
    // 32 bytes make 44 characters with one '=' at the end. The literal pins the stored form: if it
    // changed, keys already saved in a keyring would no longer read back.
    EXPECT_EQ(text, "ASZLcJW63wQpTnOYveIHLFF2m8DlCi9UeZ7D6A0yV3w=");
    EXPECT_EQ(KeyringKeyProvider::KeyFromText(text), key);
}

TEST(KeyringKeyProvider, ItemTextThatIsNotAKeyGivesNone)
{
    EXPECT_FALSE(KeyringKeyProvider::KeyFromText(""));
    // 31 and 33 bytes.
    EXPECT_FALSE(KeyringKeyProvider::KeyFromText("ASZLcJW63wQpTnOYveIHLFF2m8DlCi9UeZ7D6A0yVw=="));
    // This row and the one before it are well-formed base64, with no '=' for 33 bytes and two for
    // 31, so it is the decoded length that must refuse them.
    EXPECT_FALSE(KeyringKeyProvider::KeyFromText("ASZLcJW63wQpTnOYveIHLFF2m8DlCi9UeZ7D6A0yV3yc"));
    // White space and a missing pad.
    EXPECT_FALSE(KeyringKeyProvider::KeyFromText(" ASZLcJW63wQpTnOYveIHLFF2m8DlCi9UeZ7D6A0yV3w="));
    EXPECT_FALSE(KeyringKeyProvider::KeyFromText("ASZLcJW63wQpTnOYveIHLFF2m8DlCi9UeZ7D6A0yV3w"));
}

// A socket that takes connections and never says a word: a bus that hangs.
class SilentSocket
{
public:
    explicit SilentSocket(const std::filesystem::path& path)
    {
        _fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::string text = path.string();
        // Copies at most one character less than the array holds, and the struct was zeroed, so
        // the path stays NUL-terminated. A longer path would be cut and no longer match the
        // address given to the client, so the temporary path has to be short.
        text.copy(address.sun_path, sizeof address.sun_path - 1);
        // Listening is enough without accept: the kernel completes the connection into the
        // backlog, and the client then waits for a reply that does not come.
        _listening =
            ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(_fd, 4) == 0;
    }
    ~SilentSocket() { ::close(_fd); }
    // The object owns its descriptor, and a copy would close it a second time.
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    [[nodiscard]] bool Listening() const { return _listening; }

private:
    int _fd = -1;
    bool _listening = false;
};

TEST(KeyringKeyProvider, ABusThatNeverAnswersIsGivenUpWithinTheBound)
{
    TempDirectory root;
    const std::filesystem::path socketPath = root.Path() / "bus";
    SilentSocket silent(socketPath);
    ASSERT_TRUE(silent.Listening());
    ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socketPath.string());

    constexpr milliseconds kBound{200};
    LogCapture capture;
    auto started = Clock::now();
    EXPECT_FALSE(KeyringKeyProvider(kBound).Key());
    // The limit is 200 + 1500 = 1700 ms. The slack allows for a busy machine while still failing
    // on a provider that ignores its bound.
    EXPECT_LT(Clock::now() - started, kBound + kSchedulingSlack);
    // The timeout message is expected only where keyring support is built in; the missing key and
    // the time limit hold either way.
    if (KeyringKeyProvider::IsBuiltIn()) {
        EXPECT_TRUE(capture.Contains("no answer within 200 ms"));
    }
}

// Counts how often it is asked.
class CountingProvider final : public IKeyProvider
{
public:
    explicit CountingProvider(std::optional<SecretKey> answer) : _answer(std::move(answer)) {}
    std::optional<SecretKey> Key() override
    {
        ++Calls;
        return _answer;
    }
    std::string_view Name() const override { return "counting"; }

    int Calls = 0;

private:
    std::optional<SecretKey> _answer;
};

TEST(FallbackKeyProvider, TakesTheFirstSourceThatAnswersAndAsksOnlyOnce)
{
    // The order matters: the first source makes the chain move on, and the third stands behind one
    // that answers, so it must not be asked. The two random keys differ, so comparing keys shows
    // which source was taken.
    auto silent = std::make_shared<CountingProvider>(std::nullopt);
    auto answering = std::make_shared<CountingProvider>(SecretKey::Random());
    auto unused = std::make_shared<CountingProvider>(SecretKey::Random());
    FallbackKeyProvider chain({silent, answering, unused});
    // The chain takes its name from the source that answered, so it has none to give before the
    // first Key().
    EXPECT_EQ(chain.Name(), "none");

    std::optional<SecretKey> first = chain.Key();
    std::optional<SecretKey> second = chain.Key();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(*first == *answering->Key());
    EXPECT_TRUE(*second == *first);
    EXPECT_EQ(chain.Name(), "counting");
    EXPECT_EQ(silent->Calls, 1);
    EXPECT_EQ(answering->Calls, 2); // once by the chain, once by this test
    EXPECT_EQ(unused->Calls, 0);
}

TEST(FallbackKeyProvider, KeepsThatNoSourceAnsweredWithOneWarning)
{
    auto silent = std::make_shared<CountingProvider>(std::nullopt);
    FallbackKeyProvider chain({silent});
    LogCapture capture;
    // A failure is kept just as a key is: the second call gives none without asking again. A
    // source that becomes ready later is therefore not noticed by this chain.
    EXPECT_FALSE(chain.Key());
    EXPECT_FALSE(chain.Key());
    EXPECT_EQ(silent->Calls, 1) << "a keyring that times out costs its wait once";
    EXPECT_EQ(capture.Count("no key source answered"), 1U);
}

TEST(FallbackKeyProvider, TheDesktopChainFallsBackToTheKeyFileWithoutAKeyring)
{
    NoBusEnvironment noBus;
    TempDirectory root;
    LogCapture capture;
    std::shared_ptr<FallbackKeyProvider> desktop = FallbackKeyProvider::Desktop(root.Path());
    SecureStore store(desktop);
    // SelfTest needs a key and so makes the chain ask its sources. The name, the file and the log
    // line checked below exist only after that.
    ASSERT_TRUE(store.SelfTest());
    EXPECT_EQ(desktop->Name(), "key file");
    EXPECT_TRUE(std::filesystem::exists(root.Path() / KeyFileProvider::kFileName));
    EXPECT_TRUE(capture.Contains("secure store key from the key file"));

    std::string sealed = *store.Encrypt("token");
    // A second chain and store over the same directory, still without a bus, can open the text
    // only by reading the key back from the file.
    SecureStore nextRun(FallbackKeyProvider::Desktop(root.Path()));
    EXPECT_EQ(nextRun.Decrypt(sealed), "token");
}

} // namespace StoreKeyProviderTest
