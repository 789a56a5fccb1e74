/*
 * Hands out one in-memory key under a lock, or none while the failing switch is on; the key itself
 * is kept, so switching back restores the same one.
 */
#include "Platform/Store/MemoryKeyProvider.h"

namespace Platform {

MemoryKeyProvider::MemoryKeyProvider() : _key(SecretKey::Random()) {}

MemoryKeyProvider::MemoryKeyProvider(const SecretKey& key) : _key(key) {}

std::shared_ptr<MemoryKeyProvider> MemoryKeyProvider::Failing()
{
    auto provider = std::make_shared<MemoryKeyProvider>();
    provider->SetFailing(true);
    return provider;
}

void MemoryKeyProvider::SetFailing(bool failing)
{
    std::lock_guard lock(_gate);
    _failing = failing;
}

std::optional<SecretKey> MemoryKeyProvider::Key()
{
    std::lock_guard lock(_gate);
    if (_failing) return std::nullopt;
    return _key;
}

} // namespace Platform
