/*
 * Builds a small screen by hand, dresses it and checks which elements gained a gradient layer, of
 * what shape and at which place among the children. The prefix passed to Dress picks the class
 * names that are looked for and those that are added, so the same tree shape serves both the "hr"
 * and the "dr" screens. A dressed host carries an "is-<prefix>-glossed" class next to its layer,
 * and the tests check the two together.
 */
#include "GameKit/Racing/Track/RaceGloss.h"

#include "Feel/Depth/GradientFill.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Racing {
namespace {

using Client::Feel::GradientFill;
using Client::Feel::GradientShape;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

// Adds a new T to the parent and returns a plain pointer to it. The tree keeps the element alive,
// so the pointer holds for as long as the element stays in its parent. An empty class or name is
// left unset.
template <typename T> T* AddTo(Element& parent, const char* className, const char* name = "")
{
    auto element = std::make_shared<T>();
    if (*className != '\0') element->AddClass(className);
    if (*name != '\0') element->SetName(name);
    parent.Add(element);
    return element.get();
}

// The gradient layers that are the host's direct children.
std::vector<GradientFill*> LayersIn(Element& host)
{
    // The cast picks layers out by type, so the captions and the track beside them are not
    // counted.
    std::vector<GradientFill*> layers;
    for (const auto& child : host.Children())
        if (auto* fill = dynamic_cast<GradientFill*>(child.get())) layers.push_back(fill);
    return layers;
}

// The horse screen's dressable parts: two chips, a stepper, a runner row, the stake well, the
// course holding the caption and the track, and a label that only looks like a chip.
struct GlossWorld
{
    // The stake and the course take their classes from the prefix, but the runner's class is
    // passed whole because it differs by screen: "hr__runner-row" against "dr__runner".
    GlossWorld(const char* p, const char* runner)
    {
        const std::string prefix(p);
        ChipA = AddTo<Button>(Root, "chip");
        ChipB = AddTo<Button>(Root, "chip");
        Step = AddTo<Button>(Root, "betslip__step");
        Runner = AddTo<Button>(Root, runner);
        // Has the chip's class but is a Label, so a match by class alone would dress it by
        // mistake.
        FakeChip = AddTo<Label>(Root, "chip");
        Stake = AddTo<Element>(Root, (prefix + "__stake").c_str());
        Course = AddTo<Element>(Root, (prefix + "__course").c_str());
        Caption = AddTo<Label>(*Course, "", "track-caption");
        // Added after the caption, so the track is at index 1 and a layer right in front of it
        // lands at index 2.
        Track = AddTo<Element>(*Course, "", "track");
    }

    Element Root;
    // These pointers own nothing; the elements belong to the tree under Root.
    Button *ChipA, *ChipB, *Step, *Runner;
    Label* FakeChip;
    Element *Stake, *Course, *Track;
    Label* Caption;
};

TEST(RaceGloss, GivesEachControlOneSurfaceLayerAndTheCourseAFloodlight)
{
    GlossWorld world("hr", "hr__runner-row");
    RaceGloss::Dress(&world.Root, "hr", "hr__runner-row");
    for (Element* host : std::vector<Element*>{world.ChipA, world.ChipB, world.Step, world.Runner}) {
        EXPECT_TRUE(host->HasClass("is-hr-glossed"));
        const auto layers = LayersIn(*host);
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(host->ChildAt(0), layers[0]) << "the layer lies under the control's content";
        EXPECT_TRUE(layers[0]->HasClass("hr__gloss"));
        EXPECT_EQ(layers[0]->Shape(), GradientShape::Vertical);
    }
    EXPECT_FALSE(world.FakeChip->HasClass("is-hr-glossed")) << "only buttons are glossed";

    const auto well = LayersIn(*world.Stake);
    ASSERT_EQ(well.size(), 1u);
    EXPECT_TRUE(well[0]->HasClass("hr__gloss"));
    EXPECT_TRUE(well[0]->HasClass("hr__gloss--well"));

    const auto flood = LayersIn(*world.Course);
    ASSERT_EQ(flood.size(), 1u);
    EXPECT_EQ(flood[0]->Shape(), GradientShape::Radial);
    EXPECT_TRUE(flood[0]->HasClass("hr__gloss--floodlight"));
    // Later children are drawn over earlier ones, so the light needs the place just after the
    // track. Comparing indices holds whatever else the course contains.
    EXPECT_EQ(world.Course->IndexOf(*flood[0]), world.Course->IndexOf(*world.Track) + 1)
        << "directly in front of the track";
}

// A screen may be dressed more than once, and a second layer would lie over the first. The other
// prefix also shows that the marks don't mix: a "dr" runner gets no "hr" mark.
TEST(RaceGloss, DressingAgainAddsNoSecondLayer)
{
    GlossWorld world("dr", "dr__runner");
    RaceGloss::Dress(&world.Root, "dr", "dr__runner");
    RaceGloss::Dress(&world.Root, "dr", "dr__runner");
    for (Element* host : std::vector<Element*>{world.ChipA, world.Runner, world.Stake, world.Course}) {
        EXPECT_TRUE(host->HasClass("is-dr-glossed"));
        EXPECT_EQ(LayersIn(*host).size(), 1u);
    }
    EXPECT_TRUE(LayersIn(*world.Runner)[0]->HasClass("dr__gloss"));
    EXPECT_FALSE(world.Runner->HasClass("is-hr-glossed"));
}

TEST(RaceGloss, TheCourseWaitsForItsTrack)
{
    GlossWorld world("hr", "hr__runner-row");
    // The tree held the sole owning reference, so world.Track must not be read after this line.
    world.Course->Remove(*world.Track);
    RaceGloss::Dress(&world.Root, "hr", "hr__runner-row");
    // The course must stay unmarked as well as unlit, or it would look dressed without having its
    // layer.
    EXPECT_FALSE(world.Course->HasClass("is-hr-glossed"));
    EXPECT_TRUE(LayersIn(*world.Course).empty());
    // A null root or host is accepted and ignored; getting past these two calls is the whole
    // check.
    RaceGloss::Dress(nullptr, "hr", "hr__runner-row");
    RaceGloss::Gloss(nullptr, "hr");
}

} // namespace
} // namespace Casino::Games::Racing
