// A large raster that opaque rasters composed after it in its own panel hide whole (a shell's
// ground under its screen's own) gives its pixels back. What matters: the screen is what a fresh
// render gives, frame after frame, and the moment a cover stops hiding it the raster is drawn
// again, in the same frame.
#include "PaintTestSupport.h"
#include "Platform/Paint/ElementLayer.h"
#include "Platform/Paint/PanelRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

// Large enough that the ground's raster is worth releasing (HiddenRasters::MinBytes).
constexpr int kSize = 300;

// A ground filling the panel, a screen over it in two opaque halves (a top bar and the body), a
// badge on the body that changes every frame so frames keep composing.
struct HiddenWorld
{
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    Ui::Element* ground = nullptr;
    Ui::Element* bar = nullptr;
    Ui::Element* body = nullptr;
    Ui::Element* badge = nullptr;
    int frames = 0;

    HiddenWorld()
    {
        panel->SetSize({kSize, kSize});
        panel->Root().SetLayout({0, 0, kSize, kSize});
        ground = &AddBox(panel->Root(), {0, 0, kSize, kSize}, kBlue);
        bar = &AddBox(panel->Root(), {0, 0, kSize, 60}, kWhite);
        body = &AddBox(panel->Root(), {0, 60, kSize, kSize - 60}, Ui::Color{0.1f, 0.3f, 0.2f, 1});
        badge = &AddBox(*body, {100, 100, 40, 20}, kRed);
    }
    [[nodiscard]] std::vector<std::shared_ptr<Ui::Panel>> Panels() const { return {panel}; }
    // One composing frame: the badge blinks.
    void Blink(PanelRenderer& renderer, Surface& target)
    {
        badge->MutableComputed().BackgroundColor = ++frames % 2 ? kYellow : kRed;
        badge->MarkDirtyRepaint();
        (void)renderer.Render(Panels(), target, 1);
    }
    // Enough frames for a search for hidden rasters to run.
    void BlinkUntilSearched(PanelRenderer& renderer, Surface& target)
    {
        for (uint64_t i = 0; i <= HiddenRasters::SearchEveryFrames; ++i)
            Blink(renderer, target);
    }
};

using Change = std::function<void(HiddenWorld&)>;

// The same world, changed the same way, drawn from nothing by a fresh renderer. A world of its
// own: a renderer keeps its cache entries on the elements it draws.
Surface FreshRender(const HiddenWorld& like, const Change& change = {})
{
    HiddenWorld twin;
    if (change) change(twin);
    twin.badge->MutableComputed().BackgroundColor = like.badge->Computed().BackgroundColor;
    Surface s(kSize, kSize);
    PanelRenderer fresh;
    (void)fresh.Render(twin.Panels(), s, 1);
    return s;
}

std::size_t OwnPixelBytes(const Ui::Element& element)
{
    return element.PaintState && element.PaintState->Cache
               ? static_cast<const ElementLayer&>(*element.PaintState->Cache).PixelBytes()
               : 0;
}

TEST(PanelRendererHiddenTests, ARasterHiddenWholeUnderOpaqueOnesGivesBackItsPixelsAndTheScreenStaysTheSame)
{
    HiddenWorld world;
    PanelRenderer renderer;
    Surface target(kSize, kSize);
    world.Blink(renderer, target);
    ASSERT_GE(OwnPixelBytes(*world.ground), HiddenRasters::MinBytes);

    world.BlinkUntilSearched(renderer, target);
    // Neither half hides it alone: together they do.
    EXPECT_EQ(renderer.HiddenRasterCount(), 1U);
    EXPECT_EQ(OwnPixelBytes(*world.ground), 0U);
    EXPECT_GT(OwnPixelBytes(*world.body), 0U);
    EXPECT_EQ(DifferingPixels(target, FreshRender(world)), 0);
    // Frames composed over the released ground, the whole screen too, are what a fresh render gives.
    world.Blink(renderer, target);
    EXPECT_EQ(DifferingPixels(target, FreshRender(world)), 0);
    renderer.DamageAll();
    world.Blink(renderer, target);
    EXPECT_EQ(DifferingPixels(target, FreshRender(world)), 0);
    EXPECT_EQ(OwnPixelBytes(*world.ground), 0U);
    EXPECT_EQ(renderer.HiddenRasterCount(), 1U);
}

