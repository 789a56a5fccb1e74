/*
 * Draws the coin and the arena floor as vector paths whose colours and line weight are read from
 * the resolved style at paint time. The coin has two ways of showing a turn: SetTurns stores it
 * and Paint flattens the drawing itself, while SetFlight has Paint draw the face square and
 * flattens the whole element through its style scale. _inFlight selects between them, and
 * EndFlight must undo the scale before the first way is used again. The arena keeps no state and
 * borrows the coin's ellipse helpers.
 */
#include "Games/HeadTail/HeadTailCoinElement.h"

#include "Games/HeadTail/HeadTailRules.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Casino::Games::HeadTail {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Below this a flight's scale is left as it was.
constexpr float kScaleStep = 1e-3f;
// An eighth of a full turn, 45 degrees; it sets the quatrefoil's dots between the diamond's
// corners.
constexpr float kQuarter = std::numbers::pi_v<float> / 4.0f;

// Sun
constexpr float kSunDisc = 0.2f;
constexpr int32_t kSunDiscPoints = 20;
constexpr int32_t kRays = 12;
// Half a ray's width at its foot, as an angle in radians; the foot and tip below are fractions of
// the coin's radius.
constexpr float kRayHalf = 0.055f;
constexpr float kRayFoot = 0.34f;
constexpr float kRayTip = 0.74f;
constexpr float kSunRing = 0.3f;
constexpr int32_t kSunRingPoints = 24;
// Quatrefoil
constexpr float kDiamond = 0.72f;
constexpr float kInnerDiamond = 0.3f;
constexpr float kDotAt = 0.44f;
constexpr float kDotRadius = 0.09f;
constexpr int32_t kDotPoints = 12;

bool Visible(const Color& c)
{
    return c.A > 0;
}

bool Usable(float v)
{
    // NaN fails the first comparison, so it is refused along with zero, negatives and infinity.
    return v > 0 && std::isfinite(v);
}

void TraceEllipse(Painter2D& painter, float cx, float cy, float rx, float ry, int32_t segments)
{
    painter.BeginPath();
    for (int32_t i = 0; i < segments; ++i) {
        // The angle stops one step short of a full turn, and ClosePath draws the last side.
        const float a = static_cast<float>(i) / static_cast<float>(segments) * kTau;
        const Vec2 p{cx + rx * std::cos(a), cy + ry * std::sin(a)};
        if (i == 0)
            painter.MoveTo(p);
        else
            painter.LineTo(p);
    }
    painter.ClosePath();
}

void RoundLines(Painter2D& painter)
{
    painter.SetLineCap(LineCap::Round);
    painter.SetLineJoin(LineJoin::Round);
}

} // namespace

// ---- coin

HeadTailCoinElement::HeadTailCoinElement()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

void HeadTailCoinElement::SetFace(HeadTailFace face)
{
    if (face == _face) return;
    // In flight Paint reads _flightFace instead, so a face set in the air shows from the next
    // SetFlight.
    _face = face;
    MarkDirtyRepaint();
}

void HeadTailCoinElement::SetStruck(bool struck)
{
    if (struck == _struck) return;
    _struck = struck;
    MarkDirtyRepaint();
}

void HeadTailCoinElement::SetTurns(float turns)
{
    // Comes before the comparison so that a flight ends even when the turn is unchanged.
    EndFlight();
    const float diff = std::abs(turns - _turns);
    const float scale = std::max(std::abs(turns), std::abs(_turns));
    // The relative test alone fails when both turns are 0, since 0 < 0 is false; the tiny absolute
    // bound makes them count as the same.
    const bool same = diff < scale * 1e-6f || diff < 8.0f * std::numeric_limits<float>::denorm_min();
    if (same) return;
    _turns = turns;
    MarkDirtyRepaint();
}

