// A blit composed straight into the pixels comes out as Cairo's own paint of it, to the bit, and
// anything it cannot compose plainly is left to Cairo.

#include "PaintTestSupport.h"
#include "Platform/Paint/PixelBlit.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

// The largest difference of any channel between two images of one size, and how many pixels differ.
struct ImageGap
{
    int Channel = 0;
    long Pixels = 0;
};
ImageGap GapBetween(cairo_surface_t* a, cairo_surface_t* b)
{
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    ImageGap gap;
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) +
                                                           static_cast<std::ptrdiff_t>(y) *
                                                               cairo_image_surface_get_stride(a));
        const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) +
                                                           static_cast<std::ptrdiff_t>(y) *
                                                               cairo_image_surface_get_stride(b));
        for (int x = 0; x < w; ++x) {
            if (ra[x] == rb[x]) continue;
            ++gap.Pixels;
            for (int shift = 0; shift < 32; shift += 8)
                gap.Channel = std::max(gap.Channel, std::abs(static_cast<int>((ra[x] >> shift) & 0xff) -
                                                             static_cast<int>((rb[x] >> shift) & 0xff)));
        }
    }
    return gap;
}

struct TurnCase
{
    const char* name;
    float degrees;
    float scale; // device px per source px
    float alpha;
    Ui::Rect area;
    std::function<void(cairo_t*)> clip; // none: the whole target
    bool group = false;
};

