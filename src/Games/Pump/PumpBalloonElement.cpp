#include "Games/Pump/PumpBalloonElement.h"

#include "Games/Pump/PumpArt.h"
#include "Games/Pump/PumpArtPaths.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Casino::Games::Pump {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using namespace PumpArtPaths;

namespace {

// How the pending pump swells the balloon: wider than tall, as a squeezed balloon does.
constexpr float kStrainWiden = 0.075f;
constexpr float kStrainLengthen = 0.02f;
constexpr float kKnotDrop = 0.47f; // of the height, below the centre
constexpr float kTubeWidth = 1.5f; // of the stroke
constexpr float kTubeReach = 0.35f;
// Knot triangle in knot units (0.6 of the radius, else 2 strokes).
constexpr float kKnotShare = 0.6f;
constexpr float kKnotStrokes = 2.0f;
constexpr float kKnotRise = 0.9f;
constexpr float kKnotFall = 1.1f;
// The air ticks of a pending pump: where along the tube, how far left of it, how long.
constexpr std::array<float, 3> kAirAt{0.22f, 0.48f, 0.74f};
constexpr float kAirOffset = 0.1f;
constexpr float kAirLength = 0.1f;
constexpr float kHeldRing = 1.12f;
// Stress lines: the first line's height in half-heights, the gap between lines, and the curve in
// half-widths (start, first control, second control, end) with its vertical lift.
constexpr float kStressFirst = -0.45f;
constexpr float kStressGap = 0.3f;
constexpr float kStressFrom = 0.16f;
constexpr float kStressC1 = 0.52f;
constexpr float kStressC2 = 0.66f;
constexpr float kStressTo = 0.78f;
constexpr float kStressLiftC1 = -0.1f;
constexpr float kStressLiftC2 = 0.06f;
constexpr float kStressLiftTo = 0.02f;
// Nozzle, in nozzle half-widths d and nozzle heights.
constexpr float kConeTop = 0.74f;
constexpr float kConeFoot = 0.88f;
constexpr float kBaseShare = 0.22f; // of the nozzle height, at the bottom
constexpr float kHandleFrom = 0.52f;
constexpr float kHandleTo = 1.1f;
constexpr float kHandleRise = 0.34f;
constexpr float kHandleWidth = 1.6f;
constexpr float kRibFirst = 0.32f;
constexpr float kRibGap = 0.22f;
constexpr int kRibs = 3;
constexpr float kRibHalf = 0.56f;
constexpr float kRibWidth = 0.6f;
constexpr float kMinRibWidth = 1.0f;
// Jitter's hash: two odd multipliers mixing seed and index, then a finalising multiply.
constexpr uint32_t kSeedPrime = 374761393u;
constexpr uint32_t kIndexPrime = 668265263u;
constexpr uint32_t kMixPrime = 1274126177u;
constexpr uint32_t kJitterSteps = 1024u;

// The body outline, then the shade crescent and the highlight, as points P(u, v) of the
// balloon's half-size box: a start and closed cubic curves (first control, second control, end).
constexpr Vec2 kBodyFrom{0.0f, -1.0f};
constexpr std::array<Curve, 4> kBody{
    Curve{{0.62f, -1.0f}, {1.0f, -0.52f}, {1.0f, -0.04f}},
    Curve{{1.0f, 0.52f}, {0.44f, 0.86f}, {0.0f, 0.94f}},
    Curve{{-0.44f, 0.86f}, {-1.0f, 0.52f}, {-1.0f, -0.04f}},
    Curve{{-1.0f, -0.52f}, {-0.62f, -1.0f}, {0.0f, -1.0f}},
};
constexpr Vec2 kShadeFrom{0.3f, -0.9f};
constexpr std::array<Curve, 3> kShade{
    Curve{{0.84f, -0.6f}, {1.0f, -0.1f}, {0.86f, 0.42f}},
    Curve{{0.72f, 0.72f}, {0.4f, 0.88f}, {0.1f, 0.94f}},
    Curve{{0.56f, 0.62f}, {0.8f, 0.18f}, {0.3f, -0.9f}},
};
constexpr Vec2 kLightFrom{-0.52f, -0.62f};
constexpr std::array<Curve, 2> kLight{
    Curve{{-0.7f, -0.34f}, {-0.66f, 0.02f}, {-0.44f, 0.14f}},
    Curve{{-0.5f, -0.16f}, {-0.44f, -0.44f}, {-0.52f, -0.62f}},
};

// v rounded to the nearest integer, a half to the even one, whatever the rounding mode.
int RoundHalfEven(float v)
{
    const float below = std::floor(v);
    const float over = v - below;
    const int whole = static_cast<int>(below);
    if (over > 0.5f) return whole + 1;
    if (over < 0.5f) return whole;
    return whole % 2 == 0 ? whole : whole + 1;
}

} // namespace

