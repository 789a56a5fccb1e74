/*
 * Checks how SportGloss adds a gradient layer to a button and sets up scroll views. Gloss marks
 * the host with a bound class and returns the new layer, or null when the host is null or already
 * bound; GlossEvery applies the same rule to matching buttons under a root. The repaint test
 * drives the world's clock by hand to show that the layer asks for one further paint after a
 * delay.
 */
#include "GameKit/VirtualSports/SportGloss.h"

#include "Feel/Depth/GradientFill.h"
#include "GameArt/ArtTestKit.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Casino::Games::VirtualSports {
namespace {

using Client::Feel::GradientFill;
using Client::Feel::GradientRamp;
using Client::Feel::GradientShape;
using Platform::Ui::Button;
using Platform::Ui::Element;

// Collects the direct children that are gradient layers, found by dynamic_cast, so other children
// of the host don't affect the counts. The pointers are borrowed from the host and stay valid only
// while it keeps those children.
std::vector<GradientFill*> LayersIn(Element& host)
{
    std::vector<GradientFill*> layers;
    for (const auto& child : host.Children())
        if (auto* layer = dynamic_cast<GradientFill*>(child.get())) layers.push_back(layer);
    return layers;
}

TEST(SportGloss, GivesAHostOneSurfaceLayerOfTheSportsClass)
{
    Testing::PaintWorld world("");
    auto cell = world.Add(std::make_shared<Button>());
    GradientFill* layer = SportGloss::Gloss(cell.get(), "vk");
    // The checks below dereference the layer, so a null must end the test here.
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(cell->HasClass(SportGloss::kBoundClass));
    EXPECT_TRUE(layer->HasClass("vk__gloss"));
    EXPECT_EQ(layer->Ramp(), GradientRamp::Surface);
    EXPECT_EQ(layer->Shape(), GradientShape::Vertical);

    EXPECT_EQ(SportGloss::Gloss(cell.get(), "vk"), nullptr) << "a bound host is not glossed twice";
    // Counts the children as well, since a null return alone would not prove that no second layer
    // was added.
    EXPECT_EQ(LayersIn(*cell).size(), 1U);
    EXPECT_EQ(SportGloss::Gloss(nullptr, "vk"), nullptr);
}

TEST(SportGloss, TheLayerPaintsAgainOneMillisecondLater)
{
    Testing::PaintWorld world("");
    auto cell = world.Add(std::make_shared<Button>());
    world.Update(0);
    GradientFill* layer = SportGloss::Gloss(cell.get(), "vf");
    ASSERT_NE(layer, nullptr);
    world.Update(0);
    // Drops any repaint flag left from adding the layer, so a flag seen later must come from a new
    // request.
    layer->ClearRepaintDirty();
    // Runs an update in which no time passes, which separates a delayed request from one made on
    // the next update.
    world.Update(0);
    EXPECT_FALSE(layer->IsRepaintDirty()) << "nothing asks before the delay";
    world.Update(SportGloss::kRepaintDelayMs);
    EXPECT_TRUE(layer->IsRepaintDirty());
}

TEST(SportGloss, GlossEveryTakesEachButtonOfTheClassOnce)
{
    Testing::PaintWorld world("");
    auto first = world.Add(std::make_shared<Button>());
    auto second = world.Add(std::make_shared<Button>());
    auto other = world.Add(std::make_shared<Button>());
    auto plain = world.Add(std::make_shared<Element>());
    first->AddClass("chip");
    second->AddClass("chip");
    other->AddClass("betslip__step");
    // Carries the right class but is an Element rather than a Button, so the class alone must not
    // be enough to gloss it.
    plain->AddClass("chip");

    SportGloss::GlossEvery(&world.panel.Root(), "chip", "vc");
    // The second pass over the same tree must find both chips already bound; without that check
    // each would end up with two layers.
    SportGloss::GlossEvery(&world.panel.Root(), "chip", "vc");
    EXPECT_EQ(LayersIn(*first).size(), 1U);
    EXPECT_EQ(LayersIn(*second).size(), 1U);
    EXPECT_TRUE(LayersIn(*other).empty()) << "another class";
    EXPECT_TRUE(LayersIn(*plain).empty()) << "only buttons";
}

TEST(SportGloss, HideScrollersHidesBothBarsAndScrollsElastically)
{
    auto scroller = std::make_shared<Platform::Ui::ScrollView>();
    // Turned off first, so the final check can't pass on a default value.
    scroller->SetElastic(false);
    SportGloss::HideScrollers(scroller.get());
    EXPECT_EQ(scroller->VerticalScrollerVisibility(), Platform::Ui::ScrollerVisibility::Hidden);
    EXPECT_EQ(scroller->HorizontalScrollerVisibility(), Platform::Ui::ScrollerVisibility::Hidden);
    EXPECT_TRUE(scroller->Elastic());
}

} // namespace
} // namespace Casino::Games::VirtualSports
