/*
 * Checks ParseLaunchOptions, which turns the command-line words into either a LaunchOptions or an
 * error text. Each table row gives the words and the expected options, written as the defaults
 * plus the fields that change, or no options and a fragment of the error. The test first compares
 * success or failure, then the error or the fields. Scale has a test of its own for its bounds.
 */
#include "Platform/Desktop/LaunchOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace Platform::Desktop {
namespace {

// The defaults with some fields changed.
LaunchOptions With(void (*change)(LaunchOptions&))
{
    LaunchOptions o;
    change(o);
    return o;
}

// One command line and its outcome; the program name is not among the words.
struct OptionCase
{
    const char* Reason;
    std::vector<std::string_view> Args;
    std::optional<LaunchOptions> Expected; // none: the parse fails
    std::string_view ErrorFragment = {};   // a fragment of the error when it fails
};

// A value may follow its option as the next word or after an equals sign, and the rows use both
// forms. The two limits differ at zero: --ms 0 is accepted, while --frames 0 is an error.
const OptionCase kCases[] = {
    {"no options keep the defaults", {}, LaunchOptions{}},
    {"headless capture after frames",
     {"--headless", "--screenshot", "out.png", "--frames", "5"},
     With([](LaunchOptions& o) {
         o.Headless = true;
         o.ScreenshotPath = "out.png";
         o.Frames = 5;
     })},
    {"the equals form", {"--screenshot=a.png", "--ms=250"}, With([](LaunchOptions& o) {
         o.ScreenshotPath = "a.png";
         o.DurationMs = 250;
     })},
    {"size as WxH", {"--size", "720x1280"}, With([](LaunchOptions& o) {
         o.Width = 720;
         o.Height = 1280;
     })},
    {"size with a capital X", {"--size=390X844"}, With([](LaunchOptions& o) {
         o.Width = 390;
         o.Height = 844;
     })},
    {"another document", {"--document", "UI/Other/Screen"}, With([](LaunchOptions& o) {
         o.DocumentPath = "UI/Other/Screen";
     })},
    {"zero ms is allowed: capture the first frame", {"--ms", "0"}, With([](LaunchOptions& o) {
         o.DurationMs = 0;
     })},
    {"peak memory report and the wall clock", {"--report-rss", "--real-clock"}, With([](LaunchOptions& o) {
         o.ReportRss = true;
         o.RealClock = true;
     })},
    {"help", {"--help"}, With([](LaunchOptions& o) { o.ShowHelp = true; })},
    {"a value missing at the end", {"--frames"}, std::nullopt, "--frames needs a value"},
    {"an empty value", {"--screenshot="}, std::nullopt, "--screenshot needs a value"},
    {"frames must be positive", {"--frames", "0"}, std::nullopt, "--frames"},
    {"frames must be a number", {"--frames", "ten"}, std::nullopt, "\"ten\""},
    {"trailing junk in a number", {"--ms", "10ms"}, std::nullopt, "--ms"},
    {"negative ms", {"--ms", "-5"}, std::nullopt, "--ms"},
    {"size without a separator", {"--size", "720"}, std::nullopt, "--size"},
    {"size too small to be a screen", {"--size", "1x1"}, std::nullopt, "--size"},
    {"a flag given a value", {"--headless=yes"}, std::nullopt, "takes no value"},
    {"an unknown option", {"--fullscreen"}, std::nullopt, "\"--fullscreen\""},
    {"a stray word", {"gallery"}, std::nullopt, "\"gallery\""},
};

TEST(LaunchOptions, ParsesTheCommandLineTable)
{
    for (const OptionCase& c : kCases) {
        SCOPED_TRACE(c.Reason);
        const LaunchOptionsResult result = ParseLaunchOptions(c.Args);
        // Stops the test on a mismatch, since the lines below read the options or the error
        // according to the expected outcome.
        ASSERT_EQ(result.Options.has_value(), c.Expected.has_value()) << result.Error;
        if (!c.Expected) {
            // Only a fragment is compared, so the rest of the wording is free to change as long as
            // the message names the option or quotes the bad word.
            EXPECT_NE(result.Error.find(c.ErrorFragment), std::string::npos) << result.Error;
            continue;
        }
        const LaunchOptions& o = *result.Options;
        const LaunchOptions& e = *c.Expected;
        // Compared field by field, so that a failure names the field. A field added to
        // LaunchOptions needs a line here, or the table will not notice it.
        EXPECT_EQ(o.Headless, e.Headless);
        EXPECT_EQ(o.ScreenshotPath, e.ScreenshotPath);
        EXPECT_EQ(o.Frames, e.Frames);
        EXPECT_EQ(o.DurationMs, e.DurationMs);
        EXPECT_EQ(o.Width, e.Width);
        EXPECT_EQ(o.Height, e.Height);
        EXPECT_EQ(o.DocumentPath, e.DocumentPath);
        EXPECT_EQ(o.RealClock, e.RealClock);
        EXPECT_EQ(o.ReportRss, e.ReportRss);
        EXPECT_EQ(o.ShowHelp, e.ShowHelp);
    }
}

TEST(LaunchOptions, ScaleIsBounded)
{
    const std::vector<std::string_view> good{"--scale", "2"};
    const auto ok = ParseLaunchOptions(good);
    ASSERT_TRUE(ok.Options);
    EXPECT_EQ(ok.Options->Scale, 2.0f);
    // Zero, a negative number and a word are refused, and so is 9, so the upper bound lies below 9
    // and at or above the 2 accepted before.
    for (std::string_view bad : {"0", "9", "-1", "two"}) {
        const std::vector<std::string_view> args{"--scale", bad};
        EXPECT_FALSE(ParseLaunchOptions(args).Options) << bad;
    }
}

} // namespace
} // namespace Platform::Desktop
