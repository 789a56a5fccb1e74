/*
 * Checks when a refresh reports insets to be written. Refresh measures the safe area and returns
 * the insets if they are the first, have changed or are forced; otherwise it returns nothing. What
 * was last applied belongs to each SafeAreaRefresh, while the device and SafeArea are shared state
 * that the fixture resets on both sides of a test.
 */
#include "ShellKit/SafeAreaRefresh.h"

#include "ShellKit/SafeArea.h"

#include "Platform/Host/Device.h"

#include <gtest/gtest.h>

#include <optional>

namespace Casino::Shell {
namespace {

using Platform::Host::Device;
using Platform::Ui::Rect;

// A 1:1 screen (no panel root) whose top inset the test moves.
class SafeAreaRefreshTest : public ::testing::Test
{
protected:
    SafeAreaRefreshTest()
    {
        SafeArea::ResetForTests();
        Device::ResetForTests();
        Device::SetScreenSize({400, 800});
        SetTopInset(30);
    }
    ~SafeAreaRefreshTest() override
    {
        SafeArea::ResetForTests();
        Device::ResetForTests();
    }
    // The rectangle's Y counts from the bottom edge, so the lower inset stays 10 and the top one
    // is 800 - 10 - (790 - top) = top. For 30 the height is 760.
    static void SetTopInset(float top) { Device::SetSafeArea(Rect{0, 10, 400, 790 - top}); }

    SafeAreaRefresh refresh;
};

TEST_F(SafeAreaRefreshTest, TheFirstRefreshAlwaysApplies)
{
    // Asked before the first refresh, because Applied() means something only once this is true.
    EXPECT_FALSE(refresh.EverApplied());
    const auto insets = refresh.Refresh(nullptr, false);
    ASSERT_TRUE(insets.has_value());
    EXPECT_FLOAT_EQ(insets->Top, 30);
    EXPECT_FLOAT_EQ(insets->Bottom, 10);
    EXPECT_TRUE(refresh.EverApplied());
    EXPECT_EQ(refresh.Applied(), *insets);
}

TEST_F(SafeAreaRefreshTest, UnchangedInsetsAreNotWrittenAgainUnlessForced)
{
    ASSERT_TRUE(refresh.Refresh(nullptr, false));
    EXPECT_FALSE(refresh.Refresh(nullptr, false)) << "same insets, every frame";
    // Forcing returns the insets although none of them moved.
    const auto forced = refresh.Refresh(nullptr, true);
    ASSERT_TRUE(forced.has_value()) << "a layout change forces the write";
    EXPECT_FLOAT_EQ(forced->Top, 30);
}

TEST_F(SafeAreaRefreshTest, AMovedInsetIsAppliedAndRemembered)
{
    ASSERT_TRUE(refresh.Refresh(nullptr, false));
    SetTopInset(44);
    const auto moved = refresh.Refresh(nullptr, false);
    ASSERT_TRUE(moved.has_value());
    EXPECT_FLOAT_EQ(moved->Top, 44);
    EXPECT_FLOAT_EQ(refresh.Applied().Top, 44);
    // A second call without a change gives nothing, which shows that 44 replaced 30 as the value
    // to compare with.
    EXPECT_FALSE(refresh.Refresh(nullptr, false));
    // The registered spacers follow every measurement, written or not.
    EXPECT_FLOAT_EQ(SafeArea::Last().Top, 44);
}

} // namespace
} // namespace Casino::Shell