TEST(PanelRendererHiddenTests, AReleasedRasterIsDrawnAgainInTheFrameItsCoverStopsHidingIt)
{
    struct Uncover
    {
        std::string Name;
        Change Apply;
        // A move in the tree is not damaged by itself: the screen is composed again with it.
        bool RecomposeAll = false;
    };
    const std::vector<Uncover> ways = {
        {"the body moved",
         [](HiddenWorld& w) {
             w.body->SetLayout({40, 60, kSize, kSize - 60});
         }},
        {"the body shrunk",
         [](HiddenWorld& w) {
             w.body->SetLayout({0, 60, kSize, kSize - 61});
         }},
        {"the bar faded", [](HiddenWorld& w) { w.bar->MutableComputed().Opacity = 0.5f; }},
        {"the bar translucent", [](HiddenWorld& w) { w.bar->MutableComputed().BackgroundColor.A = 0.9f; }},
        {"the body hidden", [](HiddenWorld& w) { w.body->MutableComputed().Display = Ui::Display::None; }},
        {"the bar removed", [](HiddenWorld& w) { w.panel->Root().Remove(*w.bar); }},
        {"the ground moved over the bar",
         [](HiddenWorld& w) {
             auto ground = w.ground->Self();
             w.panel->Root().Remove(*ground);
             w.panel->Root().Insert(1, std::move(ground));
         },
         true},
        {"the body rounded", [](HiddenWorld& w) { SetRadius(w.body->MutableComputed(), 12); }},
        {"the body clipped round by the root",
         [](HiddenWorld& w) {
             w.panel->Root().MutableComputed().Overflow = Ui::Overflow::Hidden;
             SetRadius(w.panel->Root().MutableComputed(), 40);
         }},
    };
    for (const Uncover& way : ways) {
        HiddenWorld world;
        PanelRenderer renderer;
        Surface target(kSize, kSize);
        world.BlinkUntilSearched(renderer, target);
        ASSERT_EQ(OwnPixelBytes(*world.ground), 0U) << way.Name;

        way.Apply(world);
        world.panel->Root().MarkDirtyRepaint();
        if (way.RecomposeAll) renderer.DamageAll();
        world.Blink(renderer, target);
        EXPECT_EQ(DifferingPixels(target, FreshRender(world, way.Apply)), 0) << way.Name;
        EXPECT_EQ(renderer.HiddenRasterCount(), 0U) << way.Name;
        EXPECT_GT(OwnPixelBytes(*world.ground), 0U) << way.Name;
        // The ground shows somewhere now: a screen without it would differ.
        const Surface without = FreshRender(world, [&way](HiddenWorld& w) {
            way.Apply(w);
            w.ground->MutableComputed().Display = Ui::Display::None;
        });
        EXPECT_GT(DifferingPixels(without, target), 0) << way.Name;
    }
}

TEST(PanelRendererHiddenTests, OnlyRastersThatOpaquePixelsComposedAfterThemHideWholeAreReleased)
{
    struct Case
    {
        std::string Name;
        Change Apply;
        bool GroundReleased;
        std::size_t Released; // rasters released in all
    };
    const std::vector<Case> cases = {
        {"as built", [](HiddenWorld&) {}, true, 1},
        {"a pixel row left uncovered",
         [](HiddenWorld& w) {
             w.body->SetLayout({0, 61, kSize, kSize - 61});
         },
         false, 0},
        {"a rounded body", [](HiddenWorld& w) { SetRadius(w.body->MutableComputed(), 12); }, false, 0},
        {"a faded body", [](HiddenWorld& w) { w.body->MutableComputed().Opacity = 0.99f; }, false, 0},
        // The body lies under the ground then, and is the one released.
        {"the screen under the ground",
         [](HiddenWorld& w) {
             auto ground = w.ground->Self();
             w.panel->Root().Remove(*ground);
             w.panel->Root().Add(std::move(ground));
         },
         false, 1},
        // Hidden, but a redraw of it costs more than its pixels save.
        {"a small ground",
         [](HiddenWorld& w) {
             w.ground->SetLayout({0, 100, 100, 100});
         },
         false, 0},
    };
    for (const Case& c : cases) {
        HiddenWorld world;
        c.Apply(world);
        PanelRenderer renderer;
        Surface target(kSize, kSize);
        world.BlinkUntilSearched(renderer, target);
        EXPECT_EQ(renderer.HiddenRasterCount(), c.Released) << c.Name;
        EXPECT_EQ(OwnPixelBytes(*world.ground) == 0, c.GroundReleased) << c.Name;
        EXPECT_EQ(DifferingPixels(target, FreshRender(world, c.Apply)), 0) << c.Name;
    }
}

TEST(PanelRendererHiddenTests, AnElementOfTheSameLookAsAReleasedRasterDrawsItsOwn)
{
    HiddenWorld world;
    PanelRenderer renderer;
    Surface target(kSize, kSize);
    world.BlinkUntilSearched(renderer, target);
    ASSERT_EQ(OwnPixelBytes(*world.ground), 0U);
    // Over the screen: shared, the released raster would show nothing.
    const Change addTwin = [](HiddenWorld& w) { (void)AddBox(w.panel->Root(), {0, 0, kSize, kSize}, kBlue); };
    addTwin(world);
    world.Blink(renderer, target);
    EXPECT_GT(OwnPixelBytes(*world.panel->Root().ChildAt(3)), 0U);
    EXPECT_EQ(DifferingPixels(target, FreshRender(world, addTwin)), 0);
}

} // namespace
} // namespace Platform::Paint
