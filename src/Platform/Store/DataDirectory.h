#pragma once

#include <filesystem>

namespace Platform {

// Where the app keeps its files: "$XDG_DATA_HOME/zorvan-casino", else
// "$HOME/.local/share/zorvan-casino". A relative XDG_DATA_HOME is ignored, as the XDG rules say.
class DataDirectory
{
public:
    // Empty when neither variable gives an absolute path (callers then keep values in memory).
    [[nodiscard]] static std::filesystem::path Default();
};

} // namespace Platform
