// A raster of one colour (a wash over the table) is composed as that colour filled over its ink
// box rather than as an image: what matters is that the screen shows the same blend, frame after
// frame of a fade, over whatever lies beneath, and that a raster that is not one colour (an edge
// anti-aliased on a fractional place, a second colour) is not taken for one.
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/Raster.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

// ---- Which rasters are one colour ----

struct UniformCase
{
    std::string Why;
    std::vector<std::pair<Ui::Rect, uint32_t>> Fills; // raster px, premultiplied words, in order
    uint32_t Expected;
};

class UniformInkOfRaster : public ::testing::TestWithParam<UniformCase>
{
};

TEST_P(UniformInkOfRaster, IsTheOneWordOfItsInkBox)
{
    const UniformCase& row = GetParam();
    Raster raster(40, 30);
    cairo_surface_t* surface = raster.Surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (const auto& [area, word] : row.Fills)
        for (int y = static_cast<int>(area.Y); y < static_cast<int>(area.Bottom()); ++y)
            for (int x = static_cast<int>(area.X); x < static_cast<int>(area.Right()); ++x)
                reinterpret_cast<uint32_t*>(data + y * stride)[x] = word;
    cairo_surface_mark_dirty(surface);
    EXPECT_EQ(raster.UniformInk(), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UniformInkOfRaster,
    ::testing::Values(UniformCase{"empty", {}, 0},
                      UniformCase{"whole", {{{0, 0, 40, 30}, 0x40200000u}}, 0x40200000u},
                      // The transparent pad round a box is outside its ink box.
                      UniformCase{"padded", {{{1, 1, 38, 28}, 0xff102030u}}, 0xff102030u},
                      // One pixel of another colour in the last row.
                      UniformCase{
                          "one pixel off", {{{1, 1, 38, 28}, 0x80400000u}, {{38, 28, 1, 1}, 0x80400001u}}, 0},
                      // A hole inside the ink box is a second word (transparent).
                      UniformCase{"hole", {{{0, 0, 40, 30}, 0x80400000u}, {{20, 15, 1, 1}, 0}}, 0}),
    [](const ::testing::TestParamInfo<UniformCase>& param) {
        std::string name = param.param.Why;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// ---- Where a raster's ink lies ----

struct InkBoxCase
{
    std::string Why;
    std::vector<std::pair<int, int>> Pixels; // x, y set to a faint non-transparent word
};

class InkBoxOfRaster : public ::testing::TestWithParam<InkBoxCase>
{
};

TEST_P(InkBoxOfRaster, BoundsEveryNonTransparentPixel)
{
    // 70 columns: not a whole number of the eight-pixel runs the scan skips at a time.
    constexpr int kWidth = 70, kHeight = 30;
    const InkBoxCase& row = GetParam();
    Raster raster(kWidth, kHeight);
    cairo_surface_t* surface = raster.Surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int left = kWidth, top = kHeight, right = 0, bottom = 0;
    for (const auto& [x, y] : row.Pixels) {
        reinterpret_cast<uint32_t*>(data + y * stride)[x] = 0x01000000u;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    cairo_surface_mark_dirty(surface);
    const InkRun& box = raster.InkBox();
    if (row.Pixels.empty()) {
        EXPECT_TRUE(box.Width <= 0 || box.Height <= 0);
        return;
    }
    EXPECT_EQ(box.X, left);
    EXPECT_EQ(box.Y, top);
    EXPECT_EQ(box.Width, right - left);
    EXPECT_EQ(box.Height, bottom - top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InkBoxOfRaster,
    ::testing::Values(InkBoxCase{"empty", {}}, InkBoxCase{"one pixel", {{33, 14}}},
                      InkBoxCase{"corners", {{0, 0}, {69, 29}}},
                      InkBoxCase{"other corners", {{69, 0}, {0, 29}}},
                      // The widest row in the middle, narrower ones at the ends.
                      InkBoxCase{"widest inside", {{30, 2}, {31, 27}, {3, 15}, {66, 16}}},
                      // Ink in the last column's tail past the eight-pixel runs, in one row only.
                      InkBoxCase{"tail column", {{20, 5}, {20, 9}, {68, 7}}},
                      InkBoxCase{"first row only", {{8, 0}, {15, 0}}},
                      InkBoxCase{"last row only", {{7, 29}, {64, 29}}},
                      // Two bands and nothing between them (a vignette).
                      InkBoxCase{"two bands", {{0, 1}, {69, 1}, {0, 28}, {69, 28}}}),
    [](const ::testing::TestParamInfo<InkBoxCase>& param) {
        std::string name = param.param.Why;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// The opaque box about a raster's centre holds only opaque pixels, and as much of a shape as its
// widest row or its inner square gives: a disc's inner square, a bar's whole length.
TEST(OpaqueBoxOfRaster, HoldsOnlyOpaquePixelsAndMostOfTheShape)
{
    struct Case
    {
        const char* Why;
        std::function<void(cairo_t*)> Draw;
        int MinArea; // px the box must hold at least
    };
    const std::vector<Case> cases{
        // Inner square of a disc of radius 30: about 42 px a side; its middle row is 60 x 1.
        {"a disc", [](cairo_t* cr) { cairo_arc(cr, 40, 40, 30, 0, 2 * 3.14159265); }, 38 * 38},
        {"a bar", [](cairo_t* cr) { cairo_rectangle(cr, 5, 35, 70, 10); }, 70 * 10},
        {"a square", [](cairo_t* cr) { cairo_rectangle(cr, 0, 0, 80, 80); }, 80 * 80},
        {"a ring",
         [](cairo_t* cr) {
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
             cairo_arc(cr, 40, 40, 30, 0, 2 * 3.14159265);
             cairo_new_sub_path(cr);
             cairo_arc(cr, 40, 40, 10, 0, 2 * 3.14159265);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        Raster raster(80, 80);
        cairo_t* cr = cairo_create(raster.Surface());
        cairo_set_source_rgba(cr, 0.2, 0.6, 0.3, 1);
        c.Draw(cr);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(raster.Surface());
        const InkRun& box = raster.OpaqueBox();
        EXPECT_GE(std::max(box.Width, 0) * std::max(box.Height, 0), c.MinArea);
        const unsigned char* data = cairo_image_surface_get_data(raster.Surface());
        const int stride = cairo_image_surface_get_stride(raster.Surface());
        for (int y = box.Y; y < box.Y + box.Height; ++y)
            for (int x = box.X; x < box.X + box.Width; ++x)
                ASSERT_EQ(reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24, 0xffu)
                    << x << "," << y;
    }
}

// ---- A wash fading over the table ----

constexpr int kSide = 120;
constexpr Ui::Color kFloor{0.1f, 0.15f, 0.3f, 1};

// The pixel Cairo gives for an image of `top` painted at `alpha` over an opaque `under`: what
// composing the wash's raster as an image gave.
uint32_t Composed(const Ui::Color& top, float alpha, const Ui::Color& under)
{
    cairo_surface_t* pixel = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_surface_t* wash = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(wash);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, top.R, top.G, top.B, top.A);
    cairo_paint(cr);
    cairo_destroy(cr);
    cr = cairo_create(pixel);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, under.R, under.G, under.B, under.A);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, wash, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_destroy(cr);
    cairo_surface_flush(pixel);
    const uint32_t word = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pixel));
    cairo_surface_destroy(wash);
    cairo_surface_destroy(pixel);
    return word;
}

struct WashCase
{
    std::string Why;
    Ui::Rect Wash; // panel px
    Ui::Color Colour;
    std::vector<float> Opacities; // one a frame
};

class WashOverTable : public ::testing::TestWithParam<WashCase>
{
};

// A floor, a green box on it that turns blue in the second frame (it changes beneath the wash),
// and the wash over both; every frame shows the blend of the wash over what lies beneath it.
TEST_P(WashOverTable, BlendsItsColourOverWhatLiesBeneathEachFrame)
{
    const WashCase& row = GetParam();
    auto panel = std::make_shared<Ui::Panel>();
    panel->SetSize({kSide, kSide});
    panel->Root().SetLayout({0, 0, kSide, kSide});
    panel->Root().MutableComputed().BackgroundColor = kFloor;
    Ui::Element& box = AddBox(panel->Root(), {30, 30, 40, 40}, kGreen);
    Ui::Element& wash = AddBox(panel->Root(), row.Wash, row.Colour);
    Surface target(kSide, kSide);
    PanelRenderer renderer;
    for (std::size_t frame = 0; frame < row.Opacities.size(); ++frame) {
        const float opacity = row.Opacities[frame];
        const Ui::Color under = frame == 0 ? kGreen : kBlue;
        box.MutableComputed().BackgroundColor = under;
        box.MarkDirtyRepaint();
        wash.MutableComputed().Opacity = opacity;
        wash.MarkDirtyRepaint();
        (void)renderer.Render({panel}, target, 1);
        // Inside the box and on the bare floor, to the byte; outside the wash, the floor.
        EXPECT_EQ(target.PixelAt(50, 50), Composed(row.Colour, opacity, under))
            << row.Why << ", frame " << frame;
        EXPECT_EQ(target.PixelAt(90, 20), Composed(row.Colour, opacity, kFloor))
            << row.Why << ", frame " << frame;
        EXPECT_EQ(target.PixelAt(118, 118), Composed(kClear, 1, kFloor)) << row.Why << ", frame " << frame;
        // A fresh renderer composes the frame the same way from nothing.
        Surface fresh(kSide, kSide);
        PanelRenderer again;
        (void)again.Render({panel}, fresh, 1);
        EXPECT_EQ(DifferingPixels(target, fresh), 0) << row.Why << ", frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WashOverTable,
    ::testing::Values(
        WashCase{"translucent", {0, 0, 110, 110}, {0.9f, 0.2f, 0.1f, 0.6f}, {0.14f, 0.3f, 0.05f}},
        WashCase{"opaque colour faded", {0, 0, 110, 110}, {1, 0.8f, 0.2f, 1}, {0.22f, 0.5f, 1}},
        // Anti-aliased edges on a fractional place: the raster is not one colour.
        WashCase{"fractional", {0.5f, 0.25f, 109.3f, 109.6f}, {0.2f, 0.9f, 0.4f, 0.8f}, {0.3f, 0.1f}}),
    [](const ::testing::TestParamInfo<WashCase>& param) {
        std::string name = param.param.Why;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

} // namespace
} // namespace Platform::Paint
