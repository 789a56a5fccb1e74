/*
 * Checks that SecureStore seals text into base64 and opens it again only when the text is
 * unchanged and the key is the same. The fixture keeps a pointer to the MemoryKeyProvider that its
 * store uses, so a test can read the key or make the source fail after sealing. Refusals come back
 * as an empty optional from Encrypt and Decrypt and as false from SelfTest and LooksSealed. The
 * last test changes the key source of the shared store and has to put the default back when it
 * ends.
 */
#include "Platform/Store/SecureStore.h"

#include "Platform/Store/Base64.h"
#include "Platform/Store/MemoryKeyProvider.h"

#include <gtest/gtest.h>

#include <vector>

using Platform::Base64;
using Platform::MemoryKeyProvider;
using Platform::SecretKey;
using Platform::SecureStore;

namespace StoreSecureStoreTest {

// What sealing adds to the plain text: 40 bytes. The 5 bytes of "token" become 45, or 60 base64
// characters, and an empty text still seals to 40 bytes.
constexpr size_t kNonceAndTagSize = 24 + 16;

class SecureStoreTest : public testing::Test
{
protected:
    // Declared before _store, whose initialiser reads it.
    std::shared_ptr<MemoryKeyProvider> _keys = std::make_shared<MemoryKeyProvider>();
    SecureStore _store{_keys};
};

struct PlainCase
{
    const char* Why;
    std::string Plain;
};

const std::vector<PlainCase> kPlainCases = {
    {"empty", ""},
    {"a token", "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJwMSJ9.c2ln"},
    {"NUL bytes", std::string("a\0b\0", 4)},
    {"non-ASCII", "\xE0\xA4\xB9\xF0\x9F\x98\x80"},
    {"long", std::string(10000, 'x')},
};

TEST_F(SecureStoreTest, SealedTextsOpenToTheirPlainText)
{
    for (const auto& row : kPlainCases) {
        SCOPED_TRACE(row.Why);
        std::optional<std::string> sealed = _store.Encrypt(row.Plain);
        ASSERT_TRUE(sealed);
        EXPECT_FALSE(sealed->empty());
        std::optional<std::vector<uint8_t>> bytes = Base64::Decode(*sealed);
        ASSERT_TRUE(bytes) << "the sealed form is base64 text";
        EXPECT_EQ(bytes->size(), row.Plain.size() + kNonceAndTagSize);
        // Short texts are left out: an empty one is found in any string, and a few characters
        // could turn up in the base64 by chance.
        if (row.Plain.size() > 8) {
            EXPECT_EQ(sealed->find(row.Plain), std::string::npos);
        }
        EXPECT_EQ(_store.Decrypt(*sealed), row.Plain);
    }
}

TEST_F(SecureStoreTest, SealingTheSameTextTwiceGivesDifferentTexts)
{
    EXPECT_NE(_store.Encrypt("token"), _store.Encrypt("token")) << "each seal draws a fresh nonce";
}

TEST_F(SecureStoreTest, AnyChangedByteFailsToOpen)
{
    std::optional<std::string> sealed = _store.Encrypt("refresh-token");
    ASSERT_TRUE(sealed);
    std::vector<uint8_t> bytes = *Base64::Decode(*sealed);
    // Flips the lowest bit of one byte at a time, so nonce, tag and cipher text are all covered
    // wherever they lie. The 13 bytes of "refresh-token" seal to 53, which makes 53 passes.
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::vector<uint8_t> tampered = bytes;
        tampered[i] ^= 0x01;
        EXPECT_FALSE(_store.Decrypt(Base64::Encode(tampered))) << "byte " << i;
    }
    // The cut and the extended bytes are encoded afresh, so the base64 is well formed and the
    // refusal has to come from opening the seal.
    std::vector<uint8_t> shortened(bytes.begin(), bytes.end() - 1);
    EXPECT_FALSE(_store.Decrypt(Base64::Encode(shortened)));
    std::vector<uint8_t> lengthened = bytes;
    lengthened.push_back(0);
    EXPECT_FALSE(_store.Decrypt(Base64::Encode(lengthened)));
}

