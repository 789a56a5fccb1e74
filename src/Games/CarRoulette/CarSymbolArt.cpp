/*
 * Draws each car class as a small vector glyph from points in a unit box, which the map turns into
 * element coordinates. A class index becomes a mark through MarkOf; Paint and NewLabel then hand
 * that mark and the Draw function to the shared wheel mark painter. Draw picks the shape by mark
 * and keeps no state, so a glyph depends only on its arguments. Points go through the map, whereas
 * radii are multiplied by the size.
 */
#include "Games/CarRoulette/CarSymbolArt.h"

#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <initializer_list>

namespace Casino::Games::CarRoulette {

using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using Wheels::WheelMarkArt;
using Wheels::WheelMarkMap;

namespace {

// The SUV's wheels are 1.2 times the standard, the limousine's 0.86 times.
constexpr float kSuvWheel = 0.138f;
// Both are worked out from kWheelRadius: 0.115 * 1.2 = 0.138 and 0.115 * 0.86 = 0.0989. They are
// plain numbers, so a new standard radius means computing them again.
constexpr float kLimousineWheel = 0.0989f;

// One closed body outline through unit-box points, filled.
void Body(Painter2D& painter, const WheelMarkMap& map, std::initializer_list<Vec2> points)
{
    painter.BeginPath();
    bool first = true;
    for (Vec2 p : points) {
        if (first)
            painter.MoveTo(map(p));
        else
            painter.LineTo(map(p));
        first = false;
    }
    // Closing adds the last edge, so the point lists do not repeat their first point. For most
    // bodies this edge is the flat underside, as y grows downwards.
    painter.ClosePath();
    painter.Fill();
}

void Line(Painter2D& painter, const WheelMarkMap& map, Vec2 from, Vec2 to)
{
    WheelMarkArt::StrokeLine(painter, map(from), map(to));
}

// A ring, a hook and a dot. The second curve starts where the first ends, at (0.60, 0.42), so both
// must be edited together to keep the hook unbroken.
void Unknown(Painter2D& painter, const WheelMarkMap& map, float size)
{
    WheelMarkArt::StrokeCircle(painter, map(0.5f, 0.5f), 0.4f * size);
    painter.BeginPath();
    painter.MoveTo(map(0.36f, 0.36f));
    painter.BezierCurveTo(map(0.42f, 0.22f), map(0.66f, 0.26f), map(0.60f, 0.42f));
    painter.BezierCurveTo(map(0.56f, 0.52f), map(0.50f, 0.54f), map(0.50f, 0.66f));
    painter.Stroke();
    WheelMarkArt::FillCircle(painter, map(0.50f, 0.78f), 0.05f * size);
}

} // namespace

CarMark CarSymbolArt::MarkOf(int classIndex)
{
    if (classIndex < 0 || classIndex >= CarWheel::kClassCount) return CarMark::Unknown;
    // Relies on the CarMark values following the class order, one higher: class 0 becomes 1 and
    // class 7 becomes 8. Reordering either side alone would show the wrong car.
    return static_cast<CarMark>(classIndex + 1);
}

void CarSymbolArt::Paint(Platform::Ui::Element* element, CarMark mark)
{
    WheelMarkArt::PaintMark(element, mark, &Draw);
}

std::shared_ptr<Platform::Ui::Label> CarSymbolArt::NewLabel(CarMark mark,
                                                            std::span<const std::string_view> classes)
{
    return WheelMarkArt::NewLabel(classes, mark, &Draw);
}

void CarSymbolArt::Clear(Platform::Ui::Element* element)
{
    if (element != nullptr) WheelMarkArt::Clear(element);
}

void CarSymbolArt::Wheels(Painter2D& painter, const WheelMarkMap& map, float size, float frontX, float rearX,
                          float radius)
{
    // The centres lie below the bodies' lower edges at 0.72 to 0.74, so the wheels straddle them:
    // the standard radius reaches from 0.665 to 0.895.
    WheelMarkArt::StrokeCircle(painter, map(frontX, kWheelY), radius * size);
    WheelMarkArt::StrokeCircle(painter, map(rearX, kWheelY), radius * size);
}

void CarSymbolArt::Draw(Painter2D& painter, const WheelMarkMap& map, float size, CarMark mark)
{
    // The wheels come last in each car, so their strokes lie over the filled body.
    switch (mark) {
    case CarMark::Hatchback:
        Body(painter, map,
             {{0.04f, 0.74f},
              {0.04f, 0.56f},
              {0.24f, 0.52f},
              {0.34f, 0.30f},
              {0.72f, 0.30f},
              {0.80f, 0.52f},
              {0.84f, 0.52f},
              {0.84f, 0.74f}});
        Wheels(painter, map, size, 0.24f, 0.68f);
        return;
    case CarMark::Sedan:
        Body(painter, map,
             {{0.02f, 0.74f},
              {0.04f, 0.58f},
              {0.24f, 0.54f},
              {0.34f, 0.32f},
              {0.66f, 0.32f},
              {0.76f, 0.54f},
              {0.96f, 0.58f},
              {0.98f, 0.58f},
              {0.98f, 0.74f}});
        Wheels(painter, map, size, kFrontX, kRearX);
        return;
    case CarMark::Suv:
        Body(painter, map,
             {{0.04f, 0.72f},
              {0.06f, 0.48f},
              {0.20f, 0.44f},
              {0.26f, 0.24f},
              {0.84f, 0.24f},
              {0.90f, 0.48f},
              {0.92f, 0.48f},
              {0.92f, 0.72f}});
        // The rail sits at 0.19, clear of the roof at 0.24, so a gap stays between them.
        Line(painter, map, {0.30f, 0.19f}, {0.80f, 0.19f});
        Wheels(painter, map, size, 0.24f, 0.72f, kSuvWheel);
        return;
    case CarMark::Coupe:
        // Built by hand because Body joins its points with straight lines only, and this tail is
        // one curve from the roof's end down to the lower edge.
        painter.BeginPath();
        painter.MoveTo(map(0.02f, 0.74f));
        painter.LineTo(map(0.04f, 0.60f));
        painter.LineTo(map(0.30f, 0.54f));
        painter.LineTo(map(0.44f, 0.32f));
        painter.LineTo(map(0.62f, 0.32f));
        painter.BezierCurveTo(map(0.84f, 0.40f), map(0.94f, 0.58f), map(0.96f, 0.74f));
        painter.ClosePath();
        painter.Fill();
        Wheels(painter, map, size, 0.26f, kRearX);
        return;
    case CarMark::Convertible:
        Body(painter, map,
             {{0.02f, 0.74f},
              {0.04f, 0.60f},
              {0.32f, 0.56f},
              {0.62f, 0.56f},
              {0.96f, 0.60f},
              {0.98f, 0.60f},
              {0.98f, 0.74f}});
        Line(painter, map, {0.34f, 0.54f}, {0.46f, 0.34f});
        WheelMarkArt::FillEllipse(painter, map, 0.62f, 0.50f, 0.06f, 0.07f);
        WheelMarkArt::FillEllipse(painter, map, 0.76f, 0.50f, 0.06f, 0.07f);
        Wheels(painter, map, size, 0.26f, kRearX);
        return;
    case CarMark::Pickup:
        Body(painter, map,
             {{0.02f, 0.74f},
              {0.04f, 0.56f},
              {0.18f, 0.52f},
              {0.26f, 0.30f},
              {0.54f, 0.30f},
              {0.54f, 0.52f},
              {0.98f, 0.52f},
              {0.98f, 0.74f}});
        // Left open on purpose of shape: three sides are stroked just above the bed's edge at
        // 0.52, and closing the path would add a fourth along the bottom.
        painter.BeginPath();
        painter.MoveTo(map(0.58f, 0.50f));
        painter.LineTo(map(0.58f, 0.34f));
        painter.LineTo(map(0.96f, 0.34f));
        painter.LineTo(map(0.96f, 0.50f));
        painter.Stroke();
        Wheels(painter, map, size, 0.22f, 0.80f);
        return;
    case CarMark::Limousine:
        Body(painter, map,
             {{0.01f, 0.74f},
              {0.02f, 0.60f},
              {0.16f, 0.56f},
              {0.24f, 0.38f},
              {0.80f, 0.38f},
              {0.88f, 0.56f},
              {0.99f, 0.60f},
              {0.99f, 0.74f}});
        for (int i = 0; i < 4; ++i) {
            // Gives lines at 0.34, 0.47, 0.60 and 0.73, all within the roof's span of 0.24 to
            // 0.80.
            const float x = 0.34f + 0.13f * static_cast<float>(i);
            Line(painter, map, {x, 0.40f}, {x, 0.54f});
        }
        Wheels(painter, map, size, 0.15f, 0.86f, kLimousineWheel);
        return;
    case CarMark::Supercar:
        Body(painter, map,
             {{0.02f, 0.72f},
              {0.16f, 0.60f},
              {0.40f, 0.54f},
              {0.54f, 0.40f},
              {0.74f, 0.42f},
              {0.92f, 0.58f},
              {0.96f, 0.58f},
              {0.96f, 0.72f}});
        WheelMarkArt::FillRect(painter, map, 0.72f, 0.28f, 0.99f, 0.34f);
        Line(painter, map, {0.86f, 0.34f}, {0.88f, 0.44f});
        Wheels(painter, map, size, 0.26f, 0.74f);
        return;
    // Takes any mark without a case above, so a new class shows the question mark until it gets
    // its own shape.
    default:
        Unknown(painter, map, size);
        return;
    }
}

} // namespace Casino::Games::CarRoulette
