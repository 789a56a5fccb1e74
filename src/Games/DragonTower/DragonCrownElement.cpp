/*
 * Paints a dragon as layers of flat shapes, back to front, with coordinates given as fractions of
 * the content box so that the picture stretches with it. The constructor ties repaints to style
 * and size changes; Paint then reads the whole palette from the resolved style and draws each part
 * whose colour is visible. The order of the steps matters, since later shapes cover earlier ones:
 * the head hides the root of the horn, and the teeth lie over the inside of the jaw.
 */
#include "Games/DragonTower/DragonCrownElement.h"

#include "Feel/Depth/DepthMesh.h"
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
using TowerArt::Faded;
using TowerArt::UnitBox;
using TowerArt::Visible;

namespace {

// Lower bound of the style's line weight, so a missing or zero radius still gives a line of 1.
constexpr float kMinLineWeight = 1.0f;

// The glow behind the dragon: centre and radii as fractions of the box.
constexpr Vec2 kGlowCentre{0.42f, 0.30f};
// The radii carry the glow past the box: across it runs from 0.42 - 0.62 = -0.20 to 0.42 + 0.62 =
// 1.04 of the width.
constexpr float kGlowRx = 0.62f;
constexpr float kGlowRy = 0.86f;

// Shared by the membrane's outline and the struts, so moving it keeps both joined at the same
// point.
constexpr Vec2 kWingTip{0.04f, 0.22f};
constexpr float kStrutWeight = 0.5f;
constexpr float kStrutFade = 0.22f;

// Spine i stands at s = first + step * i on the mound's shoulder.
constexpr float kSpineFirst = 0.02f;
// Three spines start at 0.02, 0.09 and 0.16. Each is 0.05 wide, so a step below 0.05 would make
// them overlap.
constexpr float kSpineStep = 0.07f;

constexpr float kScaleWeight = 0.55f;
constexpr float kScaleFade = 0.4f;

constexpr float kMouthFade = 0.55f;
constexpr float kToothFade = 0.85f;
// Tooth i hangs from t = first + step * i.
constexpr float kToothFirst = 0.5f;
// Five teeth start at 0.5, 0.552, 0.604, 0.656 and 0.708. Each is 0.024 wide, so the last ends at
// 0.732, just short of the upper jaw's front corner at 0.745.
constexpr float kToothStep = 0.052f;

constexpr float kPupilWeight = 1.2f;
// The near plume burns up to this much more opaque than the fire colour (held at 1).
constexpr float kNearPlumeFade = 1.6f;
constexpr float kFarPlumeFade = 0.9f;

void Triangle(Painter2D& painter, const UnitBox& unit, Vec2 a, Vec2 b, Vec2 c, const Color& colour)
{
    // Every triangle is a path and a fill of its own, so a call discards the path being built;
    // finish that one first.
    painter.BeginPath();
    unit.Polygon(painter, {a, b, c});
    painter.SetFillColor(colour);
    painter.Fill();
}

// The head's upper edge, from the back of the neck over the crown to the snout.
void HeadUpperEdge(Painter2D& painter, const UnitBox& unit)
{
    // Adds to the caller's path without beginning one, and leaves the pen at (0.74, 0.48). The
    // head's fill continues from that point, while the outline stops there and stays open.
    unit.MoveTo(painter, 0.22f, 0.76f);
    unit.CubicTo(painter, {0.19f, 0.45f}, {0.27f, 0.17f}, {0.41f, 0.15f});
    unit.CubicTo(painter, {0.54f, 0.13f}, {0.66f, 0.27f}, {0.74f, 0.48f});
}

} // namespace

DragonCrownElement::DragonCrownElement()
{
    AddClass(ClassName);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& event) {
            // A resolution that changed only the transform leaves colours and line weight as they
            // were, so the shapes need no rebuilding.
            if (!event.TransformOnly()) MarkDirtyRepaint();
        });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](Platform::Ui::GeometryChangedEvent& event) {
        // Small size changes are passed over, so an animated layout does not rebuild the whole
        // drawing at each tiny step.
        if (TowerArt::ResizedEnough(_lastSize, event.NewRect)) MarkDirtyRepaint();
    });
}

void DragonCrownElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // 1. An empty box, or neither body nor line work: nothing at all.
    const Rect box = ContentRect();
    if (!TowerArt::IsDrawableBox(box)) return;
    const auto style = Resolved();
    const Color body = style.BackgroundTintColor();
    const Color line = style.Color();
    // Fire, eye or ground alone do not keep the picture: without body and line work even a visible
    // glow is left out.
    if (!Visible(body) && !Visible(line)) return;
    const Color fire = style.BorderTopColor();
    const Color mouth = style.BorderRightColor();
    const Color eye = style.BorderBottomColor();
    const Color ground = style.BorderLeftColor();

    // 2. Line weight.
    const float lw = std::max(TowerArt::Size(style.BorderTopLeftRadius()), kMinLineWeight);
    const UnitBox unit(box);
    Painter2D& painter = context.Painter();

    // 3. Glow.
    if (Visible(fire))
        Client::Feel::DepthMesh::Bloom(context, unit.At(kGlowCentre.X, kGlowCentre.Y), kGlowRx * box.Width,
                                       kGlowRy * box.Height, fire);

    // 4. Wing membrane.
    if (Visible(body)) {
        painter.BeginPath();
        unit.Polygon(
            painter,
            {{0.01f, 0.97f}, kWingTip, {0.17f, 0.39f}, {0.29f, 0.27f}, {0.38f, 0.55f}, {0.36f, 0.97f}});
        painter.SetFillColor(body);
        painter.Fill();
    }

    // 5. Wing struts.
    if (Visible(line)) {
        painter.BeginPath();
        for (const Vec2 end : {Vec2{0.12f, 0.97f}, Vec2{0.23f, 0.88f}, Vec2{0.34f, 0.72f}}) {
            // Each strut starts again at the wing tip, so the three form a fan in one path that is
            // stroked once.
            unit.MoveTo(painter, kWingTip.X, kWingTip.Y);
            unit.LineTo(painter, end.X, end.Y);
        }
        // The strut is half the line weight, without the lower bound: a weight of 1 gives 0.5.
        TowerArt::RoundPen(painter, Faded(line, kStrutFade), kStrutWeight * lw);
        painter.Stroke();
    }

    // 6. Mound and spines.
    if (Visible(body)) {
        painter.BeginPath();
        unit.MoveTo(painter, 0.0f, 1.0f);
        unit.LineTo(painter, 0.0f, 0.72f);
        unit.CubicTo(painter, {0.06f, 0.65f}, {0.13f, 0.65f}, {0.20f, 0.72f});
        unit.LineTo(painter, 0.24f, 1.0f);
        painter.ClosePath();
        painter.SetFillColor(body);
        painter.Fill();
        for (int i = 0; i < Spines; ++i) {
            const float s = kSpineFirst + kSpineStep * static_cast<float>(i);
            Triangle(painter, unit, {s, 0.72f}, {s + 0.015f, 0.53f}, {s + 0.05f, 0.70f}, body);
        }
    }

    // 7. Horn.
    if (Visible(body)) {
        painter.BeginPath();
        // Both ends of the horn's root, here and at (0.30, 0.42), lie inside the head's outline,
        // so the head drawn next covers the joint.
        unit.MoveTo(painter, 0.33f, 0.30f);
        unit.CubicTo(painter, {0.26f, 0.20f}, {0.19f, 0.12f}, {0.12f, 0.04f});
        unit.CubicTo(painter, {0.21f, 0.16f}, {0.26f, 0.24f}, {0.30f, 0.42f});
        painter.ClosePath();
        painter.SetFillColor(body);
        painter.Fill();
    }

    // 8. Head, in the body colour whatever its alpha: a transparent body leaves a head-shaped
    // hole that only the line work outlines.
    painter.BeginPath();
    HeadUpperEdge(painter, unit);
    unit.LineTo(painter, 0.77f, 0.60f);
    unit.LineTo(painter, 0.73f, 0.62f);
    unit.LineTo(painter, 0.745f, 0.73f);
    unit.LineTo(painter, 0.45f, 0.74f);
    // Closing draws the last edge, from (0.45, 0.74) back to the neck at (0.22, 0.76).
    painter.ClosePath();
    painter.SetFillColor(body);
    painter.Fill();

    // 9. Head outline and scale lines.
    if (Visible(line)) {
        painter.BeginPath();
        // The edge is traced again in a new path because the fill's path also holds the lower
        // edges, which get no outline.
        HeadUpperEdge(painter, unit);
        TowerArt::RoundPen(painter, line, lw);
        painter.Stroke();
        painter.BeginPath();
        unit.MoveTo(painter, 0.28f, 0.34f);
        unit.CubicTo(painter, {0.38f, 0.25f}, {0.53f, 0.26f}, {0.63f, 0.38f});
        // A second move lifts the pen, so the two scale lines stay separate though they share one
        // stroke.
        unit.MoveTo(painter, 0.26f, 0.48f);
        unit.CubicTo(painter, {0.38f, 0.38f}, {0.56f, 0.40f}, {0.68f, 0.53f});
        TowerArt::RoundPen(painter, Faded(line, kScaleFade), kScaleWeight * lw);
        painter.Stroke();
    }

    // 10. Jaw, like the head whatever its alpha.
    painter.BeginPath();
    // The jaw starts at 0.77 while the head's lower edge lies at 0.73 to 0.74; that gap is the
    // open mouth.
    unit.MoveTo(painter, 0.45f, 0.77f);
    unit.CubicTo(painter, {0.55f, 0.79f}, {0.66f, 0.81f}, {0.745f, 0.77f});
    unit.LineTo(painter, 0.71f, 0.91f);
    unit.CubicTo(painter, {0.60f, 0.95f}, {0.51f, 0.93f}, {0.44f, 0.88f});
    painter.ClosePath();
    painter.SetFillColor(body);
    painter.Fill();

    // 11. Inside of the jaw, then the teeth hanging from the upper jaw.
    if (Visible(mouth)) {
        painter.BeginPath();
        // This shape lies within the jaw's outline, so it would vanish under the jaw if it were
        // filled first.
        unit.MoveTo(painter, 0.48f, 0.79f);
        unit.CubicTo(painter, {0.57f, 0.81f}, {0.66f, 0.82f}, {0.72f, 0.79f});
        unit.LineTo(painter, 0.70f, 0.87f);
        unit.CubicTo(painter, {0.60f, 0.90f}, {0.53f, 0.89f}, {0.47f, 0.85f});
        painter.ClosePath();
        painter.SetFillColor(Faded(mouth, kMouthFade));
        painter.Fill();
        const Color tooth = Faded(mouth, kToothFade);
        for (int i = 0; i < Teeth; ++i) {
            const float t = kToothFirst + kToothStep * static_cast<float>(i);
            // The tips reach down to 0.80, past the top of the mouth's inside at 0.79, so the
            // teeth have to follow that fill.
            Triangle(painter, unit, {t, 0.735f}, {t + 0.012f, 0.80f}, {t + 0.024f, 0.735f}, tooth);
        }
    }

    // 12. Eye and its slit pupil.
    if (Visible(eye)) {
        painter.BeginPath();
        unit.MoveTo(painter, 0.35f, 0.40f);
        // One curve arches over and the other returns below, meeting at (0.35, 0.40) and (0.50,
        // 0.40), which makes an almond.
        unit.CubicTo(painter, {0.39f, 0.33f}, {0.46f, 0.33f}, {0.50f, 0.40f});
        unit.CubicTo(painter, {0.46f, 0.46f}, {0.39f, 0.46f}, {0.35f, 0.40f});
        painter.ClosePath();
        painter.SetFillColor(eye);
        painter.Fill();
        // The pupil takes the body colour, so with a transparent body the eye stays plain.
        if (Visible(body)) {
            painter.BeginPath();
            unit.MoveTo(painter, 0.425f, 0.345f);
            unit.LineTo(painter, 0.425f, 0.455f);
            TowerArt::RoundPen(painter, body, std::max(kPupilWeight * lw, kMinLineWeight));
            painter.Stroke();
        }
    }

    // 13. Brow.
    if (Visible(line)) {
        painter.BeginPath();
        // Stroked after the eye, so a heavy line weight lays the brow over the eye and not under
        // it.
        unit.MoveTo(painter, 0.31f, 0.33f);
        unit.CubicTo(painter, {0.38f, 0.25f}, {0.48f, 0.25f}, {0.54f, 0.33f});
        TowerArt::RoundPen(painter, line, lw);
        painter.Stroke();
    }

    // 14. Breath: a near plume brighter than the glow, and a fainter one below it.
    if (Visible(fire)) {
        painter.BeginPath();
        unit.MoveTo(painter, 0.78f, 0.62f);
        unit.CubicTo(painter, {0.86f, 0.55f}, {0.94f, 0.59f}, {1.0f, 0.53f});
        unit.CubicTo(painter, {0.95f, 0.68f}, {0.86f, 0.72f}, {0.78f, 0.70f});
        painter.ClosePath();
        // The factor above 1 raises the alpha: 0.5 becomes 0.8, while 0.7 would be 1.12 and is
        // held at 1.
        painter.SetFillColor(Faded(fire, kNearPlumeFade));
        painter.Fill();
        painter.BeginPath();
        unit.MoveTo(painter, 0.79f, 0.76f);
        unit.CubicTo(painter, {0.87f, 0.73f}, {0.94f, 0.78f}, {1.0f, 0.74f});
        unit.CubicTo(painter, {0.93f, 0.86f}, {0.85f, 0.87f}, {0.79f, 0.83f});
        painter.ClosePath();
        painter.SetFillColor(Faded(fire, kFarPlumeFade));
        painter.Fill();
    }

    // 15. Ground strip, one line weight high along the bottom.
    TowerArt::FillRect(painter, box.X, box.Bottom() - lw, box.Right(), box.Bottom(), ground);
}

} // namespace Casino::Games::DragonTower
