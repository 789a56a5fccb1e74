/*
 * Paints one tile mark as vector paths laid out in fractions of the element's box, so a mark
 * stretches with its tile. A new mark, a style resolution or a large enough size change asks for a
 * repaint; Paint then settles box, colours and stroke width once and hands them to the function
 * that draws the current mark. Those functions begin a new path for each fill or stroke and use
 * the colour set at that moment, so the order of the painter calls is part of the drawing.
 */
#include "Games/DragonTower/TowerMarkArt.h"

#include "Games/DragonTower/DragonTowerArt.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>

namespace Casino::Games::DragonTower {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using TowerArt::UnitBox;

namespace {

constexpr float kMinStroke = 1.0f;
constexpr float kDetailFromInk = 0.5f; // the detail colour without a tint

// The egg's markings: three rows of three arches that touch end to end, widening downward.
constexpr int kMarkingRows = 3;
constexpr float kMarkingWeight = 0.8f;
constexpr float kArchWidth = 0.15f;
constexpr float kArchWiden = 0.02f; // per row
constexpr float kArchBaseline = 0.42f;
constexpr float kArchRowStep = 0.16f;
constexpr float kArchRise = 0.06f;

constexpr float kDragonMouthWeight = 0.9f;
constexpr Vec2 kDragonEye{0.64f, 0.42f};
constexpr float kDragonEyeRadius = 0.04f; // of the width
constexpr float kFullCircleDeg = 360.0f;

constexpr float kScaleWeight = 0.9f;

void PaintEgg(Painter2D& painter, const UnitBox& unit, const Color& ink, const Color& detail, float stroke)
{
    // The outline is mirrored around 0.5 and returns to its start at the top, so a point changed
    // on one side needs the same change on the other.
    painter.BeginPath();
    unit.MoveTo(painter, 0.50f, 0.08f);
    unit.CubicTo(painter, {0.78f, 0.30f}, {0.84f, 0.62f}, {0.68f, 0.82f});
    unit.CubicTo(painter, {0.58f, 0.94f}, {0.42f, 0.94f}, {0.32f, 0.82f});
    unit.CubicTo(painter, {0.16f, 0.62f}, {0.22f, 0.30f}, {0.50f, 0.08f});
    painter.ClosePath();
    painter.SetFillColor(ink);
    painter.Fill();

    if (!TowerArt::Visible(detail)) return;
    // One path for all nine, so touching ends do not darken where their round caps overlap.
    painter.BeginPath();
    for (int i = 0; i < kMarkingRows; ++i) {
        const float a = kArchWidth + kArchWiden * static_cast<float>(i);
        const float v = kArchBaseline + kArchRowStep * static_cast<float>(i);
        for (int j = -1; j <= 1; ++j) {
            // Neighbouring arches share an end because their centres lie one width apart. In row 0
            // the width is 0.15, the centres are 0.35, 0.50 and 0.65, and the row runs from 0.275
            // to 0.725; in row 2 the width is 0.19 and the row runs from 0.215 to 0.785.
            const float c = 0.5f + a * static_cast<float>(j);
            unit.MoveTo(painter, c - a / 2, v);
            unit.CubicTo(painter, {c - a / 4, v - kArchRise}, {c + a / 4, v - kArchRise}, {c + a / 2, v});
        }
    }
    TowerArt::RoundPen(painter, detail, kMarkingWeight * stroke);
    painter.Stroke();
}

void PaintDragon(Painter2D& painter, const UnitBox& unit, const Color& ink, const Color& detail, float stroke)
{
    painter.BeginPath();
    unit.MoveTo(painter, 0.06f, 0.54f);
    unit.LineTo(painter, 0.40f, 0.40f);
    unit.CubicTo(painter, {0.52f, 0.20f}, {0.82f, 0.20f}, {0.90f, 0.42f});
    unit.CubicTo(painter, {0.96f, 0.60f}, {0.80f, 0.82f}, {0.58f, 0.78f});
    unit.LineTo(painter, 0.34f, 0.70f);
    painter.ClosePath();
    painter.SetFillColor(ink);
    painter.Fill();

    // The triangle is a path of its own but keeps the ink fill set for the head.
    painter.BeginPath();
    unit.Polygon(painter, {{0.74f, 0.26f}, {0.96f, 0.06f}, {0.86f, 0.30f}});
    painter.Fill();

    if (!TowerArt::Visible(detail)) return;
    painter.BeginPath();
    unit.MoveTo(painter, 0.12f, 0.56f);
    unit.LineTo(painter, 0.44f, 0.62f);
    TowerArt::RoundPen(painter, detail, kDragonMouthWeight * stroke);
    painter.Stroke();

    // The radius follows the width alone, so the eye stays round in a box that is not square.
    painter.BeginPath();
    painter.Arc(unit.At(kDragonEye.X, kDragonEye.Y), kDragonEyeRadius * unit.Box().Width, 0.0f,
                kFullCircleDeg);
    painter.ClosePath();
    painter.SetFillColor(detail);
    painter.Fill();
}

void PaintScale(Painter2D& painter, const UnitBox& unit, const Color& ink, float stroke)
{
    // Two open arches in one path, stroked and not filled. They use the ink alone, so the tint has
    // no effect on this mark.
    painter.BeginPath();
    unit.MoveTo(painter, 0.24f, 0.62f);
    unit.CubicTo(painter, {0.24f, 0.30f}, {0.76f, 0.30f}, {0.76f, 0.62f});
    unit.MoveTo(painter, 0.36f, 0.78f);
    unit.CubicTo(painter, {0.36f, 0.52f}, {0.64f, 0.52f}, {0.64f, 0.78f});
    TowerArt::RoundPen(painter, ink, kScaleWeight * stroke);
    painter.Stroke();
}

} // namespace

TowerMarkArt::TowerMarkArt(TowerMark mark) : _mark(mark)
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& event) {
            // A resolution that only changed the transform leaves the painted colours as they
            // were, so it needs no repaint.
            if (!event.TransformOnly()) MarkDirtyRepaint();
        });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](Platform::Ui::GeometryChangedEvent& event) {
        if (TowerArt::ResizedEnough(_lastSize, event.NewRect)) MarkDirtyRepaint();
    });
}

