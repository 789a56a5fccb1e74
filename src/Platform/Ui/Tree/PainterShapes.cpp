/*
 * Turns rectangles, circles, diamonds and sectors into path calls on a Painter2D, keeping no state
 * of its own. Rounded rectangles and circles use the painter's own arcs, while the chord shapes
 * replace arcs with straight lines. The chord shapes take their point count from ChordCount and
 * their positions from PointOnCircle, so equal angles, radii and limits give equal points.
 */
#include "Platform/Ui/Tree/PainterShapes.h"

#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Platform::Ui {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kQuarterTurnDeg = 90.0f;
constexpr float kFullTurnDeg = 360.0f;
// Indexed by the value of Corner, so both must keep the same order. With y down, TopLeft runs from
// 180 (left) to 270 (top).
constexpr std::array<float, 4> kCornerStartDeg{180.0f, 270.0f, 0.0f, 90.0f};
constexpr int kLeastArcChords = 1;
// A sector keeps a point in the middle of its rim, however narrow.
constexpr int kLeastSectorChords = 2;
// A quarter degree a chord over a whole turn: finer than any screen shows.
constexpr int kMostChords = 1440;

// Rounds up so that chords stay within the limit until the cap applies: a sweep of 90 with a limit
// of 40 wants 2.25 and gets 3.
int ChordCount(float sweepDeg, float maxChordDeg, int least)
{
    const float wanted = std::ceil(std::abs(sweepDeg) / maxChordDeg);
    // A sweep that is not a number asks for none, a chord limit of 0 for endless ones.
    if (std::isnan(wanted)) return least;
    // Compared as a float before the cast, because converting infinity or a huge value to int is
    // undefined.
    if (wanted >= static_cast<float>(kMostChords)) return kMostChords;
    return std::max(least, static_cast<int>(wanted));
}

// Lines to the chord points first..last (either way round) at fromDeg + step x index.
void LineAlong(Painter2D& painter, Vec2 centre, float radius, float fromDeg, float step, int first, int last)
{
    // The exit test follows the draw, so last is included and first == last draws one point.
    // Angles come from the index, not a running sum, so a walk back meets the same angles as the
    // walk out.
    const int by = last >= first ? 1 : -1;
    for (int j = first;; j += by) {
        painter.LineTo(PainterShapes::PointOnCircle(centre, radius, fromDeg + step * static_cast<float>(j)));
        if (j == last) break;
    }
}

} // namespace

float PainterShapes::FitCornerRadius(const Rect& rect, float radius)
{
    // Infinity gives a square corner too, not the largest radius that fits.
    if (!std::isfinite(radius)) return 0;
    // The inner max keeps the upper bound from falling below 0, which clamp requires. A 100 x 30
    // rect cuts a radius of 20 to 15.
    return std::clamp(radius, 0.0f, std::max(std::min(rect.Width, rect.Height), 0.0f) / 2);
}

Vec2 PainterShapes::CornerCentre(const Rect& rect, Corner corner, float radius)
{
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool bottom = corner == Corner::BottomRight || corner == Corner::BottomLeft;
    return {right ? rect.X + rect.Width - radius : rect.X + radius,
            bottom ? rect.Y + rect.Height - radius : rect.Y + radius};
}

float PainterShapes::CornerStartDeg(Corner corner)
{
    return kCornerStartDeg[static_cast<std::size_t>(corner)];
}

void PainterShapes::TraceRoundedRect(Painter2D& painter, const Rect& rect, float radius)
{
    const float x = rect.X, y = rect.Y, w = rect.Width, h = rect.Height;
    const float r = FitCornerRadius(rect, radius);
    if (!(r > SquareCornerRadius)) {
        painter.MoveTo({x, y});
        painter.LineTo({x + w, y});
        painter.LineTo({x + w, y + h});
        painter.LineTo({x, y + h});
        painter.ClosePath();
        return;
    }
    // Each edge runs up to where its corner's arc starts.
    const std::pair<Corner, Vec2> turns[] = {{Corner::TopRight, {x + w - r, y}},
                                             {Corner::BottomRight, {x + w, y + h - r}},
                                             {Corner::BottomLeft, {x + r, y + h}},
                                             {Corner::TopLeft, {x, y + r}}};
    // Starts where the top-left arc will end. That corner is therefore last in the list, and
    // closing adds no visible edge.
    painter.MoveTo({x + r, y});
    for (const auto& [corner, edgeEnd] : turns) {
        const float start = CornerStartDeg(corner);
        painter.LineTo(edgeEnd);
        painter.Arc(CornerCentre(rect, corner, r), r, start, start + kQuarterTurnDeg);
    }
    painter.ClosePath();
}

void PainterShapes::TraceCircle(Painter2D& painter, Vec2 centre, float radius)
{
    painter.Arc(centre, radius, 0, kFullTurnDeg);
}

void PainterShapes::AddCircle(Painter2D& painter, Vec2 centre, float radius)
{
    painter.MoveTo({centre.X + radius, centre.Y});
    TraceCircle(painter, centre, radius);
}

void PainterShapes::TraceDiamond(Painter2D& painter, Vec2 centre, float halfWidth, float halfHeight)
{
    painter.MoveTo({centre.X, centre.Y - halfHeight});
    painter.LineTo({centre.X + halfWidth, centre.Y});
    painter.LineTo({centre.X, centre.Y + halfHeight});
    painter.LineTo({centre.X - halfWidth, centre.Y});
    painter.ClosePath();
}

Vec2 PainterShapes::PointOnCircle(Vec2 centre, float radius, float angleDeg)
{
    const float a = angleDeg * kDegToRad;
    return {centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)};
}

void PainterShapes::TraceChordArc(Painter2D& painter, Vec2 centre, float radius, float fromDeg,
                                  float sweepDeg, float maxChordDeg)
{
    // At least one chord, so the division below never meets 0.
    const int k = ChordCount(sweepDeg, maxChordDeg, kLeastArcChords);
    const float step = sweepDeg / static_cast<float>(k);
    painter.MoveTo(PointOnCircle(centre, radius, fromDeg));
    // Index 0 is the move above, so the lines start at 1.
    LineAlong(painter, centre, radius, fromDeg, step, 1, k);
}

void PainterShapes::TraceChordCircle(Painter2D& painter, Vec2 centre, float radius, float startDeg,
                                     float maxChordDeg)
{
    TraceChordArc(painter, centre, radius, startDeg, kFullTurnDeg, maxChordDeg);
}

void PainterShapes::TraceSector(Painter2D& painter, Vec2 centre, float inner, float outer, float fromDeg,
                                float sweepDeg, float maxChordDeg)
{
    // A sweep of 3 with a limit of 10 still gets 2 chords, with rim points at 0, 1.5 and 3
    // degrees.
    const int k = ChordCount(sweepDeg, maxChordDeg, kLeastSectorChords);
    const float step = sweepDeg / static_cast<float>(k);
    painter.MoveTo(PointOnCircle(centre, inner, fromDeg));
    // Starts at index 0, unlike the open arc, because the first line is the straight side from the
    // inner edge.
    LineAlong(painter, centre, outer, fromDeg, step, 0, k);
    // At radius 0 all inner points coincide, so one line replaces k + 1 repeats.
    if (inner == 0)
        painter.LineTo(centre);
    else
        LineAlong(painter, centre, inner, fromDeg, step, k, 0);
}

} // namespace Platform::Ui
