#include "Platform/Paint/DiscFill.h"

#include "Platform/Paint/PixmanPixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform::Paint {

namespace {

using PixmanPixels::Over;
using PixmanPixels::Scale;

constexpr float kFullTurn = 360.0f;
constexpr float kTurnSlack = 1e-3f;

// One disc on one device row: the columns where its coverage is partial (Left..Inner and
// Outer..Right) or whole (Inner..Outer), and the chord of each sub-row, worked out only once a
// pixel an edge crosses needs them.
struct RowCut
{
    std::array<double, DiscFill::SubRows> From{};
    std::array<double, DiscFill::SubRows> To{};
    double Cx = 0, Dy = 0, R2 = 0; // the centre's column, the row's top less the centre's row
    int Left = 0;
    int Inner = 0;
    int Outer = 0;
    int Right = 0;
    bool Any = false;
    bool Chords = false;
};

double SubRowDy(double top, int j)
{
    return top + (j + 0.5) / DiscFill::SubRows;
}

// The disc's cut of device row y, its centre and radius in device px. The chord narrows away
// from the centre's row: the sub-rows nearest and farthest from it bound every edge.
void Cut(double cx, double cy, double r, int y, RowCut& cut)
{
    cut.Any = false;
    cut.Chords = false;
    cut.Cx = cx;
    cut.Dy = y - cy;
    cut.R2 = r * r;
    const double first = SubRowDy(cut.Dy, 0), last = SubRowDy(cut.Dy, DiscFill::SubRows - 1);
    double nearest = 0;
    if (first > 0)
        nearest = first;
    else if (last < 0)
        nearest = last;
    else
        nearest =
            std::min(std::abs(SubRowDy(cut.Dy, static_cast<int>(std::floor(-cut.Dy * DiscFill::SubRows)))),
                     std::abs(SubRowDy(cut.Dy, static_cast<int>(std::ceil(-cut.Dy * DiscFill::SubRows)))));
    const double farthest = std::max(std::abs(first), std::abs(last));
    const double wide2 = cut.R2 - nearest * nearest;
    if (!(wide2 > 0)) return;
    cut.Any = true;
    const double wide = std::sqrt(wide2);
    cut.Left = static_cast<int>(std::floor(cx - wide));
    cut.Right = static_cast<int>(std::ceil(cx + wide));
    const double narrow2 = cut.R2 - farthest * farthest;
    if (narrow2 > 0) {
        const double narrow = std::sqrt(narrow2);
        cut.Inner = std::min(static_cast<int>(std::ceil(cx - narrow)), cut.Right);
        cut.Outer = std::max(static_cast<int>(std::floor(cx + narrow)), cut.Inner);
    } else {
        cut.Inner = cut.Outer = cut.Right;
    }
}

void Chords(RowCut& cut)
{
    cut.Chords = true;
    for (int j = 0; j < DiscFill::SubRows; ++j) {
        const double dy = SubRowDy(cut.Dy, j);
        const double w2 = cut.R2 - dy * dy;
        const double w = w2 > 0 ? std::sqrt(w2) : 0.0;
        cut.From[static_cast<std::size_t>(j)] = w2 > 0 ? cut.Cx - w : 0.0;
        cut.To[static_cast<std::size_t>(j)] = w2 > 0 ? cut.Cx + w : 0.0;
    }
}

// The disc's coverage of column x on the row it was cut for, 0..255.
uint32_t Coverage(RowCut& cut, int x)
{
    if (!cut.Any || x < cut.Left || x >= cut.Right) return 0;
    if (x >= cut.Inner && x < cut.Outer) return 0xffu;
    if (!cut.Chords) Chords(cut);
    double covered = 0;
    for (int j = 0; j < DiscFill::SubRows; ++j) {
        const double from = std::max<double>(x, cut.From[static_cast<std::size_t>(j)]);
        const double to = std::min<double>(x + 1, cut.To[static_cast<std::size_t>(j)]);
        if (to > from) covered += to - from;
    }
    return static_cast<uint32_t>(std::clamp(covered / DiscFill::SubRows, 0.0, 1.0) * 255.0 + 0.5);
}

} // namespace

bool DiscFill::IsDisc(const Ui::DrawCommand& command, Ui::Vec2& centre, float& radius)
{
    if (command.Kind != Ui::DrawKind::Fill || command.Rule != Ui::FillRule::NonZero) return false;
    if (!(command.State.FillColor.A > 0) || !(command.State.FillColor.A < 1)) return false;
    const auto& path = command.Path;
    if (path.empty() || path.size() > 2 || path[0].Verb != Ui::PathVerb::Arc) return false;
    if (path.size() == 2 && path[1].Verb != Ui::PathVerb::Close) return false;
    const Ui::PathSegment& arc = path[0];
    const float sweep = arc.Anticlockwise ? arc.StartDeg - arc.EndDeg : arc.EndDeg - arc.StartDeg;
    if (!(std::abs(sweep - kFullTurn) <= kTurnSlack)) return false;
    if (!std::isfinite(arc.P0.X) || !std::isfinite(arc.P0.Y) || !(arc.Radius > 0) ||
        !std::isfinite(arc.Radius))
        return false;
    centre = arc.P0;
    radius = arc.Radius;
    return true;
}

