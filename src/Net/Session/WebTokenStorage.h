#pragma once

#include "Net/Session/ITokenStorage.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class StoredSettings;
}

namespace Casino::Net {

// The browser build's storage. Browser storage is empty in this build, so the token is held in
// memory only. Nothing in the system creates one; the application root only asks whether the
// storage it holds is one.
class WebTokenStorage final : public ITokenStorage
{
public:
    WebTokenStorage();
    // Over given stored settings (tests); they must outlive the storage.
    explicit WebTokenStorage(Platform::StoredSettings& settings);

    [[nodiscard]] std::optional<std::string> LoadRefreshToken() override;
    void SaveRefreshToken(std::string_view refreshToken) override;
    // Empties the memory, deletes the browser key and "casino.auth.refresh", and saves.
    void Clear() override;
    [[nodiscard]] bool IsSecure() const override { return false; }
    [[nodiscard]] bool IsPersistent() const noexcept { return _durable; }

private:
    // Browser storage; empty in this build (none, false, nothing).
    [[nodiscard]] static std::optional<std::string> BrowserRead(std::string_view key);
    [[nodiscard]] static bool BrowserWrite(std::string_view key, std::string_view value);
    static void BrowserDelete(std::string_view key);

    Platform::StoredSettings& _settings;
    // No constructor sets it: the browser build would.
    const bool _durable = false;
    mutable std::mutex _memoryGate;
    std::optional<std::string> _memory;
};

} // namespace Casino::Net
