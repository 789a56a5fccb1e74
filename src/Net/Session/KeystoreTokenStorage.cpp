/*
 * Keeps the refresh token sealed in stored settings when the sealer passes its self-test, and in
 * process memory when it does not. Construction probes the sealer once, and the result decides
 * where later loads look and how saves store. It then takes a plain token found under the old key
 * out of the settings and passes it through SaveRefreshToken. A sealed value that turns out
 * unusable on load is erased and the reason logged. The mutex guards the in-memory token only, not
 * the calls on the settings.
 */
#include "Net/Session/KeystoreTokenStorage.h"

#include "Net/Session/TokenStorageKeys.h"
#include "Platform/Core/Log.h"
#include "Platform/Store/SecureStore.h"
#include "Platform/Store/StoredSettings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace Casino::Net {

namespace {

// What this program really does: XChaCha20-Poly1305 under a key from the keyring or a key file.
constexpr std::string_view kSealedPrefix =
    "[auth] Refresh token sealed (XChaCha20-Poly1305) with a key from the ";
constexpr std::string_view kKeyFileSource = "key file";
constexpr std::string_view kKeyFileCaveat =
    "; the key file lies beside the stored settings, so a copy of both opens the token";
constexpr std::string_view kSelfTestFailed =
    "[auth] Sealing self-test failed (no key from the desktop keyring or a key file). The session will "
    "not survive a restart.";
constexpr std::string_view kSealRefused =
    "[auth] The secure store refused to seal the refresh token; holding it in memory only.";
constexpr std::string_view kSettingsFacility = "StoredSettings";
// Each reason names what was wrong with the stored value, never the value itself.
constexpr std::string_view kDroppedPrefix = "[auth] Dropped the stored session (sign-in needed): ";
constexpr std::string_view kSealedNotText = "the sealed refresh token is empty or not text";
constexpr std::string_view kSealedDamaged = "the sealed refresh token is damaged (not a sealed text)";
constexpr std::string_view kSealedOtherKey =
    "the sealed refresh token does not open under the present key (the key was replaced or lost, or the "
    "value was altered)";
constexpr std::string_view kSealedEmpty = "the sealed refresh token opened to an empty token";
constexpr std::string_view kPlainNotText =
    "[auth] Removed a plaintext refresh token left by an older build: the value is empty or not text.";

// Gives a readable type name for the log. __cxa_demangle allocates its result with malloc, hence
// the release through free; when it fails, the mangled name is used.
std::string TypeName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void LogSealerUnavailable(std::string_view typeName)
{
    Platform::Log::Error("[auth] app.zorvan.casino.secure.SecureStore unavailable (" + std::string(typeName) +
                         "). Refresh tokens will be memory-only. Check that " +
                         std::string(KeystoreTokenStorage::kSealerSource) + " compiled into the build.");
}

} // namespace

KeystoreTokenStorage::KeystoreTokenStorage()
    : KeystoreTokenStorage(Platform::StoredSettings::Shared(), Platform::SecureStore::Shared())
{
}

// Probe runs while members are still being initialised: the settings, the sealer and _keySource
// exist by then, but _memoryGate and _memory do not, so Probe must not touch them. The migration
// waits for the constructor body because saving may need both.
KeystoreTokenStorage::KeystoreTokenStorage(Platform::StoredSettings& settings, Platform::SecureStore& sealer)
    : _settings(settings), _sealer(sealer), _sealedAtRest(Probe())
{
    MigratePlainToken();
}

// Answers whether sealing works. An exception from the sealer is logged and becomes false, so the
// storage falls back to memory instead of failing to construct.
bool KeystoreTokenStorage::Probe()
{
    try {
        if (_sealer.SelfTest()) {
            _keySource = _sealer.KeySource();
            std::string line = std::string(kSealedPrefix) + _keySource;
            // The source is compared as text, so the caveat appears only while this constant
            // equals what the secure store reports.
            if (_keySource == kKeyFileSource) line += kKeyFileCaveat;
            Platform::Log::Info(line + ".");
            return true;
        }
        Platform::Log::Error(kSelfTestFailed);
        return false;
    } catch (const std::exception& error) {
        LogSealerUnavailable(TypeName(typeid(error)));
    } catch (...) {
        LogSealerUnavailable("unknown");
    }
    return false;
}