PumpBalloonElement::PumpBalloonElement()
{
    // Three layers, each repainted only by what moves it: the nozzle (this element's own
    // drawing, still), the room glow (the fill) and the balloon (the fill, strain and burst).
    Platform::Ui::PaintedElement::Wire(*this, [this](Platform::Ui::MeshGenerationContext& context) {
        Rect box;
        Palette ink;
        const bool drawn = Read(*this, box, ink);
        // A colour transition repaints this element alone, frame by frame: the layers follow.
        if (!Same(ink, _painted)) {
            _painted = ink;
            Repaint(true);
        }
        if (!drawn) return;
        Painter2D& painter = context.Painter();
        painter.SetLineCap(Platform::Ui::LineCap::Round);
        painter.SetLineJoin(Platform::Ui::LineJoin::Round);
        PaintNozzle(painter, box, ink);
    });
    _glow = Layer(
        [this](Painter2D& painter, const Rect& box, const Palette& ink) { PaintGlow(painter, box, ink); });
    _body = Layer(
        [this](Painter2D& painter, const Rect& box, const Palette& ink) { PaintBalloon(painter, box, ink); });
    // The layers paint from this element's style: a new palette repaints them too.
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& e) {
            if (!e.TransformOnly()) Repaint(true);
        });
}

std::shared_ptr<Platform::Ui::Element> PumpBalloonElement::Layer(LayerPaint paint)
{
    auto layer = std::make_shared<Platform::Ui::Element>();
    layer->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::PaintedElement::FillParent(layer->Style());
    layer->AddPaintCallback(
        [this, layer = layer.get(), paint = std::move(paint)](Platform::Ui::MeshGenerationContext& context) {
            Rect box;
            Palette ink;
            if (!Read(*layer, box, ink)) return;
            Painter2D& painter = context.Painter();
            painter.SetLineCap(Platform::Ui::LineCap::Round);
            painter.SetLineJoin(Platform::Ui::LineJoin::Round);
            paint(painter, box, ink);
        });
    Add(layer);
    return layer;
}

bool PumpBalloonElement::Same(const Palette& a, const Palette& b)
{
    return a.Skin == b.Skin && a.Shade == b.Shade && a.Lit == b.Lit && a.Ink == b.Ink && a.Metal == b.Metal &&
           a.Stroke == b.Stroke && a.KnotUnit == b.KnotUnit;
}

void PumpBalloonElement::Repaint(bool glowToo)
{
    MarkDirtyRepaint();
    if (_body) _body->MarkDirtyRepaint();
    if (glowToo && _glow) _glow->MarkDirtyRepaint();
}

void PumpBalloonElement::SetUnit(float value, float& field, bool glowToo)
{
    float held = 0;
    if (!PumpArt::Unit(value, held) || PumpArt::Approximately(held, field)) return;
    field = held;
    Repaint(glowToo);
}

