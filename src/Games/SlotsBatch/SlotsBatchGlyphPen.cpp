/*
 * Translates shapes given in glyph space into calls on a painter: points go through the map, and
 * circle radii are multiplied by the size. A free outline begins when the pen creates a path,
 * grows through LineTo and CurveTo, and is painted only by Fill, Stroke or StrokeClosed. The
 * painter holds the outline while it grows, so finish one before starting the next shape. Pen and
 * paths keep references to the painter and the map, which must outlive them.
 */
#include "Games/SlotsBatch/SlotsBatchGlyphPen.h"

#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>
#include <numbers>

namespace Casino::Games::SlotsBatch {

using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using Wheels::WheelMarkArt;
using Wheels::WheelMarkMap;

namespace {

constexpr float kFullTurnDeg = 360.0f;
constexpr float kRadiansPerDeg = std::numbers::pi_v<float> / 180.0f;

// With y down, angles grow clockwise in glyph space: 0 is the right, 90 the bottom and -90 the top
// of the circle.
Vec2 OnCircle(Vec2 centre, float radius, float angleDeg)
{
    const float a = angleDeg * kRadiansPerDeg;
    return {centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)};
}

} // namespace

SlotsBatchGlyphPath::SlotsBatchGlyphPath(Painter2D& painter, const WheelMarkMap& map, Vec2 start)
    : _painter(painter), _map(map)
{
    // BeginPath has to come first, or the points of an earlier outline would be painted again with
    // this one. The start is also where ClosePath returns to.
    _painter.BeginPath();
    _painter.MoveTo(_map(start));
}

SlotsBatchGlyphPath& SlotsBatchGlyphPath::LineTo(Vec2 point)
{
    _painter.LineTo(_map(point));
    return *this;
}

SlotsBatchGlyphPath& SlotsBatchGlyphPath::CurveTo(Vec2 control1, Vec2 control2, Vec2 end)
{
    _painter.BezierCurveTo(_map(control1), _map(control2), _map(end));
    return *this;
}

void SlotsBatchGlyphPath::Fill()
{
    // Callers need not repeat the first point, as the last edge is added here. With the non-zero
    // rule, parts that overlap in the same direction stay solid.
    _painter.ClosePath();
    _painter.Fill(Platform::Ui::FillRule::NonZero);
}

void SlotsBatchGlyphPath::Stroke()
{
    // There is no ClosePath here, so the last point is not joined to the start.
    _painter.Stroke();
}

void SlotsBatchGlyphPath::StrokeClosed()
{
    // Closing before the stroke gives a proper join at the start, where an open outline would show
    // two line ends.
    _painter.ClosePath();
    _painter.Stroke();
}

SlotsBatchGlyphPen::SlotsBatchGlyphPen(Painter2D& painter, const WheelMarkMap& map, float size)
    : _painter(painter), _map(map), _size(size)
{
}

SlotsBatchGlyphPath SlotsBatchGlyphPen::From(Vec2 start) const
{
    return SlotsBatchGlyphPath(_painter, _map, start);
}

SlotsBatchGlyphPath SlotsBatchGlyphPen::Through(std::initializer_list<Vec2> points) const
{
    // The first point opens the path and the loop adds the rest. The list is read only during this
    // call, so a braced list is fine, but nothing is painted until the caller finishes the
    // returned path.
    const Vec2* point = points.begin();
    SlotsBatchGlyphPath path(_painter, _map, points.size() > 0 ? *point : Vec2{});
    for (++point; point < points.end(); ++point)
        path.LineTo(*point);
    return path;
}

void SlotsBatchGlyphPen::Line(Vec2 from, Vec2 to) const
{
    WheelMarkArt::StrokeLine(_painter, _map(from), _map(to));
}

void SlotsBatchGlyphPen::FillRect(float left, float top, float right, float bottom) const
{
    WheelMarkArt::FillRect(_painter, _map, left, top, right, bottom);
}

void SlotsBatchGlyphPen::StrokeRect(float left, float top, float right, float bottom) const
{
    WheelMarkArt::StrokeRect(_painter, _map, left, top, right, bottom);
}

void SlotsBatchGlyphPen::StrokeEllipse(Vec2 centre, float radiusX, float radiusY) const
{
    WheelMarkArt::StrokeEllipse(_painter, _map, centre.X, centre.Y, radiusX, radiusY);
}

void SlotsBatchGlyphPen::Disc(Vec2 centre, float radius) const
{
    // A radius is a length and not a position, so it is scaled and not mapped: 0.1 at a size of 50
    // is 5.
    WheelMarkArt::FillCircle(_painter, _map(centre), radius * _size);
}

void SlotsBatchGlyphPen::Ring(Vec2 centre, float radius) const
{
    WheelMarkArt::StrokeCircle(_painter, _map(centre), radius * _size);
}

void SlotsBatchGlyphPen::FillPolygon(Vec2 centre, float radius, int sides, float startDeg) const
{
    // Fewer than three corners enclose no area, and returning here also keeps the division below
    // away from zero sides.
    if (sides < 3) return;
    SlotsBatchGlyphPath path = From(OnCircle(centre, radius, startDeg));
    // Corner 0 is already the start, so the loop adds corners 1 to sides - 1 and Fill draws the
    // last edge. Six sides from -90 give -90, -30, 30, 90, 150 and 210 degrees.
    for (int i = 1; i < sides; ++i)
        path.LineTo(OnCircle(centre, radius,
                             startDeg + kFullTurnDeg * static_cast<float>(i) / static_cast<float>(sides)));
    path.Fill();
}

void SlotsBatchGlyphPen::Ray(Vec2 centre, float from, float fromDeg, float to, float toDeg) const
{
    Line(OnCircle(centre, from, fromDeg), OnCircle(centre, to, toDeg));
}

void SlotsBatchGlyphPen::Leaf(Vec2 base, Vec2 tip) const
{
    WheelMarkArt::Leaf(_painter, _map, base, tip, kLeafBelly);
}

void SlotsBatchGlyphPen::Drop(float x, float top, float bottom, float halfWidth, float upperY,
                              float lowerY) const
{
    // The second curve climbs back up, so it takes lowerY before upperY. halfWidth places the
    // handles, and the sides reach only three quarters of it: 0.3 gives 0.225 on either side of x.
    From({x, top})
        .CurveTo({x + halfWidth, upperY}, {x + halfWidth, lowerY}, {x, bottom})
        .CurveTo({x - halfWidth, lowerY}, {x - halfWidth, upperY}, {x, top})
        .Fill();
}

SlotsBatchGlyphPath SlotsBatchGlyphPen::Lobe(Vec2 a, Vec2 b, Vec2 control1, Vec2 control2) const
{
    SlotsBatchGlyphPath path = From(a);
    // The cubic leaves b towards control1, so control1 belongs on b's side and control2 on a's.
    // The path ends on a but is still open for the caller to fill or stroke.
    path.LineTo(b).CurveTo(control1, control2, a);
    return path;
}

void SlotsBatchGlyphPen::Seven(float left, float right) const
{
    // The foot and the crossbar scale with the width: from 0.2 to 0.8 the foot lands at 0.2 + 0.42
    // * 0.6 = 0.452 and the bar runs from 0.332 to 0.668.
    const float w = right - left;
    Through({{left, kSevenTop}, {right, kSevenTop}, {left + kSevenFootAt * w, kSevenFoot}}).Stroke();
    Line({left + kSevenBarFrom * w, kSevenBar}, {left + kSevenBarTo * w, kSevenBar});
}

} // namespace Casino::Games::SlotsBatch
