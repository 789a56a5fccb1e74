#pragma once

#include "Models/Session.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <string>

namespace Casino::Net {

// Trades a refresh token for a new session; the REST client is the one implementation.
class ISessionRefresher
{
public:
    virtual ~ISessionRefresher() = default;

    // The new session, not adopted; fails with ApiException.
    [[nodiscard]] virtual Platform::Task<Models::Session>
    ExchangeRefreshTokenAsync(std::string refreshToken, Platform::CancellationToken token) = 0;
};

} // namespace Casino::Net
