#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Platform::Host {

// Where the resources folder is: $CASINO_ASSETS_DIR when it names a folder, else "assets"
// beside the executable, else the "assets" folder of the source tree this was built from (a
// build run in place). Header-only so that every loader, the network settings included,
// finds the same root without linking the host.
class AssetsRoot
{
public:
    static constexpr std::string_view kVariable = "CASINO_ASSETS_DIR";
    static constexpr std::string_view kFolder = "assets";

    // None when no candidate is an existing folder.
    [[nodiscard]] static std::optional<std::filesystem::path> Find()
    {
        const std::string variable(kVariable);
        if (const char* named = std::getenv(variable.c_str()); named != nullptr && *named != '\0') {
            if (IsFolder(named)) return std::filesystem::path(named);
        }
        std::error_code error;
        const std::filesystem::path executable = std::filesystem::read_symlink(kSelfExecutable, error);
        if (!error) {
            std::filesystem::path beside = executable.parent_path() / kFolder;
            if (IsFolder(beside)) return beside;
        }
        if (std::optional<std::filesystem::path> source = SourceTreeFolder(); source && IsFolder(*source))
            return source;
        return std::nullopt;
    }

private:
    static constexpr std::string_view kSelfExecutable = "/proc/self/exe";
    // This header sits at <source>/src/Platform/Host/AssetsRoot.h. Its __FILE__ (not
    // std::source_location, which clang 14 over GCC 12's library lacks) is the path the
    // compiler found it at: absolute, since the include folder is given as an absolute path.
    static constexpr int kHeaderDepthBelowSource = 4;

    static bool IsFolder(const std::filesystem::path& path)
    {
        std::error_code error;
        return std::filesystem::is_directory(path, error);
    }

    static std::optional<std::filesystem::path> SourceTreeFolder()
    {
        std::filesystem::path at(__FILE__);
        if (!at.is_absolute()) return std::nullopt;
        for (int i = 0; i < kHeaderDepthBelowSource; ++i)
            at = at.parent_path();
        return at / kFolder;
    }
};

} // namespace Platform::Host