void PumpBalloonElement::SetFill(float fill)
{
    SetUnit(fill, _fill, true);
}

void PumpBalloonElement::SetStrain(float strain)
{
    SetUnit(strain, _strain, false);
}

void PumpBalloonElement::SetBurstProgress(float progress)
{
    SetUnit(progress, _burst, false);
}

void PumpBalloonElement::SetSeed(int seed)
{
    if (seed == _seed) return;
    _seed = seed;
    Repaint(false);
}

void PumpBalloonElement::SetPhase(PumpArtPhase phase)
{
    if (phase == _phase) return;
    _phase = phase;
    if (phase == PumpArtPhase::Burst) {
        _strain = 0;
    } else {
        _burst = 0;
        if (phase != PumpArtPhase::Straining) _strain = 0;
    }
    Repaint(true);
}

Vec2 PumpBalloonElement::Rotate(Vec2 point, Vec2 pivot, float degrees)
{
    if (PumpArt::Approximately(degrees, 0.0f)) return point;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float dx = point.X - pivot.X, dy = point.Y - pivot.Y;
    return {pivot.X + dx * c - dy * s, pivot.Y + dx * s + dy * c};
}

float PumpBalloonElement::Jitter(int seed, int index)
{
    // 1. Mix in wrapping unsigned arithmetic: a negative seed or a large index must not overflow.
    uint32_t h = static_cast<uint32_t>(seed) * kSeedPrime + static_cast<uint32_t>(index) * kIndexPrime + 1u;
    // 2.-4. Fold the high bits down twice around a multiply.
    h ^= h >> 13;
    h *= kMixPrime;
    h ^= h >> 16;
    // 5. Keep ten bits.
    return static_cast<float>(h & (kJitterSteps - 1u)) / static_cast<float>(kJitterSteps);
}

bool PumpBalloonElement::Read(const Platform::Ui::Element& layer, Rect& box, Palette& ink) const
{
    const auto style = Resolved();
    ink = Palette{style.Color(),
                  style.BackgroundTintColor(),
                  style.BorderLeftColor(),
                  style.BorderRightColor(),
                  style.BorderTopColor(),
                  PumpArt::Size(style.BorderBottomWidth()),
                  PumpArt::Size(style.BorderTopLeftRadius())};
    box = ContentRect();
    if (!(std::isfinite(box.Width) && box.Width > 0) || !(std::isfinite(box.Height) && box.Height > 0))
        return false;
    // A layer lies over the padding box: its drawing moves by where it lies.
    if (&layer != this) {
        const Rect at = layer.Layout();
        if (!std::isfinite(at.X) || !std::isfinite(at.Y)) return false;
        box.X -= at.X;
        box.Y -= at.Y;
    }
    return ink.Stroke > 0;
}

bool PumpBalloonElement::Place(const Rect& box, float strain, Shape& shape) const
{
    // 1. The balloon lives above the nozzle, in the square that fits there.
    const float above = (1.0f - NozzleHeight) * box.Height;
    const float c = std::min(box.Width, above) * (MinSide + (MaxSide - MinSide) * _fill);
    if (!(c > 0)) return false;
    // 2. A pending pump swells it unevenly.
    shape.Width = c * (1.0f + kStrainWiden * strain);
    shape.Height = c * (1.0f + kStrainLengthen * strain);
    shape.Radius = std::max(shape.Width, shape.Height) / 2;
    // 3. Centred across, and down in the space above the nozzle.
    shape.Centre = {box.X + box.Width / 2,
                    box.Y + std::max(above - shape.Height, 0.0f) * FloatAnchor + shape.Height / 2};
    shape.Knot = {shape.Centre.X, shape.Centre.Y + kKnotDrop * shape.Height};
    shape.Mouth = {shape.Centre.X, box.Y + above};
    return true;
}

