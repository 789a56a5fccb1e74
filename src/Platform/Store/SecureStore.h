#pragma once

#include "Platform/Store/IKeyProvider.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Seals short secrets (the refresh token) for storage: XChaCha20-Poly1305 with a random nonce
// per seal, the key from an IKeyProvider. The sealed text is base64 of nonce and ciphertext;
// nothing about it is meant to be read by anyone else. Internally locked: any thread.
class SecureStore
{
public:
    // A null provider is a store without a key.
    explicit SecureStore(std::shared_ptr<IKeyProvider> keys);
    SecureStore(const SecureStore&) = delete;
    SecureStore& operator=(const SecureStore&) = delete;

    // The process-wide store, keyed by the desktop chain (keyring, else the key file in
    // DataDirectory::Default()); no key is looked for before the first call.
    static SecureStore& Shared();
    // Gives Shared() another key source (MemoryKeyProvider::Failing() makes SelfTest fail);
    // nullptr puts back a fresh desktop chain.
    static void SetKeyProviderForTests(std::shared_ptr<IKeyProvider> keys);

    // True when a key is at hand and a probe text seals and opens again.
    [[nodiscard]] bool SelfTest();
    // The sealed text (never empty, also for an empty plain text); none without a key.
    [[nodiscard]] std::optional<std::string> Encrypt(std::string_view plain);
    // The plain text; none for a text that is not base64, too short, altered in any byte,
    // sealed under another key, or when there is no key.
    [[nodiscard]] std::optional<std::string> Decrypt(std::string_view sealed);
    // Whether a text has the shape of a sealed one (base64, long enough for nonce and tag), so
    // a caller can tell a damaged value from one sealed under another key. Needs no key.
    [[nodiscard]] static bool LooksSealed(std::string_view sealed);
    // The name of the key's source ("desktop keyring", "key file", ...), known once a key was
    // asked for; "none" without a provider or before.
    [[nodiscard]] std::string KeySource() const;

private:
    [[nodiscard]] std::optional<SecretKey> CurrentKey() const; // none without sodium or a key

    mutable std::mutex _gate;
    std::shared_ptr<IKeyProvider> _keys;
};

} // namespace Platform