void TowerMarkArt::SetMark(TowerMark mark)
{
    if (mark == _mark) return;
    _mark = mark;
    MarkDirtyRepaint();
}

void TowerMarkArt::Paint(Platform::Ui::MeshGenerationContext& context)
{
    if (_mark == TowerMark::None) return;
    const Rect box = ContentRect();
    if (!TowerArt::IsDrawableBox(box)) return;
    const auto style = Resolved();
    const Color ink = style.Color();
    if (!TowerArt::Visible(ink)) return;
    const Color tint = style.BackgroundTintColor();
    const Color detail = TowerArt::Visible(tint) ? tint : TowerArt::Faded(ink, kDetailFromInk);
    // A 40 by 30 box gives 0.07 x 30 = 2.1; a 10 by 10 box gives 0.7, raised to 1. Each mark's own
    // weight applies afterwards, so at the minimum the egg's arches are 0.8 wide.
    const float stroke = std::max(StrokeRatio * std::min(box.Width, box.Height), kMinStroke);

    const UnitBox unit(box);
    Painter2D& painter = context.Painter();
    switch (_mark) {
    case TowerMark::Egg:
        PaintEgg(painter, unit, ink, detail, stroke);
        break;
    case TowerMark::Dragon:
        PaintDragon(painter, unit, ink, detail, stroke);
        break;
    case TowerMark::Scale:
        PaintScale(painter, unit, ink, stroke);
        break;
    case TowerMark::None:
        break;
    }
}

} // namespace Casino::Games::DragonTower