void PumpBalloonElement::PaintGlow(Painter2D& painter, const Rect& box, const Palette& ink) const
{
    // The room glow: discs from 2.15 R in to 1.16 R, stacking densest near the balloon. It follows
    // the fill, not a pending pump's swell, so a strain repaints the body alone, not the room.
    Shape shape;
    if (_phase == PumpArtPhase::Burst || !Place(box, 0.0f, shape)) return;
    const Color glow = PumpArt::Faded(ink.Skin, GlowAlpha);
    if (!(shape.Radius > 0) || !PumpArt::Visible(glow)) return;
    for (int i = 0; i < GlowRings; ++i) {
        const float share = 1.0f - static_cast<float>(i) / GlowRings;
        FillDisc(painter, shape.Centre, shape.Radius * (1.0f + (GlowReach - 1.0f) * share), glow);
    }
}

void PumpBalloonElement::PaintBalloon(Painter2D& painter, const Rect& box, const Palette& ink) const
{
    Shape shape;
    if (!Place(box, _strain, shape)) return;
    if (_phase == PumpArtPhase::Burst)
        PaintBurst(painter, shape, ink);
    else
        PaintWhole(painter, shape, ink);
}

void PumpBalloonElement::PaintNozzle(Painter2D& painter, const Rect& box, const Palette& ink) const
{
    const float d = NozzleHalf * std::min(box.Width, box.Height);
    const float cx = box.X + box.Width / 2;
    const float y0 = box.Y + (1.0f - NozzleHeight) * box.Height;
    const float y1 = box.Y + box.Height;
    if (!(d > 0) || !(y1 > y0)) return;
    const float yb = y1 - kBaseShare * (y1 - y0);
    // 1.-2. The cone and its base, in metal.
    if (PumpArt::Visible(ink.Metal)) {
        FillPolygon(painter,
                    {Vec2{cx - kConeTop * d, y0}, Vec2{cx + kConeTop * d, y0}, Vec2{cx + kConeFoot * d, yb},
                     Vec2{cx - kConeFoot * d, yb}},
                    ink.Metal);
        FillPolygon(painter, {Vec2{cx - d, yb}, Vec2{cx + d, yb}, Vec2{cx + d, y1}, Vec2{cx - d, y1}},
                    ink.Metal);
    }
    if (!PumpArt::Visible(ink.Lit)) return;
    // 3. The lip, 4. the handle, 5. the ribs.
    StrokeLine(painter, {cx - kConeTop * d, y0}, {cx + kConeTop * d, y0}, ink.Lit, ink.Stroke);
    StrokeLine(painter, {cx - kHandleFrom * d, y0}, {cx - kHandleTo * d, y0 - kHandleRise * (y1 - y0)},
               ink.Lit, kHandleWidth * ink.Stroke);
    const Color rib = PumpArt::Faded(ink.Lit, RibShare);
    if (!PumpArt::Visible(rib)) return;
    for (int i = 0; i < kRibs; ++i) {
        const float ry = y0 + (yb - y0) * (kRibFirst + kRibGap * static_cast<float>(i));
        StrokeLine(painter, {cx - kRibHalf * d, ry}, {cx + kRibHalf * d, ry}, rib,
                   std::max(kRibWidth * ink.Stroke, kMinRibWidth));
    }
}

