#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {

// Where the refresh token, the one credential that outlives the process, is kept.
class ITokenStorage
{
public:
    virtual ~ITokenStorage() = default;

    // The stored refresh token, or none.
    [[nodiscard]] virtual std::optional<std::string> LoadRefreshToken() = 0;
    // Stores it; an empty token removes what was stored.
    virtual void SaveRefreshToken(std::string_view refreshToken) = 0;
    virtual void Clear() = 0;
    // Whether the token is protected at rest.
    [[nodiscard]] virtual bool IsSecure() const = 0;
};

} // namespace Casino::Net
