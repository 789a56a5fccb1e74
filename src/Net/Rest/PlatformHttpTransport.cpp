/*
 * Passes each request of the REST client on to the platform's HTTP client and returns that
 * client's task as it is.
 */
#include "Net/Rest/PlatformHttpTransport.h"

#include "Platform/Net/HttpClient.h"

namespace Casino::Net {

std::shared_ptr<IHttpTransport> PlatformHttpTransport::Shared()
{
    // Built on the first call, even when several threads make it at once.
    static const std::shared_ptr<IHttpTransport> instance = std::make_shared<PlatformHttpTransport>();
    return instance;
}

Platform::Task<Platform::Net::HttpResult> PlatformHttpTransport::Send(Platform::Net::HttpRequest request,
                                                                      Platform::CancellationToken token)
{
    return Platform::Net::HttpClient::Send(std::move(request), std::move(token));
}

} // namespace Casino::Net
