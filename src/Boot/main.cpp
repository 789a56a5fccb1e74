// zorvan-casino: the client in a phone-sized window, or headless with a screenshot where there is
// no display. Another layout document (a gallery page) can be launched in its place.
#include "Boot/BuildVersion.h"
#include "Boot/StartList.h"
#include "Net/Rest/ApiConfig.h"
#include "Platform/Desktop/LaunchOptions.h"
#include "Platform/Desktop/Launcher.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {
constexpr int kExitUsage = 2;
} // namespace

int main(int argc, char** argv)
{
    using namespace Platform::Desktop;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const LaunchOptionsResult parsed = ParseLaunchOptions(args);
    if (!parsed.Options) {
        std::cerr << "zorvan-casino: " << parsed.Error << "\n" << LaunchOptionsUsage();
        return kExitUsage;
    }
    if (parsed.Options->ShowHelp) {
        std::cout << LaunchOptionsUsage();
        return 0;
    }
    Casino::Boot::BuildVersion::ApplyToDevice();
    // The development scripts point the client at the game server they started (its port may
    // not be the one the settings asset names).
    if (const char* server = std::getenv("ZORVAN_API_URL"); server != nullptr && *server != '\0')
        Casino::Net::ApiConfig::SetActive(
            Casino::Net::ApiConfig::Create(std::nullopt, std::string(server), true));
    Casino::Boot::StartList::RegisterStartHooks(std::string(parsed.Options->DocumentPath));
    return Launcher::Run(*parsed.Options, &Casino::Boot::StartList::DressFirstScene);
}
