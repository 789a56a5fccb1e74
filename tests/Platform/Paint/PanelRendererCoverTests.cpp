// A panel under one that paints the whole screen opaque (a game's table over the lobby) is neither
// walked nor composed. What matters: the screen is what it would be with every panel composed,
// frame after frame, and what changed or went away under the cover shows once the cover goes.
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int kSize = 100;
constexpr int kLowerBoxes = 12;

// A lower panel of small boxes (a lobby) and an upper one whose root holds a transparent frame
// with the table in it: a full-screen box of an opaque colour, with a badge on it.
struct CoverWorld
{
    std::shared_ptr<Ui::Panel> lower = std::make_shared<Ui::Panel>();
    std::shared_ptr<Ui::Panel> upper = std::make_shared<Ui::Panel>();
    std::vector<Ui::Element*> boxes;
    Ui::Element* frame = nullptr;
    Ui::Element* table = nullptr;
    Ui::Element* badge = nullptr;

    CoverWorld()
    {
        for (auto* panel : {lower.get(), upper.get()}) {
            panel->SetSize({kSize, kSize});
            panel->Root().SetLayout({0, 0, kSize, kSize});
        }
        lower->Root().MutableComputed().BackgroundColor = kWhite;
        for (int i = 0; i < kLowerBoxes; ++i)
            boxes.push_back(&AddBox(
                lower->Root(),
                {static_cast<float>(4 + (i % 4) * 24), static_cast<float>(4 + (i / 4) * 32), 20, 24}, kBlue));
        frame = &AddBox(upper->Root(), {0, 0, kSize, kSize}, kClear);
        table = &AddBox(*frame, {0, 0, kSize, kSize}, Ui::Color{0.1f, 0.3f, 0.2f, 1});
        badge = &AddBox(*table, {30, 30, 40, 20}, Ui::Color{1, 0.8f, 0, 0.6f});
    }
    [[nodiscard]] std::vector<std::shared_ptr<Ui::Panel>> Panels() const { return {lower, upper}; }
};

// The panels drawn from nothing by a fresh renderer over a clear colour.
Surface FreshRender(const std::vector<std::shared_ptr<Ui::Panel>>& panels, Ui::Color clear = kClear)
{
    Surface s(kSize, kSize);
    PanelRenderer fresh;
    fresh.SetClearColor(clear);
    (void)fresh.Render(panels, s, 1);
    return s;
}

TEST(PanelRendererCoverTests, APanelUnderAnOpaqueOneIsNeitherWalkedNorComposedAndTheScreenIsTheSame)
{
    CoverWorld world;
    PanelRenderer renderer;
    Surface target(kSize, kSize);
    (void)renderer.Render(world.Panels(), target, 1);
    EXPECT_EQ(renderer.LastStats().Covered, 1);
    // The root, the frame, the table and its badge: nothing of the lower panel.
    EXPECT_EQ(renderer.LastStats().Visited, 4);
    // The table alone is what the screen shows: it is opaque wherever it is composed over.
    EXPECT_EQ(DifferingPixels(target, FreshRender({world.upper})), 0);
    EXPECT_EQ(DifferingPixels(FreshRender({world.upper}, kWhite), FreshRender({world.upper}, kRed)), 0);

    // The lobby keeps changing under the table: no pixel is touched for it.
    for (int frame = 0; frame < 5; ++frame) {
        world.boxes[frame]->MutableComputed().BackgroundColor = frame % 2 ? kRed : kGreen;
        world.boxes[frame]->MarkDirtyRepaint();
        EXPECT_TRUE(renderer.Render(world.Panels(), target, 1).IsEmpty()) << frame;
        EXPECT_FALSE(renderer.NeedsPresent()) << frame;
        EXPECT_EQ(renderer.LastStats().Visited, 4) << frame;
    }
    // A change on the table itself is composed as ever.
    world.badge->MutableComputed().BackgroundColor = kRed;
    world.badge->MarkDirtyRepaint();
    (void)renderer.Render(world.Panels(), target, 1);
    const Ui::Rect damage = renderer.LastStats().Damage;
    EXPECT_EQ(damage.Intersection({28, 28, 44, 24}), damage);
    EXPECT_FALSE(damage.IsEmpty());
    EXPECT_EQ(DifferingPixels(target, FreshRender(world.Panels())), 0);
}

