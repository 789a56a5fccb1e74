// zorvan-casino: the client. For now it shows a layout document (the toolkit gallery by default)
// in a phone-sized window, or headless with a screenshot where there is no display.
#include "Boot/BuildVersion.h"
#include "Boot/StartList.h"
#include "Platform/Desktop/LaunchOptions.h"
#include "Platform/Desktop/Launcher.h"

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
    Casino::Boot::StartList::RegisterStartHooks(std::string(parsed.Options->DocumentPath));
    return Launcher::Run(*parsed.Options);
}
