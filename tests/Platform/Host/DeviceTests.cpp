#include "Platform/Host/AppIntents.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/HapticBridge.h"
#include "Platform/Host/ProcessLauncher.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Platform::Host {
namespace {

class DeviceTest : public ::testing::Test
{
protected:
    DeviceTest()
    {
        Device::ResetForTests();
        HapticBridge::ResetForTests();
        // The lambda holds this, so it must not be called once the fixture is gone. It records the
        // URL before answering, so a refused launch still leaves an entry.
        Device::SetUrlLauncher([this](const std::string& url) {
            launched.push_back(url);
            return launcherAnswer;
        });
    }
    ~DeviceTest() override
    {
        Device::ResetForTests();
        HapticBridge::ResetForTests();
    }

    std::vector<std::string> launched;
    bool launcherAnswer = true;
};

TEST_F(DeviceTest, OnlyWebPaymentAndMailUrlsAreHandedToTheSystem)
{
    struct Row
    {
        // A string_view rather than a C string, so that a row can carry a NUL inside. That row
        // gives its length by hand: 15 characters up to the slash, the NUL and the x make 17.
        std::string_view Url;
        bool Opened;
        const char* Why;
    };
    const Row rows[] = {
        {"https://zorvan.test/verify.html?round=7&seed=ab", true, "a web page"},
        {"http://127.0.0.1:3000/", true, "plain http"},
        {"HTTPS://ZORVAN.TEST/", true, "schemes ignore case"},
        {"upi://pay?pa=casino@bank&am=500.00&cu=INR", true, "a payment link"},
        {"mailto:support@zorvan.test", true, "mail"},
        {"file:///etc/passwd", false, "a local file"},
        {"javascript:alert(1)", false, "script"},
        {"intent://scan/#Intent;end", false, "another app's scheme"},
        {"--help", false, "an option for the opener"},
        {"zorvan.test/page", false, "no scheme at all"},
        {":nothing", false, "an empty scheme"},
        {"", false, "empty"},
        {"https://a.test/\nrm -rf", false, "a newline inside"},
        {std::string_view("https://a.test/\0x", 17), false, "a NUL inside"},
        {"https://a.test/\x7f", false, "a delete character"},
    };
    for (const Row& row : rows) {
        // The list is shared by all rows, so a refused row would otherwise see the URL of an
        // earlier one.
        launched.clear();
        EXPECT_EQ(Device::OpenUrl(row.Url), row.Opened) << row.Why;
        if (row.Opened) {
            EXPECT_EQ(launched, std::vector<std::string>{std::string(row.Url)})
                << row.Why << ": handed over unchanged";
        } else {
            // False alone could also mean that the launcher failed; the empty list shows the URL
            // was refused before it got there.
            EXPECT_TRUE(launched.empty()) << row.Why << ": never reaches the launcher";
        }
    }
}

TEST_F(DeviceTest, ALauncherThatFailsIsReportedAsFailure)
{
    launcherAnswer = false;
    EXPECT_FALSE(Device::OpenUrl("https://zorvan.test/"));
    // One entry means the failed launch was not tried again.
    EXPECT_EQ(launched.size(), 1U);
}

TEST_F(DeviceTest, AppIntentsOpenUrisThroughTheUrlOpener)
{
    EXPECT_TRUE(AppIntents::OpenUri("upi://pay?pa=x@y&am=1", "Pay with"));
    EXPECT_FALSE(AppIntents::OpenUri("sms:12345", "Pay with"));
    // The refused sms URI leaves no entry, and the "Pay with" text does not appear in what is
    // launched.
    EXPECT_EQ(launched, std::vector<std::string>{"upi://pay?pa=x@y&am=1"});
}

TEST_F(DeviceTest, TheClipboardReportsWhetherItTookTheText)
{
    EXPECT_FALSE(Device::SetClipboardText("ref-123")) << "no window, no clipboard";
    std::string copied;
    Device::SetClipboardWriter([&](std::string_view text) {
        copied = text;
        return true;
    });
    EXPECT_TRUE(Device::SetClipboardText("ref-123"));
    EXPECT_EQ(copied, "ref-123");
    // A writer is installed here, so the false has to be the writer's own answer passed on.
    Device::SetClipboardWriter([](std::string_view) { return false; });
    EXPECT_FALSE(Device::SetClipboardText("ref-456")) << "the system refused";
    Device::SetClipboardWriter(nullptr);
    EXPECT_FALSE(Device::SetClipboardText("ref-789"));
}

TEST_F(DeviceTest, TheSafeAreaIsTheWholeScreenUntilOneIsSet)
{
    Device::SetScreenSize({1080, 2400});
    EXPECT_EQ(Device::SafeArea(), (Ui::Rect{0, 0, 1080, 2400}));
    // A notch of 90 px at the top and a bar of 60 px at the bottom, y from the bottom.
    Device::SetSafeArea(Ui::Rect{0, 60, 1080, 2250});
    // The height is 2400 - 90 - 60 = 2250. With y counted from the bottom, the area starts at 60
    // and ends at 2310, which is 90 below the top.
    EXPECT_EQ(Device::SafeArea(), (Ui::Rect{0, 60, 1080, 2250}));
    // Clearing the override brings back the area derived from the screen size; it does not store
    // an empty rectangle.
    Device::SetSafeArea(std::nullopt);
    EXPECT_EQ(Device::SafeArea(), (Ui::Rect{0, 0, 1080, 2400}));
}

TEST_F(DeviceTest, EscapeAndThePhonesBackKeyAreTheBackKey)
{
    EXPECT_TRUE(Device::IsBackKey(Ui::KeyCode::Escape));
    EXPECT_TRUE(Device::IsBackKey(Ui::KeyCode::Back));
    EXPECT_FALSE(Device::IsBackKey(Ui::KeyCode::Backspace));
    EXPECT_FALSE(Device::IsBackKey(Ui::KeyCode::Return));
    Device::PressBack();
    EXPECT_TRUE(Device::BackPressed());
    // A press stays visible until the next frame begins, so several readers within one frame can
    // see it.
    Device::BeginFrame();
    EXPECT_FALSE(Device::BackPressed());
}

TEST_F(DeviceTest, ThePageUrlExistsOnlyInTheWebBuild)
{
    // The URL is set while the kind is still Desktop and shows up once the kind is Web, so the
    // platform is checked on reading, not on storing.
    Device::SetPageUrl("https://play.zorvan.test/?game=crash&token=t");
    EXPECT_EQ(Device::Kind(), PlatformKind::Desktop);
    EXPECT_EQ(Device::PageUrl(), "");
    Device::SetKind(PlatformKind::Web);
    EXPECT_EQ(Device::PageUrl(), "https://play.zorvan.test/?game=crash&token=t");
    EXPECT_EQ(Device::PlatformName(), "Web");
}

TEST_F(DeviceTest, VersionFactsComeFromTheBuildAndCanBeSet)
{
    EXPECT_EQ(Device::AppVersionCode(), Device::kBuildVersionCode);
    EXPECT_EQ(Device::VersionText(), Device::kBuildVersionText);
    EXPECT_EQ(Device::ProductName(), "Zorvan");
    Device::SetAppVersionCode(42);
    Device::SetVersionText("2.1.0");
    EXPECT_EQ(Device::AppVersionCode(), 42);
    EXPECT_EQ(Device::VersionText(), "2.1.0");
    // Resetting drops the overrides 42 and "2.1.0" back to the build's own values, not to zero.
    Device::ResetForTests();
    EXPECT_EQ(Device::AppVersionCode(), Device::kBuildVersionCode);
}

TEST_F(DeviceTest, TheDesktopCannotVibrate)
{
    EXPECT_FALSE(Device::CanVibrate());
    EXPECT_FALSE(Device::Vibrate());
    int buzzes = 0;
    Device::SetVibrator([&] { return ++buzzes > 0; });
    EXPECT_TRUE(Device::Vibrate());
    EXPECT_EQ(buzzes, 1);
}

TEST_F(DeviceTest, TheHapticBridgeIsAbsentOnTheDesktopAndForwardsWhenPresent)
{
    EXPECT_FALSE(HapticBridge::IsInBuild());
    EXPECT_FALSE(HapticBridge::Available());
    EXPECT_FALSE(HapticBridge::Play(3, 2));

    std::vector<std::pair<int, int>> played;
    // The first argument is what Available will answer; the function receives what Play forwards.
    HapticBridge::InstallForTests(false, [&](int s, int p) { played.emplace_back(s, p); });
    EXPECT_TRUE(HapticBridge::IsInBuild());
    EXPECT_FALSE(HapticBridge::Play(1, 1)) << "present but answering unavailable";
    HapticBridge::InstallForTests(true, [&](int s, int p) { played.emplace_back(s, p); });
    EXPECT_TRUE(HapticBridge::Available());
    EXPECT_TRUE(HapticBridge::Play(3, 4));
    // Both installs write to the same list, so a Play(1, 1) that had got through the unavailable
    // bridge would show up here as an extra pair.
    EXPECT_EQ(played, (std::vector<std::pair<int, int>>{{3, 4}}));
}

TEST(ProcessLauncher, ReportsWhetherTheProgramStarted)
{
    // The standard "true" command ignores its arguments and exits, so no page is opened.
    EXPECT_TRUE(ProcessLauncher::SpawnDetached("true", "https://zorvan.test/"));
    EXPECT_FALSE(ProcessLauncher::SpawnDetached("no-such-program-for-the-launcher-test", "x"));
    EXPECT_FALSE(ProcessLauncher::SpawnDetached("", "x"));
    // The explicit length keeps the NUL in the argument. Program arguments are NUL-terminated
    // strings, so it would reach the program cut down to "a".
    EXPECT_FALSE(ProcessLauncher::SpawnDetached("true", std::string_view("a\0b", 3)));
}

} // namespace
} // namespace Platform::Host
