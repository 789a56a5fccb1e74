#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cstdint>

namespace Platform::Ui {

class Painter2D;

enum class Corner : uint8_t
{
    TopLeft,
    TopRight,
    BottomRight,
    BottomLeft
};

// The shapes painted art is drawn from, traced onto a painter's current path, and the corner
// geometry that mesh art shares with them. A trace neither begins, closes, fills nor strokes the
// path: the caller does, so several shapes can make one path. Angles are degrees clockwise on
// screen from +x (y down), as Painter2D::Arc takes them.
class PainterShapes
{
public:
    PainterShapes() = delete;

    // A corner of this radius or less is drawn square: its arc would not show.
    static constexpr float SquareCornerRadius = 0.5f;

    // The radius a corner of rect can carry: 0 for one that is not a finite number or is below
    // 0, and never more than half the shorter side.
    [[nodiscard]] static float FitCornerRadius(const Rect& rect, float radius);
    // The centre of the corner's quarter arc of that radius (not fitted here).
    [[nodiscard]] static Vec2 CornerCentre(const Rect& rect, Corner corner, float radius);
    // Where the corner's quarter arc starts when the outline runs clockwise; it sweeps 90 degrees.
    [[nodiscard]] static float CornerStartDeg(Corner corner);

    // A closed rounded rectangle, clockwise from the top edge with a quarter arc at each corner,
    // the radius fitted to rect. A radius of SquareCornerRadius or less gives the plain
    // rectangle, from its top-left corner.
    static void TraceRoundedRect(Painter2D& painter, const Rect& rect, float radius);

    // A full circle, clockwise from its rightmost point, as one arc. Like Arc it joins the figure
    // in progress, so it opens a fresh path; AddCircle sets one beside others.
    static void TraceCircle(Painter2D& painter, Vec2 centre, float radius);
    // The circle as a figure of its own: a move to its rightmost point, then TraceCircle.
    static void AddCircle(Painter2D& painter, Vec2 centre, float radius);

    // The closed lozenge (x, y - halfHeight), (x + halfWidth, y), (x, y + halfHeight),
    // (x - halfWidth, y).
    static void TraceDiamond(Painter2D& painter, Vec2 centre, float halfWidth, float halfHeight);

    // The point at angleDeg on the circle.
    [[nodiscard]] static Vec2 PointOnCircle(Vec2 centre, float radius, float angleDeg);
    // Arcs as straight chords of at most maxChordDeg each, so shapes built on the same angles
    // share their points exactly. An open arc from fromDeg over sweepDeg (either way round),
    // with at least one chord; it starts with a move.
    static void TraceChordArc(Painter2D& painter, Vec2 centre, float radius, float fromDeg, float sweepDeg,
                              float maxChordDeg);
    // The whole circle in chords from startDeg, ending on its first point; the caller closes it.
    static void TraceChordCircle(Painter2D& painter, Vec2 centre, float radius, float startDeg,
                                 float maxChordDeg);
    // The annular sector between the radii from fromDeg over sweepDeg (clockwise): a move to the
    // inner edge, the outer edge in chords (at least two), then the inner edge back. An inner
    // radius of 0 gives the pie slice, back at the centre once. The caller closes it.
    static void TraceSector(Painter2D& painter, Vec2 centre, float inner, float outer, float fromDeg,
                            float sweepDeg, float maxChordDeg);
};

} // namespace Platform::Ui
