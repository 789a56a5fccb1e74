// The pocket-number ring: what Attach builds over the wheel, where each label lands and how it
// is turned, re-placing on layout, and the crowding mark against one pocket's arc.
#include "GameKit/Roulette/RouletteRimLabels.h"
#include "Platform/Ui/Controls/Label.h"
#include "RouletteArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using namespace ArtTest;

// The plain label is 20 x 14. The 19.5 and 19.6 heights sit either side of the 19.51 px pocket arc
// on the default 300 px ring, so changing one without the ring size or ratios moves the crowding
// boundary.
constexpr std::string_view kSheet = R"(
.rl__rim-label { width: 20px; height: 14px; font-size: 10px; }
.rl__rim-label.h-19-5 { height: 19.5px; }
.rl__rim-label.h-19-6 { height: 19.6px; }
.rl__rim-label.h-30 { height: 30px; }
)";

// Texts run from "0" to count - 1, so a label's text equals its index; a count of zero gives an
// empty list.
std::vector<std::string> Pockets(int count)
{
    std::vector<std::string> marks;
    for (int i = 0; i < count; ++i)
        marks.push_back(std::to_string(i));
    return marks;
}

// A laid-out wheel with its ring attached, so tests can read positions straight away. Tests that
// change a class or a size afterwards call panel.Settle() again before reading the layout.
struct Ring
{
    explicit Ring(float w = 300, float h = 300, int count = 37) : panel(kSheet)
    {
        wheel = panel.Host(w, h);
        // With a child already in place, the ring goes in over existing content, as it would on a
        // dressed wheel.
        wheel->Add(std::make_shared<Platform::Ui::Element>()); // the wheel's own layers
        const auto marks = Pockets(count);
        // The labels' radius for these ratios is 0.766 of the half size, which lies 62% of the way
        // from 0.58 to 0.88. The expected positions and arcs below are all worked from it.
        ring = RouletteRimLabels::Attach(wheel.get(), marks, 0.58f, 0.88f);
        panel.Settle();
    }
    // The ring's children stand in pocket order, so child i is label i. The pointer is
    // dereferenced unchecked, so i must be below the count given to the constructor.
    Platform::Ui::Element& Label(int i) const { return *ring->ChildAt(static_cast<std::size_t>(i)); }
    void ClassAll(std::string_view name) const
    {
        for (const auto& label : ring->Children())
            label->AddClass(name);
    }

    // Declared first, so it is built before the wheel it hosts and destroyed after the two
    // pointers below are released.
    ArtPanel panel;
    std::shared_ptr<Platform::Ui::Element> wheel;
    std::shared_ptr<RouletteRimLabels> ring;
};

