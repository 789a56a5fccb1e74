/*
 * Pins SportContext::Toggle against a table of panel and toggle states. The panel's shown class
 * decides the outcome, the toggle's open class is brought to the same state, and one light pulse
 * goes to the feedback passed in. The rows set the two classes independently, so a toggle that
 * disagrees with its panel is covered too. A last case passes no panel and expects both the toggle
 * and the feedback to be left alone.
 */
#include "GameKit/VirtualSports/SportContext.h"

#include "Feel/Haptics/HapticStrength.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Games::VirtualSports {
namespace {

using Testing::RecordingFeedback;

struct ToggleRow
{
    const char* Why;
    bool ShownBefore;
    bool OpenBefore;
    // When false, Toggle gets a null toggle and must still flip the panel and pulse once.
    bool WithToggle;
    // Expected as the return value, as the panel's class and, when a toggle is passed, as the
    // toggle's class.
    bool ShownAfter;
};

class SportContextToggle : public ::testing::TestWithParam<ToggleRow>
{
};

TEST_P(SportContextToggle, FlipsThePanelAndKeepsTheToggleInStep)
{
    const ToggleRow& row = GetParam();
    auto panel = std::make_shared<Platform::Ui::Element>();
    auto toggle = std::make_shared<Platform::Ui::Button>();
    panel->EnableClass(SportContext::kShownClass, row.ShownBefore);
    toggle->EnableClass(SportContext::kOpenClass, row.OpenBefore);
    RecordingFeedback feel;

    EXPECT_EQ(SportContext::Toggle(panel.get(), row.WithToggle ? toggle.get() : nullptr, &feel),
              row.ShownAfter);
    EXPECT_EQ(panel->HasClass(SportContext::kShownClass), row.ShownAfter);
    if (row.WithToggle) {
        EXPECT_EQ(toggle->HasClass(SportContext::kOpenClass), row.ShownAfter);
    }
    // Stops the test here if no cue was recorded, because the next checks index the first one.
    ASSERT_EQ(feel.Cues.size(), 1U);
    EXPECT_EQ(feel.Cues[0].What, RecordingFeedback::Kind::Pulse);
    EXPECT_EQ(feel.Cues[0].Strength, static_cast<int>(Client::Feel::HapticStrength::Light));
    EXPECT_EQ(feel.Cues[0].Pulses, 1);
}

// The third row starts with a shown panel and a toggle not marked open. Flipping each class on its
// own would leave the toggle open beside a closed panel, so the expected false shows that the
// toggle copies the panel's new state.
INSTANTIATE_TEST_SUITE_P(
    Table, SportContextToggle,
    ::testing::Values(ToggleRow{"a closed panel opens", false, false, true, true},
                      ToggleRow{"an open panel closes", true, true, true, false},
                      ToggleRow{"a toggle out of step follows the panel", true, false, true, false},
                      ToggleRow{"without a toggle the panel still opens", false, false, false, true}),
    TestNames::From(&ToggleRow::Why));

TEST(SportContext, WithoutAPanelNothingHappens)
{
    auto toggle = std::make_shared<Platform::Ui::Button>();
    // Starts open so that a flip, or a sync to a missing panel, would show up as a lost class.
    toggle->AddClass(SportContext::kOpenClass);
    RecordingFeedback feel;
    EXPECT_FALSE(SportContext::Toggle(nullptr, toggle.get(), &feel));
    EXPECT_TRUE(toggle->HasClass(SportContext::kOpenClass));
    EXPECT_TRUE(feel.Cues.empty()) << "no pulse for a panel that cannot open";
}

} // namespace
} // namespace Casino::Games::VirtualSports