void PumpBalloonElement::PaintWhole(Painter2D& painter, const Shape& shape, const Palette& ink) const
{
    const Vec2 centre = shape.Centre;
    // 1. The room glow is its own layer, under this one. 2. The tube, bowing out at the nozzle and back at
    // the knot.
    const float d = shape.Mouth.Y - shape.Knot.Y;
    if (d > 0 && PumpArt::Visible(ink.Metal)) {
        painter.BeginPath();
        painter.MoveTo(shape.Mouth);
        painter.BezierCurveTo({shape.Mouth.X - TubeBowOut * d, shape.Mouth.Y - kTubeReach * d},
                              {shape.Knot.X + TubeBowBack * d, shape.Knot.Y + kTubeReach * d}, shape.Knot);
        StrokeWith(painter, ink.Metal, kTubeWidth * ink.Stroke);
    }
    // 3. Air rising through the tube while a pump is pending.
    if (_phase == PumpArtPhase::Straining && d > 0 && PumpArt::Visible(ink.Lit)) {
        for (const float a : kAirAt) {
            const Vec2 at{shape.Mouth.X + a * (shape.Knot.X - shape.Mouth.X) - kAirOffset * d,
                          shape.Mouth.Y + a * (shape.Knot.Y - shape.Mouth.Y)};
            const float half = kAirLength * d / 2;
            StrokeLine(painter, {at.X, at.Y + half}, {at.X, at.Y - half}, ink.Lit, ink.Stroke);
        }
    }
    // 4. The body, 5. the knot, 6. the stress lines.
    PaintBody(painter, shape, ink);
    if (PumpArt::Visible(ink.Shade)) {
        const float u = ink.KnotUnit > 0 ? kKnotShare * ink.KnotUnit : kKnotStrokes * ink.Stroke;
        const Vec2 k = shape.Knot;
        FillPolygon(painter,
                    {Vec2{k.X - u, k.Y - kKnotRise * u}, Vec2{k.X + u, k.Y - kKnotRise * u},
                     Vec2{k.X, k.Y + kKnotFall * u}},
                    ink.Shade);
    }
    PaintStress(painter, shape, ink);
    // 7. The ring of a held balloon.
    if (_phase == PumpArtPhase::Held && PumpArt::Visible(ink.Lit)) {
        StrokeCircle(painter, centre, kHeldRing * shape.Radius, ink.Lit, ink.Stroke);
    }
}

void PumpBalloonElement::PaintBody(Painter2D& painter, const Shape& shape, const Palette& ink) const
{
    const Box at{shape.Centre, shape.Width / 2, shape.Height / 2};
    if (PumpArt::Visible(ink.Skin)) {
        TraceCurves(painter, at, kBodyFrom, kBody);
        painter.SetFillColor(ink.Skin);
        painter.Fill();
    }
    if (PumpArt::Visible(ink.Shade)) {
        TraceCurves(painter, at, kShadeFrom, kShade);
        painter.SetFillColor(ink.Shade);
        painter.Fill();
    }
    if (!PumpArt::Visible(ink.Lit)) return;
    TraceCurves(painter, at, kLightFrom, kLight);
    painter.SetFillColor(ink.Lit);
    painter.Fill();
    TraceCurves(painter, at, kBodyFrom, kBody);
    StrokeWith(painter, ink.Lit, RimShare * ink.Stroke);
}

void PumpBalloonElement::PaintStress(Painter2D& painter, const Shape& shape, const Palette& ink) const
{
    // Banker's rounding: fill 0.125 gives none and 0.375 gives two, as the tiers were tuned.
    const int lines = std::min(RoundHalfEven(_fill * MaxStressArcs), MaxStressArcs);
    if (lines < 1 || !PumpArt::Visible(ink.Shade)) return;
    const float hw = shape.Width / 2, hh = shape.Height / 2;
    const Vec2 c = shape.Centre;
    for (int i = 0; i < lines; ++i) {
        const float l = kStressGap * static_cast<float>(i) + kStressFirst;
        painter.BeginPath();
        painter.MoveTo({c.X + kStressFrom * hw, c.Y + hh * l});
        painter.BezierCurveTo({c.X + kStressC1 * hw, c.Y + hh * (l + kStressLiftC1)},
                              {c.X + kStressC2 * hw, c.Y + hh * (l + kStressLiftC2)},
                              {c.X + kStressTo * hw, c.Y + hh * (l + kStressLiftTo)});
        StrokeWith(painter, ink.Shade, ink.Stroke);
    }
}

} // namespace Casino::Games::Pump
