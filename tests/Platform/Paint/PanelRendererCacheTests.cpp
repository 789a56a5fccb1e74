#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

// Two boxes (one drawn by a paint callback) and a label, after a first full frame.
struct CachedScene
{
    Scene scene;
    PanelRenderer renderer;
    Surface target{100, 100};
    Ui::Element* a = nullptr;
    Ui::Element* b = nullptr;
    TextBox* label = nullptr;
    int paints = 0;
    Ui::Color triangle = kYellow; // what b's paint callback draws with

    CachedScene()
    {
        a = &AddBox(scene.Root(), {10, 10, 20, 20}, kRed);
        SetRadius(a->MutableComputed(), 4);
        SetBorder(a->MutableComputed(), 2, kBlue);
        b = &AddBox(scene.Root(), {60, 10, 20, 20}, kGreen);
        b->AddPaintCallback([this](Ui::MeshGenerationContext& context) {
            ++paints;
            auto& p = context.Painter();
            p.SetFillColor(triangle);
            p.MoveTo({5, 5});
            p.LineTo({15, 5});
            p.LineTo({15, 15});
            p.ClosePath();
            p.Fill();
        });
        label = &AddBox<TextBox>(scene.Root(), {10, 60, 80, 30}, kClear, "Cached");
        label->MutableComputed().FontSize = 16;
        (void)Render();
    }
    CachedScene(const CachedScene&) = delete;
    CachedScene& operator=(const CachedScene&) = delete;

    Ui::Rect Render() { return renderer.Render(scene.Panels(), target, 1); }

    // The same tree drawn from nothing: every raster redrawn and the whole screen composed.
    Surface FullRender()
    {
        Surface s(100, 100);
        renderer.Invalidate();
        (void)renderer.Render(scene.Panels(), s, 1);
        return s;
    }
};

bool Contains(const Ui::Rect& outer, const Ui::Rect& inner)
{
    return outer.Left() <= inner.Left() && outer.Top() <= inner.Top() && outer.Right() >= inner.Right() &&
           outer.Bottom() >= inner.Bottom();
}

class PanelRendererCacheTests : public ::testing::Test
{
protected:
    CachedScene world;
};

TEST_F(PanelRendererCacheTests, AnIdleFrameTouchesNothing)
{
    EXPECT_TRUE(world.renderer.NeedsPresent());
    EXPECT_EQ(world.renderer.LastStats().Visited, 4);
    const Ui::Rect damage = world.Render();
    EXPECT_TRUE(damage.IsEmpty());
    EXPECT_FALSE(world.renderer.NeedsPresent());
    EXPECT_EQ(world.renderer.LastStats().Visited, 0); // not even walked
    EXPECT_EQ(world.renderer.LastStats().Rasterized, 0);
    EXPECT_EQ(world.renderer.LastStats().Recorded, 0);
    EXPECT_EQ(world.renderer.LastStats().Blitted, 0);
}

// Each way the tree can change after an idle frame ends the idleness: the next frame walks it.
struct WakeCase
{
    const char* Name;
    std::function<void(CachedScene&)> Change;
};

class PanelRendererWakeTests : public ::testing::TestWithParam<WakeCase>
{
};

TEST_P(PanelRendererWakeTests, AChangeAfterAnIdleFrameIsDrawn)
{
    CachedScene world;
    (void)world.Render();
    ASSERT_EQ(world.renderer.LastStats().Visited, 0);
    GetParam().Change(world);
    const Ui::Rect damage = world.Render();
    EXPECT_GT(world.renderer.LastStats().Visited, 0);
    EXPECT_FALSE(damage.IsEmpty());
    (void)world.Render();
    EXPECT_EQ(world.renderer.LastStats().Visited, 0) << "idle again once drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PanelRendererWakeTests,
    ::testing::Values(WakeCase{"ComputedColour",
                               [](CachedScene& w) { w.a->MutableComputed().BackgroundColor = kBlue; }},
                      WakeCase{"Moved",
                               [](CachedScene& w) {
                                   w.a->SetLayout({12, 10, 20, 20});
                               }},
                      WakeCase{"Repaint",
                               [](CachedScene& w) {
                                   w.triangle = kRed;
                                   w.b->MarkDirtyRepaint();
                               }},
                      WakeCase{"Text", [](CachedScene& w) { w.label->SetText("Changed"); }},
                      WakeCase{"Font", [](CachedScene& w) { w.label->MutableComputed().FontSize = 20; }},
                      WakeCase{"Removed", [](CachedScene& w) { w.a->RemoveFromHierarchy(); }},
                      WakeCase{"Added",
                               [](CachedScene& w) {
                                   (void)AddBox(w.scene.Root(), {40, 40, 10, 10}, kRed);
                               }}),
    TestNames::From(&WakeCase::Name));