void HeadTailCoinElement::SetFlight(float turns)
{
    // The cosine is the face's apparent height. At 0.1 turns it is about 0.81, so the coin's own
    // face shows with its device; at 0.22 it is about 0.19 and the device is hidden; at 0.3 it is
    // about -0.31, so the other face shows, device included.
    const float t = std::cos(turns * kTau);
    const HeadTailFace shown = t >= 0 ? _face : HeadTailRules::Other(_face);
    const float b = std::max(std::abs(t), EdgeFloor);
    const bool device = b > DeviceHide;
    // Entering flight always repaints, because the last painting may already be flattened by its
    // turn and the scale would flatten it again.
    if (!_inFlight || shown != _flightFace || device != _flightDevice) {
        _inFlight = true;
        _flightFace = shown;
        _flightDevice = device;
        MarkDirtyRepaint();
    }
    // Stored before the early return below, so Turns() stays current even when the scale is left
    // alone.
    _turns = turns;
    // A change the eye cannot tell restyles nothing.
    if (std::abs(b - _flightScale) < kScaleStep) return;
    // Holds the last scale written, not the last one computed, so slow changes add up until they
    // reach the step.
    _flightScale = b;
    Style().SetScale(1.0f, b);
}

void HeadTailCoinElement::EndFlight()
{
    if (!_inFlight) return;
    _inFlight = false;
    // Must match the cleared style: with an old value kept here, the next flight could take its
    // first scale for unchanged and skip writing it.
    _flightScale = 1;
    // Paint flattens the face itself from now on, so a flight scale left on the element would
    // flatten it twice.
    Style().SetScale(std::nullopt, std::nullopt);
    MarkDirtyRepaint();
}

Vec2 HeadTailCoinElement::At(float cx, float cy, float rx, float ry, float angle, float radius)
{
    // Each axis is scaled by its own radius, so shapes placed through here flatten along with the
    // coin. Y grows downwards, so a quarter turn points to the bottom.
    return {cx + std::cos(angle) * rx * radius, cy + std::sin(angle) * ry * radius};
}

void HeadTailCoinElement::FillEllipse(Painter2D& painter, float cx, float cy, float rx, float ry,
                                      int32_t segments)
{
    // Also catches NaN; a flattened or empty ellipse leaves the painter's path untouched.
    if (!(rx > 0) || !(ry > 0)) return;
    TraceEllipse(painter, cx, cy, rx, ry, segments);
    painter.Fill();
}

void HeadTailCoinElement::StrokeEllipse(Painter2D& painter, float cx, float cy, float rx, float ry,
                                        int32_t segments)
{
    if (!(rx > 0) || !(ry > 0)) return;
    TraceEllipse(painter, cx, cy, rx, ry, segments);
    painter.Stroke();
}

void HeadTailCoinElement::DrawSun(Painter2D& painter, float cx, float cy, float rx, float ry, float weight,
                                  const Color& ink)
{
    painter.SetFillColor(ink);
    painter.SetStrokeColor(ink);
    FillEllipse(painter, cx, cy, rx * kSunDisc, ry * kSunDisc, kSunDiscPoints);
    for (int32_t i = 0; i < kRays; ++i) {
        // Ray 3 of 12 sits at a quarter turn and points straight down. Its foot spans 0.055
        // radians to either side at 0.34 of the radius, narrowing to a point at 0.74.
        const float a = static_cast<float>(i) / static_cast<float>(kRays) * kTau;
        painter.BeginPath();
        painter.MoveTo(At(cx, cy, rx, ry, a - kRayHalf, kRayFoot));
        painter.LineTo(At(cx, cy, rx, ry, a, kRayTip));
        painter.LineTo(At(cx, cy, rx, ry, a + kRayHalf, kRayFoot));
        painter.ClosePath();
        painter.Fill();
    }
    painter.SetLineWidth(weight);
    // At 0.3 the ring runs between the disc's rim at 0.2 and the feet of the rays at 0.34.
    StrokeEllipse(painter, cx, cy, rx * kSunRing, ry * kSunRing, kSunRingPoints);
}