TEST(PanelRendererCoverTests, ACoveredPanelGivesBackItsRastersOnceAndDrawsThemAfreshWhenItShows)
{
    CoverWorld world;
    PanelRenderer renderer;
    Surface target(kSize, kSize);
    const auto cachedBoxes = [&world] {
        int cached = 0;
        for (const Ui::Element* box : world.boxes)
            if (box->PaintState && box->PaintState->Cache) ++cached;
        return cached;
    };
    (void)renderer.Render({world.lower}, target, 1);
    ASSERT_EQ(cachedBoxes(), kLowerBoxes);

    // Covered: the lobby's root and every box let their rasters go, in the first covered frame.
    (void)renderer.Render(world.Panels(), target, 1);
    EXPECT_EQ(renderer.LastStats().Released, kLowerBoxes + 1);
    EXPECT_EQ(cachedBoxes(), 0);
    // Frames later under the same cover (the table changes, the lobby too) release nothing more.
    for (int frame = 0; frame < 3; ++frame) {
        world.badge->MutableComputed().BackgroundColor = frame % 2 ? kRed : kGreen;
        world.badge->MarkDirtyRepaint();
        world.boxes[frame]->MutableComputed().BackgroundColor = kRed;
        world.boxes[frame]->MarkDirtyRepaint();
        (void)renderer.Render(world.Panels(), target, 1);
        EXPECT_EQ(renderer.LastStats().Released, 0) << frame;
        EXPECT_EQ(cachedBoxes(), 0) << frame;
    }

    // The table closes: the lobby is drawn from nothing, as it now is, and cached again.
    (void)renderer.Render({world.lower}, target, 1);
    EXPECT_EQ(DifferingPixels(target, FreshRender({world.lower})), 0);
    EXPECT_EQ(cachedBoxes(), kLowerBoxes);
    // A second cover gives them back again.
    world.upper->Root().MarkDirtyRepaint();
    (void)renderer.Render(world.Panels(), target, 1);
    EXPECT_EQ(renderer.LastStats().Released, kLowerBoxes + 1);
    EXPECT_EQ(cachedBoxes(), 0);
}

TEST(PanelRendererCoverTests, WhatChangedMovedOrWentAwayUnderTheCoverShowsOnceItGoes)
{
    // Each way the cover can go: the screen then equals a fresh render of every panel, and an
    // element removed under the cover leaves no trace.
    struct Uncover
    {
        std::string Name;
        std::function<void(CoverWorld&)> Apply;
        bool UpperStays;
    };
    const std::vector<Uncover> ways = {
        {"closed", [](CoverWorld&) {}, false},
        {"faded", [](CoverWorld& w) { w.frame->MutableComputed().Opacity = 0.5f; }, true},
        {"hidden", [](CoverWorld& w) { w.table->MutableComputed().Display = Ui::Display::None; }, true},
        {"shrunk",
         [](CoverWorld& w) {
             w.table->SetLayout({0, 0, kSize, kSize - 1});
         },
         true},
        {"translucent", [](CoverWorld& w) { w.table->MutableComputed().BackgroundColor.A = 0.9f; }, true},
    };
    for (const Uncover& way : ways) {
        CoverWorld world;
        PanelRenderer renderer;
        Surface target(kSize, kSize);
        // Seen whole first, so every box has a record of where it was drawn.
        (void)renderer.Render({world.lower}, target, 1);
        (void)renderer.Render(world.Panels(), target, 1);
        ASSERT_EQ(renderer.LastStats().Covered, 1) << way.Name;

        world.boxes[0]->MutableComputed().BackgroundColor = kRed;
        world.boxes[0]->MarkDirtyRepaint();
        world.boxes[1]->SetLayout({60, 80, 30, 16});
        world.lower->Root().Remove(*world.boxes[2]);
        EXPECT_TRUE(renderer.Render(world.Panels(), target, 1).IsEmpty()) << way.Name;
        EXPECT_EQ(renderer.LastStats().Covered, 1) << way.Name;

        way.Apply(world);
        world.upper->Root().MarkDirtyRepaint();
        const auto panels =
            way.UpperStays ? world.Panels() : std::vector<std::shared_ptr<Ui::Panel>>{world.lower};
        (void)renderer.Render(panels, target, 1);
        EXPECT_EQ(renderer.LastStats().Covered, 0) << way.Name;
        EXPECT_EQ(DifferingPixels(target, FreshRender(panels)), 0) << way.Name;
        // The lower panel shows through now: what lies beneath the upper one decides pixels.
        EXPECT_GT(DifferingPixels(FreshRender(panels), FreshRender({world.upper})), 0) << way.Name;
        (void)renderer.Render(panels, target, 1);
        EXPECT_EQ(DifferingPixels(target, FreshRender(panels)), 0) << way.Name;
    }
}

