/*
 * Draws the slot symbols as vector shapes. Paint and NewLabel hand Draw to WheelMarkArt together
 * with a mark, and Draw picks the helper for that mark. Shapes are given as fractions of the
 * mark's box, with y growing downwards, and the map turns them into painter points. Lengths such
 * as radii do not pass through the map and are multiplied by size instead. The helpers set neither
 * colour nor line width, so they rely on the painter's current settings.
 */
#include "Games/SlotsLantern/SlotsSymbolArt.h"

#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <array>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Painter2D;
using Wheels::WheelMarkArt;
using Wheels::WheelMarkMap;

namespace {

constexpr float kBarLeft = 0.10f;
constexpr float kBarRight = 0.90f;
// Top and bottom of each bar of the one-, two- and three-bar marks.
constexpr std::array<std::array<float, 2>, 1> kOneBar = {{{0.40f, 0.60f}}};
// Each bar is 0.16 high and the pair is centred on 0.5, with a gap of 0.12 between them. The
// three-bar set keeps that height and narrows the gaps to 0.10.
constexpr std::array<std::array<float, 2>, 2> kTwoBars = {{{0.28f, 0.44f}, {0.56f, 0.72f}}};
constexpr std::array<std::array<float, 2>, 3> kThreeBars = {{{0.16f, 0.32f}, {0.42f, 0.58f}, {0.68f, 0.84f}}};
constexpr float kCherryRadius = 0.17f;
constexpr float kClapperRadius = 0.09f;

// The first filled bars are solid and the rest outlined. With three bars and filled at 1, the top
// one is solid and the two below are outlines; passing bars.size() fills them all.
void Bars(Painter2D& painter, const WheelMarkMap& map, std::span<const std::array<float, 2>> bars,
          std::size_t filled)
{
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (i < filled)
            WheelMarkArt::FillRect(painter, map, kBarLeft, bars[i][0], kBarRight, bars[i][1]);
        else
            WheelMarkArt::StrokeRect(painter, map, kBarLeft, bars[i][0], kBarRight, bars[i][1]);
    }
}

void Cherry(Painter2D& painter, const WheelMarkMap& map, float size)
{
    // side mirrors the stem around x = 0.5: both start at the top centre, and -1 ends at x = 0.30
    // while 1 ends at 0.70, above the matching fruit. The fruit's top edge is at 0.72 - 0.17 =
    // 0.55, so a stem ending at 0.56 just reaches into it. Moving a fruit means moving its stem
    // end too.
    for (const float side : {-1.0f, 1.0f}) {
        painter.BeginPath();
        painter.MoveTo(map(0.5f, 0.12f));
        painter.BezierCurveTo(map(0.5f + 0.10f * side, 0.18f), map(0.5f + 0.24f * side, 0.36f),
                              map(0.5f + 0.20f * side, 0.56f));
        painter.Stroke();
    }
    WheelMarkArt::FillCircle(painter, map(0.30f, 0.72f), kCherryRadius * size);
    WheelMarkArt::FillCircle(painter, map(0.70f, 0.72f), kCherryRadius * size);
}

// The outline runs from the left rim over the crown to the right rim, and ClosePath supplies the
// straight bottom edge. The clapper's top lies at 0.84 - 0.09 = 0.75, which leaves a thin gap
// below the rim at 0.72.
void Bell(Painter2D& painter, const WheelMarkMap& map, float size)
{
    painter.BeginPath();
    painter.MoveTo(map(0.20f, 0.72f));
    painter.BezierCurveTo(map(0.27f, 0.62f), map(0.27f, 0.44f), map(0.30f, 0.32f));
    painter.BezierCurveTo(map(0.34f, 0.14f), map(0.66f, 0.14f), map(0.70f, 0.32f));
    painter.BezierCurveTo(map(0.73f, 0.44f), map(0.73f, 0.62f), map(0.80f, 0.72f));
    painter.ClosePath();
    painter.Fill();
    WheelMarkArt::FillCircle(painter, map(0.50f, 0.84f), kClapperRadius * size);
}