TEST_F(PanelRendererCacheTests, PaintCallbacksRunAgainOnlyWhenRepaintDirty)
{
    EXPECT_EQ(world.paints, 1);
    (void)world.Render();
    EXPECT_EQ(world.paints, 1);
    world.b->MarkDirtyRepaint();
    (void)world.Render();
    EXPECT_EQ(world.paints, 2);
    EXPECT_FALSE(world.b->IsRepaintDirty());
    EXPECT_EQ(world.renderer.LastStats().Recorded, 1);
}

// A look an element held for a while and then left stays drawn: going back to it draws nothing
// (a bet cell unstaked after its round). One it showed only in passing, as an animation's step,
// is not kept, so passing looks never push the held ones out. For a plain box and for a paint
// callback's drawing alike.
struct ReturnCase
{
    const char* Name;
    std::function<void(CachedScene&, bool other)> Show;
    uint64_t OtherHeldRenders;
    int RasterizedOnOtherAgain;
};

class PanelRendererReturnTests : public ::testing::TestWithParam<ReturnCase>
{
};

TEST_P(PanelRendererReturnTests, GoingBackToALookHeldAWhileDrawsNothing)
{
    const ReturnCase& row = GetParam();
    CachedScene world;
    // Idle frames count: the look is shown all the while.
    for (uint64_t i = 0; i < RasterCache::RetireAfterFrames; ++i)
        (void)world.Render();
    row.Show(world, true);
    (void)world.Render();
    ASSERT_EQ(world.renderer.LastStats().Rasterized, 1) << "a look never shown is drawn";
    for (uint64_t i = 1; i < row.OtherHeldRenders; ++i)
        (void)world.Render();
    row.Show(world, false);
    (void)world.Render();
    EXPECT_EQ(world.renderer.LastStats().Rasterized, 0) << "back to the look held from the start";
    row.Show(world, true);
    (void)world.Render();
    EXPECT_EQ(world.renderer.LastStats().Rasterized, row.RasterizedOnOtherAgain);
    EXPECT_EQ(DifferingPixels(world.target, world.FullRender()), 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, PanelRendererReturnTests,
                         ::testing::Values(ReturnCase{"BoxColourHeldAWhile",
                                                      [](CachedScene& w, bool other) {
                                                          w.a->MutableComputed().BackgroundColor =
                                                              other ? kBlue : kRed;
                                                      },
                                                      RasterCache::RetireAfterFrames, 0},
                                           ReturnCase{"BoxColourInPassing",
                                                      [](CachedScene& w, bool other) {
                                                          w.a->MutableComputed().BackgroundColor =
                                                              other ? kBlue : kRed;
                                                      },
                                                      1, 1},
                                           ReturnCase{"DrawingHeldAWhile",
                                                      [](CachedScene& w, bool other) {
                                                          w.triangle = other ? kRed : kYellow;
                                                          w.b->MarkDirtyRepaint();
                                                      },
                                                      RasterCache::RetireAfterFrames, 0},
                                           ReturnCase{"DrawingInPassing",
                                                      [](CachedScene& w, bool other) {
                                                          w.triangle = other ? kRed : kYellow;
                                                          w.b->MarkDirtyRepaint();
                                                      },
                                                      1, 1}),
                         TestNames::From(&ReturnCase::Name));

// A look left behind is kept for the panel that left it: a screen closed takes its kept rasters
// along (none of its elements can come back to them), as does one covered by another, and the
// screens still shown keep theirs.
TEST(PanelRendererKeptLooks, AClosedPanelsKeptRastersGoWithIt)
{
    const auto makePanel = [] {
        auto panel = std::make_shared<Ui::Panel>();
        panel->SetSize({Scene::kWidth, Scene::kHeight});
        panel->Root().SetLayout({0, 0, Scene::kWidth, Scene::kHeight});
        return panel;
    };
    // Each panel's box holds a look for a while, then leaves it.
    auto lobby = makePanel();
    auto table = makePanel();
    Ui::Element& lobbyBox = AddBox(lobby->Root(), {10, 10, 20, 20}, kRed);
    Ui::Element& tableBox = AddBox(table->Root(), {60, 60, 30, 30}, kBlue);
    PanelRenderer renderer;
    Surface target(100, 100);
    for (uint64_t i = 0; i <= RasterCache::RetireAfterFrames; ++i)
        (void)renderer.Render({lobby, table}, target, 1);
    lobbyBox.MutableComputed().BackgroundColor = kYellow;
    tableBox.MutableComputed().BackgroundColor = kGreen;
    (void)renderer.Render({lobby, table}, target, 1);
    ASSERT_EQ(renderer.KeptRasterBytes(), (20 + 2) * (20 + 2) * 4 + (30 + 2) * (30 + 2) * 4);

    // The table closes.
    table.reset();
    (void)renderer.Render({lobby}, target, 1);
    EXPECT_EQ(renderer.KeptRasterBytes(), (20 + 2) * (20 + 2) * 4);

    // The lobby's box goes back to the look it held: still kept.
    lobbyBox.MutableComputed().BackgroundColor = kRed;
    (void)renderer.Render({lobby}, target, 1);
    EXPECT_EQ(renderer.LastStats().Rasterized, 0);

    // A table opened anew shows the look the closed one left: drawn afresh.
    auto again = makePanel();
    (void)AddBox(again->Root(), {60, 60, 30, 30}, kBlue);
    (void)renderer.Render({lobby, again}, target, 1);
    EXPECT_EQ(renderer.LastStats().Rasterized, 1);
    EXPECT_TRUE(ColourNear(target.ColorAt(75, 75), kBlue));

    // A table over the whole screen covers the lobby: what the lobby left goes too, as the rest
    // of its pixels did.
    lobbyBox.MutableComputed().BackgroundColor = kYellow;
    for (uint64_t i = 0; i <= RasterCache::RetireAfterFrames; ++i)
        (void)renderer.Render({lobby}, target, 1);
    lobbyBox.MutableComputed().BackgroundColor = kRed;
    (void)renderer.Render({lobby}, target, 1);
    ASSERT_GT(renderer.KeptRasterBytes(), 0U);
    auto cover = makePanel();
    (void)AddBox(cover->Root(), {0, 0, Scene::kWidth, Scene::kHeight}, kWhite);
    (void)renderer.Render({lobby, cover}, target, 1);
    ASSERT_EQ(renderer.LastStats().Covered, 1);
    EXPECT_EQ(renderer.KeptRasterBytes(), 0U);
}

struct ChangeCase
{
    const char* Name;
    std::function<void(CachedScene&)> Change;
    Ui::Rect MustCover; // device px the damage must hold (none: no damage at all)
    Ui::Rect MayCover;  // and never leave
    int Rasterized;
};

TEST(PanelRendererCacheTable, OneChangeRepaintsOnlyItsRegionAndMatchesAFullRepaint)
{
    const ChangeCase cases[] = {
        {"a background colour change",
         [](CachedScene& t) { t.a->MutableComputed().BackgroundColor = kYellow; },
         {10, 10, 20, 20},
         {8, 8, 24, 24},
         1},
        {"a repaint that draws something new",
         [](CachedScene& t) {
             t.triangle = kWhite;
             t.b->MarkDirtyRepaint();
         },
         {60, 10, 20, 20},
         {58, 8, 24, 24},
         1},
        {"a repaint that draws the same keeps the raster and damages nothing",
         [](CachedScene& t) { t.b->MarkDirtyRepaint(); },
         {},
         {},
         0},
        {"a whole-pixel move reuses the raster",
         [](CachedScene& t) {
             t.a->SetLayout({15, 12, 20, 20});
         },
         {10, 10, 25, 22},
         {8, 8, 29, 26},
         0},
        {"a half-pixel move draws it again on the new pixel grid",
         [](CachedScene& t) {
             t.a->SetLayout({10.5f, 10, 20, 20});
         },
         {10, 10, 21, 20},
         {8, 8, 25, 24},
         1},
        {"a fraction-of-a-pixel move of painted art draws it again exactly",
         [](CachedScene& t) {
             t.b->SetLayout({60.3f, 10, 20, 20});
         },
         {60, 10, 21, 20},
         {58, 8, 25, 24},
         1},
        {"an opacity change recomposes without rasterising",
         [](CachedScene& t) { t.b->MutableComputed().Opacity = 0.5f; },
         {60, 10, 20, 20},
         {58, 8, 24, 24},
         0},
        {"removal repaints where it was",
         [](CachedScene& t) { t.b->RemoveFromHierarchy(); },
         {60, 10, 20, 20},
         {58, 8, 24, 24},
         0},
        {"hiding repaints where it was",
         [](CachedScene& t) { t.a->MutableComputed().Display = Ui::Display::None; },
         {10, 10, 20, 20},
         {8, 8, 24, 24},
         0},
        {"a text change",
         [](CachedScene& t) { t.label->SetText("Changed"); },
         {10, 60, 40, 16},
         {0, 50, 100, 50},
         1},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CachedScene t;
        c.Change(t);
        const Ui::Rect damage = t.Render();
        EXPECT_TRUE(Contains(damage, c.MustCover))
            << damage.X << "," << damage.Y << " " << damage.Width << "x" << damage.Height;
        EXPECT_TRUE(Contains(c.MayCover, damage))
            << damage.X << "," << damage.Y << " " << damage.Width << "x" << damage.Height;
        EXPECT_EQ(t.renderer.LastStats().Rasterized, c.Rasterized);
        EXPECT_EQ(t.renderer.NeedsPresent(), !c.MustCover.IsEmpty());

        EXPECT_EQ(DifferingPixels(t.FullRender(), t.target), 0);
    }
}

TEST_F(PanelRendererCacheTests, AnotherTargetOfTheSameSizeIsPaintedWhole)
{
    Surface other(100, 100);
    const Ui::Rect damage = world.renderer.Render(world.scene.Panels(), other, 1);
    EXPECT_EQ(damage, (Ui::Rect{0, 0, 100, 100}));
    EXPECT_EQ(world.renderer.LastStats().Rasterized, 0); // the cached rasters are still good
    EXPECT_TRUE(ColourNear(other.ColorAt(20, 20), kRed));
}

TEST_F(PanelRendererCacheTests, ANewScaleRepaintsEverything)
{
    Surface big(200, 200);
    const Ui::Rect damage = world.renderer.Render(world.scene.Panels(), big, 2);
    EXPECT_EQ(damage, (Ui::Rect{0, 0, 200, 200}));
    EXPECT_EQ(world.renderer.LastStats().Rasterized, 3);
    EXPECT_TRUE(ColourNear(big.ColorAt(40, 40), kRed));
}

// Cards whose paint callbacks record the same drawing on the same pixel grid share one raster,
// as equal plain boxes do; a different drawing or a fractional place draws its own.
struct DrawnCardsCase
{
    const char* Why;
    std::vector<Ui::Color> Colours; // what each card's callback fills its triangle with
    std::vector<float> Lefts;
    int Rasterized = 0;
};

class PanelRendererDrawnCards : public ::testing::TestWithParam<DrawnCardsCase>
{
};

TEST_P(PanelRendererDrawnCards, EqualDrawingsShareOneRasterAndEachCardShowsItsOwn)
{
    const DrawnCardsCase& c = GetParam();
    Scene scene;
    std::vector<Ui::Color> colours = c.Colours;
    std::vector<Ui::Element*> cards;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        auto& card = AddBox(scene.Root(), {c.Lefts[i], 40, 14, 20}, kBlue);
        card.AddPaintCallback([&colours, i](Ui::MeshGenerationContext& context) {
            auto& p = context.Painter();
            p.SetFillColor(colours[i]);
            p.MoveTo({0, 0});
            p.LineTo({14, 0});
            p.LineTo({0, 14});
            p.ClosePath();
            p.Fill();
        });
        cards.push_back(&card);
    }
    PanelRenderer renderer;
    Surface target(100, 100);
    (void)renderer.Render(scene.Panels(), target, 1);
    EXPECT_EQ(renderer.LastStats().Rasterized, c.Rasterized);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        const int left = static_cast<int>(std::ceil(c.Lefts[i]));
        EXPECT_TRUE(ColourNear(target.ColorAt(left + 2, 42), colours[i]));
        EXPECT_TRUE(ColourNear(target.ColorAt(left + 11, 56), kBlue));
    }

    // One card drawn anew: the raster it shared is left to the others.
    colours[1] = kWhite;
    cards[1]->MarkDirtyRepaint();
    (void)renderer.Render(scene.Panels(), target, 1);
    EXPECT_EQ(renderer.LastStats().Rasterized, 1);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        const int left = static_cast<int>(std::ceil(c.Lefts[i]));
        EXPECT_TRUE(ColourNear(target.ColorAt(left + 2, 42), colours[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelRendererDrawnCards,
    ::testing::Values(
        DrawnCardsCase{"the same drawing on every card", {kRed, kRed, kRed, kRed}, {2, 22, 42, 62}, 1},
        DrawnCardsCase{
            "every other card in another colour", {kRed, kYellow, kRed, kYellow}, {2, 22, 42, 62}, 2},
        DrawnCardsCase{"the same drawing between pixels for two cards",
                       {kRed, kRed, kRed, kRed},
                       {2, 22.5f, 42, 62.5f},
                       2}),
    TestNames::From(&DrawnCardsCase::Why));

} // namespace
} // namespace Platform::Paint

