/*
 * Draws each game icon as vector figures given in fractions of a square. Draw wraps the painter,
 * the square's corner and its side in a Pen, then picks the figure by enum value; simple shapes
 * are spelled out in the switch, and curved ones have their own functions. Pen turns fractions
 * into pixels and issues the path calls, so figures never handle pixel sizes themselves. Colours,
 * line width, caps and joins are not set here: the caller must set them on the painter first.
 */
#include "Feel/Dress/GameIconArt.h"

#include "Platform/Ui/Tree/PainterShapes.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Vec2;

constexpr float kFullTurnDeg = 360.0f;
constexpr float kHalfTurnDeg = 180.0f;
// V grows downwards, so minus 90 degrees puts a figure's first corner at the top.
constexpr float kUpDeg = -90.0f;

// A point in the icon square: (0, 0) is the top left and (1, 1) the bottom right. Values are not
// clamped, so a point outside that range lands outside the square.
struct UV
{
    float U;
    float V;
};

// Maps icon-square fractions to element pixels and draws the figures.
class Pen
{
public:
    // Keeps a reference to the painter, so a Pen must not outlive it; Draw makes one for each
    // call.
    Pen(Painter2D& painter, Vec2 corner, float side) : _p(painter), _corner(corner), _side(side) {}

    // With corner (10, 4) and side 24, the point (0.5, 0.1) becomes (22, 6.4).
    [[nodiscard]] Vec2 At(UV q) const { return {_corner.X + _side * q.U, _corner.Y + _side * q.V}; }
    [[nodiscard]] float Len(float fraction) const { return _side * fraction; }

    void Polygon(std::initializer_list<UV> points, bool fill)
    {
        Trace(points);
        _p.ClosePath();
        Finish(fill);
    }
    // Unlike Polygon, leaves the path open, so no stroke joins the last point to the first.
    void Polyline(std::initializer_list<UV> points)
    {
        Trace(points);
        _p.Stroke();
    }
    void Line(UV a, UV b) { Polyline({a, b}); }
    void Disc(UV centre, float radius, bool fill)
    {
        _p.BeginPath();
        PainterShapes::TraceCircle(_p, At(centre), Len(radius));
        _p.ClosePath();
        Finish(fill);
    }
    // Corner i at angle i * 360 / n + start (n sides), or a star of n / 2 points alternating
    // the outer and inner radius.
    void Regular(UV centre, int corners, float outer, float inner, float startDeg)
    {
        // An inner radius of 0 selects the plain polygon. A star needs an even corner count,
        // because its outer and inner corners come in pairs.
        const bool star = inner > 0;
        // The Star icon passes 10 corners, giving 180 / 5 = 36 degrees between neighbours; the
        // Pentagon passes 5, giving 360 / 5 = 72.
        const float stepDeg = star ? kHalfTurnDeg / float(corners / 2) : kFullTurnDeg / float(corners);
        _p.BeginPath();
        for (int i = 0; i < corners; ++i) {
            const float a = (float(i) * stepDeg + startDeg) * std::numbers::pi_v<float> / kHalfTurnDeg;
            // Even corners take the outer radius, so the star's first corner is a tip: centre
            // (0.5, 0.52) with radius 0.42 at minus 90 degrees gives (0.5, 0.1).
            const float r = (star && i % 2 == 1) ? inner : outer;
            const Vec2 q = At({centre.U + r * std::cos(a), centre.V + r * std::sin(a)});
            if (i == 0)
                _p.MoveTo(q);
            else
                _p.LineTo(q);
        }
        _p.ClosePath();
        _p.Fill();
    }
    // Rays from radius r0 to r1 at angles 0, step, 2 step ... below 360.
    void Rays(UV centre, int count, float r0, float r1)
    {
        // Each ray is a separate stroked path. The first points right, and a count of 6 puts the
        // others 60 degrees apart.
        for (int i = 0; i < count; ++i) {
            const float a = float(i) * (2 * std::numbers::pi_v<float> / float(count));
            const float c = std::cos(a), s = std::sin(a);
            Line({centre.U + r0 * c, centre.V + r0 * s}, {centre.U + r1 * c, centre.V + r1 * s});
        }
    }
    // A rectangle with quarter-arc corners of radius r, as one filled figure.
    void RoundedBox(UV topLeft, UV bottomRight, float r)
    {
        const Vec2 from = At(topLeft), to = At(bottomRight);
        _p.BeginPath();
        PainterShapes::TraceRoundedRect(_p, {from.X, from.Y, to.X - from.X, to.Y - from.Y}, Len(r));
        _p.Fill();
    }