void HeadTailCoinElement::DrawQuatrefoil(Painter2D& painter, float cx, float cy, float rx, float ry,
                                         float weight, const Color& ink)
{
    painter.SetFillColor(ink);
    painter.SetStrokeColor(ink);
    // Traces the path and leaves it pending, so the caller decides whether to stroke it, as for
    // the outline, or fill it, as for the centre.
    const auto diamond = [&](float k) {
        painter.BeginPath();
        painter.MoveTo({cx, cy - k * ry});
        painter.LineTo({cx + k * rx, cy});
        painter.LineTo({cx, cy + k * ry});
        painter.LineTo({cx - k * rx, cy});
        painter.ClosePath();
    };
    diamond(kDiamond);
    painter.SetLineWidth(2 * weight);
    painter.Stroke();
    diamond(kInnerDiamond);
    painter.Fill();
    for (int32_t i = 0; i < 4; ++i) {
        // Gives 45, 135, 225 and 315 degrees. In those directions the outline lies at 0.72 / √2,
        // about 0.51, so dot centres at 0.44 fall inside it.
        const float a = static_cast<float>(i) * 0.25f * kTau + kQuarter;
        const Vec2 c = At(cx, cy, rx, ry, a, kDotAt);
        FillEllipse(painter, c.X, c.Y, kDotRadius * rx, kDotRadius * ry, kDotPoints);
    }
}

// Layers are painted back to front: edge, face, rim with milling, device, strike. Changing that
// order would let the face cover the marks on it.
void HeadTailCoinElement::Paint(Painter2D& painter) const
{
    const Platform::Ui::Rect box = ContentRect();
    const float w = box.Width;
    const float h = box.Height;
    if (!Usable(w) || !Usable(h)) return;
    const auto style = Resolved();
    const float weight = std::max(style.BorderBottomWidth(), 0.0f);
    const Color face = style.BackgroundTintColor();
    // A missing line weight or a clear face tint leaves the whole coin undrawn, strike included.
    if (!(weight > 0) || !Visible(face)) return;
    const float r = std::min(w, h) * CoinRadius;
    if (!(r > 0)) return;
    const float cx = box.X + w / 2;
    const float cy = box.Y + h / 2;
    // In flight the face is drawn square and the element's scale squashes it.
    const float t = _inFlight ? 1.0f : std::cos(_turns * kTau);
    const HeadTailFace shown = _inFlight ? _flightFace : t >= 0 ? _face : HeadTailRules::Other(_face);
    // The floor keeps an edge-on coin at a twentieth of its height, so it never thins to nothing.
    const float b = _inFlight ? 1.0f : std::max(std::abs(t), EdgeFloor);
    const bool detail = _inFlight ? _flightDevice : b > DeviceHide;
    const float ry = r * b;
    // The edge drops further as the coin tilts. At 0.4 turns b is about 0.81, so d is about 0.029
    // of the radius; square on, and in flight, b is 1 and d is 0, which skips the edge.
    const float d = r * Thickness * (1 - b);
    RoundLines(painter);

    const Color edge = style.BorderRightColor();
    if (d > 0 && Visible(edge)) {
        painter.SetFillColor(edge);
        FillEllipse(painter, cx, cy + d, r, std::max(ry, r * EdgeFloor), Segments);
    }
    painter.SetFillColor(face);
    FillEllipse(painter, cx, cy, r, ry, Segments);

    const Color rim = style.BorderTopColor();
    if (Visible(rim)) {
        painter.SetStrokeColor(rim);
        painter.SetLineWidth(weight);
        StrokeEllipse(painter, cx, cy, r * RimRadius, ry * RimRadius, Segments);
        if (detail) {
            for (int32_t i = 0; i < MillTeeth; ++i) {
                // Teeth reuse the rim's colour and weight set above, so a clear rim means no
                // milling either.
                const float a = static_cast<float>(i) / static_cast<float>(MillTeeth) * kTau;
                painter.BeginPath();
                painter.MoveTo(At(cx, cy, r, ry, a, MillInner));
                painter.LineTo(At(cx, cy, r, ry, a, 1.0f));
                painter.Stroke();
            }
        }
    }
    const Color ink = style.Color();
    if (detail && Visible(ink)) {
        // A face that is neither Heads nor Tails leaves the coin blank.
        if (shown == HeadTailFace::Heads)
            DrawSun(painter, cx, cy, r, ry, weight, ink);
        else if (shown == HeadTailFace::Tails)
            DrawQuatrefoil(painter, cx, cy, r, ry, weight, ink);
    }
    const Color strike = style.BorderLeftColor();
    if (_struck && Visible(strike)) {
        painter.SetStrokeColor(strike);
        painter.SetLineWidth(2 * weight);
        painter.BeginPath();
        // The ends lie 0.8 of the radius out on both axes, about 1.13 along the diagonal, so the
        // bar runs past the rim on both sides. It does not depend on detail and stays at steep
        // tilts.
        painter.MoveTo({cx - StrikeHalf * r, cy + StrikeHalf * ry});
        painter.LineTo({cx + StrikeHalf * r, cy - StrikeHalf * ry});
        painter.Stroke();
    }
}