// The path stays open and is stroked, as closing it would join the foot back to the top left
// corner. At y = 0.52 the stem is at x = 0.63, so the crossbar from 0.34 to 0.66 crosses it near
// its right end.
void Seven(Painter2D& painter, const WheelMarkMap& map)
{
    painter.BeginPath();
    painter.MoveTo(map(0.20f, 0.16f));
    painter.LineTo(map(0.80f, 0.16f));
    painter.LineTo(map(0.46f, 0.88f));
    painter.Stroke();
    WheelMarkArt::StrokeLine(painter, map(0.34f, 0.52f), map(0.66f, 0.52f));
}

void Diya(Painter2D& painter, const WheelMarkMap& map)
{
    painter.BeginPath();
    painter.MoveTo(map(0.50f, 0.08f));
    painter.BezierCurveTo(map(0.62f, 0.24f), map(0.62f, 0.38f), map(0.50f, 0.46f));
    painter.BezierCurveTo(map(0.38f, 0.38f), map(0.38f, 0.24f), map(0.50f, 0.08f));
    painter.ClosePath();
    painter.Fill();
    // A new path begins here so that filling the bowl does not fill the flame a second time. The
    // bowl's control points lie at 0.86, but the curve itself only dips to about 0.79.
    painter.BeginPath();
    painter.MoveTo(map(0.12f, 0.58f));
    painter.LineTo(map(0.88f, 0.58f));
    painter.BezierCurveTo(map(0.80f, 0.86f), map(0.20f, 0.86f), map(0.12f, 0.58f));
    painter.ClosePath();
    painter.Fill();
}

} // namespace

void SlotsSymbolArt::Paint(Platform::Ui::Element* element, SlotsMark mark)
{
    WheelMarkArt::PaintMark(element, mark, &Draw, WheelMarkArt::Side::AnyFont);
}

void SlotsSymbolArt::Clear(Platform::Ui::Element* element)
{
    if (element != nullptr) WheelMarkArt::Clear(element);
}

std::shared_ptr<Platform::Ui::Label> SlotsSymbolArt::NewLabel(SlotsMark mark,
                                                              std::span<const std::string_view> classes)
{
    return WheelMarkArt::NewLabel(classes, mark, &Draw, WheelMarkArt::Side::AnyFont);
}

std::shared_ptr<Platform::Ui::Label> SlotsSymbolArt::NewLabel(SlotsMark mark, std::string_view cls)
{
    // The span passed on views this local array, so it is valid only for the duration of the call.
    const std::array<std::string_view, 1> classes{cls};
    return NewLabel(mark, classes);
}

void SlotsSymbolArt::Draw(Painter2D& painter, const WheelMarkMap& map, float size, SlotsMark mark)
{
    switch (mark) {
    case SlotsMark::Cherry:
        Cherry(painter, map, size);
        return;
    case SlotsMark::Bell:
        Bell(painter, map, size);
        return;
    case SlotsMark::Bar1:
        Bars(painter, map, kOneBar, kOneBar.size());
        return;
    case SlotsMark::Bar2:
        Bars(painter, map, kTwoBars, kTwoBars.size());
        return;
    case SlotsMark::Bar3:
        Bars(painter, map, kThreeBars, kThreeBars.size());
        return;
    case SlotsMark::BarsMixed:
        // Uses the three-bar shape with just one bar filled, which sets it apart from Bar3.
        Bars(painter, map, kThreeBars, 1);
        return;
    case SlotsMark::Seven:
        Seven(painter, map);
        return;
    case SlotsMark::Diya:
        Diya(painter, map);
        return;
    // None leaves the painter untouched, so an empty mark shows no shape.
    case SlotsMark::None:
        return;
    }
}

} // namespace Casino::Games::SlotsLantern