void KeystoreTokenStorage::MigratePlainToken()
{
    // Tells a missing key, which needs no work, from a present one whose value reads as empty and
    // has to be deleted.
    if (!_settings.HasKey(TokenStorageKeys::Plain)) return;
    const std::string plain = _settings.GetString(TokenStorageKeys::Plain);
    if (plain.empty()) {
        // An integer (or nothing) under the old key is no session, and would stay on disk for good.
        _settings.DeleteKey(TokenStorageKeys::Plain);
        _settings.Save();
        Platform::Log::Warning(kPlainNotText);
        return;
    }
    // Out of the clear first: a crash after this point loses the session, never leaks it.
    _settings.DeleteKey(TokenStorageKeys::Plain);
    _settings.Save();
    // Without working sealing this puts the token in memory, so the migrated session lasts for
    // this run only.
    SaveRefreshToken(plain);
    Platform::Log::Info("[auth] Migrated a refresh token out of plaintext " + std::string(kSettingsFacility) +
                        ".");
}

std::optional<std::string> KeystoreTokenStorage::LoadRefreshToken()
{
    if (!_sealedAtRest) {
        std::lock_guard lock(_memoryGate);
        if (_memory && !_memory->empty()) return _memory;
        return std::nullopt;
    }
    if (!_settings.HasKey(TokenStorageKeys::Sealed)) return std::nullopt;
    const std::string sealed = _settings.GetString(TokenStorageKeys::Sealed);
    // Points at one of the string constants above, so it stays valid after Clear has erased the
    // stored value.
    std::string_view why;
    if (sealed.empty()) {
        why = kSealedNotText;
    } else {
        std::optional<std::string> token = _sealer.Decrypt(sealed);
        if (token && !token->empty()) return token;
        // Three cases get their own reason: a value that opened to nothing, one with the sealed
        // form that did not open, and one without that form. The log can then tell them apart
        // after the value is gone.
        if (token)
            why = kSealedEmpty;
        else
            why = Platform::SecureStore::LooksSealed(sealed) ? kSealedOtherKey : kSealedDamaged;
    }
    // A value that cannot be used never will be: forget it, on disk too, so the player signs in
    // again and the next start does not meet it.
    Clear();
    Platform::Log::Warning(std::string(kDroppedPrefix).append(why));
    return std::nullopt;
}

void KeystoreTokenStorage::SaveRefreshToken(std::string_view refreshToken)
{
    // TokenStore::Adopt passes an empty text for a session without a refresh token, so this path
    // also removes the token of the session before it.
    if (refreshToken.empty()) {
        Clear();
        return;
    }
    if (!_sealedAtRest) {
        SetMemory(std::string(refreshToken));
        return;
    }
    const std::optional<std::string> sealed = _sealer.Encrypt(refreshToken);
    if (!sealed || sealed->empty()) {
        SetMemory(std::string(refreshToken));
        Platform::Log::Error(kSealRefused);
        return;
    }
    _settings.SetString(TokenStorageKeys::Sealed, *sealed);
    _settings.Save();
}

// Removes the token from memory and from both settings keys, whichever mode is in use. A sealed
// value from an earlier run therefore goes too when sealing does not work in this one.
void KeystoreTokenStorage::Clear()
{
    SetMemory(std::nullopt);
    _settings.DeleteKey(TokenStorageKeys::Sealed);
    _settings.DeleteKey(TokenStorageKeys::Plain);
    _settings.Save();
}

// Takes the lock itself. The mutex is not recursive, so a caller must not already hold it.
void KeystoreTokenStorage::SetMemory(std::optional<std::string> token)
{
    std::lock_guard lock(_memoryGate);
    _memory = std::move(token);
}

} // namespace Casino::Net