TEST(RimAttach, BuildsOneLabelPerMarkLastOverTheWheel)
{
    ArtPanel panel(kSheet);
    auto wheel = panel.Host(300, 300);
    wheel->Add(std::make_shared<Platform::Ui::Element>());
    // The missing mark in the middle must still yield a label, with empty text, so that "15" keeps
    // index 2 and with it the angle of the third pocket.
    const std::vector<std::optional<std::string>> marks{"0", std::nullopt, "15"};
    const auto ring = RouletteRimLabels::Attach(wheel.get(), marks, 0.5f, 0.9f);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(wheel->IndexOf(*ring), 1) << "the last child, so the labels turn with the wheel";
    EXPECT_TRUE(ring->HasClass("rl__rim"));
    EXPECT_EQ(ring->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_FLOAT_EQ(ring->InnerRatio(), 0.5f);
    EXPECT_FLOAT_EQ(ring->OuterRatio(), 0.9f);
    ASSERT_EQ(ring->ChildCount(), 3u);
    const std::vector<std::string> texts{"0", "", "15"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* label = dynamic_cast<Platform::Ui::Label*>(ring->ChildAt(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), texts[i]);
        EXPECT_TRUE(label->HasClass("rl__rim-label"));
        EXPECT_EQ(label->Picking(), Platform::Ui::PickingMode::Ignore);
    }
    // Sizes and computed styles are read only after this; the ring is then expected to fill the
    // whole 300 x 300 wheel.
    panel.Settle();
    EXPECT_FLOAT_EQ(ring->Layout().Width, 300);
    EXPECT_FLOAT_EQ(ring->Layout().Height, 300);
    EXPECT_EQ(ring->ChildAt(0)->Computed().Position, Platform::Ui::Position::Absolute);
}

TEST(RimAttach, NoWheelOrNoMarksBuildsNothing)
{
    ArtPanel panel(kSheet);
    auto wheel = panel.Host(300, 300);
    EXPECT_EQ(RouletteRimLabels::Attach(wheel.get(), std::vector<std::string>{}, 0.58f, 0.88f), nullptr);
    // The refused call must also leave the wheel untouched, not just return null.
    EXPECT_EQ(wheel->ChildCount(), 0u);
    EXPECT_EQ(RouletteRimLabels::Attach(nullptr, Pockets(3), 0.58f, 0.88f), nullptr);
}

// Where label index of 37 stands on a 300 x 300 ring between 0.58 and 0.88: at the radius
// 150 x 0.766 = 114.9, its 20 x 14 box centred on the angle 360 / 37 x (index + 0.5) - 90, turned
// by that angle + 90 (worked out by hand).
struct PlaceCase
{
    int Index;
    // Left and Top are the corner of the unturned box, since the layout position does not include
    // the rotation. For label 18 the centre is (150, 264.9), which gives 150 - 10 = 140 and 264.9
    // - 7 = 257.9.
    float Left;
    float Top;
    float Rotation;
    const char* Why;
};

class RimPlacing : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(RimPlacing, CentresEachLabelOnItsPocketStandingRadially)
{
    const PlaceCase& row = GetParam();
    Ring r;
    const auto& label = r.Label(row.Index);
    EXPECT_NEAR(label.Layout().X, row.Left, 0.01f) << row.Why;
    EXPECT_NEAR(label.Layout().Y, row.Top, 0.01f) << row.Why;
    EXPECT_NEAR(label.Resolved().Rotate(), row.Rotation, 1e-3f) << row.Why;
    // Ties the public angle helper to the turn actually applied: AngleOf measures from three
    // o'clock, so adding 90 gives an upright label at the top of the wheel.
    EXPECT_NEAR(RouletteRimLabels::AngleOf(row.Index, 37) + 90.0f, row.Rotation, 1e-3f);
}

// Label 9, traced: 360 / 37 x 9.5 = 92.4324 is the turn and 2.4324 the angle, so the centre is
// (264.796, 154.876) and the corner (254.796, 147.876).
INSTANTIATE_TEST_SUITE_P(
    Cases, RimPlacing,
    ::testing::Values(PlaceCase{0, 149.744f, 28.514f, 4.8649f, "just clockwise of the top"},
                      PlaceCase{9, 254.796f, 147.876f, 92.4324f, "near three o'clock"},
                      PlaceCase{18, 140.0f, 257.9f, 180.0f, "at the bottom, upside down"},
                      PlaceCase{36, 130.256f, 28.514f, 355.1351f, "just anticlockwise of the top"}),
    TestNames::From([](const PlaceCase& c) { return "label " + std::to_string(c.Index); }));

TEST(RimPlacing, AnOblongRingUsesItsShorterHalfAroundItsCentre)
{
    Ring r(300, 200);
    // Radius 100 x 0.766 about (150, 100).
    EXPECT_NEAR(r.Label(0).Layout().X, 146.496f, 0.01f);
    EXPECT_NEAR(r.Label(0).Layout().Y, 16.676f, 0.01f);
}

TEST(RimPlacing, ALabelReplacesItselfWhenItsSizeChanges)
{
    Ring r;
    // Only the class changes and no placing method is called, so the new position has to come from
    // the layout pass itself.
    r.Label(18).AddClass("h-30");
    r.panel.Settle();
    // 30 high now: its top moves up by 8 so that its centre stays on the circle.
    EXPECT_NEAR(r.Label(18).Layout().Y, 257.9f - 8.0f, 0.01f);
    EXPECT_NEAR(r.Label(17).Layout().Y, r.Label(19).Layout().Y, 0.01f) << "the others stay";
}

TEST(RimPlacing, TheRingReplacesEveryLabelWhenTheWheelIsResized)
{
    Ring r;
    // Only the wheel is given a new size; the ring has to follow it and then move its labels.
    r.wheel->Style().SetFromText("width: 200px; height: 200px", "resize");
    r.panel.Settle();
    // Radius 100 x 0.766 = 76.6 about (100, 100): label 18 at the bottom.
    EXPECT_NEAR(r.Label(18).Layout().X, 90.0f, 0.01f);
    EXPECT_NEAR(r.Label(18).Layout().Y, 100.0f + 76.6f - 7.0f, 0.01f);
}

TEST(RimPlacing, ARingWithoutASizePlacesNothingAndKeepsItsMark)
{
    Ring r(0, 0);
    // Set by hand, so that the last check can tell a mark left alone from one that was never
    // there.
    r.ring->AddClass("is-crowded");
    r.ring->Place();
    r.ring->MarkCrowding();
    // Looks for an inline left value instead of a position, because a label that was never placed
    // would still report some layout number.
    EXPECT_FALSE(r.Label(0).Style().Has(Platform::Ui::PropertyId::Left));
    EXPECT_TRUE(r.ring->HasClass("is-crowded"));
}

TEST(RimPlacing, AnIndexOutsideTheRingIsIgnored)
{
    Ring r(300, 300, 3);
    const float before = r.Label(2).Layout().X;
    // With three labels the valid indices are 0 to 2, so 3 is the first one past the end and -1
    // the first one before the start.
    r.ring->PlaceOne(3);
    r.ring->PlaceOne(-1);
    r.panel.Settle();
    EXPECT_FLOAT_EQ(r.Label(2).Layout().X, before);
}

// One pocket's arc at the labels' radius on a 300 x 300 ring of 37: 114.9 x 2 pi / 37 = 19.51.
struct CrowdCase
{
    std::string_view Name;
    // An empty class keeps the sheet's 14 px height.
    std::string_view LabelClass;
    bool Crowded;
};

class RimCrowding : public ::testing::TestWithParam<CrowdCase>
{
};

TEST_P(RimCrowding, MarksTheRingWhileLabelsStandTallerThanOnePocket)
{
    const CrowdCase& row = GetParam();
    Ring r;
    // The ring has already settled once with 14 px labels, so the taller rows also check that the
    // mark appears on a later layout.
    if (!row.LabelClass.empty()) r.ClassAll(row.LabelClass);
    r.panel.Settle();
    EXPECT_EQ(r.ring->HasClass("is-crowded"), row.Crowded);
}

// The middle rows pin the limit closely: 19.5 fits within the 19.51 arc and 19.6 does not.
INSTANTIATE_TEST_SUITE_P(Cases, RimCrowding,
                         ::testing::Values(CrowdCase{"fourteen", "", false},
                                           CrowdCase{"just under", "h-19-5", false},
                                           CrowdCase{"just over", "h-19-6", true},
                                           CrowdCase{"thirty", "h-30", true}),
                         TestNames::From([](const CrowdCase& c) { return std::string(c.Name); }));

TEST(RimCrowding, OneTallLabelIsEnoughAndItsShrinkingClearsTheMark)
{
    Ring r;
    // One label of 37 grows to 30 px, so the mark must follow the tallest label and not an average
    // or the first one.
    r.Label(5).AddClass("h-30");
    r.panel.Settle();
    EXPECT_TRUE(r.ring->HasClass("is-crowded"));
    r.Label(5).RemoveClass("h-30");
    r.panel.Settle();
    EXPECT_FALSE(r.ring->HasClass("is-crowded"));
}

TEST(RimCrowding, AGrowingWheelClearsTheMark)
{
    Ring r(200, 200); // arc 13.0: the 14 px labels crowd it
    EXPECT_TRUE(r.ring->HasClass("is-crowded"));
    // At 320 px the radius is 160 x 0.766 = 122.56 and the arc about 20.8, which leaves room for
    // the unchanged 14 px labels.
    r.wheel->Style().SetFromText("width: 320px; height: 320px", "resize");
    r.panel.Settle();
    EXPECT_FALSE(r.ring->HasClass("is-crowded"));
}

} // namespace
} // namespace Casino::Games::Roulette