// A turned raster sampled by the renderer's loops comes out as Cairo's bilinear paint of it: the
// same texels and weights, blended and composed with pixman's rounding. The map reaches pixman as
// 16.16 fixed point by a path of Cairo's own, so a sample may fall into the next 1/128 weight step
// at a stray pixel, which moves a channel by two at most (between a clear and an opaque texel).
TEST(PixelBlitTests, ATurnedBlitComposesAsCairoPaintsItBilinear)
{
    constexpr int kSide = 96, kSourceSide = 64;
    const Ui::Rect whole{0, 0, kSide, kSide};
    const auto rect = [](double x, double y, double w, double h) {
        return [=](cairo_t* cr) {
            cairo_rectangle(cr, x, y, w, h);
            cairo_clip(cr);
        };
    };
    const std::vector<TurnCase> cases{
        {"a slight turn", 3.5f, 1, 1, whole, {}},
        // Rows that step along one source axis only: the run inside the source ends by the other.
        {"upright, a fraction off", 0, 1, 1, whole, {}},
        {"upright and magnified, faded", 0, 1.25f, 0.7f, {3, 2, 90, 91}, {}},
        {"a half turn", 180, 1, 1, whole, {}},
        {"an eighth of a turn", 45, 1, 1, whole, {}},
        {"past a quarter, faded", 117.25f, 1, 0.6137f, whole, {}},
        {"backwards, nearly gone", -71, 1, 0.004f, whole, {}},
        {"shrunk to the bilinear limit", 30, 0.76f, 1, whole, {}},
        {"magnified", 200, 1.6f, 0.8f, whole, {}},
        {"within a damaged area between pixels", 61, 1, 1, {10.5f, 7.25f, 60.5f, 41.7f}, {}},
        {"within a clip rectangle", 12, 1, 0.5f, whole, rect(8, 9, 50, 61)},
        {"within bands of rows", 250, 1, 1, whole,
         [](cairo_t* cr) {
             cairo_rectangle(cr, 4, 0, 70, 16);
             cairo_rectangle(cr, 10, 16, 80, 16);
             cairo_rectangle(cr, 0, 48, 96, 16);
             cairo_clip(cr);
         }},
        {"through a rounded clip", 33, 1, 1, whole,
         [](cairo_t* cr) {
             cairo_arc(cr, 48, 48, 37, 0, 6.3);
             cairo_clip(cr);
         }},
        {"through a clip between pixels, faded", 80, 0.9f, 0.7f, whole, rect(5.5, 6.25, 70, 60.5)},
        {"inside a group", 150, 1, 0.45f, {4, 4, 80, 80}, rect(2, 3, 88, 90), true},
    };
    const auto paint = [](cairo_surface_t* target, cairo_surface_t* source, const TurnCase& row,
                          bool viaCairo) {
        cairo_t* cr = cairo_create(target);
        if (row.clip) row.clip(cr);
        if (row.group) {
            cairo_push_group(cr);
            cairo_set_source_rgba(cr, 0.2, 0.4, 0.1, 0.5);
            cairo_paint(cr);
        }
        // Source px from user px: about the target's centre, turned and scaled, a fraction off.
        cairo_matrix_t deviceFromSource;
        cairo_matrix_init_translate(&deviceFromSource, kSide / 2.0 + 0.37, kSide / 2.0 - 0.21);
        cairo_matrix_rotate(&deviceFromSource, row.degrees * 3.14159265358979 / 180.0);
        cairo_matrix_scale(&deviceFromSource, row.scale, row.scale);
        cairo_matrix_translate(&deviceFromSource, -kSourceSide / 2.0, -kSourceSide / 2.0);
        cairo_matrix_t sourceFromUser = deviceFromSource;
        cairo_matrix_invert(&sourceFromUser);
        const bool done =
            !viaCairo && PixelBlit::PaintTransformed(cr, source, sourceFromUser, row.alpha, row.area);
        if (!viaCairo) {
            EXPECT_TRUE(done);
        }
        if (!done) {
            cairo_save(cr);
            // What the sampler composes in: the area rounded out.
            const double l = std::floor(row.area.X), t = std::floor(row.area.Y);
            cairo_rectangle(cr, l, t, std::ceil(row.area.Right()) - l, std::ceil(row.area.Bottom()) - t);
            cairo_clip(cr);
            cairo_set_source_surface(cr, source, 0, 0);
            cairo_pattern_set_matrix(cairo_get_source(cr), &sourceFromUser);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint_with_alpha(cr, row.alpha);
            cairo_restore(cr);
        }
        if (row.group) {
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
    };
    for (const TurnCase& row : cases) {
        for (const int runs : {1, 5, 64}) {
            SCOPED_TRACE(std::string(row.name) + ", runs of " + std::to_string(runs));
            const SurfacePtr source = Noise(kSourceSide, 31, runs);
            const SurfacePtr direct = Noise(kSide, 37, runs);
            const SurfacePtr painted = Noise(kSide, 37, runs);
            const SurfacePtr before = Noise(kSide, 37, runs);
            paint(direct.get(), source.get(), row, false);
            paint(painted.get(), source.get(), row, true);
            const ImageGap gap = GapBetween(direct.get(), painted.get());
            EXPECT_LE(gap.Channel, 2);
            EXPECT_LE(gap.Pixels, kSide * kSide * 3 / 100) << "more than a stray pixel here and there";
            // ...and the blit drew at all.
            EXPECT_GT(GapBetween(direct.get(), before.get()).Pixels, 0);
        }
    }
}

// Ink only within a ring about the middle (outer and inner radius as shares of the half side),
// with noise of every kind on it: the clear middle and corners a wheel's face has.
SurfacePtr Ring(int width, int height, double outer, double inner, uint32_t seed)
{
    SurfacePtr surface = Noise(std::max(width, height), seed, 3);
    SurfacePtr ring{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
    cairo_t* cr = cairo_create(ring.get());
    const double cx = width / 2.0, cy = height / 2.0, half = std::min(width, height) / 2.0;
    cairo_arc(cr, cx, cy, outer * half, 0, 2 * 3.14159265358979);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, inner * half, 2 * 3.14159265358979, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_clip(cr);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return ring;
}

// The clear-tile map marks only tiles whose neighbourhood holds no ink, and marks some; it says
// whether the image's outermost rows and columns hold none.
TEST(PixelBlitTests, AClearTileHasNoInkAboutIt)
{
    bool clearRimSeen = false, inkedRimSeen = false;
    for (const auto& [width, height] :
         {std::pair{128, 128}, std::pair{131, 97}, std::pair{8, 8}, std::pair{100, 9}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const SurfacePtr ring = Ring(width, height, 0.9, 0.45, 5);
        const ClearTileMap map = ClearTileMap::Of(ring.get());
        ASSERT_TRUE(map.Fits(ring.get()));
        cairo_surface_flush(ring.get());
        const unsigned char* data = cairo_image_surface_get_data(ring.get());
        const int stride = cairo_image_surface_get_stride(ring.get());
        const auto inkNear = [&](int column, int row) {
            const int side = ClearTileMap::Side;
            for (int y = std::max((row - 1) * side, 0); y < std::min((row + 2) * side, height); ++y)
                for (int x = std::max((column - 1) * side, 0); x < std::min((column + 2) * side, width); ++x)
                    if (reinterpret_cast<const uint32_t*>(data +
                                                          static_cast<std::ptrdiff_t>(y) * stride)[x] != 0)
                        return true;
            return false;
        };
        int marked = 0;
        for (int row = 0; row < map.Rows; ++row) {
            for (int column = 0; column < map.Columns; ++column) {
                const bool clear = map.At(column * ClearTileMap::Side, row * ClearTileMap::Side);
                EXPECT_EQ(clear, !inkNear(column, row)) << "tile " << column << ", " << row;
                marked += clear ? 1 : 0;
            }
        }
        if (width >= 97 && height >= 97) {
            EXPECT_GT(marked, 0);
        }
        uint32_t rim = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (y == 0 || y == height - 1 || x == 0 || x == width - 1)
                    rim |=
                        reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
        EXPECT_EQ(map.ClearRim, rim == 0);
        (rim == 0 ? clearRimSeen : inkedRimSeen) = true;
    }
    EXPECT_TRUE(clearRimSeen);
    EXPECT_TRUE(inkedRimSeen);
}

struct ClearCase
{
    const char* name;
    int width, height; // the source's
    float degrees;
    float scale; // device px per source px
    float alpha;
    bool rounded; // through a rounded clip: the scratch image's path
};

// Passing over the clear tiles of a turned source changes no byte: rings of odd and even sizes,
// every kind of turn, shrinks past where the map may be used, fades, and the scratch path.
TEST(PixelBlitTests, ATurnedBlitOverClearTilesComposesTheSameBytes)
{
    constexpr int kSide = 120;
    const std::vector<ClearCase> cases{
        {"upright", 96, 96, 0, 1, 1, false},
        {"a slight turn, odd sides", 97, 61, 3.5f, 1, 1, false},
        {"an eighth of a turn", 96, 96, 45, 1, 1, false},
        {"past a quarter, faded", 83, 83, 117.25f, 1, 0.6137f, false},
        {"backwards, shrunk", 101, 99, -71, 0.76f, 1, false},
        {"magnified", 64, 64, 200, 1.6f, 0.8f, false},
        {"shrunk past the map's reach", 300, 300, 33, 0.25f, 1, false},
        {"shrunk just past it", 200, 200, 12, 0.4f, 1, false},
        {"shrunk to its edge", 140, 140, 250, 0.45f, 1, false},
        {"tiny, a few tiles", 13, 11, 61, 1.1f, 1, false},
        {"a rim label's size, upright", 31, 50, 0, 0.88f, 1, false},
        {"a rim label's size, turned", 31, 50, 97.5f, 0.88f, 1, false},
        {"one texel wide", 1, 40, 20, 1, 1, false},
        {"through a rounded clip", 96, 96, 33, 1, 1, true},
        {"through a rounded clip, faded", 91, 87, 150, 0.9f, 0.45f, true},
    };
    const auto paint = [](cairo_surface_t* target, cairo_surface_t* source, const ClearCase& row,
                          const ClearTileMap* clear) {
        cairo_t* cr = cairo_create(target);
        if (row.rounded) {
            cairo_arc(cr, kSide / 2.0, kSide / 2.0, 47.5, 0, 6.3);
            cairo_clip(cr);
        } else {
            // Bands of rows, as the renderer clips a turned raster to where its ink can reach.
            for (int top = 0; top < kSide; top += 16)
                cairo_rectangle(cr, 2 + top / 8, top, kSide - 3 - top / 5, 16);
            cairo_clip(cr);
        }
        cairo_matrix_t deviceFromSource;
        cairo_matrix_init_translate(&deviceFromSource, kSide / 2.0 + 0.37, kSide / 2.0 - 0.21);
        cairo_matrix_rotate(&deviceFromSource, row.degrees * 3.14159265358979 / 180.0);
        cairo_matrix_scale(&deviceFromSource, row.scale, row.scale);
        cairo_matrix_translate(&deviceFromSource, -row.width / 2.0, -row.height / 2.0);
        cairo_matrix_t sourceFromUser = deviceFromSource;
        cairo_matrix_invert(&sourceFromUser);
        EXPECT_TRUE(
            PixelBlit::PaintTransformed(cr, source, sourceFromUser, row.alpha, {0, 0, kSide, kSide}, clear));
        cairo_destroy(cr);
    };
    int clearRims = 0, inkedRims = 0;
    for (const ClearCase& row : cases) {
        for (const auto& [outer, inner] : {std::pair{1.0, 0.55}, std::pair{0.8, 0.2}, std::pair{0.3, 0.0}}) {
            SCOPED_TRACE(std::string(row.name) + ", ring " + std::to_string(outer) + " to " +
                         std::to_string(inner));
            const SurfacePtr source = Ring(row.width, row.height, outer, inner, 41);
            const ClearTileMap clear = ClearTileMap::Of(source.get());
            const SurfacePtr skipped = Noise(kSide, 43, 5);
            const SurfacePtr plain = Noise(kSide, 43, 5);
            const SurfacePtr before = Noise(kSide, 43, 5);
            paint(skipped.get(), source.get(), row, &clear);
            paint(plain.get(), source.get(), row, nullptr);
            EXPECT_EQ(Testing::DifferingImagePixels(skipped.get(), plain.get()), 0);
            // ...and the blit drew at all (a source one texel wide is all rim: nothing to draw).
            if (row.width > 1) {
                EXPECT_GT(Testing::DifferingImagePixels(plain.get(), before.get()), 0);
            }
            // The samples across the edge are passed over only for a source with a clear rim.
            (clear.ClearRim ? clearRims : inkedRims) += 1;
        }
    }
    EXPECT_GT(clearRims, 0);
    EXPECT_GT(inkedRims, 0);
}

struct WideCase
{
    const char* name;
    int width, height; // the source's
    float degrees;
    float scale; // device px per source px
    float alpha;
    Ui::Rect area;
    int clip; // 0: bands of rows, 1: a rounded clip (the scratch image), 2: none
};

// Eight pixels at a time come out as four at a time, to the bit: odd and even sources, every
// kind of turn and fade, areas between pixels (runs of every length), the scratch image, and the
// clear tiles passed over by both.
TEST(PixelBlitTests, TheEightPixelSamplerComposesAsTheFourPixelOne)
{
    if (!PixelBlit::UseWideSampling(true)) GTEST_SKIP() << "no eight-pixel sampler on this processor";
    constexpr int kSide = 112;
    const Ui::Rect whole{0, 0, kSide, kSide};
    const std::vector<WideCase> cases{
        {"upright", 64, 64, 0, 1, 1, whole, 2},
        {"a slight turn, odd sides", 97, 61, 3.5f, 1, 1, whole, 0},
        {"an eighth of a turn", 96, 96, 45, 1, 1, whole, 0},
        {"past a quarter, faded", 83, 83, 117.25f, 1, 0.6137f, whole, 0},
        {"backwards, shrunk, mostly faded", 101, 99, -71, 0.76f, 0.05f, whole, 2},
        {"a half turn, magnified", 64, 64, 180, 1.6f, 0.8f, whole, 0},
        {"shrunk hard", 200, 33, 250, 0.4f, 1, whole, 2},
        {"tiny", 13, 11, 61, 1.1f, 1, whole, 2},
        {"within an area between pixels", 96, 96, 12, 1, 1, {10.5f, 7.25f, 61.5f, 41.7f}, 2},
        {"a narrow area", 96, 96, 30, 1, 1, {40, 3, 7, 100}, 2},
        {"through a rounded clip", 96, 96, 33, 1, 1, whole, 1},
        {"through a rounded clip, faded", 91, 87, 150, 0.9f, 0.45f, whole, 1},
    };
    const auto paint = [](cairo_surface_t* target, cairo_surface_t* source, const WideCase& row,
                          const ClearTileMap* clear, bool wide) {
        PixelBlit::UseWideSampling(wide);
        cairo_t* cr = cairo_create(target);
        if (row.clip == 1) {
            cairo_arc(cr, kSide / 2.0, kSide / 2.0, 45.5, 0, 6.3);
            cairo_clip(cr);
        } else if (row.clip == 0) {
            for (int top = 0; top < kSide; top += 16)
                cairo_rectangle(cr, 1 + top / 8, top, kSide - 2 - top / 5, 16);
            cairo_clip(cr);
        }
        cairo_matrix_t deviceFromSource;
        cairo_matrix_init_translate(&deviceFromSource, kSide / 2.0 + 0.37, kSide / 2.0 - 0.21);
        cairo_matrix_rotate(&deviceFromSource, row.degrees * 3.14159265358979 / 180.0);
        cairo_matrix_scale(&deviceFromSource, row.scale, row.scale);
        cairo_matrix_translate(&deviceFromSource, -row.width / 2.0, -row.height / 2.0);
        cairo_matrix_t sourceFromUser = deviceFromSource;
        cairo_matrix_invert(&sourceFromUser);
        EXPECT_TRUE(PixelBlit::PaintTransformed(cr, source, sourceFromUser, row.alpha, row.area, clear));
        cairo_destroy(cr);
    };
    for (const WideCase& row : cases) {
        for (const int kind : {0, 1, 2}) {
            SCOPED_TRACE(std::string(row.name) + (kind == 0   ? ", noise"
                                                  : kind == 1 ? ", opaque runs"
                                                              : ", a ring"));
            // Noise of single pixels; runs long enough that eight opaque pixels meet; a ring with
            // its clear tiles.
            const SurfacePtr source = kind == 2
                                          ? Ring(row.width, row.height, 0.95, 0.5, 47)
                                          : Noise(std::max(row.width, row.height), 53, kind == 0 ? 1 : 12);
            const ClearTileMap clear = ClearTileMap::Of(source.get());
            const SurfacePtr eight = Noise(kSide, 59, 5);
            const SurfacePtr four = Noise(kSide, 59, 5);
            const SurfacePtr before = Noise(kSide, 59, 5);
            paint(eight.get(), source.get(), row, kind == 2 ? &clear : nullptr, true);
            paint(four.get(), source.get(), row, kind == 2 ? &clear : nullptr, false);
            EXPECT_EQ(Testing::DifferingImagePixels(eight.get(), four.get()), 0);
            // ...and the blit drew at all.
            EXPECT_GT(Testing::DifferingImagePixels(four.get(), before.get()), 0);
        }
    }
    PixelBlit::UseWideSampling(true);
}

TEST(PixelBlitTests, ATurnedBlitLeavesWhatIsNotPlainToCairo)
{
    const std::vector<std::pair<const char*, std::function<void(cairo_t*)>>> cases{
        {"a scaled context", [](cairo_t* cr) { cairo_scale(cr, 2, 2); }},
        {"a copy", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE); }},
        {"another operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); }},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        const SurfacePtr source = Noise(kSource, 3);
        const SurfacePtr target = Noise(kTarget, 5);
        const SurfacePtr before = Noise(kTarget, 5);
        cairo_t* cr = cairo_create(target.get());
        setUp(cr);
        cairo_matrix_t turn;
        cairo_matrix_init_rotate(&turn, 0.4);
        EXPECT_FALSE(PixelBlit::PaintTransformed(cr, source.get(), turn, 0.5f, {0, 0, kTarget, kTarget}));
        cairo_destroy(cr);
        EXPECT_EQ(Testing::DifferingImagePixels(target.get(), before.get()), 0);
    }
}

} // namespace
} // namespace Platform::Paint
