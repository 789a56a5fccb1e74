#pragma once

#include <string>

namespace Platform::Paint {
class Surface;
}

namespace Platform::Desktop {

// Writes the frame as a PNG at path, making its folders first. False when it could not, with
// the reason in error: the folder that could not be made and why, or the system's word for the
// file and the folder it was to go in.
[[nodiscard]] bool WriteScreenshotFile(const Paint::Surface& frame, const std::string& path,
                                       std::string& error);

} // namespace Platform::Desktop