namespace Platform::Paint {
namespace {

using namespace Testing;

TEST(PanelRendererScaleTests, OneChangeAmongAThousandBoxesRecomposesOnlyThatBox)
{
    constexpr int kColumns = 20;
    constexpr int kBoxes = 1000;
    constexpr float kCellWidth = 36, kCellHeight = 25, kBoxWidth = 34, kBoxHeight = 22;
    auto panel = std::make_shared<Ui::Panel>();
    panel->SetSize({720, 1280});
    panel->Root().SetLayout({0, 0, 720, 1280});
    std::vector<Ui::Element*> boxes;
    for (int i = 0; i < kBoxes; ++i) {
        auto& box = AddBox(panel->Root(),
                           {static_cast<float>(i % kColumns) * kCellWidth,
                            static_cast<float>(i / kColumns) * kCellHeight, kBoxWidth, kBoxHeight},
                           kBlue);
        SetRadius(box.MutableComputed(), 6);
        SetBorder(box.MutableComputed(), 2, kYellow);
        boxes.push_back(&box);
    }
    PanelRenderer renderer;
    Surface target(720, 1280);
    (void)renderer.Render({panel}, target, 1);
    // Equal boxes share one raster, even those whose edge pad the screen's left or top edge cuts:
    // a cut raster is kept past the screen.
    EXPECT_EQ(renderer.LastStats().Rasterized, 1);
    EXPECT_EQ(renderer.LastStats().Blitted, kBoxes);

    Ui::Element& changed = *boxes[kColumns * 10 + 5];
    changed.MutableComputed().BackgroundColor = kRed;
    const Ui::Rect damage = renderer.Render({panel}, target, 1);
    EXPECT_EQ(renderer.LastStats().Visited, kBoxes + 1);
    EXPECT_EQ(renderer.LastStats().Rasterized, 1);
    EXPECT_EQ(renderer.LastStats().Blitted, 1); // its neighbours lie outside the damage
    EXPECT_LE(damage.Width, kBoxWidth + 2);
    EXPECT_LE(damage.Height, kBoxHeight + 2);
    EXPECT_TRUE(ColourNear(target.ColorAt(5 * 36 + 17, 10 * 25 + 11), kRed));
    EXPECT_TRUE(ColourNear(target.ColorAt(6 * 36 + 17, 10 * 25 + 11), kBlue));
}

// Sparks: equal dots without paint callbacks, each moving on by its own fraction of a pixel every
// frame, then keeping still.
TEST(PanelRendererMotionTests, DotsMovingByFractionsShareRastersAndAreDrawnExactlyOnceStill)
{
    constexpr int kDots = 8;
    constexpr int kFrames = 12;
    Scene scene;
    std::vector<Ui::Element*> dots;
    for (int i = 0; i < kDots; ++i) {
        auto& dot = AddBox(scene.Root(), {10, 4 + 11.0f * static_cast<float>(i), 6, 6}, kYellow);
        SetRadius(dot.MutableComputed(), 3);
        dots.push_back(&dot);
    }
    PanelRenderer renderer;
    Surface target(100, 100);
    (void)renderer.Render(scene.Panels(), target, 1);
    EXPECT_EQ(renderer.LastStats().Rasterized, 1) << "the dots start alike";

    for (int frame = 1; frame <= kFrames; ++frame) {
        for (int i = 0; i < kDots; ++i)
            dots[i]->SetLayout({10 + (1.3f + 0.01f * static_cast<float>(i)) * static_cast<float>(frame),
                                4 + 11.0f * static_cast<float>(i), 6, 6});
        (void)renderer.Render(scene.Panels(), target, 1);
        // Their fractions, a hundredth of a pixel apart, round to one or two quarter pixels.
        EXPECT_LE(renderer.LastStats().Rasterized, 2) << "frame " << frame;
    }
    Surface moving(100, 100);
    std::memcpy(moving.Data(), target.Data(), static_cast<std::size_t>(target.Stride()) * 100);
    moving.MarkDirty();

    // Nothing changes, yet the frame is walked: each dot is drawn again where it is.
    (void)renderer.Render(scene.Panels(), target, 1);
    EXPECT_GT(renderer.LastStats().Visited, 0);
    EXPECT_EQ(renderer.LastStats().Rasterized, kDots) << "each dot at its own exact place";
    (void)renderer.Render(scene.Panels(), target, 1);
    EXPECT_EQ(renderer.LastStats().Visited, 0) << "idle once drawn exactly";

    Surface full(100, 100);
    renderer.Invalidate();
    (void)renderer.Render(scene.Panels(), full, 1);
    int differing = 0;
    int worstInMotion = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            if (full.PixelAt(x, y) != target.PixelAt(x, y)) ++differing;
            for (int shift = 0; shift < 32; shift += 8) {
                const int d = static_cast<int>((full.PixelAt(x, y) >> shift) & 0xFF) -
                              static_cast<int>((moving.PixelAt(x, y) >> shift) & 0xFF);
                worstInMotion = std::max(worstInMotion, std::abs(d));
            }
        }
    EXPECT_EQ(differing, 0) << "still, the dots are exactly where a direct draw puts them";
    // In motion each was at most an eighth of a pixel off: its edge pixels a little lighter or darker.
    EXPECT_GT(worstInMotion, 0);
    EXPECT_LE(worstInMotion, 40);
}

// What glides in motion: anything costly to draw again at every fraction of a pixel. Small
// look-only boxes (sparks) snap to quarter pixels instead (DotsMovingByFractions... above).
struct GlideCase
{
    const char* Name;
    std::function<Ui::Element*(CachedScene&)> Mover;
};

// A row sliding in, a carousel's slide: eased by fractions of a pixel frame after frame, then
// keeping still where it landed.
TEST(PanelRendererMotionTests, CostlyRastersInMotionGlideOnTheirRasterAndAreDrawnExactlyOnceStill)
{
    constexpr int kFrames = 12;
    const GlideCase cases[] = {
        {"painted art", [](CachedScene& t) { return t.b; }},
        {"a text", [](CachedScene& t) { return static_cast<Ui::Element*>(t.label); }},
        {"a large box",
         [](CachedScene& t) {
             Ui::Element& box = AddBox(t.scene.Root(), {20, 30, 70, 66}, kBlue);
             SetRadius(box.MutableComputed(), 6);
             (void)t.Render();
             return &box;
         }},
    };
    for (const GlideCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CachedScene t;
        Ui::Element* mover = c.Mover(t);
        const Ui::Rect start = mover->Layout();
        const int paintsBefore = t.paints;
        int rasterized = 0;
        Surface moving(100, 100);
        for (int frame = 1; frame <= kFrames; ++frame) {
            mover->SetLayout({start.X + 0.21f * static_cast<float>(frame),
                              start.Y + 0.37f * static_cast<float>(frame), start.Width, start.Height});
            const Ui::Rect damage = t.Render();
            rasterized += t.renderer.LastStats().Rasterized;
            // Each step recomposes where it was and is, though nothing is drawn again for it.
            EXPECT_FALSE(damage.IsEmpty()) << "frame " << frame;
        }
        std::memcpy(moving.Data(), t.target.Data(), static_cast<std::size_t>(t.target.Stride()) * 100);
        moving.MarkDirty();
        // The first move draws it where it lands, as any single move does; the rest glide.
        EXPECT_EQ(rasterized, 1);
        EXPECT_EQ(t.paints, paintsBefore) << "moving never runs a paint callback again";

        // Still now: the frame after is walked and draws it exactly, then nothing is.
        (void)t.Render();
        EXPECT_EQ(t.renderer.LastStats().Rasterized, 1);
        EXPECT_TRUE(t.Render().IsEmpty());
        EXPECT_EQ(t.renderer.LastStats().Visited, 0);
        const Surface full = t.FullRender();
        EXPECT_EQ(DifferingPixels(full, t.target), 0) << "still, it is exactly where a direct draw puts it";

        // In motion it was the exact raster moved by a fraction, filtered: softer there, and
        // nothing outside its box (and the pixel its edges may reach) differs from a direct draw.
        const Ui::Rect end = mover->WorldBound();
        int differing = 0;
        int outside = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                if (full.PixelAt(x, y) == moving.PixelAt(x, y)) continue;
                ++differing;
                const float fx = static_cast<float>(x), fy = static_cast<float>(y);
                if (fx < end.X - 1 || fx > end.Right() + 1 || fy < end.Y - 1 || fy > end.Bottom() + 1)
                    ++outside;
            }
        EXPECT_GT(differing, 0);
        EXPECT_EQ(outside, 0);
    }
}

