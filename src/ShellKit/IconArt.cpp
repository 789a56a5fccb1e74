#include "ShellKit/IconArt.h"

#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Casino::Shell {

namespace {

using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

constexpr float kFullTurnDeg = 360.0f;
constexpr float kUpperHalfStartDeg = 180.0f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

struct UV
{
    float U;
    float V;
};

// One cubic segment: two control points and the end, in square fractions.
struct Cubic
{
    UV C1;
    UV C2;
    UV End;
};

// Square fractions to element pixels, and the shapes the glyph table is written in. Each shape
// begins its own path.
class Pen
{
public:
    Pen(Painter2D& painter, Vec2 corner, float side) : _p(painter), _corner(corner), _side(side) {}

    void StrokeRect(UV min, UV max)
    {
        _p.BeginPath();
        _p.MoveTo(At(min));
        _p.LineTo(At({max.U, min.V}));
        _p.LineTo(At(max));
        _p.LineTo(At({min.U, max.V}));
        _p.ClosePath();
        _p.Stroke();
    }
    void StrokeLine(UV a, UV b) { Polyline({a, b}); }
    void Polyline(std::initializer_list<UV> points)
    {
        Trace(points);
        _p.Stroke();
    }
    void Outline(std::initializer_list<UV> points)
    {
        Trace(points);
        _p.ClosePath();
        _p.Stroke();
    }
    void FillPolygon(std::initializer_list<UV> points)
    {
        Trace(points);
        _p.ClosePath();
        _p.Fill();
    }
    void StrokeCircle(UV centre, float radius) { Circle(centre, radius, false); }
    void FillCircle(UV centre, float radius) { Circle(centre, radius, true); }
    // An open stroked arc, clockwise from the first angle to the second.
    void StrokeArc(UV centre, float radius, float fromDeg, float toDeg)
    {
        _p.BeginPath();
        _p.Arc(At(centre), Len(radius), fromDeg, toDeg);
        _p.Stroke();
    }
    // A path of cubic segments from `start`, closed, then filled or stroked.
    void CubicShape(UV start, std::initializer_list<Cubic> segments, bool fill)
    {
        _p.BeginPath();
        _p.MoveTo(At(start));
        for (const Cubic& c : segments)
            _p.BezierCurveTo(At(c.C1), At(c.C2), At(c.End));
        _p.ClosePath();
        if (fill)
            _p.Fill();
        else
            _p.Stroke();
    }

    // The raw path steps, for the few shapes that mix lines and cubics.
    void Begin(UV p)
    {
        _p.BeginPath();
        _p.MoveTo(At(p));
    }
    void LineTo(UV p) { _p.LineTo(At(p)); }
    void CubicTo(Cubic c) { _p.BezierCurveTo(At(c.C1), At(c.C2), At(c.End)); }
    void CloseAndStroke()
    {
        _p.ClosePath();
        _p.Stroke();
    }
    void CloseAndFill()
    {
        _p.ClosePath();
        _p.Fill();
    }
    void StrokeOpen() { _p.Stroke(); }

    [[nodiscard]] Vec2 At(UV q) const { return {_corner.X + _side * q.U, _corner.Y + _side * q.V}; }
    [[nodiscard]] float Len(float fraction) const { return _side * fraction; }

private:
    void Trace(std::initializer_list<UV> points)
    {
        _p.BeginPath();
        bool first = true;
        for (const UV& q : points) {
            if (first)
                _p.MoveTo(At(q));
            else
                _p.LineTo(At(q));
            first = false;
        }
    }
    void Circle(UV centre, float radius, bool fill)
    {
        _p.BeginPath();
        _p.Arc(At(centre), Len(radius), 0.0f, kFullTurnDeg);
        _p.ClosePath();
        if (fill)
            _p.Fill();
        else
            _p.Stroke();
    }

