/*
 * Keeps one refresh token in memory behind a mutex, and turns to a browser store for loads and
 * saves when _durable is true. With _durable false, a load is answered from _memory and a save
 * ends there; the Browser helpers hold nothing.
 */
#include "Net/Session/WebTokenStorage.h"

#include "Net/Session/TokenStorageKeys.h"
#include "Platform/Core/Log.h"
#include "Platform/Store/StoredSettings.h"

namespace Casino::Net {

namespace {

constexpr std::string_view kBrowserRefused =
    "[auth] Browser storage refused the write; holding the session in memory only.";

} // namespace

WebTokenStorage::WebTokenStorage() : WebTokenStorage(Platform::StoredSettings::Shared()) {}

WebTokenStorage::WebTokenStorage(Platform::StoredSettings& settings) : _settings(settings) {}

std::optional<std::string> WebTokenStorage::LoadRefreshToken()
{
    // _durable is const, so it is read without the gate.
    if (_durable) {
        std::optional<std::string> stored = BrowserRead(TokenStorageKeys::Web);
        if (stored && !stored->empty()) return stored;
        return std::nullopt;
    }
    std::lock_guard lock(_memoryGate);
    if (_memory && !_memory->empty()) return _memory;
    return std::nullopt;
}

void WebTokenStorage::SaveRefreshToken(std::string_view refreshToken)
{
    if (refreshToken.empty()) {
        // Runs before the gate is taken, because Clear locks the same non-recursive mutex.
        Clear();
        return;
    }
    {
        std::lock_guard lock(_memoryGate);
        _memory = std::string(refreshToken);
    }
    if (_durable && !BrowserWrite(TokenStorageKeys::Web, refreshToken))
        Platform::Log::Warning(kBrowserRefused);
}

void WebTokenStorage::Clear()
{
    {
        std::lock_guard lock(_memoryGate);
        _memory.reset();
    }
    BrowserDelete(TokenStorageKeys::Web);
    // This class never writes the Plain key, yet clearing removes any copy in the settings,
    // whatever _durable says.
    _settings.DeleteKey(TokenStorageKeys::Plain);
    _settings.Save();
}

std::optional<std::string> WebTokenStorage::BrowserRead(std::string_view /*key*/)
{
    return std::nullopt;
}

bool WebTokenStorage::BrowserWrite(std::string_view /*key*/, std::string_view /*value*/)
{
    return false;
}

void WebTokenStorage::BrowserDelete(std::string_view /*key*/) {}

} // namespace Casino::Net
