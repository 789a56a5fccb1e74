/*
 * Holds the refresh token in memory behind a mutex; stored settings serve only to take over and
 * delete a value left under the key. The token is gone when the object is.
 */
#include "Net/Session/SettingsTokenStorage.h"

#include "Platform/Store/StoredSettings.h"

namespace Casino::Net {

namespace {

std::string KeyOrDefault(std::string_view key)
{
    return std::string(key.empty() ? TokenStorageKeys::Plain : key);
}

} // namespace

SettingsTokenStorage::SettingsTokenStorage(std::string_view key)
    : SettingsTokenStorage(Platform::StoredSettings::Shared(), key)
{
}

SettingsTokenStorage::SettingsTokenStorage(Platform::StoredSettings& settings, std::string_view key)
    : _settings(settings), _key(KeyOrDefault(key))
{
    TakePlainValue();
}

// Runs only from the constructor, before another thread can reach the object, so _memory is set
// without the lock.
void SettingsTokenStorage::TakePlainValue()
{
    std::string plain = _settings.GetString(_key);
    if (!_settings.HasKey(_key)) return;
    _settings.DeleteKey(_key);
    _settings.Save();
    // A value that reads as empty has been deleted like any other, but does not become a token.
    if (!plain.empty()) _memory = std::move(plain);
}

std::optional<std::string> SettingsTokenStorage::LoadRefreshToken()
{
    std::lock_guard lock(_memoryGate);
    if (_memory && !_memory->empty()) return _memory;
    return std::nullopt;
}

void SettingsTokenStorage::SaveRefreshToken(std::string_view refreshToken)
{
    if (refreshToken.empty()) {
        Clear();
        return;
    }
    std::lock_guard lock(_memoryGate);
    _memory = std::string(refreshToken);
}

void SettingsTokenStorage::Clear()
{
    {
        std::lock_guard lock(_memoryGate);
        _memory.reset();
    }
    // The lock is released by now, so a load on another thread does not wait for the settings to
    // be saved.
    _settings.DeleteKey(_key);
    _settings.Save();
}

} // namespace Casino::Net