    Painter2D& _p;
    Vec2 _corner;
    float _side;
};

// The tray that Withdraw and Deposit share.
void Tray(Pen& pen)
{
    pen.Polyline({{.16f, .66f}, {.16f, .86f}, {.84f, .86f}, {.84f, .66f}});
}

void Star(Pen& pen)
{
    constexpr int kPoints = 10;
    constexpr float kOuter = .42f;
    constexpr float kInner = .17f;
    constexpr float kStepDeg = 36.0f;
    constexpr float kFirstDeg = -90.0f; // the first point straight up
    pen.Begin({.5f, .5f - kOuter});
    for (int k = 1; k < kPoints; ++k) {
        const float radius = k % 2 == 0 ? kOuter : kInner;
        const float angle = (kStepDeg * static_cast<float>(k) + kFirstDeg) * kDegToRad;
        pen.LineTo({.5f + radius * std::cos(angle), .5f + radius * std::sin(angle)});
    }
    pen.CloseAndFill();
}

void Heart(Pen& pen, bool solid)
{
    pen.CubicShape({.50f, .86f},
                   {{{.14f, .60f}, {.12f, .30f}, {.30f, .20f}},
                    {{.42f, .13f}, {.50f, .24f}, {.50f, .30f}},
                    {{.50f, .24f}, {.58f, .13f}, {.70f, .20f}},
                    {{.88f, .30f}, {.86f, .60f}, {.50f, .86f}}},
                   solid);
}

void Diya(Pen& pen)
{
    // The flame, then the lamp's bowl.
    pen.CubicShape({.50f, .08f},
                   {{{.62f, .24f}, {.70f, .36f}, {.70f, .46f}},
                    {{.70f, .57f}, {.61f, .63f}, {.50f, .63f}},
                    {{.39f, .63f}, {.30f, .57f}, {.30f, .46f}},
                    {{.30f, .36f}, {.38f, .24f}, {.50f, .08f}}},
                   true);
    pen.Begin({.14f, .71f});
    pen.LineTo({.86f, .71f});
    pen.CubicTo({{.82f, .88f}, {.68f, .95f}, {.50f, .95f}});
    pen.CubicTo({{.32f, .95f}, {.18f, .88f}, {.14f, .71f}});
    pen.CloseAndFill();
}

void Shield(Pen& pen)
{
    pen.Begin({.50f, .10f});
    pen.LineTo({.82f, .22f});
    pen.LineTo({.82f, .50f});
    pen.CubicTo({{.82f, .70f}, {.68f, .85f}, {.50f, .92f}});
    pen.CubicTo({{.32f, .85f}, {.18f, .70f}, {.18f, .50f}});
    pen.LineTo({.18f, .22f});
    pen.CloseAndStroke();
    pen.Polyline({{.36f, .50f}, {.46f, .61f}, {.66f, .36f}});
}

// A card table seen from above with the dealer, head and shoulders, standing behind its flat edge.
// (The dealer as a bare arc rising from the edge read as a basket's handle at icon sizes.)
void Table(Pen& pen)
{
    pen.Begin({.08f, .46f});
    pen.LineTo({.92f, .46f});
    pen.CubicTo({{.92f, .76f}, {.72f, .90f}, {.50f, .90f}});
    pen.CubicTo({{.28f, .90f}, {.08f, .76f}, {.08f, .46f}});
    pen.CloseAndStroke();
    pen.StrokeCircle({.50f, .17f}, .09f);
    pen.StrokeArc({.50f, .46f}, .17f, kUpperHalfStartDeg, kFullTurnDeg);
    pen.FillCircle({.50f, .68f}, .06f);
}

// A cup with a rounded bowl and ear handles on a stem and base. (A pointed bowl with straight
// handles read as a wine glass.)
void Trophy(Pen& pen)
{
    pen.Begin({.28f, .14f});
    pen.LineTo({.72f, .14f});
    pen.LineTo({.72f, .34f});
    pen.CubicTo({{.72f, .50f}, {.62f, .60f}, {.50f, .60f}});
    pen.CubicTo({{.38f, .60f}, {.28f, .50f}, {.28f, .34f}});
    pen.CloseAndStroke();
    pen.StrokeArc({.28f, .29f}, .10f, 90.0f, 270.0f);
    pen.StrokeArc({.72f, .29f}, .10f, -90.0f, 90.0f);
    pen.StrokeLine({.50f, .60f}, {.50f, .76f});
    pen.StrokeLine({.32f, .86f}, {.68f, .86f});
}

// A body with a keyhole under a shackle narrower than the body and standing on it. (A shackle as
// wide as the body read as a shopping bag's handle.)
void Lock(Pen& pen)
{
    pen.StrokeRect({.22f, .44f}, {.78f, .88f});
    pen.Polyline({{.34f, .44f}, {.34f, .32f}});
    pen.Polyline({{.66f, .44f}, {.66f, .32f}});
    pen.StrokeArc({.50f, .32f}, .16f, kUpperHalfStartDeg, kFullTurnDeg);
    pen.FillCircle({.50f, .64f}, .055f);
}

// A slot cabinet standing upright: the reel window with three reels, the payout tray below it
// and the lever at the right. (A wide box of three reels read as a battery or a film strip.)
void Slots(Pen& pen)
{
    pen.StrokeRect({.14f, .12f}, {.74f, .90f});
    pen.StrokeRect({.24f, .30f}, {.64f, .58f});
    pen.StrokeLine({.373f, .30f}, {.373f, .58f});
    pen.StrokeLine({.507f, .30f}, {.507f, .58f});
    pen.StrokeLine({.30f, .74f}, {.58f, .74f});
    pen.Polyline({{.74f, .56f}, {.86f, .56f}, {.86f, .30f}});
    pen.FillCircle({.86f, .24f}, .06f);
}

// An armchair from the front: the back, the arms round the seat, two feet. (A plain box with a
// bar on top read as a bin.)
void Seat(Pen& pen)
{
    pen.Polyline({{.28f, .50f}, {.28f, .18f}, {.72f, .18f}, {.72f, .50f}});
    pen.Outline({{.14f, .42f},
                 {.28f, .42f},
                 {.28f, .60f},
                 {.72f, .60f},
                 {.72f, .42f},
                 {.86f, .42f},
                 {.86f, .78f},
                 {.14f, .78f}});
    pen.StrokeLine({.22f, .78f}, {.22f, .88f});
    pen.StrokeLine({.78f, .78f}, {.78f, .88f});
}

} // namespace

