/*
 * Picks the app's data folder from the environment, trying XDG_DATA_HOME before HOME; an empty
 * path passes through as the sign that neither could be used.
 */
#include "Platform/Store/DataDirectory.h"

#include <cstdlib>
#include <string_view>

namespace Platform {

namespace {

constexpr std::string_view kAppFolder = "zorvan-casino";

// An environment path worth using: set, non-empty and absolute.
std::filesystem::path AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr) return {};
    std::filesystem::path path(value);
    // An empty value also ends up here: an empty path is not absolute, so it counts as unset.
    return path.is_absolute() ? path : std::filesystem::path();
}

} // namespace

std::filesystem::path DataDirectory::Default()
{
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / kAppFolder;
    if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share" / kAppFolder;
    return {};
}

} // namespace Platform
