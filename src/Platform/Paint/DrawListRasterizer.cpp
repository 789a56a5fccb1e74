/*
 * Turns a recorded list of fills, strokes and meshes into Cairo calls, and answers questions about
 * such a list without drawing it. Replay walks the commands in order, offers fills and strokes to
 * quicker routines first, and falls back to a Cairo path built by AppendPath. InkBounds builds its
 * paths with the same AppendPath, on a private context, so that bounds and drawing follow the same
 * geometry. SameDrawing and DrawingHash compare the recorded data alone. The scratch context and
 * the point buffers are static and unguarded, so calls must stay on one thread.
 */
#include "Platform/Paint/DrawListRasterizer.h"

#include "Platform/Paint/DiscFill.h"
#include "Platform/Paint/MaskedStroke.h"
#include "Platform/Paint/MeshRasterizer.h"
#include "Platform/Paint/PolylineThinning.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace Platform::Paint {

namespace {
constexpr double kDegreesToRadians = std::numbers::pi / 180.0;
// Tangent arcs closer than this to a straight line are drawn as the line.
constexpr double kCollinearEpsilon = 1e-6;
// Past a round stroke's half width, for the pen's flattened arcs.
constexpr double kExtentsSlack = 0.5;

// The switch has no default, so a compiler can warn about an enumerator it lacks. A value outside
// the enum falls through to the butt cap.
cairo_line_cap_t ToCairo(Ui::LineCap cap)
{
    switch (cap) {
    case Ui::LineCap::Round:
        return CAIRO_LINE_CAP_ROUND;
    case Ui::LineCap::Square:
        return CAIRO_LINE_CAP_SQUARE;
    case Ui::LineCap::Butt:
        break;
    }
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t ToCairo(Ui::LineJoin join)
{
    switch (join) {
    case Ui::LineJoin::Round:
        return CAIRO_LINE_JOIN_ROUND;
    case Ui::LineJoin::Bevel:
        return CAIRO_LINE_JOIN_BEVEL;
    case Ui::LineJoin::Miter:
        break;
    }
    return CAIRO_LINE_JOIN_MITER;
}

// Cairo takes the colour straight, not premultiplied by its alpha, and clamps each component to
// 0..1.
void SetColor(cairo_t* cr, const Ui::Color& c)
{
    cairo_set_source_rgba(cr, c.R, c.G, c.B, c.A);
}

// A tangent arc from the current point towards p1 then p2, as a canvas's arcTo draws it.
void AppendArcTo(cairo_t* cr, Ui::Vec2 p1, Ui::Vec2 p2, double radius)
{
    // With no current point p1 becomes the start. The distance la is then 0, so the branch below
    // adds a line to p1 itself and no arc.
    if (!cairo_has_current_point(cr)) cairo_move_to(cr, p1.X, p1.Y);
    double x0 = 0, y0 = 0;
    cairo_get_current_point(cr, &x0, &y0);
    const double ax = x0 - p1.X, ay = y0 - p1.Y;     // towards the start
    const double bx = p2.X - p1.X, by = p2.Y - p1.Y; // towards the end
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    const double cross = ax * by - ay * bx;
    // The cross product over la * lb is the sine of the corner's angle, so the test does not
    // depend on how long the sides are. It also guards the divisions below: a zero side has no
    // direction, a straight corner has a zero bisector, and a side folded back on itself has a
    // zero half angle.
    if (radius <= 0 || la < kCollinearEpsilon || lb < kCollinearEpsilon ||
        std::abs(cross) < kCollinearEpsilon * la * lb) {
        cairo_line_to(cr, p1.X, p1.Y);
        return;
    }
    const double ux = ax / la, uy = ay / la, vx = bx / lb, vy = by / lb;
    const double cosTheta = std::clamp(ux * vx + uy * vy, -1.0, 1.0);
    // The centre lies on the corner's bisector, and both tangent points lie equally far from p1.
    // From (0,0) with p1 (10,0), p2 (10,10) and radius 2, the half angle is 45 degrees, the
    // tangent distance 2 and the centre distance 2.83. That gives centre (8,2) and tangent points
    // (8,0) and (10,2).
    const double halfTheta = std::acos(cosTheta) / 2;
    const double tangentDistance = radius / std::tan(halfTheta);
    const double centreDistance = radius / std::sin(halfTheta);
    const double bisX = ux + vx, bisY = uy + vy;
    const double bisLen = std::hypot(bisX, bisY);
    const double cx = p1.X + bisX / bisLen * centreDistance, cy = p1.Y + bisY / bisLen * centreDistance;
    const double t1x = p1.X + ux * tangentDistance, t1y = p1.Y + uy * tangentDistance;
    const double t2x = p1.X + vx * tangentDistance, t2y = p1.Y + vy * tangentDistance;
    const double a1 = std::atan2(t1y - cy, t1x - cx), a2 = std::atan2(t2y - cy, t2x - cx);
    cairo_line_to(cr, t1x, t1y);
    // Travelling start -> p1 -> p2, a turn to the right on screen (y down) is a clockwise arc.
    const double turn = (p1.X - x0) * by - (p1.Y - y0) * bx;
    // In the example above turn is 10 * 10 = 100, so the arc runs clockwise from -90 to 0 degrees.
    // The wrong call would go the long way round the circle.
    if (turn > 0)
        cairo_arc(cr, cx, cy, radius, a1, a2);
    else
        cairo_arc_negative(cr, cx, cy, radius, a1, a2);
}

// Compares exactly, without a tolerance, and includes fields the verb may not use. A stray
// difference costs a redraw but never passes for the same drawing; a NaN radius or angle differs
// even from itself.
bool SameSegment(const Ui::PathSegment& a, const Ui::PathSegment& b)
{
    return a.Verb == b.Verb && a.P0 == b.P0 && a.P1 == b.P1 && a.P2 == b.P2 && a.Radius == b.Radius &&
           a.StartDeg == b.StartDeg && a.EndDeg == b.EndDeg && a.Anticlockwise == b.Anticlockwise;
}

bool SameState(const Ui::PaintState& a, const Ui::PaintState& b)
{
    return a.FillColor == b.FillColor && a.StrokeColor == b.StrokeColor && a.LineWidth == b.LineWidth &&
           a.Cap == b.Cap && a.Join == b.Join && a.MiterLimit == b.MiterLimit;
}

bool SameMesh(const Ui::Mesh& a, const Ui::Mesh& b)
{
    return a.Indices == b.Indices &&
           std::equal(a.Vertices.begin(), a.Vertices.end(), b.Vertices.begin(), b.Vertices.end(),
                      [](const Ui::MeshVertex& x, const Ui::MeshVertex& y) {
                          return x.Position == y.Position && x.Tint == y.Tint;
                      });
}

// A scratch context for extents queries; its target is never drawn on.
cairo_t* ScratchContext()
{
    // Surface is declared before Context because members are initialised in that order and the
    // context is created on the surface. Copying is deleted since two owners would destroy the
    // same handles twice.
    struct Scratch
    {
        cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* Context = cairo_create(Surface);
        Scratch() = default;
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        ~Scratch()
        {
            cairo_destroy(Context);
            cairo_surface_destroy(Surface);
        }
    };
    // Built on the first call and kept until exit. Its matrix stays the identity, so extents come
    // back in the list's own units, but its path and stroke settings persist from one query to the
    // next.
    static Scratch scratch;
    return scratch.Context;
}
} // namespace

void DrawListRasterizer::AppendPath(cairo_t* cr, std::span<const Ui::PathSegment> path)
{
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Ui::PathSegment& s = path[i];
        switch (s.Verb) {
        case Ui::PathVerb::MoveTo:
            cairo_move_to(cr, s.P0.X, s.P0.Y);
            break;
        case Ui::PathVerb::LineTo:
            // AppendLineRun returns the index past the run, and the loop's own increment adds the
            // 1 taken off here. For lines at 1 to 4 it returns 5, i becomes 4, and the next
            // segment read is 5.
            i = AppendLineRun(cr, path, i) - 1;
            break;
        case Ui::PathVerb::CubicTo:
            if (!cairo_has_current_point(cr)) cairo_move_to(cr, s.P0.X, s.P0.Y);
            cairo_curve_to(cr, s.P0.X, s.P0.Y, s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
            break;
        case Ui::PathVerb::Arc: {
            // Written as a negated comparison so that a NaN radius is skipped along with a
            // negative one.
            if (!(s.Radius >= 0)) break;
            const double a0 = s.StartDeg * kDegreesToRadians, a1 = s.EndDeg * kDegreesToRadians;
            // The direction matters beyond the end points: Cairo shifts the end angle by full
            // turns until it lies the right way. From 0 to 90 degrees, cairo_arc sweeps 90, while
            // cairo_arc_negative goes to -270 and sweeps 270. Either one first joins an existing
            // current point to the arc's start with a line.
            if (s.Anticlockwise)
                cairo_arc_negative(cr, s.P0.X, s.P0.Y, s.Radius, a0, a1);
            else
                cairo_arc(cr, s.P0.X, s.P0.Y, s.Radius, a0, a1);
            break;
        }
        case Ui::PathVerb::ArcTo:
            AppendArcTo(cr, s.P0, s.P1, s.Radius);
            break;
        case Ui::PathVerb::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

std::size_t DrawListRasterizer::AppendLineRun(cairo_t* cr, std::span<const Ui::PathSegment> path,
                                              std::size_t from)
{
    std::size_t end = from;
    while (end < path.size() && path[end].Verb == Ui::PathVerb::LineTo)
        ++end;
    // The run starts at the current point, where the MoveTo or the segment before it ended.
    const bool started = cairo_has_current_point(cr);
    // The extra 1 counts the point the run starts from. Without a current point there is no such
    // start, and Cairo treats the first cairo_line_to as a move.
    if (end - from + 1 < PolylineThinning::MinPoints || !started) {
        for (std::size_t i = from; i < end; ++i)
            cairo_line_to(cr, path[i].P0.X, path[i].P0.Y);
        return end;
    }
    // Kept between calls so that a replay allocates nothing once warm (UI thread only).
    static std::vector<Ui::Vec2> points;
    static std::vector<std::size_t> kept;
    points.clear();
    // The recorded point is preferred to Cairo's current point, which has been through Cairo's
    // fixed-point coordinates and back.
    if (from > 0 && path[from - 1].Verb == Ui::PathVerb::MoveTo) {
        points.push_back(path[from - 1].P0);
    } else {
        double x = 0, y = 0;
        cairo_get_current_point(cr, &x, &y);
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    for (std::size_t i = from; i < end; ++i)
        points.push_back(path[i].P0);
    // The tolerance is in device px; the path is in the context's user space.
    double ux = 1, uy = 0, vx = 0, vy = 1;
    cairo_user_to_device_distance(cr, &ux, &uy);
    cairo_user_to_device_distance(cr, &vx, &vy);
    // The axis that magnifies more decides, so the thinning stays within the tolerance along both.
    // At twice the size the tolerance halves in user units; a collapsed matrix gives 0 rather than
    // a division by zero.
    const double magnification = std::max(std::hypot(ux, uy), std::hypot(vx, vy));
    const double tolerance = magnification > 0 ? PolylineThinning::ToleranceDevicePx / magnification : 0.0;
    PolylineThinning::Keep(points, tolerance, kept);
    // Entry 0 is skipped as the start, which is already the current point. The points are offset
    // by that start, so point k is path[from + k - 1]: with from 3, point 5 is path[7].
    for (std::size_t k = 1; k < kept.size(); ++k)
        cairo_line_to(cr, path[from + kept[k] - 1].P0.X, path[from + kept[k] - 1].P0.Y);
    return end;
}

// Sets the stroke's shape but no colour, so InkBounds can use it for measuring too. Cairo applies
// the matrix to the line width when it strokes, so a scaled context also scales the stroke.
void DrawListRasterizer::ApplyState(cairo_t* cr, const Ui::PaintState& state)
{
    cairo_set_line_width(cr, state.LineWidth);
    cairo_set_line_cap(cr, ToCairo(state.Cap));
    cairo_set_line_join(cr, ToCairo(state.Join));
    cairo_set_miter_limit(cr, state.MiterLimit);
}

void DrawListRasterizer::Replay(cairo_t* cr, const Ui::DrawList& list)
{
    cairo_save(cr);
    // Meshes recorded one after another are drawn together, so edges they share are known.
    std::vector<const Ui::Mesh*> meshRun;
    // Whether a fill or stroke of this list drew on the target (Cairo blends its first draw on a
    // fresh image by other rounding, which a masked stroke does not follow).
    bool drawnOn = false;
    for (std::size_t i = 0; i < list.Commands.size(); ++i) {
        const Ui::DrawCommand& command = list.Commands[i];
        switch (command.Kind) {
        case Ui::DrawKind::Fill:
            if (const std::size_t discs =
                    DiscFill::Draw(cr, std::span<const Ui::DrawCommand>(list.Commands).subspan(i))) {
                // One call may draw several commands, and the loop's increment accounts for the
                // last. Three discs starting at 2 move i to 4, and the loop goes on at 5.
                i += discs - 1;
                drawnOn = true;
                break;
            }
            cairo_new_path(cr);
            AppendPath(cr, command.Path);
            cairo_set_fill_rule(cr, command.Rule == Ui::FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                          : CAIRO_FILL_RULE_WINDING);
            SetColor(cr, command.State.FillColor);
            cairo_fill(cr);
            drawnOn = drawnOn ||
                      (command.State.FillColor.A > 0 &&
                       std::any_of(command.Path.begin(), command.Path.end(), [](const Ui::PathSegment& s) {
                           return s.Verb != Ui::PathVerb::MoveTo && s.Verb != Ui::PathVerb::Close;
                       }));
            break;
        case Ui::DrawKind::Stroke:
            if (!(command.State.LineWidth > 0)) break;
            // The flag must still describe the target before this stroke, so it is updated only
            // afterwards. A false result means the ordinary Cairo stroke has to draw the command.
            if (!MaskedStroke::Draw(cr, command, drawnOn)) {
                cairo_new_path(cr);
                AppendPath(cr, command.Path);
                ApplyState(cr, command.State);
                SetColor(cr, command.State.StrokeColor);
                cairo_stroke(cr);
            }
            drawnOn = drawnOn || (command.State.StrokeColor.A > 0 && !command.Path.empty());
            break;
        case Ui::DrawKind::Mesh:
            if (command.MeshIndex < list.Meshes.size()) meshRun.push_back(&list.Meshes[command.MeshIndex]);
            // The run is flushed before any other kind of command, which keeps the painting order.
            // The test sits outside the index check, so an invalid last mesh does not hold back
            // the ones collected before it.
            if (i + 1 == list.Commands.size() || list.Commands[i + 1].Kind != Ui::DrawKind::Mesh) {
                MeshRasterizer::DrawRun(cr, meshRun);
                meshRun.clear();
            }
            break;
        }
    }
    // cairo_save and cairo_restore do not cover the path, so it is cleared separately.
    cairo_new_path(cr);
    cairo_restore(cr);
}

bool DrawListRasterizer::SameDrawing(const Ui::DrawList& a, const Ui::DrawList& b)
{
    if (a.Commands.size() != b.Commands.size() || a.Meshes.size() != b.Meshes.size()) return false;
    for (std::size_t i = 0; i < a.Commands.size(); ++i) {
        const Ui::DrawCommand& x = a.Commands[i];
        const Ui::DrawCommand& y = b.Commands[i];
        if (x.Kind != y.Kind || x.Rule != y.Rule || x.MeshIndex != y.MeshIndex ||
            !SameState(x.State, y.State) ||
            !std::equal(x.Path.begin(), x.Path.end(), y.Path.begin(), y.Path.end(), SameSegment))
            return false;
    }
    for (std::size_t i = 0; i < a.Meshes.size(); ++i)
        if (!SameMesh(a.Meshes[i], b.Meshes[i])) return false;
    return true;
}

std::size_t DrawListRasterizer::DrawingHash(const Ui::DrawList& list)
{
    std::size_t h = list.Commands.size();
    // The running value feeds into each step, so the order of the commands counts. Different lists
    // can still share a hash, so a match needs SameDrawing to confirm it.
    for (const Ui::DrawCommand& command : list.Commands)
        h ^= Ui::DrawCommandHash(list, command) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

Ui::Rect DrawListRasterizer::InkBounds(const Ui::DrawList& list)
{
    cairo_t* cr = ScratchContext();
    Ui::Rect bounds;
    // Boxes without area, or with NaN sides, add nothing: a filled horizontal line has no height
    // and leaves the bounds alone.
    const auto add = [&](double x1, double y1, double x2, double y2) {
        if (x2 > x1 && y2 > y1)
            bounds = bounds.Union({static_cast<float>(x1), static_cast<float>(y1),
                                   static_cast<float>(x2 - x1), static_cast<float>(y2 - y1)});
    };
    for (const Ui::DrawCommand& command : list.Commands) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (command.Kind == Ui::DrawKind::Mesh) {
            if (command.MeshIndex >= list.Meshes.size()) continue;
            const auto& vertices = list.Meshes[command.MeshIndex].Vertices;
            if (vertices.empty()) continue;
            x1 = x2 = vertices.front().Position.X;
            y1 = y2 = vertices.front().Position.Y;
            for (const Ui::MeshVertex& v : vertices) {
                x1 = std::min<double>(x1, v.Position.X);
                y1 = std::min<double>(y1, v.Position.Y);
                x2 = std::max<double>(x2, v.Position.X);
                y2 = std::max<double>(y2, v.Position.Y);
            }
            add(x1, y1, x2, y2);
            continue;
        }
        const bool stroke = command.Kind == Ui::DrawKind::Stroke;
        cairo_new_path(cr);
        AppendPath(cr, command.Path);
        // Both must be round for the short cut to hold. At width 4 a square cap's corner lies 2.83
        // from the line's end, and a miter at limit 10 can reach 20 from its corner, both past the
        // half width of 2.
        if (stroke &&
            (command.State.Cap != Ui::LineCap::Round || command.State.Join != Ui::LineJoin::Round)) {
            ApplyState(cr, command.State);
            cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
        } else {
            // A fill stays within its path's box, and a stroke that is round at its ends and
            // joins reaches half its width past it: Cairo's own extents stroke or tessellate the
            // whole path first, which cost as much as drawing a long curve.
            cairo_path_extents(cr, &x1, &y1, &x2, &y2);
            if (stroke) {
                if (!(command.State.LineWidth > 0)) continue;
                // A round stroke of width 4 from (0,5) to (10,5) reaches 2.5 each way, giving a
                // box from (-2.5,2.5) to (12.5,7.5).
                const double reach = command.State.LineWidth / 2.0 + kExtentsSlack;
                x1 -= reach;
                y1 -= reach;
                x2 += reach;
                y2 += reach;
            }
        }
        add(x1, y1, x2, y2);
    }
    cairo_new_path(cr);
    return bounds;
}

} // namespace Platform::Paint
