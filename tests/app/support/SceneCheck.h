#pragma once

#include "Platform/Paint/ReferenceImage.h"
#include "app/support/AppFixture.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Casino::AppLevel {

// A window size a capture test runs at; Tag names its references ("390x844").
struct WindowSize
{
    const char* Tag;
    int Width;
    int Height;
};

// One scene of a game's capture test: two more frames, the screen written under
// build/app-captures as "<game>-<scene>", and compared with
// referenceDir/"<game>-<scene>-<tag>.png".
inline void CheckScene(AppFixture& app, const std::filesystem::path& referenceDir, const std::string& game,
                       const std::string& scene, std::string_view tag,
                       Platform::Testing::ReferenceTolerance tolerance = {})
{
    app.Frames(2);
    (void)app.Capture(game + "-" + scene);
    Platform::Testing::CheckAgainstReference(
        app.Shot(), referenceDir / (game + "-" + scene + "-" + std::string(tag) + ".png"), tolerance);
}

} // namespace Casino::AppLevel
