/*
 * Draws each fish from hand-placed points in a unit square that is stretched over the content box.
 * PaintSpecies sets the line style, wraps painter and canvas in a Pen and runs one recipe; the Pen
 * maps points to pixels and mirrors them. The painter holds one current path, so a recipe begins a
 * path, adds shapes and then fills or strokes it once. Later shapes cover earlier ones, which
 * makes the order of steps within a recipe part of the picture.
 */
#include "Games/FishShooting/FishSpeciesPaths.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Casino::Games::FishShooting {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

// A point as shares of the box: U runs from the tail side to the nose side before mirroring, V
// from the top down.
struct Uv
{
    float U;
    float V;
};

// One closed body: the nose, then over the back, round the tail root and under the belly.
struct BodyOutline
{
    Uv Nose;
    // Each triple is two control points and an end point, and the next curve starts at that end
    // point.
    std::array<Uv, 3> Back;
    std::array<Uv, 3> Pinch;
    std::array<Uv, 2> Belly; // its end is the nose
};

// Control points pull the curve without touching it: halfway along, this back reaches V (0.5 + 3 *
// 0.16 + 3 * 0.14 + 0.36) / 8 = 0.22, not 0.14.
constexpr BodyOutline kClownfishBody{{0.92f, 0.5f},
                                     {{{0.76f, 0.16f}, {0.42f, 0.14f}, {0.30f, 0.36f}}},
                                     {{{0.22f, 0.45f}, {0.22f, 0.55f}, {0.30f, 0.64f}}},
                                     {{{0.42f, 0.86f}, {0.76f, 0.84f}}}};
constexpr BodyOutline kAngelfishBody{{0.88f, 0.5f},
                                     {{{0.70f, 0.28f}, {0.50f, 0.26f}, {0.40f, 0.42f}}},
                                     {{{0.34f, 0.48f}, {0.34f, 0.52f}, {0.40f, 0.58f}}},
                                     {{{0.50f, 0.74f}, {0.70f, 0.72f}}}};
// The nose stops at U 0.72 to leave room for the bill that Swordfish strokes in front of it.
constexpr BodyOutline kSwordfishBody{{0.72f, 0.5f},
                                     {{{0.58f, 0.28f}, {0.36f, 0.28f}, {0.24f, 0.44f}}},
                                     {{{0.20f, 0.48f}, {0.20f, 0.52f}, {0.24f, 0.56f}}},
                                     {{{0.36f, 0.72f}, {0.58f, 0.72f}}}};
// Unlike the other outlines, this one is not symmetrical about V 0.5, so its back and belly points
// cannot be derived from each other.
constexpr BodyOutline kSharkBody{{0.96f, 0.46f},
                                 {{{0.72f, 0.24f}, {0.44f, 0.26f}, {0.26f, 0.44f}}},
                                 {{{0.22f, 0.48f}, {0.22f, 0.54f}, {0.26f, 0.58f}}},
                                 {{{0.48f, 0.74f}, {0.76f, 0.66f}}}};
constexpr BodyOutline kPlainBody{{0.92f, 0.5f},
                                 {{{0.74f, 0.20f}, {0.42f, 0.18f}, {0.30f, 0.38f}}},
                                 {{{0.24f, 0.46f}, {0.24f, 0.54f}, {0.30f, 0.62f}}},
                                 {{{0.42f, 0.82f}, {0.74f, 0.80f}}}};

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// The drawing space: (u, v) in the unit square over the box, mirrored about u = 0.5 when the
// fish faces left.
class Pen
{
public:
    // Keeps references to both arguments, so painter and canvas must outlive the Pen.
    Pen(Painter2D& painter, const FishCanvas& canvas) : _p(painter), _c(canvas) {}

    [[nodiscard]] Vec2 At(Uv point) const
    {
        // With X 10 and width 200, U 0.9 lands at 190 facing right and at 10 + 200 * 0.1 = 30
        // facing left.
        const float u = _c.FacingLeft ? 1.0f - point.U : point.U;
        return {_c.Box.X + _c.Box.Width * u, _c.Box.Y + _c.Box.Height * point.V};
    }
    // A pixel-space direction at the angle, mirrored with the drawing.
    [[nodiscard]] Vec2 Direction(float degrees) const
    {
        const float angle = degrees * kDegrees;
        // Not scaled by the box, so spokes built from it have equal length in a box that is not
        // square. Mirroring flips X alone.
        return {_c.FacingLeft ? -std::cos(angle) : std::cos(angle), std::sin(angle)};
    }
    [[nodiscard]] float Width() const { return _c.Box.Width; }
    [[nodiscard]] float S() const { return _c.Stroke; }
    [[nodiscard]] const Color& Body() const { return _c.Body; }
    [[nodiscard]] const Color& Detail() const { return _c.Detail; }
    [[nodiscard]] Painter2D& Painter() { return _p; }

