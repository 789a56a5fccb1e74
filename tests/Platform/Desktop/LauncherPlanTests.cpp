/*
 * Checks the two decisions between a window and a headless run, without opening a display.
 * Launcher::Plan decides from the options and the display environment, and fills in the size,
 * screenshot and time limit that the options left open. Launcher::UnreachableDisplay then compares
 * the environment with the video driver SDL really came up with, and returns a notice when the
 * display that was asked for did not answer. Both take their environment as a value, so the tables
 * can describe machines other than the one they run on.
 */
#include "Platform/Desktop/Launcher.h"

#include <gtest/gtest.h>

namespace Platform::Desktop {
namespace {

// One launch: what the user asked for, the displays on offer and the plan expected from them.
struct PlanCase
{
    const char* Reason;
    // Changes a fresh set of defaults, so a row names only the options it is about.
    void (*Configure)(LaunchOptions&);
    DisplayEnvironment Environment;
    LaunchMode Mode;
    int Width;
    int Height;
    std::optional<std::string> Screenshot;
    std::optional<int64_t> DurationMs;
    bool Notice; // whether the user is told why there is no window
};

// The three strings are the X display, the Wayland display and the SDL video driver asked for by
// name; an empty one is not set.
const DisplayEnvironment kX11{":0", "", ""};
const DisplayEnvironment kWayland{"", "wayland-0", ""};
const DisplayEnvironment kNone{"", "", ""};
const DisplayEnvironment kDriverOnly{"", "", "offscreen"};

TEST(LauncherPlan, ChoosesWindowOrHeadlessTable)
{
    // The size left open depends on the mode, 390 by 844 in a window and 720 by 1280 headless.
    // Only a headless run gets a default screenshot and time limit, and the time limit is left out
    // when a frame limit already ends the run.
    const std::string defaultShot(LaunchOptions::kDefaultScreenshot);
    const PlanCase cases[] = {
        {"a display opens the phone-sized window", [](LaunchOptions&) {}, kX11, LaunchMode::Window, 390, 844,
         std::nullopt, std::nullopt, false},
        {"wayland counts as a display", [](LaunchOptions&) {}, kWayland, LaunchMode::Window, 390, 844,
         std::nullopt, std::nullopt, false},
        {"an SDL video driver asked for by name is tried", [](LaunchOptions&) {}, kDriverOnly,
         LaunchMode::Window, 390, 844, std::nullopt, std::nullopt, false},
        {"no display runs headless, says so and writes the default screenshot", [](LaunchOptions&) {}, kNone,
         LaunchMode::Headless, 720, 1280, defaultShot, Launcher::kDefaultHeadlessMs, true},
        {"--headless needs no explanation", [](LaunchOptions& o) { o.Headless = true; }, kX11,
         LaunchMode::Headless, 720, 1280, defaultShot, Launcher::kDefaultHeadlessMs, false},
        {"headless keeps the given screenshot, size and limit",
         [](LaunchOptions& o) {
             o.Headless = true;
             o.ScreenshotPath = "x.png";
             o.Width = 400;
             o.Height = 800;
             o.DurationMs = 20;
         },
         kX11, LaunchMode::Headless, 400, 800, std::string("x.png"), 20, false},
        {"a frame limit replaces the default time limit",
         [](LaunchOptions& o) {
             o.Headless = true;
             o.Frames = 3;
         },
         kX11, LaunchMode::Headless, 720, 1280, defaultShot, std::nullopt, false},
        {"a window may also write a screenshot when it stops",
         [](LaunchOptions& o) {
             o.ScreenshotPath = "w.png";
             o.Frames = 10;
         },
         kX11, LaunchMode::Window, 390, 844, std::string("w.png"), std::nullopt, false},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.Reason);
        LaunchOptions options;
        c.Configure(options);
        const LaunchPlan plan = Launcher::Plan(options, c.Environment);
        EXPECT_EQ(plan.Mode, c.Mode);
        EXPECT_EQ(plan.Width, c.Width);
        EXPECT_EQ(plan.Height, c.Height);
        EXPECT_EQ(plan.Screenshot, c.Screenshot);
        EXPECT_EQ(plan.DurationMs, c.DurationMs);
        // Only the presence of a notice is checked here: it is there when headless was forced by a
        // missing display, not when the user chose it.
        EXPECT_EQ(!plan.Notice.empty(), c.Notice) << plan.Notice;
    }
}

// One environment, the driver SDL ended up with and what the user should be told.
struct DriverCase
{
    const char* Reason;
    DisplayEnvironment Environment;
    const char* Driver; // what SDL_GetCurrentVideoDriver() answered
    const char* Notice; // a fragment the notice holds, or null when the window may open
};

TEST(LauncherPlan, ADisplayThatCannotBeReachedRunsHeadlessTable)
{
    // A display that is named but has no server behind it; the name alone would make Plan choose a
    // window.
    const DisplayEnvironment unreachableX{":99", "", ""};
    const DisplayEnvironment both{":0", "wayland-0", ""};
    const DisplayEnvironment askedOffscreen{":0", "", "offscreen"};
    // The window may open when the driver belongs to a display that was named, or was itself asked
    // for. With :0 set, x11 gives no notice, while KMSDRM gives one because it draws to the
    // console.
    const DriverCase cases[] = {
        {"an X server that answers", kX11, "x11", nullptr},
        {"a Wayland compositor that answers", kWayland, "wayland", nullptr},
        {"SDL may prefer Wayland where XWayland sets DISPLAY too", both, "wayland", nullptr},
        {"no X server on :99: SDL fell back to offscreen", unreachableX, "offscreen",
         ":99 cannot be reached"},
        {"the notice names the driver SDL fell back to", unreachableX, "offscreen", "offscreen video driver"},
        {"the notice says where the run goes", unreachableX, "dummy", ": running headless"},
        {"the console is not the display that was asked for", kX11, "KMSDRM", ":0 cannot be reached"},
        {"a Wayland socket that is gone", kWayland, "offscreen", "wayland-0 cannot be reached"},
        {"both variables are named when neither answered", both, "offscreen", ":0 or wayland-0"},
        {"no driver name at all is no window either", kX11, "", "no video driver"},
        {"a driver asked for by SDL_VIDEODRIVER is what the user wants", askedOffscreen, "offscreen",
         nullptr},
        {"without a display the plan is headless already and has said so", kNone, "dummy", nullptr},
    };
    for (const DriverCase& c : cases) {
        SCOPED_TRACE(c.Reason);
        const std::optional<std::string> notice = Launcher::UnreachableDisplay(c.Environment, c.Driver);
        // A null fragment means there must be no notice at all, not one with any wording.
        if (c.Notice == nullptr) {
            EXPECT_EQ(notice, std::nullopt);
        } else {
            // Has to hold before the notice is read on the next line.
            ASSERT_TRUE(notice.has_value());
            EXPECT_NE(notice->find(c.Notice), std::string::npos) << *notice;
        }
    }
}

} // namespace
} // namespace Platform::Desktop
