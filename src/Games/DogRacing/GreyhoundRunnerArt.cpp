/*
 * Draws a running greyhound as layered vector shapes whose pose follows from one stored phase.
 * SetStride wraps and stores that phase and asks for a repaint; Paint then derives the legs, tail
 * and loin from it, so a frame needs no other animation state. Sizes and colours are read afresh
 * at each painting, which is why resizes and style changes only have to mark the element dirty.
 * Shapes are laid down from far to near, and that order alone decides what covers what.
 */
#include "Games/DogRacing/GreyhoundRunnerArt.h"

#include "GameArt/Shared/ArtResize.h"
#include "GameArt/Shared/UnitBox.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::DogRacing {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using Shared::UnitBox;

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kUnitOfSide = 0.05f;
constexpr float kTailSwing = 0.08f;
constexpr float kLoinFlex = 0.035f;

// Zero, negative and NaN sizes fail the first test; the second turns away infinity.
bool Usable(float v)
{
    return v > 0 && std::isfinite(v);
}

// Widths are shares of the drawing's unit, never under 1, so thin strokes stay visible on a small
// element.
float Pen(float s, float share)
{
    return std::max(1.0f, share * s);
}

void Line(Painter2D& painter, const UnitBox& box, Vec2 from, Vec2 to)
{
    painter.BeginPath();
    painter.MoveTo(box.At(from));
    painter.LineTo(box.At(to));
    painter.Stroke();
}

// Uses the stroke colour, caps and joins already set on the painter, but changes the line width,
// so whatever strokes next must set its own.
void PaintLeg(Painter2D& painter, const UnitBox& box, float s, const GreyhoundRunnerArt::LegPoints& leg)
{
    painter.SetLineWidth(Pen(s, 0.9f));
    painter.BeginPath();
    painter.MoveTo(box.At(leg.Top));
    painter.LineTo(box.At(leg.Knee));
    painter.LineTo(box.At(leg.Foot));
    painter.Stroke();
    // The paw: a short bar along the ground, a little longer in front.
    painter.SetLineWidth(Pen(s, 1.5f));
    Line(painter, box, {leg.Foot.X - 0.015f, leg.Foot.Y}, {leg.Foot.X + 0.02f, leg.Foot.Y});
}

// Both legs of one side share a phase, the fore leg running 0.06 ahead. At stride 0.25 the near
// legs use 0.25 and 0.31, and the far pair, led by a further 0.1, uses 0.35 and 0.41. Phases past
// 1 need no wrapping, since Leg only feeds them to sine and cosine.
void PaintLegPair(Painter2D& painter, const UnitBox& box, float s, float phase, const Color& colour)
{
    painter.SetStrokeColor(colour);
    PaintLeg(painter, box, s,
             GreyhoundRunnerArt::Leg(GreyhoundRunnerArt::Hip, GreyhoundRunnerArt::LegLength, -1, phase));
    PaintLeg(painter, box, s,
             GreyhoundRunnerArt::Leg(GreyhoundRunnerArt::Shoulder, GreyhoundRunnerArt::LegLength, 1,
                                     phase + GreyhoundRunnerArt::ForeLegLead));
}

} // namespace

GreyhoundRunnerArt::GreyhoundRunnerArt()
{
    // The drawing takes no pointer input, so it does not block what lies behind it.
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](Platform::Ui::GeometryChangedEvent& event) {
        if (Shared::ResizedEnough(_lastSize, event.NewRect)) MarkDirtyRepaint();
    });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent&) { MarkDirtyRepaint(); });
}

void GreyhoundRunnerArt::SetStride(float value)
{
    // A NaN would pass the step test below, because comparisons with it are false, and would end
    // up in the drawn coordinates.
    if (!std::isfinite(value)) return;
    // Subtracting the floor wraps in both directions: 2.25 gives 0.25 and -0.25 gives 0.75.
    const float phase = std::clamp(value - std::floor(value), 0.0f, 1.0f);
    // A skipped value is not stored, so small steps add up against the last accepted phase: from
    // 0.5, 0.504 and 0.508 are dropped and 0.512 is taken. Storing it before this test would let a
    // slow gait freeze.
    if (std::abs(phase - _stride) < StrideStep) return;
    _stride = phase;
    MarkDirtyRepaint();
}

