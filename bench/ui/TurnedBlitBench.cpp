// The turned raster's sampler alone, on a spinning money wheel's face: a 787 px ring of 60
// coloured segments round a clear middle, shrunk to 694 px and turned about its centre on a
// 720 x 1280 target, through clip bands of 16 rows as the renderer hands it. One blit per
// iteration at the angle given (degrees); the sampler's whole cost at that turn, without the
// rest of a frame's noise. Beside it, the wheel's rim labels alone: sixty small rasters turned
// one blit each, what composing the labels into the face's raster would take off a frame.
#include "Platform/Paint/PixelBlit.h"

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using Platform::Paint::ClearTileMap;
using Platform::Paint::PixelBlit;
using SurfacePtr = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

constexpr int kFace = 787;
constexpr double kShown = 694;
constexpr int kTargetW = 720, kTargetH = 1280;
constexpr int kBandRows = 16;
constexpr int kLabels = 60;
constexpr int kLabelW = 31, kLabelH = 50;

SurfacePtr WheelFace()
{
    SurfacePtr face{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFace, kFace), cairo_surface_destroy};
    cairo_t* cr = cairo_create(face.get());
    const double c = kFace / 2.0, outer = kFace / 2.0 - 1, inner = outer * 0.56;
    constexpr int kSegments = 60;
    for (int i = 0; i < kSegments; ++i) {
        const double a0 = 2 * std::numbers::pi * i / kSegments,
                     a1 = 2 * std::numbers::pi * (i + 1) / kSegments;
        cairo_new_path(cr);
        cairo_arc(cr, c, c, outer, a0, a1);
        cairo_arc_negative(cr, c, c, inner, a1, a0);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, (i % 3) / 2.0, (i % 5) / 4.0, (i % 7) / 6.0, 1);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return face;
}

void TurnedWheelBlit(benchmark::State& state, bool clearTiles, bool wide)
{
    if (wide && !PixelBlit::UseWideSampling(true)) {
        state.SkipWithError("no eight-pixel sampler on this processor");
        return;
    }
    PixelBlit::UseWideSampling(wide);
    const SurfacePtr face = WheelFace();
    const ClearTileMap clear = ClearTileMap::Of(face.get());
    SurfacePtr target{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTargetW, kTargetH),
                      cairo_surface_destroy};
    const double degrees = static_cast<double>(state.range(0));
    cairo_matrix_t deviceFromSource;
    cairo_matrix_init_translate(&deviceFromSource, kTargetW / 2.0, 560.3);
    cairo_matrix_rotate(&deviceFromSource, degrees * std::numbers::pi / 180.0);
    cairo_matrix_scale(&deviceFromSource, kShown / kFace, kShown / kFace);
    cairo_matrix_translate(&deviceFromSource, -kFace / 2.0, -kFace / 2.0);
    cairo_matrix_t sourceFromUser = deviceFromSource;
    cairo_matrix_invert(&sourceFromUser);
    const Platform::Ui::Rect area{13, 213, 694, 694};
    for (auto _ : state) {
        cairo_t* cr = cairo_create(target.get());
        for (int top = 213; top < 213 + 694; top += kBandRows)
            cairo_rectangle(cr, 13, top, 694, kBandRows);
        cairo_clip(cr);
        benchmark::DoNotOptimize(PixelBlit::PaintTransformed(cr, face.get(), sourceFromUser, 1.0f, area,
                                                             clearTiles ? &clear : nullptr));
        cairo_destroy(cr);
    }
    PixelBlit::UseWideSampling(true);
}

// A rim label's raster: a mark's strokes in a box of the labels' size, clear round them.
SurfacePtr RimLabel(int index)
{
    SurfacePtr label{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kLabelW, kLabelH),
                     cairo_surface_destroy};
    cairo_t* cr = cairo_create(label.get());
    cairo_set_source_rgba(cr, 1, 1, (index % 4) / 3.0, 1);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 8, 10);
    cairo_line_to(cr, 23, 10);
    cairo_line_to(cr, 12, 40);
    cairo_stroke(cr);
    cairo_arc(cr, 20, 34, 5 + index % 3, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_destroy(cr);
    return label;
}

void TurnedRimLabels(benchmark::State& state)
{
    std::vector<SurfacePtr> labels;
    std::vector<ClearTileMap> clear;
    for (int i = 0; i < kLabels; ++i) {
        labels.push_back(RimLabel(i));
        clear.push_back(ClearTileMap::Of(labels.back().get()));
    }
    SurfacePtr target{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTargetW, kTargetH),
                      cairo_surface_destroy};
    const double degrees = static_cast<double>(state.range(0));
    // Each label on its spoke: turned with the wheel, then to its segment's centre, out at the rim.
    std::vector<cairo_matrix_t> sourceFromUser(kLabels);
    std::vector<Platform::Ui::Rect> reach(kLabels);
    for (int i = 0; i < kLabels; ++i) {
        cairo_matrix_t m;
        cairo_matrix_init_translate(&m, kTargetW / 2.0, 560.3);
        cairo_matrix_rotate(&m, (degrees + 360.0 * (i + 0.5) / kLabels) * std::numbers::pi / 180.0);
        cairo_matrix_scale(&m, kShown / kFace, kShown / kFace);
        cairo_matrix_translate(&m, -kLabelW / 2.0, -kFace / 2.0 + 6);
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const auto& [cx, cy] :
             {std::pair{0.0, 0.0}, std::pair{double{kLabelW}, 0.0}, std::pair{0.0, double{kLabelH}},
              std::pair{double{kLabelW}, double{kLabelH}}}) {
            double x = cx, y = cy;
            cairo_matrix_transform_point(&m, &x, &y);
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
        reach[static_cast<std::size_t>(i)] = Platform::Ui::Rect{
            static_cast<float>(std::floor(left) - 1), static_cast<float>(std::floor(top) - 1),
            static_cast<float>(std::ceil(right) - std::floor(left) + 2),
            static_cast<float>(std::ceil(bottom) - std::floor(top) + 2)};
        cairo_matrix_invert(&m);
        sourceFromUser[static_cast<std::size_t>(i)] = m;
    }
    for (auto _ : state) {
        cairo_t* cr = cairo_create(target.get());
        cairo_rectangle(cr, 13, 213, 694, 694);
        cairo_clip(cr);
        for (std::size_t i = 0; i < labels.size(); ++i)
            benchmark::DoNotOptimize(PixelBlit::PaintTransformed(cr, labels[i].get(), sourceFromUser[i], 1.0f,
                                                                 reach[i], &clear[i]));
        cairo_destroy(cr);
    }
}

} // namespace

// Every texel sampled, four pixels at a time; the clear tiles passed over; and eight at a time.
BENCHMARK_CAPTURE(TurnedWheelBlit, Plain, false, false)
    ->Arg(0)
    ->Arg(17)
    ->Arg(45)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TurnedWheelBlit, ClearTiles, true, false)
    ->Arg(0)
    ->Arg(17)
    ->Arg(45)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TurnedWheelBlit, ClearTilesWide, true, true)
    ->Arg(0)
    ->Arg(17)
    ->Arg(45)
    ->Unit(benchmark::kMicrosecond);
// The sixty rim labels, each its own turned blit through the wheel's damaged square.
BENCHMARK(TurnedRimLabels)->Arg(0)->Arg(17)->Arg(45)->Unit(benchmark::kMicrosecond);
