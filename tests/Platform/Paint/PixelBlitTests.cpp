// A blit composed straight into the pixels comes out as Cairo's own paint of it, to the bit, and
// anything it cannot compose plainly is left to Cairo.

#include "PaintTestSupport.h"
#include "Platform/Paint/PixelBlit.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

constexpr int kTarget = 24;
constexpr int kSource = 9;

using SurfacePtr = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

// Premultiplied pixels of every kind: opaque, clear, and translucent at random; `runs` pixels
// in a row share a kind, so four-pixel steps meet runs of one kind as well as mixes.
SurfacePtr Noise(int side, uint32_t seed, int runs = 1)
{
    SurfacePtr surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side), cairo_surface_destroy};
    std::mt19937 random(seed);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    uint32_t kind = 0;
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < side; ++x) {
            if ((y * side + x) % runs == 0) kind = random() % 4;
            const uint32_t a = kind == 0 ? 0xff : kind == 1 ? 0 : random() % 256;
            uint32_t pixel = a << 24;
            for (int shift = 0; shift < 24; shift += 8)
                pixel |= (a == 0 ? 0 : random() % (a + 1)) << shift;
            row[x] = pixel;
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

struct BlitCase
{
    const char* name;
    float alpha;
    cairo_operator_t op;
    Ui::Rect area;
    bool group; // drawn inside a pushed group, whose surface is offset from user space
};

TEST(PixelBlitTests, ABlitComposesAsCairoPaintsIt)
{
    const Ui::Rect whole{0, 0, kTarget, kTarget};
    const std::vector<BlitCase> cases{
        {"unfaded", 1, CAIRO_OPERATOR_OVER, whole, false},
        {"half faded", 0.5f, CAIRO_OPERATOR_OVER, whole, false},
        {"a dot's dim end", 0.3f, CAIRO_OPERATOR_OVER, whole, false},
        // Fades between two 8-bit steps, and at the ends of the scale.
        {"an odd fade", 0.6137f, CAIRO_OPERATOR_OVER, whole, false},
        {"nearly opaque", 0.999f, CAIRO_OPERATOR_OVER, whole, false},
        {"nearly gone", 0.004f, CAIRO_OPERATOR_OVER, whole, false},
        {"within a damaged area", 0.7f, CAIRO_OPERATOR_OVER, {6, 7, 5, 4}, false},
        {"a copy", 1, CAIRO_OPERATOR_SOURCE, {5, 6, 6, 6}, false},
        {"inside a group", 0.45f, CAIRO_OPERATOR_OVER, {4, 4, 12, 12}, true},
    };
    for (const BlitCase& row : cases) {
        SCOPED_TRACE(row.name);
        const SurfacePtr source = Noise(kSource, 7);
        const SurfacePtr direct = Noise(kTarget, 11);
        const SurfacePtr painted = Noise(kTarget, 11);
        const auto draw = [&](cairo_surface_t* target, bool viaCairo) {
            cairo_t* cr = cairo_create(target);
            cairo_rectangle(cr, 3, 2, 17, 18);
            cairo_clip(cr);
            if (row.group) {
                cairo_rectangle(cr, 2, 3, 14, 14);
                cairo_clip(cr);
                cairo_push_group(cr);
                cairo_set_source_rgba(cr, 0.2, 0.4, 0.1, 0.5);
                cairo_paint(cr);
            }
            cairo_set_operator(cr, row.op);
            bool done = false;
            if (!viaCairo) done = PixelBlit::Paint(cr, source.get(), 5, 4, row.alpha, row.area);
            if (!done) {
                cairo_save(cr);
                cairo_rectangle(cr, row.area.X, row.area.Y, row.area.Width, row.area.Height);
                cairo_clip(cr);
                cairo_set_source_surface(cr, source.get(), 5, 4);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                cairo_paint_with_alpha(cr, row.alpha);
                cairo_restore(cr);
            }
            if (row.group) {
                cairo_pop_group_to_source(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                cairo_paint(cr);
            }
            cairo_destroy(cr);
            return done;
        };
        EXPECT_TRUE(draw(direct.get(), false));
        (void)draw(painted.get(), true);
        EXPECT_EQ(Testing::DifferingImagePixels(direct.get(), painted.get()), 0);
    }
}

TEST(PixelBlitTests, WhatIsNotPlainIsLeftToCairo)
{
    const std::vector<std::pair<const char*, std::function<void(cairo_t*)>>> cases{
        {"a rounded clip",
         [](cairo_t* cr) {
             cairo_arc(cr, 10, 10, 8, 0, 6.3);
             cairo_clip(cr);
         }},
        {"a clip of two rectangles",
         [](cairo_t* cr) {
             cairo_rectangle(cr, 0, 0, 8, 8);
             cairo_rectangle(cr, 12, 12, 8, 8);
             cairo_clip(cr);
         }},
        {"a clip between pixels",
         [](cairo_t* cr) {
             cairo_rectangle(cr, 0.5, 0, 20, 20);
             cairo_clip(cr);
         }},
        {"a scaled context",
         [](cairo_t* cr) {
             cairo_rectangle(cr, 0, 0, 20, 20);
             cairo_clip(cr);
             cairo_scale(cr, 2, 2);
         }},
        {"a faded copy",
         [](cairo_t* cr) {
             cairo_rectangle(cr, 0, 0, 20, 20);
             cairo_clip(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
         }},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        const SurfacePtr source = Noise(kSource, 3);
        const SurfacePtr target = Noise(kTarget, 5);
        const SurfacePtr before = Noise(kTarget, 5);
        cairo_t* cr = cairo_create(target.get());
        setUp(cr);
        EXPECT_FALSE(PixelBlit::Paint(cr, source.get(), 5, 4, 0.5f, {0, 0, kTarget, kTarget}));
        cairo_destroy(cr);
        EXPECT_EQ(Testing::DifferingImagePixels(target.get(), before.get()), 0);
    }
}

// A placeholder's shimmer or the copy beneath it: thousands of pixels, four at a time, in rows
// that start and end off a four-pixel step.
TEST(PixelBlitTests, AMediumBlitComposesAsCairoPaintsIt)
{
    constexpr int kSide = 80, kSourceSide = 61;
    const Ui::Rect whole{0, 0, kSide, kSide};
    const std::vector<BlitCase> cases{
        {"unfaded", 1, CAIRO_OPERATOR_OVER, whole, false},
        {"a placeholder's dim end", 0.45f, CAIRO_OPERATOR_OVER, whole, false},
        {"a placeholder's bright end", 0.9f, CAIRO_OPERATOR_OVER, whole, false},
        {"an odd fade", 0.6137f, CAIRO_OPERATOR_OVER, whole, false},
        {"nearly gone", 0.004f, CAIRO_OPERATOR_OVER, whole, false},
        {"faded within a damaged area", 0.7f, CAIRO_OPERATOR_OVER, {13, 9, 42, 51}, false},
        {"unfaded within a damaged area", 1, CAIRO_OPERATOR_OVER, {14, 10, 51, 25}, false},
        {"a copy", 1, CAIRO_OPERATOR_SOURCE, {11, 8, 57, 30}, false},
    };
    const auto paint = [](cairo_surface_t* target, cairo_surface_t* source, const BlitCase& row,
                          bool viaCairo) {
        cairo_t* cr = cairo_create(target);
        cairo_set_operator(cr, row.op);
        const bool done = !viaCairo && PixelBlit::Paint(cr, source, 7, 5, row.alpha, row.area);
        if (!done) {
            cairo_rectangle(cr, row.area.X, row.area.Y, row.area.Width, row.area.Height);
            cairo_clip(cr);
            cairo_set_source_surface(cr, source, 7, 5);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint_with_alpha(cr, row.alpha);
        }
        cairo_destroy(cr);
        return done;
    };
    for (const BlitCase& row : cases) {
        for (const int runs : {1, 3, 8, 64}) {
            SCOPED_TRACE(std::string(row.name) + ", runs of " + std::to_string(runs));
            const SurfacePtr source = Noise(kSourceSide, 17, runs);
            const SurfacePtr direct = Noise(kSide, 23, runs);
            const SurfacePtr painted = Noise(kSide, 23, runs);
            EXPECT_TRUE(paint(direct.get(), source.get(), row, false));
            (void)paint(painted.get(), source.get(), row, true);
            EXPECT_EQ(Testing::DifferingImagePixels(direct.get(), painted.get()), 0);
        }
    }
}

} // namespace
} // namespace Platform::Paint