TEST_F(SecureStoreTest, TextsThatAreNotSealedTextsFailToOpen)
{
    // The length of this text matters to the "padding dropped" row: 13 + 40 = 53 bytes is not a
    // multiple of three, so the base64 ends in '='. With 14 bytes the total would be 54, find
    // would give npos, and substr would return the whole text, which opens.
    std::string sealed = *_store.Encrypt("refresh-token");
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"empty", ""},
        {"not base64", "not base64!"},
        {"a trailing newline", sealed + "\n"},
        {"padding dropped", sealed.substr(0, sealed.find('='))},
        {"an inner space", sealed.substr(0, 8) + " " + sealed.substr(8)},
        {"base64 shorter than nonce and tag", Base64::Encode(std::vector<uint8_t>(kNonceAndTagSize - 1, 7))},
        {"nonce and tag of zeros", Base64::Encode(std::vector<uint8_t>(kNonceAndTagSize, 0))},
    };
    for (const auto& [why, text] : rows)
        EXPECT_FALSE(_store.Decrypt(text)) << why;
}

TEST_F(SecureStoreTest, OnlyTextsOfTheSealedShapeLookSealedWhateverTheKey)
{
    const std::string sealed = *_store.Encrypt("refresh-token");
    const std::string underAnotherKey = *SecureStore(std::make_shared<MemoryKeyProvider>()).Encrypt("x");
    struct Row
    {
        const char* Why;
        std::string Text;
        bool Looks;
    };
    // Forty bytes are just enough for the seal of an empty text, so the zeros look sealed here
    // although Decrypt refuses them; 39 bytes are too few. A true answer therefore does not
    // promise that the text will open.
    const Row rows[] = {
        {"sealed here", sealed, true},
        // The shape is all it checks: the key it was sealed under cannot be told.
        {"sealed under another key", underAnotherKey, true},
        {"nonce and tag of zeros", Base64::Encode(std::vector<uint8_t>(kNonceAndTagSize, 0)), true},
        {"empty", "", false},
        {"not base64", "not base64!", false},
        {"a trailing newline", sealed + "\n", false},
        {"base64 shorter than nonce and tag", Base64::Encode(std::vector<uint8_t>(kNonceAndTagSize - 1, 7)),
         false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SecureStore::LooksSealed(row.Text), row.Looks) << row.Why;
}

TEST_F(SecureStoreTest, AnotherKeyCannotOpenIt)
{
    std::string sealed = *_store.Encrypt("refresh-token");
    SecureStore other(std::make_shared<MemoryKeyProvider>());
    EXPECT_FALSE(other.Decrypt(sealed));
    // A separate provider holding the same key opens the text, so what counts is the key's value
    // and not the object that supplied it.
    SecureStore sameKey(std::make_shared<MemoryKeyProvider>(*_keys->Key()));
    EXPECT_EQ(sameKey.Decrypt(sealed), "refresh-token");
}

TEST_F(SecureStoreTest, SelfTestPassesWithAKeyAndFailsWithout)
{
    EXPECT_TRUE(_store.SelfTest());
    std::string sealed = *_store.Encrypt("refresh-token");

    // The store has already sealed with this key, yet it must refuse once the source fails, so it
    // may not carry on with a key from an earlier call.
    _keys->SetFailing(true);
    EXPECT_FALSE(_store.SelfTest());
    EXPECT_FALSE(_store.Encrypt("refresh-token")) << "a refused seal, after a self-test that passed";
    EXPECT_FALSE(_store.Decrypt(sealed));

    EXPECT_FALSE(SecureStore(MemoryKeyProvider::Failing()).SelfTest());
    // A null provider counts as a source without a key: the store can be built, and its calls
    // report failure.
    EXPECT_FALSE(SecureStore(nullptr).SelfTest());
    EXPECT_FALSE(SecureStore(nullptr).Encrypt("x"));
}

TEST(SecureStoreShared, TakesTheKeySourceGivenForTests)
{
    // The failing source goes in first and a working one second, so the change in SelfTest's
    // answer shows that the shared store takes up a new source even after it has been used.
    SecureStore::SetKeyProviderForTests(MemoryKeyProvider::Failing());
    EXPECT_FALSE(SecureStore::Shared().SelfTest());

    SecureStore::SetKeyProviderForTests(std::make_shared<MemoryKeyProvider>());
    EXPECT_TRUE(SecureStore::Shared().SelfTest());
    std::optional<std::string> sealed = SecureStore::Shared().Encrypt("token");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(SecureStore::Shared().Decrypt(*sealed), "token");

    SecureStore::SetKeyProviderForTests(nullptr); // a fresh desktop chain, not asked until used
}

} // namespace StoreSecureStoreTest
