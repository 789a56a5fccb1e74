/*
 * Forwards to the process-wide NetRuntime; neither call starts a runtime when none is running.
 */
#include "Platform/Net/NetService.h"

#include "Platform/Net/NetRuntime.h"

namespace Platform::Net {

void NetService::Shutdown()
{
    detail::NetRuntime::StopCurrent();
}

bool NetService::IsRunning()
{
    return detail::NetRuntime::HasCurrent();
}

} // namespace Platform::Net
