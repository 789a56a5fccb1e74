#pragma once

#include "Net/Session/ITokenStorage.h"
#include "Net/Session/TokenStorageKeys.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class StoredSettings;
}

namespace Casino::Net {

// The plain fallback storage. It never writes a token in the clear: the token lives in memory for
// this run only. A plain value found under its key (left by an older build) is taken once at
// construction and deleted from stored settings.
class SettingsTokenStorage final : public ITokenStorage
{
public:
    // An empty key takes "casino.auth.refresh". Over the process's stored settings.
    explicit SettingsTokenStorage(std::string_view key = TokenStorageKeys::Plain);
    // Over given stored settings (tests); they must outlive the storage.
    SettingsTokenStorage(Platform::StoredSettings& settings, std::string_view key = TokenStorageKeys::Plain);

    [[nodiscard]] std::optional<std::string> LoadRefreshToken() override;
    void SaveRefreshToken(std::string_view refreshToken) override;
    // Empties the memory, deletes the key and saves.
    void Clear() override;
    [[nodiscard]] bool IsSecure() const override { return false; }
    [[nodiscard]] const std::string& Key() const noexcept { return _key; }

private:
    void TakePlainValue();

    Platform::StoredSettings& _settings;
    const std::string _key;
    mutable std::mutex _memoryGate;
    std::optional<std::string> _memory;
};

} // namespace Casino::Net
