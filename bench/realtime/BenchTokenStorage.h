#pragma once

#include "Net/Session/ITokenStorage.h"

#include <optional>
#include <string>
#include <string_view>

namespace RealtimeBench {

// Holds the bench session's refresh token in memory: a benchmark run leaves nothing behind in
// the user's settings or keyring.
class BenchTokenStorage final : public Casino::Net::ITokenStorage
{
public:
    [[nodiscard]] std::optional<std::string> LoadRefreshToken() override { return _token; }
    void SaveRefreshToken(std::string_view refreshToken) override
    {
        _token = refreshToken.empty() ? std::nullopt : std::optional<std::string>(refreshToken);
    }
    void Clear() override { _token.reset(); }
    [[nodiscard]] bool IsSecure() const override { return true; }

private:
    std::optional<std::string> _token;
};

} // namespace RealtimeBench