std::size_t DiscFill::Draw(cairo_t* cr, std::span<const Ui::DrawCommand> commands)
{
    if (commands.empty()) return 0;
    Ui::Vec2 centre;
    float first = 0;
    if (!IsDisc(commands.front(), centre, first)) return 0;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0 || m.yx != 0 || !(m.xx > 0) || m.xx != m.yy) return 0;
    const Ui::Color colour = commands.front().State.FillColor;

    // 1. The run: discs of the one colour about the one centre, each large enough.
    std::array<double, MaxDiscs> radii{};
    std::size_t count = 0;
    for (const Ui::DrawCommand& command : commands) {
        Ui::Vec2 c;
        float r = 0;
        if (count == MaxDiscs || !IsDisc(command, c, r) || !(c == centre) ||
            !(command.State.FillColor == colour))
            break;
        const double device = r * m.xx;
        if (device < MinRadius) break;
        radii[count++] = device;
    }
    if (count == 0) return 0;
    int width = 0, height = 0;
    if (!PixmanPixels::PlainTarget(cr, MaxPixels, width, height)) return 0;
    double cx = centre.X, cy = centre.Y;
    cairo_user_to_device(cr, &cx, &cy);
    if (!std::isfinite(cx) || !std::isfinite(cy)) return 0;

    // 2. The colour under every coverage, and what k whole discs make of a clear pixel.
    const uint32_t solid = PixmanPixels::SolidPixel(colour);
    std::array<uint32_t, MaxDiscs + 1> stacked{};
    for (std::size_t k = 1; k <= count; ++k)
        stacked[k] = Over(solid, stacked[k - 1]);

    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    unsigned char* pixels = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    double reach = 0;
    for (std::size_t i = 0; i < count; ++i)
        reach = std::max(reach, radii[i]);
    const int top = std::max(0, static_cast<int>(std::floor(cy - reach)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(cy + reach)) + 1);
    int dirtyLeft = width, dirtyRight = 0;

    std::array<RowCut, MaxDiscs> cuts;
    std::vector<int> marks;
    marks.reserve(4 * count + 2);
    for (int y = top; y < bottom; ++y) {
        // 3. Each disc's cut of the row; the columns where any coverage changes.
        marks.clear();
        for (std::size_t i = 0; i < count; ++i) {
            RowCut& cut = cuts[i];
            Cut(cx, cy, radii[i], y, cut);
            if (!cut.Any) continue;
            for (int at : {cut.Left, cut.Inner, cut.Outer, cut.Right})
                marks.push_back(std::clamp(at, 0, width));
        }
        if (marks.empty()) continue;
        std::sort(marks.begin(), marks.end());
        marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        dirtyLeft = std::min(dirtyLeft, marks.front());
        dirtyRight = std::max(dirtyRight, marks.back());
        // 4. Between two marks, each disc covers all of the span, none of it, or part of it.
        for (std::size_t s = 0; s + 1 < marks.size(); ++s) {
            const int from = marks[s], to = marks[s + 1];
            std::size_t whole = 0;
            bool partial = false;
            for (std::size_t i = 0; i < count && !partial; ++i) {
                const RowCut& cut = cuts[i];
                if (!cut.Any || to <= cut.Left || from >= cut.Right) continue;
                if (from >= cut.Inner && to <= cut.Outer)
                    ++whole;
                else
                    partial = true;
            }
            if (!partial) {
                if (whole == 0) continue;
                // Clear pixels (a fresh layer's, the usual case) take the stacked colour at once.
                uint32_t* span = row + from;
                const std::size_t n = static_cast<std::size_t>(to - from);
                if (std::all_of(span, span + n, [](uint32_t d) { return d == 0; })) {
                    std::fill(span, span + n, stacked[whole]);
                    continue;
                }
                for (std::size_t x = 0; x < n; ++x) {
                    uint32_t d = span[x];
                    for (std::size_t k = 0; k < whole; ++k)
                        d = Over(solid, d);
                    span[x] = d;
                }
                continue;
            }
            // Edge pixels: each disc in the order drawn, through its own coverage.
            for (int x = from; x < to; ++x) {
                uint32_t d = row[x];
                for (std::size_t i = 0; i < count; ++i) {
                    const uint32_t c = Coverage(cuts[i], x);
                    if (c == 0) continue;
                    d = Over(c == 0xffu ? solid : Scale(solid, c), d);
                }
                row[x] = d;
            }
        }
    }
    // Also tells Cairo the target is no longer clear, so what it draws next blends over this.
    if (dirtyRight > dirtyLeft && bottom > top)
        cairo_surface_mark_dirty_rectangle(target, dirtyLeft, top, dirtyRight - dirtyLeft, bottom - top);
    return count;
}

} // namespace Platform::Paint
