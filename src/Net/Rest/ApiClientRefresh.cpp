#include "Net/Rest/ApiClient.h"

#include "Models/Session.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Clock.h"

namespace Casino::Net {

Platform::Task<Models::Session> ApiClient::ExchangeRefreshTokenAsync(std::string refreshToken,
                                                                     Platform::CancellationToken token)
{
    JsonValue body = JsonValue::Object();
    body.Set("refreshToken", refreshToken);
    // The exchange itself is never refreshed and retried: it is what a retry would call.
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, std::string(TokenStore::kRefreshPath), body,
                                                /*authenticated=*/false, /*allowRefreshRetry=*/false,
                                                std::nullopt, std::move(token));
    co_return Models::Session::FromJson(answer, Platform::Clock::Current().UtcNow());
}

} // namespace Casino::Net
