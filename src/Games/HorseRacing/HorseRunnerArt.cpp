/*
 * Draws a galloping horse and its jockey as layered vector shapes, painted from back to front.
 * SetStride stores a gait phase and asks for a repaint, and Paint derives the whole pose from that
 * one number, so no other animation state is kept. Shapes are written in unit coordinates and
 * mapped onto the content box by UnitBox, while stroke widths and disc radii scale with the box's
 * shorter side. Colours are read from the resolved style on each paint.
 */
#include "Games/HorseRacing/HorseRunnerArt.h"

#include "GameArt/Shared/ArtResize.h"
#include "GameArt/Shared/UnitBox.h"
#include "Games/HorseRacing/HorseArtPens.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::HorseRacing {

using ArtPens::FillPolygon;
using ArtPens::Scaled;
using ArtPens::Shows;
using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using Shared::UnitBox;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The stroke unit: a twentieth of the shorter side, never under a pixel.
constexpr float kUnitOfSide = 0.05f;
constexpr float kMinUnit = 1.0f;
constexpr float kManeOfCoat = 0.6f;
constexpr float kTrimAlphaOfSilks = 0.55f;

constexpr Vec2 kHindHip{0.24f, 0.62f};
constexpr float kHindLength = 0.32f;
constexpr Vec2 kForeHip{0.62f, 0.58f};
constexpr float kForeLength = 0.36f;
// The fore leg runs half a cycle from the hind, the far pair this much from the near pair.
constexpr float kForePhase = 0.5f;
constexpr float kFarPhase = 0.18f;
constexpr float kLegWidth = 1.15f;
constexpr float kHoofWidth = 1.9f;
constexpr float kHoofBehind = 0.015f;
constexpr float kHoofAhead = 0.025f;

constexpr float kTailSway = 0.05f;
constexpr float kJockeyBob = 0.015f;
constexpr float kLineWidth = 0.9f;
constexpr float kArmWidth = 1.3f;
constexpr float kReinWidth = 1.1f;
constexpr float kEyeRadius = 0.55f;
constexpr float kMinEyeRadius = 1.0f;
constexpr float kCapRadius = 1.7f;
constexpr float kMinCapRadius = 2.0f;
constexpr int kManeStrands = 4;

struct Palette
{
    Color Coat;
    Color Mane;
    Color Silks;
    Color Trim;
};

void Pen(Painter2D& painter, const Color& colour, float width)
{
    ArtPens::Pen(painter, colour, width, Platform::Ui::LineCap::Round, Platform::Ui::LineJoin::Round);
}

void Line(Painter2D& painter, const UnitBox& unit, Vec2 from, Vec2 to, const Color& colour, float width)
{
    ArtPens::Line(painter, unit, from, to, colour, width, Platform::Ui::LineCap::Round,
                  Platform::Ui::LineJoin::Round);
}

// The centre and radius are not unit coordinates: callers map the centre through UnitBox first,
// and the single radius keeps the disc round when the box is not square.
void Disc(Painter2D& painter, Vec2 centre, float radius, const Color& colour)
{
    painter.BeginPath();
    painter.Arc(centre, radius, 0, 360);
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

// A pair of legs (hind, then fore half a cycle on), each the line hip–knee–hoof and its hoof.
void Legs(Painter2D& painter, const UnitBox& unit, float phase, const Color& colour, float s)
{
    for (const HorseRunnerArt::Leg& leg :
         {HorseRunnerArt::LegAt(kHindHip, kHindLength, phase),
          HorseRunnerArt::LegAt(kForeHip, kForeLength, phase + kForePhase)}) {
        painter.BeginPath();
        painter.MoveTo(unit.At(leg.Hip));
        painter.LineTo(unit.At(leg.Knee));
        painter.LineTo(unit.At(leg.Hoof));
        Pen(painter, colour, kLegWidth * s);
        painter.Stroke();
        Line(painter, unit, {leg.Hoof.X - kHoofBehind, leg.Hoof.Y}, {leg.Hoof.X + kHoofAhead, leg.Hoof.Y},
             colour, kHoofWidth * s);
    }
}

} // namespace