// Y grows downwards, so lifting subtracts. For the hip at (0.22, 0.62), length 0.3 and direction
// -1, phase 0 puts the foot on the ground at Y 0.92; at phase 0.5 the lift is the full 0.3, which
// raises the foot to 0.755 and puts the knee at (0.25, 0.674).
GreyhoundRunnerArt::LegPoints GreyhoundRunnerArt::Leg(Vec2 top, float length, float direction, float phase)
{
    // 1. The foot lifts only in the half of the cycle where the cosine is negative.
    const float sn = std::sin(kTwoPi * phase);
    const float cs = std::cos(kTwoPi * phase);
    const float lift = std::max(0.0f, -cs) * length;
    // 2. The knee swings a little and rises by 0.3 of the lift; 3. the foot swings further and
    // rises by 0.55 of it.
    const Vec2 knee{top.X + direction * (0.07f * sn - 0.03f), top.Y + 0.48f * length - 0.3f * lift};
    const Vec2 foot{top.X + 0.2f * direction * sn, top.Y + length - 0.55f * lift};
    return {top, knee, foot};
}

void GreyhoundRunnerArt::Paint(Painter2D& painter) const
{
    const Platform::Ui::Rect bound = LocalBound();
    const float w = bound.Width;
    const float h = bound.Height;
    if (!Usable(w) || !Usable(h)) return;
    const auto style = Resolved();
    const Color coat = style.Color();
    if (coat.A <= 0) return;
    Color ink = style.BackgroundTintColor();
    // The ink fallback darkens the coat but keeps its alpha, while the trim fallback below keeps
    // the colour and thins the alpha.
    if (ink.A <= 0) ink = {coat.R * InkShade, coat.G * InkShade, coat.B * InkShade, coat.A};
    Color jacket = style.BorderTopColor();
    // The jacket must be settled before the trim, which falls back on it; with neither styled, the
    // trim becomes the coat at 55 % of its alpha.
    if (jacket.A <= 0) jacket = coat;
    Color trim = style.BorderRightColor();
    if (trim.A <= 0) trim = jacket.WithAlpha(jacket.A * TrimFade);

    const UnitBox box({0, 0, w, h});
    // The shorter side sets the pen unit, so strokes do not thicken when the box is stretched one
    // way: 200 by 120 gives 6, and a 0.9 share draws 5.4 wide.
    const float s = std::max(1.0f, kUnitOfSide * std::min(w, h));
    const float wave = std::sin(kTwoPi * _stride);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);

    // 1. Far legs first, so the body covers their tops.
    PaintLegPair(painter, box, s, _stride + FarLegLead, ink);

    // 2. The tail whips up and down once per stride.
    const float tail = kTailSwing * wave;
    painter.SetStrokeColor(coat);
    painter.SetLineWidth(Pen(s, 0.8f));
    painter.BeginPath();
    // The root stays fixed while the other three points shift together, so the tail swings without
    // leaving the body. At phase 0.25 its tip drops from 0.34 to 0.42.
    box.MoveTo(painter, 0.14f, 0.52f);
    box.CubicTo(painter, {0.06f, 0.56f + tail}, {0.02f, 0.44f + tail}, {0.06f, 0.34f + tail});
    painter.Stroke();

    // 3. Deep chest.
    painter.SetFillColor(coat);
    painter.BeginPath();
    box.MoveTo(painter, 0.5f, 0.4f);
    box.CubicTo(painter, {0.62f, 0.4f}, {0.7f, 0.46f}, {0.72f, 0.54f});
    box.CubicTo(painter, {0.7f, 0.66f}, {0.62f, 0.72f}, {0.52f, 0.7f});
    box.CubicTo(painter, {0.46f, 0.68f}, {0.44f, 0.54f}, {0.5f, 0.4f});
    painter.ClosePath();
    painter.Fill();

    // 4. Tucked loin: the back flexes up as the belly drops, and back again.
    const float b = kLoinFlex * wave;
    painter.BeginPath();
    // The start by the chest and the rump points carry no flex, so the loin stays joined to its
    // neighbours while it moves. At phase 0.25 the back's control points rise from 0.38 to 0.345
    // and the belly falls from 0.6 to 0.635.
    box.MoveTo(painter, 0.52f, 0.42f);
    box.CubicTo(painter, {0.42f, 0.38f - b}, {0.3f, 0.38f - b}, {0.2f, 0.44f});
    box.CubicTo(painter, {0.12f, 0.48f}, {0.1f, 0.6f}, {0.16f, 0.68f});
    box.CubicTo(painter, {0.24f, 0.72f}, {0.3f, 0.66f}, {0.36f, 0.6f + b});
    box.CubicTo(painter, {0.44f, 0.6f + b}, {0.5f, 0.6f}, {0.54f, 0.62f});
    painter.ClosePath();
    painter.Fill();

    // 5. Neck and head, the ear, the eye.
    painter.BeginPath();
    box.MoveTo(painter, 0.66f, 0.42f);
    box.CubicTo(painter, {0.76f, 0.34f}, {0.84f, 0.3f}, {0.92f, 0.3f});
    box.LineTo(painter, 1.0f, 0.36f);
    box.LineTo(painter, 0.92f, 0.42f);
    box.CubicTo(painter, {0.84f, 0.44f}, {0.76f, 0.5f}, {0.7f, 0.56f});
    painter.ClosePath();
    painter.Fill();
    painter.BeginPath();
    box.Polygon(painter, {{0.86f, 0.3f}, {0.82f, 0.2f}, {0.9f, 0.26f}});
    painter.Fill();
    // Chest, loin, neck and ear all use the coat fill set once at the chest, so the switch to ink
    // has to wait until the ear is filled.
    painter.SetFillColor(ink);
    painter.BeginPath();
    // The radius is in drawn units rather than box units, which keeps the eye round in a box that
    // is not square.
    painter.Arc(box.At(0.91f, 0.34f), std::max(1.0f, 0.5f * s), 0, 360);
    painter.Fill();

    // 6. The muzzle's cage and its three straps.
    painter.SetStrokeColor(ink);
    painter.SetLineWidth(Pen(s, 0.6f));
    painter.BeginPath();
    box.MoveTo(painter, 0.93f, 0.29f);
    box.LineTo(painter, 1.0f, 0.35f);
    box.LineTo(painter, 0.93f, 0.43f);
    painter.Stroke();
    // The straps shorten towards the nose to stay within the cage: the first runs from 0.3 to
    // 0.42, the last from 0.33 to 0.4.
    for (int i = 0; i < 3; ++i) {
        const float u = 0.94f + 0.02f * static_cast<float>(i);
        Line(painter, box, {u, 0.3f + 0.015f * static_cast<float>(i)},
             {u, 0.42f - 0.01f * static_cast<float>(i)});
    }

    // 7. The racing jacket and its trim stripes.
    painter.SetFillColor(jacket);
    painter.BeginPath();
    // The jacket goes over the finished body and under the near legs, so it must stay between
    // those two steps.
    box.MoveTo(painter, 0.36f, 0.4f);
    box.CubicTo(painter, {0.46f, 0.36f}, {0.56f, 0.38f}, {0.62f, 0.44f});
    box.LineTo(painter, 0.58f, 0.62f);
    box.CubicTo(painter, {0.5f, 0.58f}, {0.42f, 0.56f}, {0.36f, 0.58f});
    painter.ClosePath();
    painter.Fill();
    painter.SetStrokeColor(trim);
    painter.SetLineWidth(Pen(s, 1.1f));
    Line(painter, box, {0.46f, 0.38f}, {0.42f, 0.57f});
    // This stripe follows the jacket's front edge; the other crosses nearer its middle.
    Line(painter, box, {0.62f, 0.43f}, {0.58f, 0.6f});

    // 8. Near legs last, over the body.
    PaintLegPair(painter, box, s, _stride, coat);
}

} // namespace Casino::Games::DogRacing
