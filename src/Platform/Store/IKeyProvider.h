#pragma once

#include "Platform/Store/SecretKey.h"

#include <optional>
#include <string_view>

namespace Platform {

// Where SecureStore's key comes from. Implementations are safe to call from any thread.
class IKeyProvider
{
public:
    virtual ~IKeyProvider() = default;

    // The key, made and kept on first use where this source can keep one; none when this source
    // cannot answer (it logs why, never the key).
    [[nodiscard]] virtual std::optional<SecretKey> Key() = 0;
    // For log lines: "desktop keyring", "key file", ...
    [[nodiscard]] virtual std::string_view Name() const = 0;
};

} // namespace Platform
