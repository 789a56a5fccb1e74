// The keyring item's text, shared by both builds of the keyring provider.
#include "Platform/Store/Base64.h"
#include "Platform/Store/KeyringKeyProvider.h"

#include <sodium.h>

#include <vector>

namespace Platform {

std::string KeyringKeyProvider::TextOf(const SecretKey& key)
{
    return Base64::Encode(key.View());
}

std::optional<SecretKey> KeyringKeyProvider::KeyFromText(std::string_view text)
{
    std::optional<std::vector<uint8_t>> bytes = Base64::Decode(text);
    if (!bytes) return std::nullopt;
    std::optional<SecretKey> key = SecretKey::FromBytes(*bytes);
    sodium_memzero(bytes->data(), bytes->size());
    return key;
}

} // namespace Platform
