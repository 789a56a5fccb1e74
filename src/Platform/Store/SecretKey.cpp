/*
 * Builds keys from random or given bytes and wipes them with sodium_memzero, which the compiler
 * does not optimise away as it may a plain memset.
 */
#include "Platform/Store/SecretKey.h"

#include <sodium.h>

#include <algorithm>

namespace Platform {

SecretKey::SecretKey(const Bytes& bytes) : _bytes(bytes) {}

SecretKey::~SecretKey()
{
    sodium_memzero(_bytes.data(), _bytes.size());
}

std::optional<SecretKey> SecretKey::Random()
{
    if (sodium_init() < 0) return std::nullopt;
    Bytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    SecretKey key(bytes);
    // The key holds its own copy, so without this wipe a second one would stay on the stack.
    sodium_memzero(bytes.data(), bytes.size());
    return key;
}

std::optional<SecretKey> SecretKey::FromBytes(std::span<const uint8_t> bytes)
{
    if (bytes.size() != kSize) return std::nullopt;
    Bytes copy{};
    std::copy(bytes.begin(), bytes.end(), copy.begin());
    SecretKey key(copy);
    sodium_memzero(copy.data(), copy.size());
    return key;
}

bool SecretKey::operator==(const SecretKey& other) const
{
    return sodium_memcmp(_bytes.data(), other._bytes.data(), kSize) == 0;
}

} // namespace Platform
