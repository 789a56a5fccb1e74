/*
 * Seals and opens texts with XChaCha20-Poly1305 under a key from the current provider. Encrypt,
 * Decrypt and SelfTest first call CurrentKey, which also initialises sodium, then use Seal and
 * Open; a missing key ends them with none or false. The sealed form is base64 of nonce, cipher
 * text and tag, so Open needs nothing beside it but the key. The provider pointer is the shared
 * state, guarded by the lock.
 */
#include "Platform/Store/SecureStore.h"

#include "Platform/Store/Base64.h"
#include "Platform/Store/DataDirectory.h"
#include "Platform/Store/FallbackKeyProvider.h"

#include <sodium.h>

#include <vector>

namespace Platform {

namespace {

constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(SecretKey::kSize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

// Binds every sealed text to this use, so it cannot pass for another cipher text of the app.
constexpr std::string_view kAssociatedData = "app.zorvan.casino.secure/v1";
constexpr std::string_view kProbeText = "secure store self-test";

const uint8_t* Bytes(std::string_view text)
{
    return reinterpret_cast<const uint8_t*>(text.data());
}

std::string Seal(const SecretKey& key, std::string_view plain)
{
    // With the 24-byte nonce and 16-byte tag, a 5-byte text gives 45 bytes, or 60 base64
    // characters.
    std::vector<uint8_t> sealed(kNonceSize + plain.size() + kTagSize);
    // A fresh nonce for each seal: reusing one under the same key would break the cipher, and 24
    // random bytes make a repeat negligible.
    randombytes_buf(sealed.data(), kNonceSize);
    unsigned long long cipherSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kNonceSize, &cipherSize, Bytes(plain),
                                               plain.size(), Bytes(kAssociatedData), kAssociatedData.size(),
                                               nullptr, sealed.data(), key.View().data());
    return Base64::Encode(sealed);
}

std::optional<std::string> Open(const SecretKey& key, std::string_view sealedText)
{
    std::optional<std::vector<uint8_t>> sealed = Base64::Decode(sealedText);
    // Anything under 40 bytes cannot hold a nonce and a tag, and the unsigned subtraction below
    // would wrap. Exactly 40 is an empty text.
    if (!sealed || sealed->size() < kNonceSize + kTagSize) return std::nullopt;
    std::string plain(sealed->size() - kNonceSize - kTagSize, '\0');
    unsigned long long plainSize = 0;
    // Fails when the key, nonce, associated data, cipher text or tag does not match; plain is then
    // discarded.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<uint8_t*>(plain.data()), &plainSize, nullptr, sealed->data() + kNonceSize,
            sealed->size() - kNonceSize, Bytes(kAssociatedData), kAssociatedData.size(), sealed->data(),
            key.View().data()) != 0)
        return std::nullopt;
    plain.resize(plainSize);
    return plain;
}

} // namespace

SecureStore::SecureStore(std::shared_ptr<IKeyProvider> keys) : _keys(std::move(keys)) {}

SecureStore& SecureStore::Shared()
{
    static SecureStore shared(FallbackKeyProvider::Desktop(DataDirectory::Default()));
    return shared;
}

void SecureStore::SetKeyProviderForTests(std::shared_ptr<IKeyProvider> keys)
{
    // Null puts a newly built desktop chain back, which asks its sources afresh.
    if (!keys) keys = FallbackKeyProvider::Desktop(DataDirectory::Default());
    SecureStore& shared = Shared();
    std::lock_guard lock(shared._gate);
    shared._keys = std::move(keys);
}

std::string SecureStore::KeySource() const
{
    std::lock_guard lock(_gate);
    return _keys ? std::string(_keys->Name()) : std::string("none");
}

bool SecureStore::SelfTest()
{
    std::optional<SecretKey> key = CurrentKey();
    if (!key) return false;
    std::optional<std::string> opened = Open(*key, Seal(*key, kProbeText));
    return opened && *opened == kProbeText;
}

std::optional<std::string> SecureStore::Encrypt(std::string_view plain)
{
    std::optional<SecretKey> key = CurrentKey();
    if (!key) return std::nullopt;
    return Seal(*key, plain);
}

std::optional<std::string> SecureStore::Decrypt(std::string_view sealed)
{
    std::optional<SecretKey> key = CurrentKey();
    if (!key) return std::nullopt;
    return Open(*key, sealed);
}

// Checks form and length without a key, so true does not mean that Decrypt will succeed.
bool SecureStore::LooksSealed(std::string_view sealed)
{
    const std::optional<std::vector<uint8_t>> bytes = Base64::Decode(sealed);
    return bytes && bytes->size() >= kNonceSize + kTagSize;
}

std::optional<SecretKey> SecureStore::CurrentKey() const
{
    // sodium_init may be called repeatedly and returns 1 when already done, so only a negative
    // value is a failure.
    if (sodium_init() < 0) return std::nullopt;
    std::shared_ptr<IKeyProvider> keys;
    {
        std::lock_guard lock(_gate);
        // The copied pointer keeps the provider alive if another thread swaps it while Key runs.
        keys = _keys;
    }
    // Asked outside the lock: the desktop chain may wait on the keyring.
    return keys ? keys->Key() : std::nullopt;
}

} // namespace Platform