    void Outline(const BodyOutline& body)
    {
        // Adds to the current path without beginning or painting it; FilledBody does both around
        // this call.
        _p.MoveTo(At(body.Nose));
        _p.BezierCurveTo(At(body.Back[0]), At(body.Back[1]), At(body.Back[2]));
        _p.BezierCurveTo(At(body.Pinch[0]), At(body.Pinch[1]), At(body.Pinch[2]));
        _p.BezierCurveTo(At(body.Belly[0]), At(body.Belly[1]), At(body.Nose));
        _p.ClosePath();
    }
    void Polygon(std::initializer_list<Uv> points)
    {
        bool first = true;
        for (const Uv& point : points) {
            if (first)
                _p.MoveTo(At(point));
            else
                _p.LineTo(At(point));
            first = false;
        }
        _p.ClosePath();
    }
    void Segment(Uv from, Uv to)
    {
        _p.MoveTo(At(from));
        _p.LineTo(At(to));
    }
    void Disc(Vec2 centre, float radius)
    {
        // Moving to the arc's start at angle 0 opens a new subpath; otherwise a line could join
        // the disc to the shape before it. Centre and radius are pixels, not box shares, which
        // keeps the disc round in any box.
        _p.MoveTo({centre.X + radius, centre.Y});
        _p.Arc(centre, radius, 0, 360);
        _p.ClosePath();
    }

    void Fill(const Color& colour)
    {
        _p.SetFillColor(colour);
        // NonZero keeps overlapping subpaths solid when they wind the same way. Mirrored pairs
        // wind opposite ways and would cancel where they overlap, so the pairs put in one path
        // here lie apart.
        _p.Fill(Platform::Ui::FillRule::NonZero);
    }
    void Stroke(const Color& colour, float width)
    {
        _p.SetStrokeColor(colour);
        _p.SetLineWidth(width);
        _p.Stroke();
    }

private:
    Painter2D& _p;
    const FishCanvas& _c;
};

void FilledBody(Pen& pen, const BodyOutline& body)
{
    // Drops the previous path; without it the earlier shapes would be painted again in this
    // colour.
    pen.Painter().BeginPath();
    pen.Outline(body);
    pen.Fill(pen.Body());
}

void FilledPolygon(Pen& pen, const Color& colour, std::initializer_list<Uv> points)
{
    pen.Painter().BeginPath();
    pen.Polygon(points);
    pen.Fill(colour);
}

void Clownfish(Pen& pen)
{
    FilledBody(pen, kClownfishBody);
    // The tail's front point at U 0.30 lies inside the body, whose rear edge is at U 0.24 on the
    // centre line, so no gap shows.
    FilledPolygon(pen, pen.Body(), {{0.30f, 0.5f}, {0.06f, 0.24f}, {0.16f, 0.5f}, {0.06f, 0.76f}});
    pen.Painter().BeginPath();
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<float>(i);
        // The stripes shorten towards the nose: the first spans V 0.22 to 0.78, the third 0.28 to
        // 0.72.
        pen.Segment({0.42f + 0.18f * k, 0.22f + 0.03f * k}, {0.38f + 0.18f * k, 0.78f - 0.03f * k});
    }
    pen.Stroke(pen.Detail(), 1.6f * pen.S());
}

void Angelfish(Pen& pen)
{
    FilledBody(pen, kAngelfishBody);
    pen.Painter().BeginPath();
    pen.Polygon({{0.62f, 0.34f}, {0.50f, 0.02f}, {0.38f, 0.44f}});
    pen.Polygon({{0.62f, 0.66f}, {0.50f, 0.98f}, {0.38f, 0.56f}});
    pen.Fill(pen.Detail());
    FilledPolygon(pen, pen.Body(), {{0.36f, 0.5f}, {0.12f, 0.30f}, {0.12f, 0.70f}});
}

void Pufferfish(Pen& pen)
{
    const Vec2 centre = pen.At({0.52f, 0.5f});
    // 0.30 of the width in pixels. The difference is negative when mirrored, hence the abs.
    const float reach = std::abs(pen.At({0.82f, 0.5f}).X - centre.X);
    pen.Painter().BeginPath();
    for (int k = 0; k < 12; ++k) {
        const Vec2 dir = pen.Direction(30.0f * static_cast<float>(k));
        pen.Painter().MoveTo({centre.X + dir.X * 0.86f * reach, centre.Y + dir.Y * 0.86f * reach});
        pen.Painter().LineTo({centre.X + dir.X * 1.28f * reach, centre.Y + dir.Y * 1.28f * reach});
    }
    pen.Stroke(pen.Detail(), 1.1f * pen.S());
    pen.Painter().BeginPath();
    // Painted after the spines to cover their inner ends: at a reach of 60 px they run from 51.6
    // to 76.8, and the disc's radius is 52.8.
    pen.Disc(centre, 0.88f * reach);
    pen.Fill(pen.Body());
    FilledPolygon(pen, pen.Body(), {{0.20f, 0.5f}, {0.04f, 0.34f}, {0.04f, 0.66f}});
}