TEST(PanelRendererCoverTests, OnlyABoxThatSurelyPaintsEveryPixelOpaqueCovers)
{
    struct Case
    {
        std::string Name;
        std::function<void(CoverWorld&)> Apply;
        bool Covers;
    };
    const std::vector<Case> cases = {
        {"as built", [](CoverWorld&) {}, true},
        {"reaching past every edge by a fraction",
         [](CoverWorld& w) {
             w.table->SetLayout({-0.5f, -0.25f, kSize + 1, kSize + 0.5f});
         },
         true},
        {"the frame opaque itself", [](CoverWorld& w) { w.frame->MutableComputed().BackgroundColor = kBlue; },
         true},
        {"a clipping frame as large as the screen",
         [](CoverWorld& w) { w.frame->MutableComputed().Overflow = Ui::Overflow::Hidden; }, true},
        {"a clipping frame with a border",
         [](CoverWorld& w) {
             w.frame->MutableComputed().Overflow = Ui::Overflow::Hidden;
             SetBorder(w.frame->MutableComputed(), 2, kClear);
         },
         false},
        {"rounded corners", [](CoverWorld& w) { SetRadius(w.table->MutableComputed(), 6); }, false},
        {"a translucent colour", [](CoverWorld& w) { w.table->MutableComputed().BackgroundColor.A = 0.99f; },
         false},
        {"a faded table", [](CoverWorld& w) { w.table->MutableComputed().Opacity = 0.99f; }, false},
        {"a faded frame", [](CoverWorld& w) { w.frame->MutableComputed().Opacity = 0.99f; }, false},
        {"hidden, its badge still shown",
         [](CoverWorld& w) { w.table->MutableComputed().Visibility = Ui::Visibility::Hidden; }, false},
        {"a pixel short of the right edge",
         [](CoverWorld& w) {
             w.table->SetLayout({0, 0, kSize - 0.5f, kSize});
         },
         false},
        {"a pixel short of the top edge",
         [](CoverWorld& w) {
             w.table->SetLayout({0, 0.5f, kSize, kSize});
         },
         false},
        {"scaled up",
         [](CoverWorld& w) { w.table->MutableComputed().ScaleX = w.table->MutableComputed().ScaleY = 1.05f; },
         false},
        {"turned", [](CoverWorld& w) { w.table->MutableComputed().Rotate = 1; }, false},
        {"not laid out",
         [](CoverWorld& w) {
             w.table->SetLayout({0, 0, NAN, NAN});
         },
         false},
    };
    for (const Case& c : cases) {
        CoverWorld world;
        c.Apply(world);
        world.upper->Root().MarkDirtyRepaint();
        PanelRenderer renderer;
        Surface target(kSize, kSize);
        (void)renderer.Render(world.Panels(), target, 1);
        EXPECT_EQ(renderer.LastStats().Covered, c.Covers ? 1 : 0) << c.Name;
        EXPECT_EQ(DifferingPixels(target, FreshRender(world.Panels())), 0) << c.Name;
        if (c.Covers) {
            EXPECT_EQ(DifferingPixels(FreshRender({world.upper}, kWhite), FreshRender({world.upper}, kRed)),
                      0)
                << c.Name;
        }
    }

    // A box that covers deeper down than the search goes is composed over the lower panel as ever.
    CoverWorld deep;
    Ui::Element* parent = deep.frame;
    for (int level = 0; level < PanelRenderer::CoverSearchDepth; ++level)
        parent = &AddBox(*parent, {0, 0, kSize, kSize}, kClear);
    deep.frame->Remove(*deep.table);
    AddBox(*parent, {0, 0, kSize, kSize}, kGreen);
    PanelRenderer renderer;
    Surface target(kSize, kSize);
    (void)renderer.Render(deep.Panels(), target, 1);
    EXPECT_EQ(renderer.LastStats().Covered, 0);
    EXPECT_EQ(DifferingPixels(target, FreshRender({deep.upper})), 0);
}

