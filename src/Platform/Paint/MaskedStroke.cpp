#include "Platform/Paint/MaskedStroke.h"

#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/PixmanPixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform::Paint {

namespace {

// Past the stroke's half width: a pixel its anti-aliasing touches, and the chords of a thinned
// run, which pass within 0.05 px of the points they skip.
constexpr double kReachSlack = 2.0;

// The coverage scratch: zero everywhere between strokes (a stroke clears what it reads), so a
// stroke scan-converts onto clear bytes, as Cairo's own span renderer starts from no coverage.
// FIXME: it keeps the size of the largest target stroked (up to MaxScratchPixels bytes) for the
// life of the process; a plot-sized one is some 350 KB, but nothing gives it back.
struct Scratch
{
    std::vector<unsigned char> Bytes;
    Scratch() = default;
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() = default;
};

Scratch& TheScratch()
{
    static Scratch scratch;
    return scratch;
}

using PixmanPixels::AddSaturated;
using PixmanPixels::Scale;
using PixmanPixels::SolidPixel;

bool PlainTarget(cairo_t* cr, int& width, int& height)
{
    return PixmanPixels::PlainTarget(cr, MaskedStroke::MaxScratchPixels, width, height);
}

struct Band
{
    double Left = 0;
    double Right = -1;
};

// Widens the bands the part of segment a-b within `reach` rows of them can put ink in.
void Reach(std::vector<Band>& bands, Ui::Vec2 a, Ui::Vec2 b, double reach)
{
    const double top = std::min(a.Y, b.Y) - reach, bottom = std::max(a.Y, b.Y) + reach;
    const int first = std::max(0, static_cast<int>(std::floor(top / MaskedStroke::BandRows)));
    const int last = std::min(static_cast<int>(bands.size()) - 1,
                              static_cast<int>(std::floor(bottom / MaskedStroke::BandRows)));
    const double dy = static_cast<double>(b.Y) - a.Y;
    for (int i = first; i <= last; ++i) {
        double left = std::min(a.X, b.X), right = std::max(a.X, b.X);
        if (std::abs(dy) > 1e-9) {
            // The segment's x where it runs within reach of the band's rows.
            const double y0 = static_cast<double>(i) * MaskedStroke::BandRows - reach;
            const double y1 = static_cast<double>(i + 1) * MaskedStroke::BandRows + reach;
            const double t0 = std::clamp((y0 - a.Y) / dy, 0.0, 1.0),
                         t1 = std::clamp((y1 - a.Y) / dy, 0.0, 1.0);
            const double x0 = a.X + t0 * (static_cast<double>(b.X) - a.X);
            const double x1 = a.X + t1 * (static_cast<double>(b.X) - a.X);
            left = std::min(x0, x1);
            right = std::max(x0, x1);
        }
        Band& band = bands[static_cast<std::size_t>(i)];
        if (band.Right < band.Left) {
            band = {left - reach, right + reach};
        } else {
            band.Left = std::min(band.Left, left - reach);
            band.Right = std::max(band.Right, right + reach);
        }
    }
}

} // namespace

