/*
 * Checks that focus shows a ring after keyboard-style navigation and none after a touch, using two
 * buttons on a real UI system. Input goes through the system and the ring is read as a class on
 * the button. The last input decides for later focus too, even when code moves it.
 */
#include "ShellKit/FocusVisible.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Shell {
namespace {

using Platform::Ui::Button;
using Platform::Ui::NavigationDirection;
using Platform::Ui::PointerKind;

// Two buttons stacked on one panel of a small screen, the root installed.
class FocusVisibleTest : public ::testing::Test
{
protected:
    FocusVisibleTest()
    {
        ui.SetScreenSize({200, 200});
        panel = ui.CreatePanel();
        panel->Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(
            ".field { width: 100px; height: 40px; flex-shrink: 0; }", "test.css"));
        first->AddClass("field");
        second->AddClass("field");
        panel->Root().Add(first);
        panel->Root().Add(second);
        // Installed on the root, above both buttons; the update then lays them out, which Tap
        // needs for their bounds.
        FocusVisible::Install(&panel->Root());
        Update();
    }
    void Update()
    {
        nowMs += 16;
        ui.Update(nowMs);
    }
    void Tap(Button& button)
    {
        const auto box = button.WorldBound();
        // A 100 by 40 box at the origin gives (50, 20), well inside the button.
        const Platform::Ui::Vec2 centre{box.X + box.Width / 2, box.Y + box.Height / 2};
        ui.PointerDown(centre, 0, 0, PointerKind::Touch);
        ui.PointerUp(centre, 0, 0, PointerKind::Touch);
        Update();
    }
    static bool Ringed(const Button& button) { return button.HasClass(FocusVisible::kClass); }

    Platform::Ui::UiSystem ui;
    std::shared_ptr<Platform::Ui::Panel> panel;
    std::shared_ptr<Button> first = std::make_shared<Button>();
    std::shared_ptr<Button> second = std::make_shared<Button>();
    int64_t nowMs = 0;
};

TEST_F(FocusVisibleTest, ATapFocusesWithoutARing)
{
    Tap(*first);
    // Focus is asserted first, since a button without focus would have no ring anyway.
    ASSERT_TRUE(first->HasFocus());
    EXPECT_FALSE(Ringed(*first));
}

TEST_F(FocusVisibleTest, NavigationRingsTheFocusAndTheRingLeavesWithIt)
{
    ui.Navigate(NavigationDirection::Next);
    // Which button navigation reaches first is not assumed; with two of them, the next step must
    // land on the other.
    const Button& focused = first->HasFocus() ? *first : *second;
    const Button& other = first->HasFocus() ? *second : *first;
    ASSERT_TRUE(focused.HasFocus());
    EXPECT_TRUE(Ringed(focused));

    ui.Navigate(NavigationDirection::Next);
    ASSERT_TRUE(other.HasFocus());
    EXPECT_TRUE(Ringed(other));
    EXPECT_FALSE(Ringed(focused)) << "focus left it";
}

TEST_F(FocusVisibleTest, ATapAfterNavigationTurnsTheRingsOffForLaterFocus)
{
    // Two steps take the focus through both buttons, so both have had the ring before the tap.
    ui.Navigate(NavigationDirection::Next);
    ui.Navigate(NavigationDirection::Next);
    Tap(*first);
    ASSERT_TRUE(first->HasFocus());
    EXPECT_FALSE(Ringed(*first));
    EXPECT_FALSE(Ringed(*second));
    // Focus moved by code after the tap shows no ring either.
    panel->SetFocus(second.get());
    EXPECT_FALSE(Ringed(*second));
    // Navigating again brings the rings back.
    ui.Navigate(NavigationDirection::Next);
    EXPECT_TRUE(Ringed(*first) || Ringed(*second));
}

} // namespace
} // namespace Casino::Shell