void IconArt::Draw(Painter2D& painter, IconGlyph glyph, Vec2 corner, float side, bool solidHeart)
{
    Pen pen(painter, corner, side);
    switch (glyph) {
    case IconGlyph::Play: // a 2 by 2 grid of tiles
        pen.StrokeRect({.11f, .11f}, {.44f, .44f});
        pen.StrokeRect({.56f, .11f}, {.89f, .44f});
        pen.StrokeRect({.11f, .56f}, {.44f, .89f});
        pen.StrokeRect({.56f, .56f}, {.89f, .89f});
        break;
    case IconGlyph::Wallet:
        pen.StrokeRect({.10f, .24f}, {.90f, .80f});
        pen.StrokeLine({.10f, .36f}, {.70f, .36f});
        pen.FillCircle({.72f, .56f}, .055f);
        break;
    case IconGlyph::Bets: // a list of shortening rows
        pen.StrokeLine({.16f, .26f}, {.84f, .26f});
        pen.StrokeLine({.16f, .50f}, {.70f, .50f});
        pen.StrokeLine({.16f, .74f}, {.54f, .74f});
        break;
    case IconGlyph::Profile: // head and shoulders; the shoulders' ends lie below the square
        pen.StrokeCircle({.50f, .34f}, .19f);
        pen.StrokeArc({.50f, 1.06f}, .34f, kUpperHalfStartDeg, kFullTurnDeg);
        break;
    case IconGlyph::Coin:
        pen.StrokeCircle({.5f, .5f}, .36f);
        pen.StrokeCircle({.5f, .5f}, .15f);
        break;
    case IconGlyph::Plus:
        pen.StrokeLine({.5f, .2f}, {.5f, .8f});
        pen.StrokeLine({.2f, .5f}, {.8f, .5f});
        break;
    case IconGlyph::Chevron: // points right
        pen.Polyline({{.38f, .22f}, {.64f, .50f}, {.38f, .78f}});
        break;
    case IconGlyph::Bolt:
        pen.FillPolygon({{.58f, .06f}, {.28f, .55f}, {.47f, .55f}, {.42f, .94f}, {.72f, .45f}, {.53f, .45f}});
        break;
    case IconGlyph::Trophy:
        Trophy(pen);
        break;
    case IconGlyph::Rocket: // a climbing trail with its arrow head
        pen.Begin({.10f, .84f});
        pen.CubicTo({{.42f, .82f}, {.62f, .58f}, {.84f, .18f}});
        pen.StrokeOpen();
        pen.Polyline({{.56f, .16f}, {.88f, .14f}, {.86f, .46f}});
        break;
    case IconGlyph::Lock:
        Lock(pen);
        break;
    case IconGlyph::Alert:
        pen.StrokeCircle({.5f, .5f}, .36f);
        pen.StrokeLine({.50f, .28f}, {.50f, .56f});
        pen.FillCircle({.50f, .71f}, .045f);
        break;
    case IconGlyph::Diya:
        Diya(pen);
        break;
    case IconGlyph::Shield:
        Shield(pen);
        break;
    case IconGlyph::Heart:
        Heart(pen, solidHeart);
        break;
    case IconGlyph::Search:
        pen.StrokeCircle({.44f, .44f}, .26f);
        pen.StrokeLine({.63f, .63f}, {.84f, .84f});
        break;
    case IconGlyph::Gift:
        pen.StrokeRect({.14f, .40f}, {.86f, .54f});
        pen.StrokeRect({.20f, .54f}, {.80f, .88f});
        pen.StrokeLine({.50f, .40f}, {.50f, .88f});
        pen.StrokeCircle({.39f, .29f}, .10f);
        pen.StrokeCircle({.61f, .29f}, .10f);
        break;
    case IconGlyph::Live: // a dot sending waves to the right
        pen.FillCircle({.30f, .50f}, .11f);
        pen.StrokeArc({.30f, .50f}, .26f, -52.0f, 52.0f);
        pen.StrokeArc({.30f, .50f}, .42f, -52.0f, 52.0f);
        break;
    case IconGlyph::Slots:
        Slots(pen);
        break;
    case IconGlyph::Table:
        Table(pen);
        break;
    case IconGlyph::Seat:
        Seat(pen);
        break;
    case IconGlyph::Refer: // two people, the second smaller
        pen.StrokeCircle({.38f, .32f}, .16f);
        pen.StrokeArc({.38f, .94f}, .28f, kUpperHalfStartDeg, kFullTurnDeg);
        pen.StrokeCircle({.74f, .38f}, .11f);
        pen.StrokeArc({.74f, .88f}, .19f, 200.0f, 340.0f);
        break;
    case IconGlyph::Withdraw: // an arrow leaving the tray upward
        Tray(pen);
        pen.StrokeLine({.50f, .66f}, {.50f, .14f});
        pen.Polyline({{.32f, .32f}, {.50f, .14f}, {.68f, .32f}});
        break;
    case IconGlyph::Deposit: // an arrow entering the tray downward
        Tray(pen);
        pen.StrokeLine({.50f, .14f}, {.50f, .66f});
        pen.Polyline({{.32f, .48f}, {.50f, .66f}, {.68f, .48f}});
        break;
    case IconGlyph::Support: // a speech bubble, its tail at the lower left
        pen.Outline({{.16f, .20f},
                     {.84f, .20f},
                     {.84f, .66f},
                     {.42f, .66f},
                     {.26f, .86f},
                     {.26f, .66f},
                     {.16f, .66f}});
        break;
    case IconGlyph::Star:
        Star(pen);
        break;
    case IconGlyph::Clock:
        pen.StrokeCircle({.5f, .5f}, .38f);
        pen.StrokeLine({.50f, .28f}, {.50f, .52f});
        pen.StrokeLine({.50f, .52f}, {.68f, .62f});
        break;
    case IconGlyph::None:
        break;
    }
}

} // namespace Casino::Shell
