/*
 * Hands the URI to Device::OpenUrl and returns that call's result unchanged.
 */
#include "Platform/Host/AppIntents.h"

#include "Platform/Host/Device.h"

namespace Platform::Host {

bool AppIntents::OpenUri(std::string_view uri, std::string_view /*chooserTitle*/)
{
    return Device::OpenUrl(uri);
}

} // namespace Platform::Host
