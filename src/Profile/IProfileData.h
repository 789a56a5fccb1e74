#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Casino::Profile {

// Where the refresh token lives, as the profile tells the player.
enum class CredentialStorage : int32_t
{
    // Sealed under a key the desktop keyring holds: the session survives a restart.
    Sealed = 0,
    // Sealing is not available here: the token is held in memory for this run only.
    MemoryOnly = 1,
    // Written without the device's protection.
    Unprotected = 2,
    // Sealed, but under a key file that lies beside the token: it survives a restart and stops
    // a glance at the settings, not a copy of the data directory.
    SealedBesideKeyFile = 3,
};

// What the Profile tab shows of the session and the wallet. Main thread.
class IProfileData
{
public:
    virtual ~IProfileData() = default;

    // The signed-in player's id; 0 when none.
    [[nodiscard]] virtual int32_t PlayerNumber() const = 0;
    [[nodiscard]] virtual bool HasSession() const = 0;
    [[nodiscard]] virtual bool CredentialStorageIsSecure() const = 0;
    [[nodiscard]] virtual CredentialStorage Storage() const = 0;
    // The balance as a four-decimal wire amount from the last read of this session; none before.
    [[nodiscard]] virtual std::optional<std::string> Balance() = 0;
    // "INR · USD · USDT" from the last read of this session; none before.
    [[nodiscard]] virtual std::optional<std::string> CurrencyLine() = 0;
    [[nodiscard]] virtual std::optional<std::string> ServerHost() const = 0;
    // Reads the wallet; done(ok) on the main thread, never for a read of an earlier session.
    virtual void Load(std::function<void(bool ok)> done) = 0;
    // Ends the session; done on the main thread whatever happened.
    virtual void SignOut(std::function<void()> done) = 0;
};

} // namespace Casino::Profile
