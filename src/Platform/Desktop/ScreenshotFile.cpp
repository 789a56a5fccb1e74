/*
 * Saves a surface as a PNG, creating the parent folders first and turning either kind of failure
 * into one message that names the folder.
 */
#include "Platform/Desktop/ScreenshotFile.h"

#include "Platform/Paint/Surface.h"

#include <filesystem>
#include <system_error>

namespace Platform::Desktop {

bool WriteScreenshotFile(const Paint::Surface& frame, const std::string& path, std::string& error)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "shot.png" has an empty parent: nothing is created, and a failed write
    // reports the folder as ".".
    if (!folder.empty()) {
        std::error_code made;
        std::filesystem::create_directories(folder, made);
        if (made) {
            error = "the folder " + folder.string() + " cannot be made: " + made.message();
            return false;
        }
    }
    std::string reason;
    if (frame.WritePng(path, reason)) return true;
    error = reason + " (in the folder " + (folder.empty() ? std::string(".") : folder.string()) + ")";
    return false;
}

} // namespace Platform::Desktop