// A screen hidden outright, maybe for good (a splash under the lobby), holds no pixels; a small
// element hidden for a moment (a badge between rounds) keeps its own. Both show as they now are.
TEST(PanelRendererCoverTests, ALargeHiddenSubtreeGivesBackItsRastersAndASmallOneKeepsThem)
{
    constexpr float kScale = 6; // 600 x 600 device px: the splash's raster alone is 1.4 MB
    const int side = static_cast<int>(kSize * kScale);
    auto panel = std::make_shared<Ui::Panel>();
    panel->SetSize({kSize, kSize});
    panel->Root().SetLayout({0, 0, kSize, kSize});
    panel->Root().MutableComputed().BackgroundColor = kWhite;
    Ui::Element& splash = AddBox(panel->Root(), {0, 0, kSize, kSize}, kBlue);
    Ui::Element& logo = AddBox(splash, {20, 20, 60, 30}, kYellow);
    Ui::Element& badge = AddBox(panel->Root(), {70, 70, 20, 20}, kRed);
    const std::vector<std::shared_ptr<Ui::Panel>> panels{panel};
    const auto cached = [](const Ui::Element& e) { return e.PaintState && e.PaintState->Cache; };
    const auto fresh = [&] {
        Surface s(side, side);
        PanelRenderer drawn;
        (void)drawn.Render(panels, s, kScale);
        return s;
    };
    const auto show = [](Ui::Element& e, bool shown) {
        e.MutableComputed().Display = shown ? Ui::Display::Flex : Ui::Display::None;
        e.MarkDirtyRepaint();
    };
    PanelRenderer renderer;
    Surface target(side, side);
    (void)renderer.Render(panels, target, kScale);
    ASSERT_TRUE(cached(splash) && cached(logo) && cached(badge));

    show(splash, false);
    (void)renderer.Render(panels, target, kScale);
    EXPECT_EQ(renderer.LastStats().Released, 2);
    EXPECT_FALSE(cached(splash));
    EXPECT_FALSE(cached(logo));
    EXPECT_EQ(DifferingPixels(target, fresh()), 0);

    // The badge hidden too walks the root again: the splash has nothing more to give, the badge
    // keeps its raster.
    show(badge, false);
    (void)renderer.Render(panels, target, kScale);
    EXPECT_EQ(renderer.LastStats().Released, 0);
    EXPECT_TRUE(cached(badge));
    EXPECT_EQ(DifferingPixels(target, fresh()), 0);

    // Shown again, with the logo changed while hidden: the splash and its logo are drawn afresh,
    // the badge comes back with the raster it kept.
    logo.MutableComputed().BackgroundColor = kGreen;
    show(splash, true);
    show(badge, true);
    (void)renderer.Render(panels, target, kScale);
    EXPECT_EQ(renderer.LastStats().Rasterized, 2);
    EXPECT_TRUE(cached(splash) && cached(logo));
    EXPECT_EQ(DifferingPixels(target, fresh()), 0);

    // A second stretch hidden gives them back again.
    show(splash, false);
    (void)renderer.Render(panels, target, kScale);
    EXPECT_EQ(renderer.LastStats().Released, 2);
    EXPECT_EQ(DifferingPixels(target, fresh()), 0);
}

} // namespace
} // namespace Platform::Paint
