#pragma once

#include "Net/Rest/IHttpTransport.h"

#include <memory>

namespace Casino::Net {

// The transport of the running app: Platform::Net::HttpClient (one I/O thread, keep-alive).
class PlatformHttpTransport final : public IHttpTransport
{
public:
    // The process's one instance.
    [[nodiscard]] static std::shared_ptr<IHttpTransport> Shared();

    [[nodiscard]] Platform::Task<Platform::Net::HttpResult> Send(Platform::Net::HttpRequest request,
                                                                 Platform::CancellationToken token) override;
};

} // namespace Casino::Net