    // Free paths, for the curved figures.
    void Begin(UV q)
    {
        // Starts a fresh path. To and Curve continue from the current point, so Begin must come
        // before them and CloseFill or StrokeOpen must end the figure.
        _p.BeginPath();
        _p.MoveTo(At(q));
    }
    void To(UV q) { _p.LineTo(At(q)); }
    void Curve(UV c1, UV c2, UV end) { _p.BezierCurveTo(At(c1), At(c2), At(end)); }
    void CloseFill()
    {
        _p.ClosePath();
        _p.Fill();
    }
    void StrokeOpen() { _p.Stroke(); }

private:
    void Trace(std::initializer_list<UV> points)
    {
        // Only builds the path. The caller decides whether to close it and whether to fill or
        // stroke; the first point moves the pen without drawing.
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
    void Finish(bool fill)
    {
        if (fill)
            _p.Fill();
        else
            _p.Stroke();
    }

    Painter2D& _p;
    Vec2 _corner;
    float _side;
};

// Names for the bool argument of Polygon and Disc, which do one or the other: an icon needing both
// an outline and a solid part makes two calls.
constexpr bool kFill = true;
constexpr bool kStroke = false;
constexpr UV kCentre{0.5f, 0.5f};

// The outline runs clockwise from the tip and is mirrored about u 0.5, so a change to a right-hand
// point needs the same change at 1 - u on the left: 0.62 pairs with 0.38, and 0.9 with 0.1.
void Spade(Pen& d)
{
    d.Begin({0.5f, 0.1f});
    d.Curve({0.62f, 0.28f}, {0.9f, 0.38f}, {0.9f, 0.58f});
    d.Curve({0.9f, 0.76f}, {0.68f, 0.8f}, {0.55f, 0.68f});
    d.Curve({0.56f, 0.8f}, {0.62f, 0.88f}, {0.7f, 0.92f});
    d.To({0.3f, 0.92f});
    d.Curve({0.38f, 0.88f}, {0.44f, 0.8f}, {0.45f, 0.68f});
    d.Curve({0.32f, 0.8f}, {0.1f, 0.76f}, {0.1f, 0.58f});
    d.Curve({0.1f, 0.38f}, {0.38f, 0.28f}, {0.5f, 0.1f});
    d.CloseFill();
}

// Starts at the notch (0.5, 0.24), goes down the right side to the point at (0.5, 0.9) and returns
// up the left. The halves mirror each other about u 0.5.
void Heart(Pen& d)
{
    d.Begin({0.5f, 0.24f});
    d.Curve({0.56f, 0.12f}, {0.64f, 0.1f}, {0.72f, 0.1f});
    d.Curve({0.86f, 0.1f}, {0.94f, 0.2f}, {0.94f, 0.34f});
    d.Curve({0.94f, 0.56f}, {0.7f, 0.7f}, {0.5f, 0.9f});
    d.Curve({0.3f, 0.7f}, {0.06f, 0.56f}, {0.06f, 0.34f});
    d.Curve({0.06f, 0.2f}, {0.14f, 0.1f}, {0.28f, 0.1f});
    d.Curve({0.36f, 0.1f}, {0.44f, 0.12f}, {0.5f, 0.24f});
    d.CloseFill();
}

void Club(Pen& d)
{
    constexpr float kLobe = 0.2f;
    d.Disc({0.5f, 0.28f}, kLobe, kFill);
    d.Disc({0.26f, 0.56f}, kLobe, kFill);
    d.Disc({0.74f, 0.56f}, kLobe, kFill);
    // The stem is its own figure over the lobes, widening from 0.12 of the side at v 0.52 to 0.4
    // at v 0.93.
    d.Begin({0.44f, 0.52f});
    d.To({0.56f, 0.52f});
    d.Curve({0.56f, 0.72f}, {0.62f, 0.86f}, {0.7f, 0.93f});
    d.To({0.3f, 0.93f});
    d.Curve({0.38f, 0.86f}, {0.44f, 0.72f}, {0.44f, 0.52f});
    d.CloseFill();
}

void Rock(Pen& d)
{
    constexpr float kLeft = 0.14f, kRight = 0.88f, kBase = 0.48f;
    // A cubic whose controls sit here peaks at v 0.28 between knuckle bases at v 0.48.
    constexpr float kControl = 0.2133f;
    constexpr int kKnuckles = 4;
    // Each knuckle is (0.88 - 0.14) / 4 = 0.185 wide. Its controls stand straight above its two
    // ends, so neighbouring knuckles meet in a crease at kBase.
    const float step = (kRight - kLeft) / kKnuckles;
    d.Begin({kLeft, 0.66f});
    d.To({kLeft, kBase});
    for (int i = 0; i < kKnuckles; ++i) {
        const float x0 = kLeft + step * float(i), x1 = x0 + step;
        d.Curve({x0, kControl}, {x1, kControl}, {x1, kBase});
    }
    d.To({kRight, 0.7f});
    d.Curve({kRight, 0.84f}, {0.76f, 0.9f}, {0.6f, 0.9f});
    d.To({0.4f, 0.9f});
    d.Curve({0.22f, 0.9f}, {kLeft, 0.8f}, {kLeft, 0.66f});
    d.CloseFill();
    d.Begin({0.2f, 0.6f});
    d.Curve({0.32f, 0.54f}, {0.48f, 0.56f}, {0.58f, 0.64f});
    d.StrokeOpen();
}

void Paper(Pen& d)
{
    struct Finger
    {
        float Left, Right, Top;
    };
    constexpr Finger kFingers[] = {
        {0.24f, 0.38f, 0.3f}, {0.38f, 0.52f, 0.16f}, {0.52f, 0.66f, 0.14f}, {0.66f, 0.8f, 0.22f}};
    // Each fingertip is a cap over its shoulders, which sit this far below the tip.
    constexpr float kCap = 0.07f;
    // A third of the cap puts the peak exactly at Top, since a cubic's midpoint weighs its ends by
    // 1/4 and its controls by 3/4. For Top 0.3 the shoulders are at 0.37 and the controls near
    // 0.2767: 0.0925 + 0.2075 = 0.3.
    constexpr float kCapControl = kCap / 3;
    d.Begin({0.24f, 0.6f});
    // Each finger's Right equals the next one's Left, so the line to the next shoulder is a
    // vertical step between fingertips.
    for (const Finger& f : kFingers) {
        d.To({f.Left, f.Top + kCap});
        d.Curve({f.Left, f.Top - kCapControl}, {f.Right, f.Top - kCapControl}, {f.Right, f.Top + kCap});
    }
    d.To({0.8f, 0.6f});
    d.Curve({0.8f, 0.8f}, {0.68f, 0.9f}, {0.5f, 0.9f});
    d.Curve({0.34f, 0.9f}, {0.26f, 0.82f}, {0.2f, 0.72f});
    d.Curve({0.16f, 0.64f}, {0.1f, 0.56f}, {0.12f, 0.52f});
    d.Curve({0.14f, 0.48f}, {0.2f, 0.5f}, {0.24f, 0.6f});
    d.CloseFill();
}

void Scissors(Pen& d)
{
    constexpr float kFistRadius = 0.12f;
    d.Polygon({{0.28f, 0.1f}, {0.4f, 0.08f}, {0.52f, 0.46f}, {0.4f, 0.5f}}, kFill);
    d.Polygon({{0.72f, 0.08f}, {0.84f, 0.12f}, {0.66f, 0.5f}, {0.54f, 0.44f}}, kFill);
    // The fingers end between v 0.44 and 0.5, below the box's top edge at 0.42, so the three
    // separate fills overlap and read as one hand.
    d.RoundedBox({0.18f, 0.42f}, {0.84f, 0.88f}, kFistRadius);
}

void Sparkle(Pen& d)
{
    // The controls lie near the centre and pull each side inwards: the upper right side passes
    // through about (0.63, 0.37), leaving four thin points.
    d.Begin({0.5f, 0.04f});
    d.Curve({0.56f, 0.36f}, {0.64f, 0.44f}, {0.96f, 0.5f});
    d.Curve({0.64f, 0.56f}, {0.56f, 0.64f}, {0.5f, 0.96f});
    d.Curve({0.44f, 0.64f}, {0.36f, 0.56f}, {0.04f, 0.5f});
    d.Curve({0.36f, 0.44f}, {0.44f, 0.36f}, {0.5f, 0.04f});
    d.CloseFill();
}

void Skip(Pen& d)
{
    d.Begin({0.14f, 0.74f});
    d.Curve({0.14f, 0.3f}, {0.62f, 0.22f}, {0.8f, 0.38f});
    d.StrokeOpen();
    // The arc stops at (0.8, 0.38), just short of this arrowhead's tip at (0.86, 0.34).
    d.Polyline({{0.6f, 0.3f}, {0.86f, 0.34f}, {0.8f, 0.6f}});
}

} // namespace