void Turtle(Pen& pen)
{
    pen.Painter().BeginPath();
    pen.Polygon({{0.30f, 0.24f}, {0.14f, 0.10f}, {0.40f, 0.34f}});
    pen.Polygon({{0.30f, 0.76f}, {0.14f, 0.90f}, {0.40f, 0.66f}});
    pen.Polygon({{0.70f, 0.26f}, {0.86f, 0.14f}, {0.62f, 0.36f}});
    pen.Polygon({{0.70f, 0.74f}, {0.86f, 0.86f}, {0.62f, 0.64f}});
    pen.Fill(pen.Detail());
    pen.Painter().BeginPath();
    // The head's rear edge, 0.86 - 0.10 = 0.76, meets the shell's front edge, 0.48 + 0.28 = 0.76.
    // Both radii are shares of the width, so they keep touching in any box.
    pen.Disc(pen.At({0.86f, 0.5f}), 0.10f * pen.Width());
    pen.Fill(pen.Body());
    const Vec2 shell = pen.At({0.48f, 0.5f});
    const float rho = 0.28f * pen.Width();
    pen.Painter().BeginPath();
    pen.Disc(shell, rho);
    pen.Fill(pen.Body());
    pen.Painter().BeginPath();
    for (int k = 0; k < 6; ++k) {
        const Vec2 dir = pen.Direction(60.0f * static_cast<float>(k));
        pen.Painter().MoveTo({shell.X + dir.X * 0.34f * rho, shell.Y + dir.Y * 0.34f * rho});
        pen.Painter().LineTo({shell.X + dir.X * 0.94f * rho, shell.Y + dir.Y * 0.94f * rho});
    }
    // Shares the path and stroke with the six spokes, which start on this ring at 0.34 of the
    // shell's radius.
    pen.Disc(shell, 0.34f * rho);
    pen.Stroke(pen.Detail(), pen.S());
}

void Swordfish(Pen& pen)
{
    pen.Painter().BeginPath();
    // Ends at U 0.70, behind the nose at 0.72, so the body painted next covers the joint.
    pen.Segment({0.99f, 0.5f}, {0.70f, 0.5f});
    pen.Stroke(pen.Body(), 1.3f * pen.S());
    FilledBody(pen, kSwordfishBody);
    FilledPolygon(pen, pen.Body(), {{0.24f, 0.5f}, {0.04f, 0.20f}, {0.14f, 0.5f}, {0.04f, 0.80f}});
    FilledPolygon(pen, pen.Detail(), {{0.56f, 0.32f}, {0.44f, 0.06f}, {0.34f, 0.36f}});
}

void MantaRay(Pen& pen)
{
    Painter2D& p = pen.Painter();
    p.BeginPath();
    // Each point of this recipe has a partner at 1 - U or sits on U 0.5, so the ray looks the same
    // facing either way. A change to one wing needs the same change to the other.
    p.MoveTo(pen.At({0.50f, 0.16f}));
    p.BezierCurveTo(pen.At({0.86f, 0.24f}), pen.At({0.98f, 0.52f}), pen.At({0.72f, 0.62f}));
    p.BezierCurveTo(pen.At({0.60f, 0.66f}), pen.At({0.54f, 0.72f}), pen.At({0.50f, 0.84f}));
    p.BezierCurveTo(pen.At({0.46f, 0.72f}), pen.At({0.40f, 0.66f}), pen.At({0.28f, 0.62f}));
    p.BezierCurveTo(pen.At({0.02f, 0.52f}), pen.At({0.14f, 0.24f}), pen.At({0.50f, 0.16f}));
    p.ClosePath();
    pen.Fill(pen.Body());
    p.BeginPath();
    pen.Segment({0.44f, 0.20f}, {0.40f, 0.08f});
    pen.Segment({0.56f, 0.20f}, {0.60f, 0.08f});
    pen.Stroke(pen.Detail(), pen.S());
    // A new path because the tail is thinner: a stroke applies one width to the whole path.
    p.BeginPath();
    pen.Segment({0.50f, 0.82f}, {0.50f, 0.99f});
    pen.Stroke(pen.Detail(), 0.8f * pen.S());
}

