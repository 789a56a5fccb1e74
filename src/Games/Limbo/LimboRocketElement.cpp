/*
 * Draws the rocket as flat discs and polygons computed from a stored pose and the element's
 * resolved style. The setters only record state and mark the element dirty; the drawing happens in
 * Paint, which the constructor wires in as the element's content painter. Shapes are given in a
 * frame measured in half-lengths, so one style radius scales the whole rocket, and they are
 * painted back to front, later ones covering earlier ones.
 */
#include "Games/Limbo/LimboRocketElement.h"

#include "Games/Limbo/LimboArtPaint.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>
#include <numbers>

namespace Casino::Games::Limbo {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float kGlowFade = 0.55f;
constexpr float kGlowCore = 0.5f;
constexpr float kThreeFlamesAbove = 1.4f;
constexpr float kHalfInk = 0.5f;
constexpr float kOuterFlameInk = 0.2f;
constexpr float kFinInk = 0.8f;
// The rocket's own frame, in half-lengths, +u towards the nose.
constexpr float kTail = -0.62f;
constexpr float kShoulder = 0.32f;
constexpr float kBodyHalf = 0.26f;
constexpr float kBandFrom = -0.48f;

} // namespace

LimboRocketElement::LimboRocketElement()
{
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

void LimboRocketElement::SetPlume(bool on)
{
    if (on == _plume) return;
    _plume = on;
    MarkDirtyRepaint();
}

void LimboRocketElement::SetPose(Vec2 position, float headingDeg)
{
    _pos = position;
    _headingDeg = headingDeg;
    // A pose set while hidden is kept without a repaint; Show marks the element dirty, so the
    // rocket first appears at the latest pose.
    if (_flying) MarkDirtyRepaint();
}

void LimboRocketElement::Show()
{
    if (_flying) return;
    _flying = true;
    MarkDirtyRepaint();
}

void LimboRocketElement::Hide()
{
    if (!_flying) return;
    _flying = false;
    MarkDirtyRepaint();
}

float LimboRocketElement::HalfLength() const
{
    return LimboArt::Length(Resolved().BorderTopLeftRadius());
}

void LimboRocketElement::Paint(Painter2D& painter) const
{
    if (!_flying) return;
    const auto box = ContentRect();
    if (!LimboArt::Usable(box.Width) || !LimboArt::Usable(box.Height)) return;
    const auto style = Resolved();
    const float hl = LimboArt::Length(style.BorderTopLeftRadius());
    const Color body = style.Color();
    // This return also protects the division by hl in the flame step below. The negated test stops
    // a NaN as well as zero.
    if (!(hl > 0) || !LimboArt::Visible(body)) return;
    const Color nose = LimboArt::Visible(style.BorderRightColor()) ? style.BorderRightColor() : body;
    const Color flame = style.BorderTopColor();
    const Color glow = style.BorderLeftColor();
    const float g = LimboArt::Length(style.BorderBottomLeftRadius());
    const float theta = _headingDeg * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(theta), s = std::sin(theta);
    // Turns (u, v) by the heading, scales by hl and moves it to _pos. At the default heading of
    // -90 degrees the nose at(1, 0) lands hl above _pos, since y grows downwards.
    const auto at = [&](float u, float v) {
        return Vec2{_pos.X + hl * (u * c - v * s), _pos.Y + hl * (u * s + v * c)};
    };

    // 1. Glow, widest and faintest first.
    if (g > 0 && LimboArt::Visible(glow)) {
        for (int k = GlowRings; k >= 1; --k) {
            const float share = static_cast<float>(k) / GlowRings;
            painter.SetFillColor(glow.WithAlpha(glow.A * (1 - kGlowFade * share)));
            // With k at 3 the radius is g + 0.5 hl at 45% of the glow's alpha; with k at 1 it is g
            // / 3 + 0.5 hl at about 82%. The discs overlap, so the glow is densest at the centre.
            LimboArt::FillDisc(painter, _pos, g * share + kGlowCore * hl);
        }
    }
    // 2. Flame: two tongues, and a third when the plume reaches past 1.4.
    if (LimboArt::Visible(flame)) {
        // The tongues stretch with the glow radius: hl 10 and g 6 give l = 1.48, which is past 1.4
        // and adds the third tongue. Without the plume l stays 1, so there are two at most.
        const float l = _plume ? 1 + PlumeGain * g / hl : 1.0f;
        painter.SetFillColor(flame);
        LimboArt::FillPolygon(painter, {at(kTail, 0.2f), at(kTail, -0.2f), at(kTail - 0.85f * l, 0)});
        painter.SetFillColor(flame.WithAlpha(flame.A * kHalfInk));
        LimboArt::FillPolygon(painter, {at(kTail, 0.34f), at(kTail, -0.34f), at(kTail - 1.45f * l, 0)});
        if (l > kThreeFlamesAbove) {
            painter.SetFillColor(flame.WithAlpha(flame.A * kOuterFlameInk));
            LimboArt::FillPolygon(painter, {at(kTail, 0.48f), at(kTail, -0.48f), at(kTail - 2 * l, 0)});
        }
    }
    // 3. Fins.
    painter.SetFillColor(body.WithAlpha(body.A * kFinInk));
    LimboArt::FillPolygon(painter, {at(-0.2f, 0.18f), at(kTail, 0.78f), at(kTail, 0.18f)});
    LimboArt::FillPolygon(painter, {at(-0.2f, -0.18f), at(kTail, -0.78f), at(kTail, -0.18f)});
    // 4. Body.
    painter.SetFillColor(body);
    LimboArt::FillPolygon(painter, {at(kShoulder, kBodyHalf), at(kShoulder, -kBodyHalf),
                                    at(kTail, -kBodyHalf), at(kTail, kBodyHalf)});
    // 5. Tail band.
    painter.SetFillColor(body.WithAlpha(body.A * kFinInk));
    LimboArt::FillPolygon(painter, {at(kBandFrom, kBodyHalf), at(kBandFrom, -kBodyHalf),
                                    at(kTail, -kBodyHalf), at(kTail, kBodyHalf)});
    // 6. Nose.
    painter.SetFillColor(nose);
    LimboArt::FillPolygon(painter, {at(1, 0), at(kShoulder, -kBodyHalf), at(kShoulder, kBodyHalf)});
}

} // namespace Casino::Games::Limbo