HorseRunnerArt::HorseRunnerArt()
{
    AddClass(kBaseClass);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& event) {
            if (!event.TransformOnly()) MarkDirtyRepaint();
        });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](Platform::Ui::GeometryChangedEvent& event) {
        if (Shared::ResizedEnough(_lastSize, event.NewRect)) MarkDirtyRepaint();
    });
}

void HorseRunnerArt::SetStride(float value)
{
    // A NaN would get past the threshold test below, since comparisons with it are false, and
    // would then spoil every coordinate that depends on the phase.
    if (!std::isfinite(value)) return;
    // Subtracting the floor also brings negatives into range: 2.37 gives 0.37 and -0.25 gives
    // 0.75. A tiny negative can round up to exactly 1, the same point of the cycle as 0.
    const float phase = std::clamp(value - std::floor(value), 0.0f, 1.0f);
    // The comparison is with the last stored phase, not the last value passed in, so slow movement
    // adds up: from 0.200, a call with 0.206 is dropped but 0.212 is taken.
    if (std::abs(phase - _stride) < kStrideStep) return;
    _stride = phase;
    MarkDirtyRepaint();
}

// While the cosine is negative (phase 0.25 to 0.75) the lift is zero, and the hoof slides back
// along the ground from 0.15 ahead of the hip to 0.15 behind it; in the other half it rises and
// swings forward. For the hind leg, phase 0.5 puts the hoof at height 0.94 and phase 0 raises it
// to 0.796. Phases above 1 need no wrapping because sine and cosine repeat.
HorseRunnerArt::Leg HorseRunnerArt::LegAt(Vec2 hip, float length, float phase)
{
    const float s = std::sin(kTwoPi * phase);
    const float k = std::cos(kTwoPi * phase);
    const float lift = std::max(0.0f, k) * length;
    return {hip,
            {hip.X + 0.06f * s - 0.02f, hip.Y + 0.5f * length - 0.26f * lift},
            {hip.X + 0.15f * s, hip.Y + length - 0.45f * lift}};
}

