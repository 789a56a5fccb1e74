// A layer drawn again in its place (a cabinet's ring whose bulbs chase round a window that keeps
// still) changes the screen only where its pixels changed: only those tiles are damaged, so what
// lies inside the ring is not composed again. What matters: the screen is, pixel for pixel, the
// one composed from nothing on every frame, and the damage leaves out what did not change.
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/Raster.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr float kWidth = 240;
constexpr float kHeight = 200;

// A ground, a ring with a side of each colour (transparent inside), an opaque window inside it
// with a symbol that may move, and a translucent glass over the window.
struct Cabinet
{
    Scene scene;
    Ui::Element* ring = nullptr;
    Ui::Element* window = nullptr;
    Ui::Element* symbol = nullptr;

    Cabinet()
    {
        scene.panel->SetSize({kWidth, kHeight});
        scene.Root().SetLayout({0, 0, kWidth, kHeight});
        scene.Root().MutableComputed().BackgroundColor = Ui::Color{0.05f, 0.05f, 0.1f, 1};
        ring = &AddBox(scene.Root(), {10, 10, 220, 180}, kClear);
        Ui::ComputedStyle& s = ring->MutableComputed();
        SetBorder(s, 12, kRed);
        s.BorderRightColor = kBlue;
        s.BorderTopColor = kYellow;
        SetRadius(s, 10);
        window = &AddBox(scene.Root(), {40, 40, 160, 120}, Ui::Color{0.9f, 0.85f, 0.7f, 1});
        symbol = &AddBox(*window, {20, 30, 40, 40}, Ui::Color{0.2f, 0.6f, 0.3f, 0.8f});
        SetRadius(symbol->MutableComputed(), 8);
        (void)AddBox(scene.Root(), {40, 40, 160, 120}, Ui::Color{1, 1, 1, 0.15f});
    }
    void MoveSymbol(int frame)
    {
        symbol->SetLayout({20.0f + static_cast<float>(3 * (frame % 20)), 30, 40, 40});
    }
};

struct RingChange
{
    const char* Why;
    std::function<void(Ui::Element& ring, int frame)> Change;
    bool WindowDamaged; // whether the change reaches the window's middle
};

class PanelRendererChangedTilesTests : public ::testing::TestWithParam<RingChange>
{
};

TEST_P(PanelRendererChangedTilesTests, ARingDrawnAgainInPlaceDamagesOnlyWhatChanged)
{
    const RingChange& change = GetParam();
    const Ui::Vec2 middle{120, 100};
    for (const bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "with the symbol moving" : "with the symbol still");
        Cabinet live;
        Cabinet twin;
        PanelRenderer renderer;
        Surface target{static_cast<int>(kWidth), static_cast<int>(kHeight)};
        (void)renderer.Render(live.scene.Panels(), target, 1);
        for (int frame = 1; frame <= 6; ++frame) {
            for (Cabinet* c : {&live, &twin}) {
                change.Change(*c->ring, frame);
                if (moving) c->MoveSymbol(frame);
            }
            (void)renderer.Render(live.scene.Panels(), target, 1);
            ASSERT_GE(renderer.LastStats().Rasterized, 1) << "the ring is drawn again, frame " << frame;
            ASSERT_EQ(DifferingFromNothing(target, twin.scene.Panels()), 0) << "frame " << frame;
            if (moving) continue;
            bool middleDamaged = false;
            for (const Ui::Rect& rect : renderer.LastDamageRects())
                middleDamaged = middleDamaged || rect.Contains(middle);
            EXPECT_EQ(middleDamaged, change.WindowDamaged) << "frame " << frame;
        }
    }
}

Ui::Color Step(int frame)
{
    return Ui::Color{0.2f + 0.1f * static_cast<float>(frame), 0.5f, 1.0f - 0.1f * static_cast<float>(frame),
                     1};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelRendererChangedTilesTests,
    ::testing::Values(RingChange{"one_side_recoloured",
                                 [](Ui::Element& ring, int frame) {
                                     ring.MutableComputed().BorderRightColor = Step(frame);
                                 },
                                 false},
                      RingChange{"two_far_sides_recoloured",
                                 [](Ui::Element& ring, int frame) {
                                     ring.MutableComputed().BorderRightColor = Step(frame);
                                     ring.MutableComputed().BorderLeftColor = Step(frame + 1);
                                 },
                                 false},
                      RingChange{"the_ring_thickened",
                                 [](Ui::Element& ring, int frame) {
                                     ring.MutableComputed().BorderTopWidth = 12 + static_cast<float>(frame);
                                 },
                                 false},
                      RingChange{"its_inside_tinted",
                                 [](Ui::Element& ring, int frame) {
                                     ring.MutableComputed().BackgroundColor =
                                         Ui::Color{1, 1, 1, 0.05f * static_cast<float>(frame)};
                                 },
                                 true},
                      // Drawn again elsewhere: the old and the new place are composed whole.
                      RingChange{"the_ring_recoloured_and_moved",
                                 [](Ui::Element& ring, int frame) {
                                     ring.SetLayout({10.0f + static_cast<float>(frame % 2), 10, 220, 180});
                                     ring.MutableComputed().BorderRightColor = Step(frame);
                                 },
                                 true}),
    TestNames::From(&RingChange::Why));