void GameIconArt::Draw(Painter2D& painter, GameIcon icon, Vec2 corner, float side)
{
    Pen d(painter, corner, side);
    // A new enumerator needs a case here to draw anything, and an entry in GameIcons::Marks before
    // text can select it.
    switch (icon) {
    case GameIcon::None:
        break;
    case GameIcon::Spade:
        Spade(d);
        break;
    case GameIcon::Heart:
        Heart(d);
        break;
    case GameIcon::Diamond:
        // Taller than it is wide, 0.88 by 0.68, which sets it apart from Rhomb, 0.76 both ways.
        d.Polygon({{0.5f, 0.06f}, {0.84f, 0.5f}, {0.5f, 0.94f}, {0.16f, 0.5f}}, kFill);
        break;
    case GameIcon::Club:
        Club(d);
        break;
    case GameIcon::Cross:
        d.Line({0.2f, 0.2f}, {0.8f, 0.8f});
        d.Line({0.8f, 0.2f}, {0.2f, 0.8f});
        break;
    case GameIcon::Check:
        d.Polyline({{0.16f, 0.52f}, {0.4f, 0.76f}, {0.86f, 0.22f}});
        break;
    case GameIcon::Flag:
        d.Line({0.24f, 0.1f}, {0.24f, 0.92f});
        d.Polygon({{0.24f, 0.14f}, {0.84f, 0.3f}, {0.24f, 0.52f}}, kFill);
        break;
    case GameIcon::Crown:
        d.Polygon({{0.1f, 0.72f},
                   {0.1f, 0.26f},
                   {0.3f, 0.46f},
                   {0.5f, 0.18f},
                   {0.7f, 0.46f},
                   {0.9f, 0.26f},
                   {0.9f, 0.72f}},
                  kFill);
        d.Polygon({{0.1f, 0.8f}, {0.9f, 0.8f}, {0.9f, 0.92f}, {0.1f, 0.92f}}, kFill);
        break;
    case GameIcon::Rock:
        Rock(d);
        break;
    case GameIcon::Paper:
        Paper(d);
        break;
    case GameIcon::Scissors:
        Scissors(d);
        break;
    case GameIcon::Circle:
        d.Disc(kCentre, 0.34f, kFill);
        break;
    case GameIcon::Rhomb:
        d.Polygon({{0.5f, 0.12f}, {0.88f, 0.5f}, {0.5f, 0.88f}, {0.12f, 0.5f}}, kFill);
        break;
    case GameIcon::Triangle:
        d.Polygon({{0.5f, 0.14f}, {0.9f, 0.84f}, {0.1f, 0.84f}}, kFill);
        break;
    case GameIcon::TriangleDown:
        // Triangle mirrored about v 0.5: its 0.14 and 0.84 become 0.86 and 0.16.
        d.Polygon({{0.5f, 0.86f}, {0.1f, 0.16f}, {0.9f, 0.16f}}, kFill);
        break;
    case GameIcon::Square:
        d.Polygon({{0.16f, 0.16f}, {0.84f, 0.16f}, {0.84f, 0.84f}, {0.16f, 0.84f}}, kFill);
        break;
    case GameIcon::Star:
        d.Regular({0.5f, 0.52f}, 10, 0.42f, 0.17f, kUpDeg);
        break;
    case GameIcon::Sparkle:
        Sparkle(d);
        break;
    case GameIcon::Pentagon:
        d.Regular({0.5f, 0.52f}, 5, 0.44f, 0, kUpDeg);
        break;
    case GameIcon::Ring:
        d.Disc(kCentre, 0.34f, kStroke);
        d.Disc(kCentre, 0.16f, kFill);
        break;
    case GameIcon::Rhombus:
        d.Polygon({{0.5f, 0.1f}, {0.9f, 0.5f}, {0.5f, 0.9f}, {0.1f, 0.5f}}, kStroke);
        d.Polygon({{0.5f, 0.32f}, {0.68f, 0.5f}, {0.5f, 0.68f}, {0.32f, 0.5f}}, kFill);
        break;
    case GameIcon::Corner:
        d.Polygon({{0.12f, 0.12f}, {0.88f, 0.12f}, {0.12f, 0.88f}}, kFill);
        break;
    case GameIcon::Hollow:
        d.Disc(kCentre, 0.32f, kStroke);
        break;
    case GameIcon::Burst:
        d.Rays(kCentre, 6, 0.1f, 0.44f);
        // The disc's radius 0.13 covers the rays' inner ends at 0.1, so they grow out of it; the
        // Sun's rays start at 0.32, clear of its 0.22 disc.
        d.Disc(kCentre, 0.13f, kFill);
        break;
    case GameIcon::Skip:
        Skip(d);
        break;
    case GameIcon::Sun:
        d.Disc(kCentre, 0.22f, kFill);
        d.Rays(kCentre, 8, 0.32f, 0.46f);
        break;
    }
}

} // namespace Casino::Client::Feel
