/*
 * Pins down how two builds are ordered and where the installed build's number and name come from.
 * Version names are compared piece by piece as numbers, and IsNewer falls back on that comparison
 * when either side lacks a usable code. The device's code and version text are shared state, so
 * the tests that change them create a BootWorld first and set the values before asking. The last
 * tests tie that state to the platform kind and to the values compiled into the program.
 */
#include "Boot/BootWorld.h"
#include "Boot/BuildVersion.h"
#include "Boot/UpdateCheck.h"
#include "Boot/VersionCompare.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Casino::Boot {
namespace {

// Expected is the exact result for A against B: 1 when A is later, -1 when it is earlier, 0 when
// they are equal.
struct CompareCase
{
    std::string_view Why;
    std::string_view A;
    std::string_view B;
    int Expected;
};

class CompareVersions : public ::testing::TestWithParam<CompareCase>
{
};

// Both orders are checked, so a rule that treats one side differently, such as padding only the
// shorter left name, fails here.
TEST_P(CompareVersions, ReadsDottedNumbers)
{
    const CompareCase& row = GetParam();
    EXPECT_EQ(UpdateCheck::CompareVersions(row.A, row.B), row.Expected) << row.A << " vs " << row.B;
    EXPECT_EQ(UpdateCheck::CompareVersions(row.B, row.A), -row.Expected) << "and the other way round";
}

// Two rows worth tracing: "1.3-rc.9" is cut at the dash before it is split, so the 9 is never seen
// and 1.3 equals 1.3.0. In "99999999999.1" the first piece does not fit an int and reads 0,
// leaving 0.1, which is older than 0.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareVersions,
    ::testing::Values(CompareCase{"numbers not text: 1.10 after 1.9", "1.10", "1.9", 1},
                      CompareCase{"missing pieces are 0", "1.2", "1.2.0", 0},
                      CompareCase{"a pre release suffix is ignored", "1.3-beta", "1.3", 0},
                      CompareCase{"everything from the first dash goes", "1.3-rc.9", "1.3.0", 0},
                      CompareCase{"a lettered piece reads 0", "1.2a", "1.0", 0},
                      CompareCase{"an older patch", "2.0.0", "2.0.1", -1},
                      CompareCase{"a newer major beats a longer name", "3", "2.9.9.9", 1},
                      CompareCase{"blank has no numbers", "", "0.0", 0},
                      CompareCase{"blank is older than anything above 0", "  ", "0.1", -1},
                      CompareCase{"pieces are trimmed", " 1 . 4 ", "1.4", 0},
                      CompareCase{"an overflowing piece reads 0", "99999999999.1", "0.2", -1},
                      CompareCase{"an empty piece reads 0", "1..2", "1.0.2", 0}),
    TestNames::From(&CompareCase::Why));

// A code of 0 or below stands for "unknown" on either side; the rows use 0 and -1 for it.
struct NewerCase
{
    std::string_view Why;
    int InstalledCode;
    std::string_view InstalledName;
    int ManifestCode;
    std::string_view ManifestVersion;
    bool Newer;
};

class IsNewer : public ::testing::TestWithParam<NewerCase>
{
};

// The manifest is filled in by hand and passed straight to IsNewer, so no request is made and its
// link plays no part.
TEST_P(IsNewer, CodesDecideWhenBothAreKnownElseNames)
{
    const NewerCase& row = GetParam();
    Testing::BootWorld world;
    Platform::Host::Device::SetAppVersionCode(row.InstalledCode);
    Platform::Host::Device::SetVersionText(std::string(row.InstalledName));
    const auto check = world.MakeCheck();
    VersionManifest manifest;
    manifest.Version = std::string(row.ManifestVersion);
    manifest.VersionCode = row.ManifestCode;
    EXPECT_EQ(check->IsNewer(manifest), row.Newer);
}

// With 42 on both sides the name 9.0 is ignored. With -1 installed, the manifest's 50 is ignored
// as well: 1.9 against 2.0 decides, so the answer is no although 50 is the larger number.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsNewer,
    ::testing::Values(NewerCase{"code 42 over 41", 41, "1.0", 42, "1.0", true},
                      NewerCase{"code 42 over 42 even when the name says newer", 42, "1.0", 42, "9.0", false},
                      NewerCase{"a lower code is not newer whatever the name", 43, "1.0", 42, "2.0", false},
                      NewerCase{"no manifest code: 2.0.1 over 2.0", 42, "2.0", 0, "2.0.1", true},
                      NewerCase{"no manifest code: 2.0.0 equals 2.0", 42, "2.0", 0, "2.0.0", false},
                      NewerCase{"no installed code: names decide", -1, "2.0", 50, "1.9", false},
                      NewerCase{"no installed code, newer name", 0, "2.0", 50, "2.1", true}),
    TestNames::From(&NewerCase::Why));

// The device holds 17 throughout; the web kind alone turns the answer into -1, with a log line.
// IsNewer takes -1 as unknown and compares names instead.
TEST(InstalledVersion, IsTheDevicesBuildOnThePhoneAndDesktopAndUnknownOnTheWeb)
{
    Testing::BootWorld world;
    Platform::Host::Device::SetAppVersionCode(17);
    EXPECT_EQ(UpdateCheck::ReadInstalledVersionCode(), 17);
    Platform::Host::Device::SetKind(Platform::Host::PlatformKind::Android);
    EXPECT_EQ(UpdateCheck::ReadInstalledVersionCode(), 17);
    Platform::Host::Device::SetKind(Platform::Host::PlatformKind::Web);
    Platform::LogCapture log;
    EXPECT_EQ(UpdateCheck::ReadInstalledVersionCode(), -1);
    EXPECT_TRUE(log.Contains("[update] could not read the installed versionCode: "));
}

// 999 is planted first so that the match has to come from ApplyToDevice() and not from a value
// already there. The code must be above 0, since 0 would count as unknown and leave the comparison
// to the names.
TEST(InstalledVersion, TheProgramReportsTheBuildsCMakeVersion)
{
    Testing::BootWorld world;
    Platform::Host::Device::SetAppVersionCode(999);
    BuildVersion::ApplyToDevice();
    EXPECT_EQ(Platform::Host::Device::AppVersionCode(), BuildVersion::kVersionCode);
    EXPECT_EQ(Platform::Host::Device::VersionText(), BuildVersion::kVersionName);
    EXPECT_GT(BuildVersion::kVersionCode, 0);
}

} // namespace
} // namespace Casino::Boot