// ---- arena

HeadTailArenaElement::HeadTailArenaElement()
{
    AddClass("ht-screen__arena");
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

void HeadTailArenaElement::FillEllipse(Painter2D& painter, float cx, float cy, float rx, float ry,
                                       int32_t segments)
{
    HeadTailCoinElement::FillEllipse(painter, cx, cy, rx, ry, segments);
}

void HeadTailArenaElement::StrokeEllipse(Painter2D& painter, float cx, float cy, float rx, float ry,
                                         int32_t segments)
{
    HeadTailCoinElement::StrokeEllipse(painter, cx, cy, rx, ry, segments);
}

void HeadTailArenaElement::Paint(Painter2D& painter) const
{
    const Platform::Ui::Rect box = ContentRect();
    const float w = box.Width;
    const float h = box.Height;
    if (!Usable(w) || !Usable(h)) return;
    const auto style = Resolved();
    const float weight = std::max(style.BorderBottomWidth(), 0.0f);
    const Color rings = style.Color();
    const Color floor = style.BackgroundTintColor();
    const Color horizon = style.BorderTopColor();
    // One visible colour is enough to go on; each layer below checks its own.
    if (!(weight > 0) || (!Visible(rings) && !Visible(floor) && !Visible(horizon))) return;
    const float cx = box.X + w / 2;
    const float cy = box.Y + CentreDown * h;
    // A 400 by 300 box puts the centre 216 down, with rx 256 and ry about 66.6. As rx exceeds half
    // the width, the outer ring runs past both sides of the box.
    const float rx = (w / 2) * Spread;
    const float ry = rx * Flatten;
    if (!(rx > 0) || !(ry > 0)) return;
    RoundLines(painter);
    if (Visible(floor)) {
        painter.SetFillColor(floor);
        // Filled before the rings so that they stay visible on top; at 0.74 it reaches just beyond
        // the middle ring at 0.7.
        FillEllipse(painter, cx, cy, FloorShare * rx, FloorShare * ry, Segments);
    }
    if (Visible(rings)) {
        painter.SetStrokeColor(rings);
        painter.SetLineWidth(weight);
        for (const float s : {1.0f, 0.7f, 0.4f})
            StrokeEllipse(painter, cx, cy, rx * s, ry * s, Segments);
    }
    if (Visible(horizon)) {
        painter.SetStrokeColor(horizon);
        painter.SetLineWidth(weight);
        painter.BeginPath();
        // The height cy - ry is the top of the outer ring, so the horizon touches it there. In a
        // box 400 wide the line runs from 24 to 376.
        painter.MoveTo({box.X + HorizonInset * w, cy - ry});
        painter.LineTo({box.X + (1 - HorizonInset) * w, cy - ry});
        painter.Stroke();
    }
}

} // namespace Casino::Games::HeadTail
