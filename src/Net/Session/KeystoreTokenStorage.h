#pragma once

#include "Net/Session/ITokenStorage.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class SecureStore;
class StoredSettings;
} // namespace Platform

namespace Casino::Net {

// The app's refresh-token storage: the token is sealed by the platform's secure store before it
// touches stored settings, or, when sealing does not work here, held in memory only. Either way
// it is never written in the clear, so IsSecure is always true.
class KeystoreTokenStorage final : public ITokenStorage
{
public:
    // The log line and the source file named when the sealing class cannot be reached.
    static constexpr std::string_view kSealerSource = "src/Platform/Store/SecureStore.cpp";

    // Over the process's stored settings and secure store.
    KeystoreTokenStorage();
    // Over given ones (tests); both must outlive the storage. Probes the sealer once, then moves a
    // plain token out of "casino.auth.refresh".
    KeystoreTokenStorage(Platform::StoredSettings& settings, Platform::SecureStore& sealer);

    [[nodiscard]] std::optional<std::string> LoadRefreshToken() override;
    void SaveRefreshToken(std::string_view refreshToken) override;
    void Clear() override;
    [[nodiscard]] bool IsSecure() const override { return true; }
    // Whether the session survives a restart (sealing works here).
    [[nodiscard]] bool IsPersistent() const noexcept { return _sealedAtRest; }
    // Whether the sealing key is held by the desktop keyring rather than a file beside the
    // stored settings, which seals the token against a glance but not against a copy of both.
    [[nodiscard]] bool KeyInKeyring() const noexcept { return _sealedAtRest && _keySource == kKeyringSource; }

    static constexpr std::string_view kKeyringSource = "desktop keyring";

private:
    [[nodiscard]] bool Probe();
    void MigratePlainToken();
    void SetMemory(std::optional<std::string> token);

    Platform::StoredSettings& _settings;
    Platform::SecureStore& _sealer;
    // Set by the probe, so declared before the flag it initialises.
    std::string _keySource;
    const bool _sealedAtRest;
    mutable std::mutex _memoryGate;
    std::optional<std::string> _memory;
};

} // namespace Casino::Net
