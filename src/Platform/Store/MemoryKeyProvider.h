#pragma once

#include "Platform/Store/IKeyProvider.h"

#include <memory>
#include <mutex>

namespace Platform {

// A key held in memory only, for tests: a given key or a random one, and a switch that makes it
// answer none (so SecureStore's SelfTest, Encrypt and Decrypt fail).
class MemoryKeyProvider final : public IKeyProvider
{
public:
    // A random key.
    MemoryKeyProvider();
    explicit MemoryKeyProvider(const SecretKey& key);

    // A provider that never answers.
    [[nodiscard]] static std::shared_ptr<MemoryKeyProvider> Failing();
    void SetFailing(bool failing);

    [[nodiscard]] std::optional<SecretKey> Key() override;
    [[nodiscard]] std::string_view Name() const override { return "memory"; }

private:
    std::mutex _gate;
    std::optional<SecretKey> _key;
    bool _failing = false;
};

} // namespace Platform