// A fast move (a reel's tape cruising several pixels a frame) lands on whole pixels: each frame
// shows the raster first drawn, copied unfiltered at the nearest whole-pixel shift, and once
// still it is drawn exactly where it lies.
TEST(PanelRendererMotionTests, AFastMoveLandsItsRasterOnWholePixelsUnfiltered)
{
    constexpr int kFrames = 6;
    constexpr float kStepY = 4.3f;
    CachedScene t;
    Ui::Element* mover = t.b;
    const Ui::Rect start = mover->Layout();
    const auto moveTo = [&](int frame) {
        mover->SetLayout(
            {start.X + 0.2f, start.Y + kStepY * static_cast<float>(frame), start.Width, start.Height});
        return t.Render();
    };
    (void)moveTo(1);
    ASSERT_EQ(t.renderer.LastStats().Rasterized, 1) << "a single move draws it where it lands";
    Surface first(100, 100);
    std::memcpy(first.Data(), t.target.Data(), static_cast<std::size_t>(t.target.Stride()) * 100);
    const int paintsBefore = t.paints;
    for (int frame = 2; frame <= kFrames; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_FALSE(moveTo(frame).IsEmpty());
        EXPECT_EQ(t.renderer.LastStats().Rasterized, 0);
        const int dy = static_cast<int>(std::lround(kStepY * static_cast<float>(frame - 1)));
        const Ui::Rect box = mover->WorldBound();
        int differing = 0;
        for (int y = static_cast<int>(box.Y) - 1; y <= static_cast<int>(box.Bottom()) + 1; ++y)
            for (int x = static_cast<int>(box.X) - 1; x <= static_cast<int>(box.Right()) + 1; ++x)
                if (t.target.PixelAt(x, y) != first.PixelAt(x, y - dy)) ++differing;
        EXPECT_EQ(differing, 0) << "the first raster, shifted by " << dy << " whole pixels";
    }
    EXPECT_EQ(t.paints, paintsBefore) << "moving never runs a paint callback again";

    (void)t.Render();
    EXPECT_EQ(t.renderer.LastStats().Rasterized, 1) << "still: drawn again at its exact place";
    EXPECT_TRUE(t.Render().IsEmpty());
    const Surface full = t.FullRender();
    EXPECT_EQ(DifferingPixels(full, t.target), 0);
}

} // namespace
} // namespace Platform::Paint