void Shark(Pen& pen)
{
    FilledBody(pen, kSharkBody);
    FilledPolygon(pen, pen.Body(), {{0.62f, 0.30f}, {0.52f, 0.02f}, {0.42f, 0.34f}});
    FilledPolygon(pen, pen.Body(), {{0.26f, 0.5f}, {0.04f, 0.16f}, {0.16f, 0.5f}, {0.04f, 0.84f}});
    FilledPolygon(pen, pen.Detail(), {{0.60f, 0.58f}, {0.48f, 0.80f}, {0.44f, 0.56f}});
    pen.Painter().BeginPath();
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<float>(i);
        pen.Segment({0.72f + 0.05f * k, 0.38f}, {0.70f + 0.05f * k, 0.56f});
    }
    pen.Stroke(pen.Detail(), 0.7f * pen.S());
}

void GoldenDragon(Pen& pen)
{
    Painter2D& p = pen.Painter();
    p.BeginPath();
    p.MoveTo(pen.At({0.06f, 0.62f}));
    // The body is an open curve given its thickness by the stroke. The control points on both
    // sides of the joint at (0.62, 0.42) lie almost on one line, which keeps the bend smooth.
    p.BezierCurveTo(pen.At({0.28f, 0.86f}), pen.At({0.42f, 0.22f}), pen.At({0.62f, 0.42f}));
    p.BezierCurveTo(pen.At({0.72f, 0.51f}), pen.At({0.76f, 0.50f}), pen.At({0.84f, 0.44f}));
    pen.Stroke(pen.Body(), 3.2f * pen.S());
    // The head is painted over the end of the curve at (0.84, 0.44) and hides its round cap.
    FilledPolygon(pen, pen.Body(), {{0.80f, 0.52f}, {0.99f, 0.38f}, {0.86f, 0.30f}, {0.76f, 0.40f}});
    p.BeginPath();
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<float>(i);
        pen.Segment({0.24f + 0.13f * k, 0.50f - 0.02f * k}, {0.20f + 0.13f * k, 0.24f - 0.03f * k});
    }
    pen.Segment({0.86f, 0.31f}, {0.90f, 0.14f});
    pen.Stroke(pen.Detail(), 1.1f * pen.S());
}

void Kraken(Pen& pen)
{
    Painter2D& p = pen.Painter();
    p.BeginPath();
    for (int i = 0; i < 6; ++i) {
        const float x = 0.24f + 0.105f * static_cast<float>(i);
        // The alternating sign makes neighbouring arms curl opposite ways: the second starts at U
        // 0.345, swings through controls at 0.255 and 0.435 and ends at 0.291.
        const float d = i % 2 == 0 ? 0.09f : -0.09f;
        p.MoveTo(pen.At({x, 0.56f}));
        p.BezierCurveTo(pen.At({x + d, 0.74f}), pen.At({x - d, 0.86f}), pen.At({x + 0.6f * d, 0.98f}));
    }
    pen.Stroke(pen.Detail(), 1.25f * pen.S());
    p.BeginPath();
    // The dome follows the arms so that it hides their round caps along V 0.56. Its top is at V
    // 0.26, well below the control points at 0.16.
    p.MoveTo(pen.At({0.20f, 0.56f}));
    p.BezierCurveTo(pen.At({0.18f, 0.16f}), pen.At({0.82f, 0.16f}), pen.At({0.80f, 0.56f}));
    p.ClosePath();
    pen.Fill(pen.Body());
    p.BeginPath();
    pen.Disc(pen.At({0.40f, 0.44f}), 0.04f * pen.Width());
    pen.Disc(pen.At({0.60f, 0.44f}), 0.04f * pen.Width());
    pen.Fill(pen.Detail());
}

void PlainFish(Pen& pen)
{
    FilledBody(pen, kPlainBody);
    FilledPolygon(pen, pen.Body(), {{0.30f, 0.5f}, {0.08f, 0.28f}, {0.08f, 0.72f}});
}

} // namespace

void PaintSpecies(Painter2D& painter, FishSpecies species, const FishCanvas& canvas)
{
    // Set once for the whole recipe, since the recipes change only colours and line width.
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    Pen pen(painter, canvas);
    switch (species) {
    case FishSpecies::Clownfish:
        Clownfish(pen);
        break;
    case FishSpecies::Angelfish:
        Angelfish(pen);
        break;
    case FishSpecies::Pufferfish:
        Pufferfish(pen);
        break;
    case FishSpecies::Turtle:
        Turtle(pen);
        break;
    case FishSpecies::Swordfish:
        Swordfish(pen);
        break;
    case FishSpecies::MantaRay:
        MantaRay(pen);
        break;
    case FishSpecies::Shark:
        Shark(pen);
        break;
    case FishSpecies::GoldenDragon:
        GoldenDragon(pen);
        break;
    case FishSpecies::Kraken:
        Kraken(pen);
        break;
    // Takes Unknown as well as numbers outside the enum.
    default:
        PlainFish(pen);
        break;
    }
}

} // namespace Casino::Games::FishShooting
