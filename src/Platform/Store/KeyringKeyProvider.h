#pragma once

#include "Platform/Store/IKeyProvider.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The key in the desktop keyring (Secret Service, through libsecret): schema
// "app.zorvan.casino.secure", attribute "purpose" = "refresh-token-key", the key as base64 text.
// Made and stored on first use. Answers none at once when there is no session bus, and within
// the bound when the keyring does not answer (no daemon, a locked collection waiting on a
// prompt); the bound covers the lookup and the store together. Builds without libsecret always
// answer none.
class KeyringKeyProvider final : public IKeyProvider
{
public:
    static constexpr std::chrono::milliseconds kDefaultBound{2000};

    explicit KeyringKeyProvider(std::chrono::milliseconds bound = kDefaultBound);

    // Whether this build talks to a keyring at all.
    [[nodiscard]] static bool IsBuiltIn();

    [[nodiscard]] std::optional<SecretKey> Key() override;
    [[nodiscard]] std::string_view Name() const override { return "desktop keyring"; }

    // The item's text for a key (its base64; the caller wipes it) and the key an item's text
    // holds: none unless the text is the base64 of exactly SecretKey::kSize bytes. Every build
    // has them, with or without libsecret.
    [[nodiscard]] static std::string TextOf(const SecretKey& key);
    [[nodiscard]] static std::optional<SecretKey> KeyFromText(std::string_view text);

private:
    [[maybe_unused]] std::chrono::milliseconds _bound; // unused in builds without libsecret
};

} // namespace Platform