void HorseRunnerArt::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!ArtPens::Paintable(box)) return;
    const auto style = Resolved();
    Palette colours;
    colours.Coat = style.Color();
    if (!Shows(colours.Coat)) return;
    const Color tint = style.BackgroundTintColor();
    colours.Mane = Shows(tint) ? tint : Scaled(colours.Coat, kManeOfCoat);
    const Color silks = style.BorderTopColor();
    // Each fallback builds on the colour settled before it, so the order matters: with neither
    // border showing, the trim comes from the coat by way of the silks. Silks of alpha 0.8 give a
    // trim of alpha 0.44.
    colours.Silks = Shows(silks) ? silks : colours.Coat;
    const Color trim = style.BorderRightColor();
    colours.Trim = Shows(trim) ? trim : colours.Silks.WithAlpha(colours.Silks.A * kTrimAlphaOfSilks);

    // An 80 by 40 box gives a unit of 2, so leg strokes are 2.3 wide and hooves 3.8; once the
    // shorter side is under 20, the unit stays at 1.
    const float s = std::max(kMinUnit, kUnitOfSide * std::min(box.Width, box.Height));
    const float sigma = std::sin(kTwoPi * _stride);
    const UnitBox unit(box);
    Painter2D& painter = context.Painter();

    // 1. Far legs.
    Legs(painter, unit, _stride + kFarPhase, colours.Mane, s);

    // 2. Tail.
    const float d = kTailSway * sigma;
    // Only the points towards the tip carry d. The start and the last two points are fixed, so the
    // tail stays joined to the rump while it swings.
    painter.BeginPath();
    unit.MoveTo(painter, 0.18f, 0.46f);
    unit.CubicTo(painter, {0.08f, 0.42f + d}, {0.02f, 0.52f + d}, {0.0f, 0.66f + d});
    unit.CubicTo(painter, {0.05f, 0.58f + d}, {0.10f, 0.58f}, {0.17f, 0.58f});
    painter.ClosePath();
    painter.SetFillColor(colours.Mane);
    painter.Fill();

    // 3. Body.
    painter.BeginPath();
    unit.MoveTo(painter, 0.14f, 0.62f);
    unit.CubicTo(painter, {0.12f, 0.50f}, {0.18f, 0.44f}, {0.28f, 0.45f});
    unit.CubicTo(painter, {0.38f, 0.46f}, {0.48f, 0.46f}, {0.57f, 0.43f});
    unit.CubicTo(painter, {0.65f, 0.42f}, {0.70f, 0.46f}, {0.71f, 0.54f});
    unit.CubicTo(painter, {0.69f, 0.66f}, {0.58f, 0.72f}, {0.44f, 0.72f});
    unit.CubicTo(painter, {0.30f, 0.72f}, {0.18f, 0.70f}, {0.14f, 0.62f});
    painter.ClosePath();
    painter.SetFillColor(colours.Coat);
    painter.Fill();

    // 4. Neck and head, ear, eye, muzzle line.
    painter.BeginPath();
    unit.MoveTo(painter, 0.60f, 0.44f);
    unit.CubicTo(painter, {0.72f, 0.38f}, {0.80f, 0.30f}, {0.85f, 0.22f});
    unit.LineTo(painter, 0.99f, 0.30f);
    unit.LineTo(painter, 0.95f, 0.40f);
    unit.CubicTo(painter, {0.84f, 0.38f}, {0.74f, 0.48f}, {0.66f, 0.56f});
    painter.ClosePath();
    painter.SetFillColor(colours.Coat);
    painter.Fill();
    FillPolygon(painter, unit, {{0.84f, 0.23f}, {0.86f, 0.11f}, {0.90f, 0.23f}}, colours.Coat);
    Disc(painter, unit.At(0.89f, 0.28f), std::max(kEyeRadius * s, kMinEyeRadius), colours.Mane);
    Line(painter, unit, {0.99f, 0.30f}, {0.95f, 0.40f}, colours.Mane, kLineWidth * s);

    // 5. Mane strands.
    for (int k = 0; k < kManeStrands; ++k) {
        // Runs from 0 to 1 and spreads the roots up the neck from (0.62, 0.42) to (0.84, 0.23).
        // Dividing by the count less one needs at least two strands.
        const float step = static_cast<float>(k) / (kManeStrands - 1);
        const Vec2 root{0.62f + 0.22f * step, 0.42f - 0.19f * step};
        Line(painter, unit, root, {root.X - 0.10f, root.Y - 0.09f + 0.03f * sigma}, colours.Mane,
             kLineWidth * s);
    }

    // 6. Saddle cloth and its trim band.
    FillPolygon(painter, unit, {{0.30f, 0.45f}, {0.50f, 0.45f}, {0.50f, 0.66f}, {0.30f, 0.68f}},
                colours.Silks);
    FillPolygon(painter, unit, {{0.30f, 0.62f}, {0.50f, 0.61f}, {0.50f, 0.66f}, {0.30f, 0.68f}},
                colours.Trim);

    // 7. Jockey: body, arm, cap, reins and leg.
    const float b = kJockeyBob * sigma;
    // Points with b rise and fall with the jockey, while the far end of the reins and the lower
    // leg have fixed coordinates, so they keep their place against the horse.
    painter.BeginPath();
    unit.MoveTo(painter, 0.36f, 0.44f + b);
    unit.CubicTo(painter, {0.42f, 0.28f + b}, {0.54f, 0.20f + b}, {0.64f, 0.20f + b});
    unit.LineTo(painter, 0.66f, 0.30f + b);
    unit.CubicTo(painter, {0.56f, 0.30f + b}, {0.48f, 0.38f + b}, {0.46f, 0.46f + b});
    painter.ClosePath();
    painter.SetFillColor(colours.Silks);
    painter.Fill();
    Line(painter, unit, {0.46f, 0.30f + b}, {0.42f, 0.42f + b}, colours.Trim, kArmWidth * s);
    Disc(painter, unit.At(0.70f, 0.20f + b), std::max(kCapRadius * s, kMinCapRadius), colours.Silks);
    Line(painter, unit, {0.62f, 0.28f + b}, {0.72f, 0.38f}, colours.Mane, kReinWidth * s);
    painter.BeginPath();
    unit.MoveTo(painter, 0.44f, 0.42f + b);
    unit.LineTo(painter, 0.48f, 0.54f);
    unit.LineTo(painter, 0.56f, 0.56f);
    Pen(painter, colours.Mane, kReinWidth * s);
    painter.Stroke();

    // 8. Near legs.
    Legs(painter, unit, _stride, colours.Coat, s);
}

} // namespace Casino::Games::HorseRacing
