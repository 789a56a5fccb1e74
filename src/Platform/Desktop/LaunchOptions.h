#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Desktop {

// The executable's command line, parsed without side effects so that it can be tested as a table.
struct LaunchOptions
{
    static constexpr std::string_view kDefaultDocument = "UI/Shell/Shell";
    static constexpr std::string_view kDefaultScreenshot = "build/screenshot.png";

    bool Headless = false;
    std::optional<std::string> ScreenshotPath;
    std::optional<int> Frames;         // stop after this many frames
    std::optional<int64_t> DurationMs; // stop after this much clock time
    std::optional<int> Width;          // --size WxH, logical pixels
    std::optional<int> Height;
    std::optional<float> Scale; // headless pixel scale (HiDPI capture)
    std::string DocumentPath = std::string(kDefaultDocument);
    bool RealClock = false; // headless: run on the wall clock instead of stepping
    bool ReportRss = false; // print peak resident memory at exit
    bool ShowHelp = false;
};

struct LaunchOptionsResult
{
    std::optional<LaunchOptions> Options; // none on error
    std::string Error;                    // what was wrong, for stderr
};

// args excludes the program name. Accepts "--name value" and "--name=value".
[[nodiscard]] LaunchOptionsResult ParseLaunchOptions(std::span<const std::string_view> args);
[[nodiscard]] std::string LaunchOptionsUsage();

} // namespace Platform::Desktop
