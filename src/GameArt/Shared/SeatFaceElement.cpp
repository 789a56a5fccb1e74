#include "GameArt/Shared/SeatFaceElement.h"

#include "Feel/PaintedArt.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Casino::Games::Shared {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

constexpr float kFullTurnDeg = 360.0f;
constexpr float kDashSlotDeg = kFullTurnDeg / SeatFaceElement::OpenRimDashes;
constexpr float kHalf = 0.5f;
// Float steps such as 0.50 -> 0.52 land a hair under MinTurnStep; they still count as a step.
constexpr float kStepSlack = 1e-5f;
// Shoulders are the upper half of a disc: from 9 o'clock over the top to 3 o'clock.
constexpr float kShoulderFromDeg = 180.0f;
constexpr float kShoulderToDeg = 360.0f;
constexpr float kHalfTurnDeg = 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

bool IsVisible(const Color& colour)
{
    return colour.A > 0;
}

void BeginRound(Painter2D& painter)
{
    painter.BeginPath();
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
}

void FillDisc(Painter2D& painter, Vec2 centre, float radius, const Color& colour)
{
    BeginRound(painter);
    PainterShapes::TraceCircle(painter, centre, radius);
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

void StrokeArc(Painter2D& painter, Vec2 centre, float radius, float fromDeg, float toDeg, float width,
               const Color& colour)
{
    BeginRound(painter);
    painter.Arc(centre, radius, fromDeg, toDeg);
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.Stroke();
}

// The shoulders: the upper half of a disc low in the face, cut to the ring (radius ringR about
// the face's centre) so their flat base never shows below the round face.
void FillShoulders(Painter2D& painter, float cx, float cy, float y0, float d, float ringR,
                   const Color& colour)
{
    const Vec2 centre{cx, y0 + SeatFaceElement::ShoulderY * d};
    const float radius = SeatFaceElement::ShoulderR * d;
    BeginRound(painter);
    // Where the shoulder circle crosses the ring: t down the centre line from the face's centre,
    // h to either side.
    const float apart = centre.Y - cy;
    const float t = (apart * apart + ringR * ringR - radius * radius) / (2 * apart);
    const float h2 = ringR * ringR - t * t;
    if (apart > 0 && h2 > 0 && t < apart) {
        const float h = std::sqrt(h2);
        const float rightOnShoulder = std::atan2(t - apart, h) * kRadToDeg;
        const float rightOnRing = std::atan2(t, h) * kRadToDeg;
        painter.Arc(centre, radius, -kHalfTurnDeg - rightOnShoulder, rightOnShoulder);
        painter.Arc({cx, cy}, ringR, rightOnRing, kHalfTurnDeg - rightOnRing);
    } else {
        painter.Arc(centre, radius, kShoulderFromDeg, kShoulderToDeg);
    }
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

} // namespace

SeatFaceElement::SeatFaceElement()
{
    AddClass(BaseClass);
    // Empty from the start, so the class list matches the state from the first frame.
    AddClass(EmptyClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void SeatFaceElement::SetOccupant(SeatOccupant occupant)
{
    if (occupant == _occupant) return;
    _occupant = occupant;
    EnableClass(EmptyClass, occupant == SeatOccupant::Empty);
    EnableClass(BotClass, occupant == SeatOccupant::Bot);
    MarkDirtyRepaint();
}

void SeatFaceElement::SetTurn(bool onTurn, float timeLeft)
{
    // Not a number counts as a turn without a known time: it would reach the rasterizer as a NaN sweep.
    const float left = std::isnan(timeLeft) || timeLeft < 0 ? -1.0f : std::min(timeLeft, 1.0f);
    const bool sameKind = (left < 0) == (_turnLeft < 0);
    if (onTurn == _turn && sameKind && std::abs(left - _turnLeft) < MinTurnStep - kStepSlack) return;
    _turn = onTurn;
    _turnLeft = left;
    EnableClass(TurnClass, onTurn);
    MarkDirtyRepaint();
}

void SeatFaceElement::SetAway(bool away)
{
    EnableClass(AwayClass, away);
}

void SeatFaceElement::SetMine(bool mine)
{
    EnableClass(MineClass, mine);
}

void SeatFaceElement::SetColour(int slot, int slotCount)
{
    const std::string prefix(ColourClassPrefix);
    for (int i = 0; i < slotCount; ++i)
        RemoveClass(prefix + std::to_string(i));
    if (slot >= 0 && slot < slotCount) AddClass(prefix + std::to_string(slot));
}

void SeatFaceElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    // NaN fails both comparisons, so a box not laid out yet draws nothing.
    if (!(box.Width > MinBoxSide) || !(box.Height > MinBoxSide)) return;
    const auto style = Resolved();

    const Color text = style.Color();
    const Color borderRight = style.BorderRightColor();
    const Color borderTop = style.BorderTopColor();
    const Color rim = IsVisible(text) ? text : IsVisible(borderRight) ? borderRight : borderTop;
    if (!IsVisible(rim)) return;
    const Color edge = IsVisible(borderRight) ? borderRight : rim;
    const Color borderLeft = style.BorderLeftColor();
    const Color highlight = IsVisible(borderLeft) ? borderLeft : edge;
    const Color figure = IsVisible(borderTop) ? borderTop : rim;

    const float d = std::min(box.Width, box.Height);
    const float x0 = box.X + (box.Width - d) * kHalf;
    const float y0 = box.Y + (box.Height - d) * kHalf;
    const float cx = x0 + d * kHalf, cy = y0 + d * kHalf;
    const float r = d * kHalf - RimWidth * d * kHalf;
    Painter2D& painter = context.Painter();

    // Dome: largest disc first; each smaller one sits higher and nearer the highlight colour.
    const float lightY = y0 + DomeLightY * d;
    const float lightX = x0 + DomeLightX * d;
    for (int n = DomeRings; n >= 1; --n) {
        const float f = static_cast<float>(n) / DomeRings;
        FillDisc(painter, {lightX + (cx - lightX) * f, lightY + (cy - lightY) * f}, r * f,
                 Color::Lerp(highlight, edge, f));
    }

    if (_occupant == SeatOccupant::Human) {
        FillDisc(painter, {cx, y0 + HeadY * d}, HeadR * d, figure);
        FillShoulders(painter, cx, cy, y0, d, r, figure);
    } else if (_occupant == SeatOccupant::Bot) {
        const float headTop = y0 + BotHeadY * d - BotHeadH * d * kHalf;
        const Vec2 tip{cx, y0 + BotAntennaTop * d};
        BeginRound(painter);
        painter.MoveTo({cx, headTop});
        painter.LineTo(tip);
        painter.SetStrokeColor(figure);
        painter.SetLineWidth(
            std::max(BotStemMinWidth * d, Client::Feel::ArtLength(*this, "--seat-stem-width")));
        painter.Stroke();
        FillDisc(painter, tip, BotAntennaR * d, figure);
        const Rect head{cx - BotHeadW * d * kHalf, headTop, BotHeadW * d, BotHeadH * d};
        painter.SetFillColor(figure);
        painter.BeginPath();
        PainterShapes::TraceRoundedRect(painter, head, BotCorner * d);
        painter.Fill();
        for (const float side : {-1.0f, 1.0f})
            FillDisc(painter, {cx + side * BotEyeDx * d, y0 + BotHeadY * d}, BotEyeR * d, edge);
        FillShoulders(painter, cx, cy, y0, d, r, figure);
    }

    const float lineWidth = RimWidth * d;
    if (_occupant == SeatOccupant::Empty) {
        const float dashDeg = kDashSlotDeg * (1.0f - OpenRimGap);
        for (int i = 0; i < OpenRimDashes; ++i) {
            const float from = kDashSlotDeg * static_cast<float>(i);
            StrokeArc(painter, {cx, cy}, r, from, from + dashDeg, lineWidth, rim);
        }
    } else {
        StrokeArc(painter, {cx, cy}, r, 0, kFullTurnDeg, lineWidth, rim);
    }

    const Color arc = style.BackgroundTintColor();
    if (_turn && IsVisible(arc)) {
        const float sweep = _turnLeft < 0 ? kFullTurnDeg : _turnLeft * kFullTurnDeg;
        if (sweep > MinTurnSweepDeg)
            StrokeArc(painter, {cx, cy}, r, TurnArcStart, TurnArcStart + sweep, lineWidth, arc);
    }
}

} // namespace Casino::Games::Shared
