/*
 * Checks when ReduceMotion::ApplyTo puts the "reduce-motion" class on a root and when it takes it
 * off. An installed source function decides; without one the stored integer does, and only 1 means
 * on. The class changes when ApplyTo is called, so the tests call it again after each change.
 */
#include "ShellKit/ReduceMotion.h"

#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Casino::Shell {
namespace {

// A stored-settings folder of the test's own.
class ReduceMotionTest : public ::testing::Test
{
protected:
    ReduceMotionTest()
    {
        // The fixture's address keeps the folder names of fixtures alive at the same time apart.
        _dir = std::filesystem::temp_directory_path() /
               ("shell-kit-motion-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(_dir);
        // Has to come before any Store, so that values are written to the test's folder.
        Platform::StoredSettings::SetDirectoryForTests(_dir);
        ReduceMotion::ResetForTests();
    }
    ~ReduceMotionTest() override
    {
        ReduceMotion::ResetForTests();
        std::error_code ignored;
        // The overload with an error code reports a failed removal instead of throwing, which
        // inside a destructor would end the program.
        std::filesystem::remove_all(_dir, ignored);
    }
    static void Store(int32_t value)
    {
        Platform::StoredSettings::Shared().SetInt(ReduceMotion::kSettingKey, value);
    }

    std::filesystem::path _dir;
    std::shared_ptr<Platform::Ui::Element> root = std::make_shared<Platform::Ui::Element>();
};

TEST_F(ReduceMotionTest, WithoutAShellTheStoredOneSwitchesTheClassOn)
{
    ReduceMotion::ApplyTo(root.get());
    EXPECT_FALSE(root->HasClass("reduce-motion")) << "nothing stored is off";
    Store(1);
    ReduceMotion::ApplyTo(root.get());
    EXPECT_TRUE(root->HasClass("reduce-motion"));
    Store(2);
    // The class is still there from the value 1, so this call must remove it, not merely refrain
    // from adding it.
    ReduceMotion::ApplyTo(root.get());
    EXPECT_FALSE(root->HasClass("reduce-motion")) << "only 1 is on";
    ReduceMotion::ApplyTo(nullptr);
}

TEST_F(ReduceMotionTest, TheShellsFlagWinsOverTheStoredValueWhileItIsInstalled)
{
    Store(1);
    bool shellFlag = false;
    // Captures the local flag by reference, so the flip below is seen at the next ApplyTo. The
    // source must be taken out before the flag goes out of scope.
    ReduceMotion::SetEnabledSource([&shellFlag] { return shellFlag; });
    ReduceMotion::ApplyTo(root.get());
    EXPECT_FALSE(root->HasClass("reduce-motion"));
    shellFlag = true;
    ReduceMotion::ApplyTo(root.get());
    EXPECT_TRUE(root->HasClass("reduce-motion"));

    // The flag still says on, so the class can only go away if the stored 0 is really read again.
    Store(0);
    ReduceMotion::SetEnabledSource(nullptr);
    ReduceMotion::ApplyTo(root.get());
    EXPECT_FALSE(root->HasClass("reduce-motion")) << "back to the stored value";
}

} // namespace
} // namespace Casino::Shell
