// A fade running alone on an element steps its opacity as a step its panel lists (so a renderer
// can compose the element again without a walk); any other change is a change like any other,
// and empties the list.
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleTestTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Ui {
namespace {

using StyleTest::Child;

constexpr const char* kSheet = R"(
    .box { width: 8px; height: 8px; opacity: 1; }
    .fade { transition: opacity 700ms linear; }
    .fade.on { opacity: 0.3; }
    .fade-tint { transition: opacity 700ms linear, background-color 700ms linear; }
    .fade-tint.on { opacity: 0.3; background-color: #ff0000; }
    .slide { transition: translate 700ms linear; }
    .slide.on { translate: 0px 6px; }
)";

struct Steps
{
    Panel panel;
    std::vector<Element*> boxes;
    explicit Steps(const char* transition, int count = 1)
    {
        panel.SetSize({360, 640});
        panel.Root().AddStyleSheet(StyleSheet::Parse(kSheet, "steps.uss"));
        for (int i = 0; i < count; ++i)
            boxes.push_back(&Child(panel.Root(), "", "", {"box", transition}));
        panel.Update(0);
        // The class starts the transitions: a change like any other.
        for (Element* box : boxes)
            box->AddClass("on");
        panel.Update(16);
    }
    // Whether the box is listed as stepped after the panel's generation `since`.
    [[nodiscard]] bool Listed(const Element& box, uint64_t since) const
    {
        for (const Panel::OpacityStep& step : panel.OpacitySteps())
            if (step.Target.lock().get() == &box) return step.Generation > since;
        return false;
    }
};

TEST(PanelOpacityStepTests, OnlyAFadeAloneStepsAsAnOpacityStep)
{
    struct Case
    {
        const char* transition;
        bool step;
    };
    for (const Case& row : {Case{"fade", true}, Case{"fade-tint", false}, Case{"slide", false}}) {
        SCOPED_TRACE(row.transition);
        Steps steps(row.transition);
        const uint64_t generation = steps.panel.ChangeGeneration();
        const uint64_t other = steps.panel.OtherChangeGeneration();
        steps.panel.Update(100);
        EXPECT_NE(steps.panel.ChangeGeneration(), generation) << "every step is a change";
        EXPECT_EQ(steps.panel.OtherChangeGeneration() == other, row.step);
        EXPECT_EQ(steps.Listed(*steps.boxes[0], generation), row.step);
    }
}

TEST(PanelOpacityStepTests, AnyOtherChangeEmptiesTheList)
{
    Steps steps("fade");
    const uint64_t started = steps.panel.ChangeGeneration();
    steps.panel.Update(100);
    ASSERT_TRUE(steps.Listed(*steps.boxes[0], started));
    // A step that does not move the opacity (a delay, an end reached) is no change at all.
    const uint64_t generation = steps.panel.ChangeGeneration();
    steps.boxes[0]->StepOpacity(steps.boxes[0]->Computed().Opacity);
    EXPECT_EQ(steps.panel.ChangeGeneration(), generation);
    steps.boxes[0]->SetLayout({0, 0, 9, 9});
    EXPECT_EQ(steps.panel.OtherChangeGeneration(), steps.panel.ChangeGeneration());
    EXPECT_TRUE(steps.panel.OpacitySteps().empty());
    const uint64_t moved = steps.panel.ChangeGeneration();
    steps.panel.Update(150);
    EXPECT_TRUE(steps.Listed(*steps.boxes[0], moved)) << "listed again by its next step";
}

TEST(PanelOpacityStepTests, MoreFadesAtOnceThanTheListHoldsAreAnOtherChange)
{
    Steps steps("fade", static_cast<int>(Panel::kMaxOpacitySteps) + 1);
    steps.panel.Update(100);
    EXPECT_EQ(steps.panel.OtherChangeGeneration(), steps.panel.ChangeGeneration());
    EXPECT_LE(steps.panel.OpacitySteps().size(), Panel::kMaxOpacitySteps);
    // Each steps once in an update, and is listed once.
    Steps few("fade", static_cast<int>(Panel::kMaxOpacitySteps));
    few.panel.Update(100);
    const uint64_t stepped = few.panel.ChangeGeneration();
    few.panel.Update(150);
    EXPECT_EQ(few.panel.OpacitySteps().size(), Panel::kMaxOpacitySteps);
    EXPECT_NE(few.panel.OtherChangeGeneration(), few.panel.ChangeGeneration());
    for (const Element* box : few.boxes)
        EXPECT_TRUE(few.Listed(*box, stepped));
}

} // namespace
} // namespace Platform::Ui
