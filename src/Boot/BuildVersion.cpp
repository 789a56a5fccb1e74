/*
 * Hands the build's version code and version name to the platform's Device in one call.
 */
#include "Boot/BuildVersion.h"

#include "Platform/Host/Device.h"

#include <string>

namespace Casino::Boot {

void BuildVersion::ApplyToDevice()
{
    Platform::Host::Device::SetAppVersionCode(kVersionCode);
    Platform::Host::Device::SetVersionText(std::string(kVersionName));
}

} // namespace Casino::Boot