bool MaskedStroke::Draw(cairo_t* cr, const Ui::DrawCommand& command, bool targetDrawnOn)
{
    const Ui::PaintState& state = command.State;
    const float alpha = state.StrokeColor.A;
    if (!targetDrawnOn || !(alpha > 0) || !(alpha < 1) || !(state.LineWidth > 0) ||
        state.Join != Ui::LineJoin::Round ||
        (state.Cap != Ui::LineCap::Round && state.Cap != Ui::LineCap::Butt))
        return false;
    for (const Ui::PathSegment& s : command.Path)
        if (s.Verb != Ui::PathVerb::MoveTo && s.Verb != Ui::PathVerb::LineTo && s.Verb != Ui::PathVerb::Close)
            return false;
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const double magnification = std::max(std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy));
    const double halfWidth = state.LineWidth / 2.0 * magnification;
    if (!(2 * halfWidth <= MaxWidth)) return false;

    // 1. The path's points on the device, and whether it is long enough to be worth it.
    static std::vector<Ui::Vec2> device;
    device.clear();
    double top = 0, bottom = 0;
    for (const Ui::PathSegment& s : command.Path) {
        if (s.Verb == Ui::PathVerb::Close) continue;
        double x = s.P0.X, y = s.P0.Y;
        cairo_user_to_device(cr, &x, &y);
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        top = device.empty() ? y : std::min(top, y);
        bottom = device.empty() ? y : std::max(bottom, y);
        device.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    if (device.empty() || bottom - top < MinRows) return false;
    int width = 0, height = 0;
    if (!PlainTarget(cr, width, height)) return false;

    // 2. Where each band of rows can hold ink: within the half width (and the slack) of a
    // segment, a closing one included.
    const double reach = halfWidth + kReachSlack;
    static std::vector<Band> bands;
    bands.assign(static_cast<std::size_t>((height + BandRows - 1) / BandRows), Band{});
    {
        std::size_t at = 0, start = 0;
        bool open = false;
        for (const Ui::PathSegment& s : command.Path) {
            if (s.Verb == Ui::PathVerb::Close) {
                if (open) Reach(bands, device[at - 1], device[start], reach);
                continue;
            }
            const Ui::Vec2 p = device[at];
            if (s.Verb == Ui::PathVerb::MoveTo || !open) {
                start = at;
                open = true;
                // A lone point still gets its round cap.
                Reach(bands, p, p, reach);
            } else {
                Reach(bands, device[at - 1], p, reach);
            }
            ++at;
        }
    }

    // 3. The coverage, scan-converted by Cairo opaque onto clear bytes of the target's size.
    Scratch& scratch = TheScratch();
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (scratch.Bytes.size() < bytes) scratch.Bytes.resize(bytes, 0);
    cairo_surface_t* mask =
        cairo_image_surface_create_for_data(scratch.Bytes.data(), CAIRO_FORMAT_A8, width, height, stride);
    cairo_t* mc = cairo_create(mask);
    cairo_set_matrix(mc, &matrix);
    cairo_set_tolerance(mc, cairo_get_tolerance(cr));
    cairo_set_line_width(mc, state.LineWidth);
    cairo_set_line_cap(mc, state.Cap == Ui::LineCap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(mc, CAIRO_LINE_JOIN_ROUND);
    cairo_set_miter_limit(mc, state.MiterLimit);
    cairo_set_source_rgb(mc, 1, 1, 1);
    DrawListRasterizer::AppendPath(mc, command.Path);
    cairo_stroke(mc);
    cairo_destroy(mc);
    cairo_surface_flush(mask);
    cairo_surface_destroy(mask);

    // 4. The colour through the coverage, band by band, clearing the coverage read.
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    unsigned char* pixels = cairo_image_surface_get_data(target);
    const int targetStride = cairo_image_surface_get_stride(target);
    const uint32_t solid = SolidPixel(state.StrokeColor);
    // The colour at every coverage, and what each leaves of the pixel beneath.
    static std::array<uint32_t, 256> tinted;
    static std::array<uint32_t, 256> kept;
    for (uint32_t m = 0; m < 256; ++m) {
        tinted[m] = m == 0xffu ? solid : Scale(solid, m);
        kept[m] = 0xffu - (tinted[m] >> 24);
    }
    int dirtyLeft = width, dirtyTop = height, dirtyRight = 0, dirtyBottom = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Band& band = bands[i];
        if (band.Right < band.Left) continue;
        const int left = std::max(0, static_cast<int>(std::floor(band.Left)));
        const int right = std::min(width, static_cast<int>(std::ceil(band.Right)) + 1);
        if (right <= left) continue;
        const int y0 = static_cast<int>(i) * BandRows, y1 = std::min(height, y0 + BandRows);
        for (int y = y0; y < y1; ++y) {
            unsigned char* coverage = scratch.Bytes.data() + static_cast<std::ptrdiff_t>(y) * stride;
            auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * targetStride);
            for (int x = left; x < right; ++x) {
                const uint32_t m = coverage[x];
                if (m == 0) continue;
                coverage[x] = 0;
                row[x] = AddSaturated(tinted[m], Scale(row[x], kept[m]));
            }
        }
        dirtyLeft = std::min(dirtyLeft, left);
        dirtyRight = std::max(dirtyRight, right);
        dirtyTop = std::min(dirtyTop, y0);
        dirtyBottom = std::max(dirtyBottom, y1);
    }
    // Also tells Cairo the target is no longer clear, so what it draws next blends over this.
    if (dirtyRight > dirtyLeft && dirtyBottom > dirtyTop)
        cairo_surface_mark_dirty_rectangle(target, dirtyLeft, dirtyTop, dirtyRight - dirtyLeft,
                                           dirtyBottom - dirtyTop);
    return true;
}

} // namespace Platform::Paint