// A redraw that gives the same pixels (a side of no width recoloured) touches nothing.
TEST(PanelRendererChangedTilesTests, ARedrawThatChangesNoPixelDamagesNothing)
{
    Cabinet live;
    live.ring->MutableComputed().BorderBottomWidth = 0;
    PanelRenderer renderer;
    Surface target{static_cast<int>(kWidth), static_cast<int>(kHeight)};
    (void)renderer.Render(live.scene.Panels(), target, 1);
    live.ring->MutableComputed().BorderBottomColor = kGreen;
    (void)renderer.Render(live.scene.Panels(), target, 1);
    EXPECT_EQ(renderer.LastStats().Rasterized, 1);
    EXPECT_FALSE(renderer.NeedsPresent());
    EXPECT_TRUE(renderer.LastDamageRects().empty());
}

// Two rasters of one size compared tile by tile.
struct TilesCase
{
    const char* Why;
    std::function<void(cairo_t*)> Change; // drawn on the second raster only
    std::vector<InkRun> Expected;
};

class DifferingTilesTests : public ::testing::TestWithParam<TilesCase>
{
};

TEST_P(DifferingTilesTests, FindsTheTilesWherePixelsDiffer)
{
    const auto draw = [](Raster& raster, const std::function<void(cairo_t*)>& extra) {
        cairo_t* cr = cairo_create(raster.Surface());
        cairo_set_source_rgba(cr, 0.3, 0.4, 0.5, 0.6);
        cairo_rectangle(cr, 0, 0, 150, 100);
        cairo_fill(cr);
        if (extra) extra(cr);
        cairo_destroy(cr);
    };
    Raster before(150, 100);
    Raster after(150, 100);
    draw(before, nullptr);
    draw(after, GetParam().Change);
    const std::vector<InkRun> tiles = DifferingTiles(before, after, 3);
    ASSERT_EQ(tiles.size(), GetParam().Expected.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const InkRun& got = tiles[i];
        const InkRun& want = GetParam().Expected[i];
        EXPECT_EQ(got.X, want.X) << i;
        EXPECT_EQ(got.Y, want.Y) << i;
        EXPECT_EQ(got.Width, want.Width) << i;
        EXPECT_EQ(got.Height, want.Height) << i;
    }
}

void Dot(cairo_t* cr, double x, double y)
{
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DifferingTilesTests,
    ::testing::Values(TilesCase{"equal", nullptr, {}},
                      TilesCase{"one_pixel", [](cairo_t* cr) { Dot(cr, 40, 70); }, {{32, 64, 32, 32}}},
                      // The last column and row are cut at the raster's edge.
                      TilesCase{"the_far_corner", [](cairo_t* cr) { Dot(cr, 149, 99); }, {{128, 96, 22, 4}}},
                      // Two columns down the sides: each tile row's runs join the ones above them.
                      TilesCase{"two_sides",
                                [](cairo_t* cr) {
                                    cairo_set_source_rgba(cr, 0, 1, 0, 1);
                                    cairo_rectangle(cr, 2, 0, 4, 100);
                                    cairo_rectangle(cr, 140, 0, 4, 100);
                                    cairo_fill(cr);
                                },
                                {{0, 0, 32, 100}, {128, 0, 22, 100}}},
                      // A run that widens starts a rectangle of its own.
                      TilesCase{"a_widening_run",
                                [](cairo_t* cr) {
                                    Dot(cr, 10, 10);
                                    Dot(cr, 10, 40);
                                    Dot(cr, 40, 40);
                                },
                                {{0, 0, 32, 32}, {0, 32, 64, 32}}},
                      // Past the most rectangles asked for: the box round them all.
                      TilesCase{"scattered",
                                [](cairo_t* cr) {
                                    Dot(cr, 5, 5);
                                    Dot(cr, 70, 5);
                                    Dot(cr, 140, 5);
                                    Dot(cr, 40, 70);
                                },
                                {{0, 0, 150, 96}}}),
    TestNames::From(&TilesCase::Why));

TEST(DifferingTilesTests, RastersOfAnotherSizeDifferWhole)
{
    Raster before(64, 64);
    Raster after(64, 96);
    const std::vector<InkRun> tiles = DifferingTiles(before, after, 4);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].Width, 64);
    EXPECT_EQ(tiles[0].Height, 96);
    EXPECT_TRUE(DifferingTiles(after, after, 4).empty()) << "a raster against itself";
}

} // namespace
} // namespace Platform::Paint
