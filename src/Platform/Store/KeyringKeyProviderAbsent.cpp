// Built instead of KeyringKeyProviderSecret.cpp when libsecret is not installed.
#include "Platform/Store/KeyringKeyProvider.h"

#include "Platform/Core/Log.h"

namespace Platform {

KeyringKeyProvider::KeyringKeyProvider(std::chrono::milliseconds bound) : _bound(bound) {}

bool KeyringKeyProvider::IsBuiltIn()
{
    return false;
}

std::optional<SecretKey> KeyringKeyProvider::Key()
{
    Log::Info("[store] desktop keyring unavailable: built without libsecret");
    return std::nullopt;
}

} // namespace Platform
