/*
 * Exercises the path of a vibration request: the Haptics switches filter or soften it, then a
 * driver chosen once carries it to the app's haptics class or to the plain vibrator. The switches
 * and the chosen driver are process-wide, so the fixture resets them before and after each test. A
 * test has to install its bridge before the first request that gets through, because that request
 * fixes the driver. Results are read from the recorded strength and pulse pairs, the vibration
 * count and the captured log.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Haptics/AndroidVibrationDriver.h"
#include "Feel/Haptics/Haptics.h"
#include "Feel/Haptics/VibrateFallbackDriver.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/HapticBridge.h"
#include "Platform/Store/StoreTestSupport.h"
#include "Platform/Store/StoredSettings.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Casino::Client::Feel {
namespace {

using Platform::Host::Device;
using Platform::Host::HapticBridge;

constexpr std::string_view kFallbackNotice = "[haptics] app.zorvan.casino.haptics.HapticBridge is not in "
                                             "this build — falling back to Device::Vibrate, "
                                             "which has no strength channel.";

using Request = std::pair<int, int>; // strength, pulses as the driver received them

// Fresh switches and driver, the phone's haptics class absent and no vibrator, unless a test
// installs them.
class HapticsTest : public ::testing::Test
{
protected:
    // Resetting on both sides matters: the first reset drops what earlier code left in the
    // process, and the last one drops the installed callbacks, which capture this, while the
    // fixture still exists.
    HapticsTest() { ResetAll(); }
    ~HapticsTest() override { ResetAll(); }

    // The app's class present and answering available; every play lands in `played`.
    void InstallBridge(bool available = true)
    {
        HapticBridge::InstallForTests(
            available, [this](int strength, int pulses) { played.emplace_back(strength, pulses); });
    }
    // Counts single vibrations, so a fallback request for strength 2 and one pulse shows up as 2.
    void InstallVibrator()
    {
        Device::SetVibrator([this] {
            ++vibrations;
            return true;
        });
    }

    std::vector<Request> played;
    int vibrations = 0;
    Platform::LogCapture log;

private:
    static void ResetAll()
    {
        Haptics::ResetForTests();
        HapticBridge::ResetForTests();
        Device::ResetForTests();
    }
};

struct PlayCase
{
    const char* why;
    HapticStrength strength;
    int pulses;
    bool damped;
    // An empty value means that the driver must receive nothing.
    std::optional<Request> reaches;
    // GoogleTest finds this overload by argument lookup and prints the case's name in failures
    // instead of the bytes of the struct.
    friend void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.why; }
};

class HapticsPlay : public HapticsTest, public ::testing::WithParamInterface<PlayCase>
{
};

TEST_P(HapticsPlay, ARequestReachesTheDriverSoftenedWhileDamped)
{
    InstallBridge();
    Haptics::SetDamped(GetParam().damped);
    Haptics::Play(GetParam().strength, GetParam().pulses);
    if (GetParam().reaches) {
        ASSERT_EQ(played.size(), 1U);
        EXPECT_EQ(played[0], *GetParam().reaches);
    } else {
        EXPECT_TRUE(played.empty());
    }
}

// Damping limits the strength to medium and the pulses to one: heavy four times, {3, 4}, becomes
// {2, 1}, while light stays at 1. The check for nothing to play has to hold under damping too, or
// -3 pulses would be raised to one.
INSTANTIATE_TEST_SUITE_P(
    Cases, HapticsPlay,
    ::testing::Values(
        PlayCase{"light once", HapticStrength::Light, 1, false, Request{1, 1}},
        PlayCase{"heavy four times", HapticStrength::Heavy, 4, false, Request{3, 4}},
        PlayCase{"damped heavy drops to medium and one pulse", HapticStrength::Heavy, 4, true, Request{2, 1}},
        PlayCase{"damped medium keeps its strength", HapticStrength::Medium, 3, true, Request{2, 1}},
        PlayCase{"damped light stays light", HapticStrength::Light, 1, true, Request{1, 1}},
        PlayCase{"strength none is nothing", HapticStrength::None, 2, false, std::nullopt},
        PlayCase{"zero pulses is nothing", HapticStrength::Heavy, 0, false, std::nullopt},
        PlayCase{"negative pulses are nothing, damped too", HapticStrength::Light, -3, true, std::nullopt}),
    TestNames::From(&PlayCase::why));

struct WinCase
{
    const char* why;
    HeatTier tier;
    bool damped;
    std::optional<Request> reaches;
    friend void PrintTo(const WinCase& c, std::ostream* os) { *os << c.why; }
};

class HapticsWin : public HapticsTest, public ::testing::WithParamInterface<WinCase>
{
};

// The service's own call, and the same win through the seam a game screen is handed.
TEST_P(HapticsWin, PlayWinAsksTheTiersStrengthAndPulses)
{
    InstallBridge();
    Haptics::SetDamped(GetParam().damped);
    // The lambdas need no capture, since GetParam is static. The second one shows that the game
    // seam adds nothing of its own to the pattern.
    const std::function<void()> ways[] = {[] { Haptics::PlayWin(GetParam().tier); },
                                          [] { GameFeedback::App()->VibrateWin(GetParam().tier); }};
    for (const auto& play : ways) {
        // Both ways write to the same list, so it is emptied for the size check to count one way
        // at a time.
        played.clear();
        play();
        if (GetParam().reaches) {
            ASSERT_EQ(played.size(), 1U);
            EXPECT_EQ(played[0], *GetParam().reaches);
        } else {
            EXPECT_TRUE(played.empty());
        }
    }
}

TEST_F(HapticsTest, TheAppSeamKeepsTheSwitchAndTheErrorPattern)
{
    InstallBridge();
    GameFeedback::App()->VibrateError();
    GameFeedback::Silent()->VibrateError();
    // One entry after two calls: the app's feedback played the error pattern and the silent one
    // added nothing.
    EXPECT_EQ(played, (std::vector<Request>{{1, Haptics::kErrorPulses}})) << "silence reaches nothing";
    Haptics::SetEnabled(false);
    GameFeedback::App()->LightPulse();
    EXPECT_EQ(played.size(), 1U) << "the player's switch holds through the seam";
}

// Strength rises with the tier up to high, and from there only the pulses grow: high is {3, 2} and
// max {3, 4}. Damping brings max down to {2, 1}, as it does for a direct request. A value cast
// from outside the enum plays nothing rather than some default pattern.
INSTANTIATE_TEST_SUITE_P(Cases, HapticsWin,
                         ::testing::Values(WinCase{"low", HeatTier::Low, false, Request{1, 1}},
                                           WinCase{"mid", HeatTier::Mid, false, Request{2, 1}},
                                           WinCase{"high", HeatTier::High, false, Request{3, 2}},
                                           WinCase{"max", HeatTier::Max, false, Request{3, 4}},
                                           WinCase{"damped max", HeatTier::Max, true, Request{2, 1}},
                                           WinCase{"damped low", HeatTier::Low, true, Request{1, 1}},
                                           WinCase{"outside the tiers", static_cast<HeatTier>(9), false,
                                                   std::nullopt}),
                         TestNames::From(&WinCase::why));

TEST_F(HapticsTest, TheErrorPatternIsLightTwice)
{
    InstallBridge();
    Haptics::PlayError();
    EXPECT_EQ(played, (std::vector<Request>{{1, 2}}));
}

// The switches are consulted on each request and not when the driver is chosen. The final list
// also shows that requests made while disabled are dropped and not replayed later: it holds just
// the damped {2, 1} and the undamped {3, 2}.
TEST_F(HapticsTest, DisabledNothingReachesAnyDriverAndTheSwitchesAreReadAfresh)
{
    InstallBridge();
    InstallVibrator();
    Haptics::SetEnabled(false);
    Haptics::Play(HapticStrength::Heavy, 2);
    Haptics::PlayWin(HeatTier::Max);
    Haptics::PlayError();
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(vibrations, 0);

    Haptics::SetEnabled(true);
    Haptics::SetDamped(true);
    Haptics::Play(HapticStrength::Heavy, 2);
    Haptics::SetDamped(false);
    Haptics::Play(HapticStrength::Heavy, 2);
    EXPECT_EQ(played, (std::vector<Request>{{2, 1}, {3, 2}}));
}

// With no bridge installed, choosing a driver writes the fallback notice, so the log count tells
// whether a choice was made. Zero lines after three empty or disabled requests means none was; the
// first real request brings the count to 1.
TEST_F(HapticsTest, RequestsThatDoNothingNeverSelectADriver)
{
    Haptics::Play(HapticStrength::None, 1);
    Haptics::Play(HapticStrength::Heavy, 0);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticStrength::Heavy, 1);
    EXPECT_EQ(log.Count("[haptics]"), 0U);

    Haptics::SetEnabled(true);
    Haptics::Play(HapticStrength::Light, 1);
    EXPECT_EQ(log.Count("[haptics]"), 1U);
}

TEST_F(HapticsTest, AMissingClassFallsBackWithOneInfoLineNotAWarning)
{
    InstallVibrator();
    for (int i = 0; i < 3; ++i)
        Haptics::Play(HapticStrength::Light, 1);
    // Three requests but one line: the notice belongs to the choice of driver, not to each play.
    EXPECT_EQ(log.Count(kFallbackNotice), 1U);
    // Every desktop start takes this path: nothing has gone wrong that the player asked for.
    for (const Platform::LogCapture::Line& line : log.Lines())
        EXPECT_EQ(line.Level, Platform::LogLevel::Info) << line.Text;
    EXPECT_NE(dynamic_cast<VibrateFallbackDriver*>(&Haptics::Driver()), nullptr);
    EXPECT_EQ(vibrations, 3);
}

// Unlike a missing class, a present class that reports itself unavailable leaves no log line.
// Medium once then reaches the vibrator as 2 x 1 = 2 vibrations.
TEST_F(HapticsTest, AClassThatAnswersUnavailableFallsBackSilently)
{
    InstallBridge(false);
    InstallVibrator();
    Haptics::Play(HapticStrength::Medium, 1);
    EXPECT_NE(dynamic_cast<VibrateFallbackDriver*>(&Haptics::Driver()), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(vibrations, 2);
}

// Both routes are installed here, so the zero vibration count proves that the bridge takes
// precedence and that a request is not played twice.
TEST_F(HapticsTest, AnAvailableClassServesEveryRequestInsteadOfTheVibrator)
{
    InstallBridge();
    InstallVibrator();
    Haptics::Play(HapticStrength::Heavy, 2);
    EXPECT_NE(dynamic_cast<AndroidVibrationDriver*>(&Haptics::Driver()), nullptr);
    EXPECT_EQ(played, (std::vector<Request>{{3, 2}}));
    EXPECT_EQ(vibrations, 0);
}

TEST_F(HapticsTest, TheDriverIsChosenOnceForTheProcess)
{
    // Asking for the driver is enough to fix the choice, even without a request.
    IHapticDriver& first = Haptics::Driver();
    InstallBridge(); // too late: the fallback was already chosen
    Haptics::Play(HapticStrength::Light, 1);
    EXPECT_EQ(&Haptics::Driver(), &first);
    EXPECT_TRUE(played.empty());
}

TEST_F(HapticsTest, ADriverFailureIsSwallowed)
{
    // This replaces the recording callback with one that throws. The exception has to stop below
    // the Haptics calls, so that a failed vibration cannot interrupt the code that asked for it,
    // and the second call shows that a failure does not break later requests.
    HapticBridge::InstallForTests(true, [](int, int) { throw std::runtime_error("vibrator service died"); });
    EXPECT_NO_THROW(Haptics::Play(HapticStrength::Heavy, 1));
    EXPECT_NO_THROW(Haptics::PlayWin(HeatTier::Max));
}

struct VibrationCase
{
    const char* why;
    HapticStrength strength;
    int pulses;
    int vibrations;
    friend void PrintTo(const VibrationCase& c, std::ostream* os) { *os << c.why; }
};

class HapticsFallback : public HapticsTest, public ::testing::WithParamInterface<VibrationCase>
{
};

TEST_P(HapticsFallback, TheFallbackVibratesStrengthTimesPulsesCappedAtSix)
{
    // No bridge is installed, so the request falls through to the vibrator.
    InstallVibrator();
    Haptics::Play(GetParam().strength, GetParam().pulses);
    EXPECT_EQ(vibrations, GetParam().vibrations);
}

// The count is strength times pulses, at most 6: heavy twice is 3 x 2 = 6, and heavy four times
// would be 12 but stays at 6. The last row guards the arithmetic, since 3 times the largest int
// does not fit in an int and the limit must hold regardless.
INSTANTIATE_TEST_SUITE_P(
    Cases, HapticsFallback,
    ::testing::Values(VibrationCase{"light once", HapticStrength::Light, 1, 1},
                      VibrationCase{"medium once", HapticStrength::Medium, 1, 2},
                      VibrationCase{"heavy once", HapticStrength::Heavy, 1, 3},
                      VibrationCase{"the error pattern", HapticStrength::Light, 2, 2},
                      VibrationCase{"heavy twice reaches the cap", HapticStrength::Heavy, 2, 6},
                      VibrationCase{"heavy four times is capped, not twelve", HapticStrength::Heavy, 4, 6},
                      VibrationCase{"a huge pulse count cannot overflow the cap", HapticStrength::Heavy,
                                    std::numeric_limits<int>::max(), 6}),
    TestNames::From(&VibrationCase::why));

TEST_F(HapticsTest, TheFallbackWithoutAVibratorIsUnavailableAndStill)
{
    VibrateFallbackDriver fallback;
    EXPECT_FALSE(fallback.Available());
    // Without a vibrator this request is lost, not queued: the count is still 0 after one is
    // installed below. The same object then reports itself available, so availability is looked up
    // at each call and not stored at construction.
    fallback.Play(3, 2);
    InstallVibrator();
    EXPECT_TRUE(fallback.Available());
    EXPECT_EQ(vibrations, 0);
    // A strength outside 1..3 still vibrates at least once.
    EXPECT_EQ(VibrateFallbackDriver::VibrationCount(0, 1), VibrateFallbackDriver::kMinVibrations);
}

// Builds the drivers directly, past the choice made by Haptics, to show that the driver itself
// also refuses to play when the class answered unavailable.
TEST_F(HapticsTest, TheBridgedDriverPlaysOnlyWhenTheClassAnsweredAvailable)
{
    InstallBridge(false);
    AndroidVibrationDriver unavailable;
    unavailable.Play(2, 1);
    EXPECT_FALSE(unavailable.Available());
    EXPECT_TRUE(played.empty());

    InstallBridge(true);
    AndroidVibrationDriver available;
    available.Play(2, 1);
    EXPECT_TRUE(available.Available());
    EXPECT_EQ(played, (std::vector<Request>{{2, 1}}));
}

struct SettingCase
{
    const char* why;
    std::optional<int> stored;
    bool enabled;
    friend void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.why; }
};

class HapticsSetting : public HapticsTest, public ::testing::WithParamInterface<SettingCase>
{
protected:
    // A new directory for each case, so a value stored by one row cannot be found by the row that
    // expects none.
    Platform::Testing::TempDirectory settings;
};

TEST_P(HapticsSetting, TheStoredSettingIsOnOnlyForOne)
{
    Platform::StoredSettings::SetDirectoryForTests(settings.Path());
    if (GetParam().stored)
        Platform::StoredSettings::Shared().SetInt(Haptics::kSettingKey, *GetParam().stored);
    // Starts from the opposite value, so the test passes only if loading really sets the switch.
    Haptics::SetEnabled(!GetParam().enabled);
    Haptics::LoadStoredSetting();
    EXPECT_EQ(Haptics::Enabled(), GetParam().enabled);
}

// A missing value counts as on, but a stored one must be exactly 1: both 0 and 2 switch vibration
// off.
INSTANTIATE_TEST_SUITE_P(Cases, HapticsSetting,
                         ::testing::Values(SettingCase{"absent is on", std::nullopt, true},
                                           SettingCase{"one is on", 1, true},
                                           SettingCase{"zero is off", 0, false},
                                           SettingCase{"two is off", 2, false}),
                         TestNames::From(&SettingCase::why));

} // namespace
} // namespace Casino::Client::Feel
