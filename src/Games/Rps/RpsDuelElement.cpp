/*
 * Draws two facing hands with a seam and an impact burst between them, and animates them through
 * rest, count, reveal and settlement. The element paints the seam itself; the burst and the hands
 * are child layers, so motion is a translate on a layer and needs no new drawing. Phase methods
 * store state, then Reshape repaints a hand whose shape changed and Pose places both. Painting
 * measures afresh through FrameNow, from this element's content box and style. No method checks
 * the order of calls, but the house's throw shows only after Throw.
 */
#include "Games/Rps/RpsDuelElement.h"

#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Rps {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRaySpreadDeg = 34;
// Each ray starts at this share of its length from the centre, which leaves the middle of the
// burst open.
constexpr float kRayFoot = 0.35f;

bool Visible(const Color& c)
{
    return c.A > 0;
}

// NaN must be caught first because clamp would pass it on. Both infinities also give 0, so
// positive infinity does not count as a finished animation.
float Unit(float t)
{
    return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
}

} // namespace

RpsDuelElement::RpsDuelElement()
{
    AddClass("rps-duel");
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { PaintSeam(context.Painter()); });
    // The layers read this element's box and style, not their own: they take its size and are
    // told to draw again when its style or geometry changes.
    const auto layer = [this](auto paint) {
        auto child = std::make_shared<Platform::Ui::Element>();
        // The callback holds a raw pointer to its own child; a shared one would make the child
        // keep itself alive.
        Platform::Ui::PaintedElement::Wire(
            *child, [paint, raw = child.get()](Platform::Ui::MeshGenerationContext& context) {
                // FrameNow measures in this element's coordinates while a layer paints in its own,
                // so the painters subtract the layer's offset: with the layer at 8, a centre at
                // 108 is painted at 100. A position that is not yet finite counts as 0.
                const Platform::Ui::Rect at = raw->Layout();
                const Vec2 origin{std::isfinite(at.X) ? at.X : 0.0f, std::isfinite(at.Y) ? at.Y : 0.0f};
                paint(context.Painter(), origin);
            });
        Platform::Ui::PaintedElement::FillParent(child->Style());
        Add(child);
        return child;
    };
    // The burst is added first and so lies under both hands. Pose moves only hands to the end of
    // the child list, which keeps it there.
    _burst = layer([this](Painter2D& painter, Vec2 origin) { PaintBurst(painter, origin); });
    _houseHand = layer([this](Painter2D& painter, Vec2 origin) { PaintHand(painter, origin, true); });
    _playerHand = layer([this](Painter2D& painter, Vec2 origin) { PaintHand(painter, origin, false); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](Platform::Ui::GeometryChangedEvent&) {
        for (const auto& child : {_burst, _houseHand, _playerHand})
            child->MarkDirtyRepaint();
        // The translates are in pixels derived from the content size, so they go stale with the
        // old geometry.
        Pose();
    });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& event) {
            // A transform-only change affects neither the colours nor the sizes the layers draw
            // from, so their drawings can stay.
            if (event.TransformOnly() || event.Unchanged()) return;
            for (const auto& child : {_burst, _houseHand, _playerHand})
                child->MarkDirtyRepaint();
            Pose();
        });
}

// The pick stays hidden behind a fist while the count runs.
RpsHandShape RpsDuelElement::PlayerShape() const noexcept
{
    return _phase == RpsDuelPhase::Count ? RpsHandShape::Fist : _player;
}

RpsHandShape RpsDuelElement::HouseShape() const noexcept
{
    return _houseShown ? _house : RpsHandShape::Fist;
}

void RpsDuelElement::Reset(RpsHandShape playerPick)
{
    _phase = RpsDuelPhase::Rest;
    _player = playerPick;
    _house = RpsHandShape::Fist;
    _houseShown = false;
    _pump = _drive = _impact = 0;
    // The impact was zeroed directly, not through SetImpact, so the burst has to be told to redraw
    // or its old rays would remain.
    _burst->MarkDirtyRepaint();
    Reshape();
    Pose();
}

// During the count PlayerShape still answers with a fist, so a pick made then is stored without a
// repaint.
void RpsDuelElement::SetPlayerPick(RpsHandShape shape)
{
    _player = shape;
    Reshape();
}

void RpsDuelElement::BeginCount()
{
    _phase = RpsDuelPhase::Count;
    _house = RpsHandShape::Fist;
    _houseShown = false;
    _pump = _drive = _impact = 0;
    _burst->MarkDirtyRepaint();
    Reshape();
    Pose();
}

void RpsDuelElement::SetPump(float t)
{
    _pump = Unit(t);
    Pose();
}

void RpsDuelElement::Throw(RpsHandShape player, RpsHandShape house)
{
    _phase = RpsDuelPhase::Reveal;
    _player = player;
    _house = house;
    _houseShown = true;
    _pump = _drive = _impact = 0;
    _burst->MarkDirtyRepaint();
    Reshape();
    Pose();
}

void RpsDuelElement::SetImpact(float t)
{
    const float impact = Unit(t);
    // Animation ticks often repeat a value, such as 1 at the end; equal ones cost no repaint. Unit
    // has removed NaN, which would never compare equal.
    if (impact == _impact) return;
    _impact = impact;
    _burst->MarkDirtyRepaint();
}

void RpsDuelElement::Settle(std::string_view word, float progress)
{
    _phase = RpsDuelPhase::Settled;
    const float p = Unit(progress);
    // The word is from the player's side: "win" at 0.5 drives both hands right by half the push,
    // "loss" at 0.5 drives them left, and other words leave them centred.
    _drive = word == "win" ? p : word == "loss" ? -p : 0.0f;
    Reshape();
    Pose();
}

// Every other word, known or not, gives the fist.
RpsHandShape RpsDuelElement::ShapeOf(std::string_view throwName) noexcept
{
    if (throwName == "paper") return RpsHandShape::Palm;
    if (throwName == "scissors") return RpsHandShape::Vee;
    return RpsHandShape::Fist;
}

// Leaves the path unpainted, so the caller can fill it, stroke it or do both.
void RpsDuelElement::Trace(Painter2D& painter, const Box& box, const RpsHandPath& path)
{
    const auto at = [&](Vec2 p) {
        // Mirroring flips only the horizontal: in a box at left 100 and width 50, a point at 0.2
        // lands on 110, or on 140 when mirrored.
        const float u = box.Mirrored ? 1 - p.X : p.X;
        return Vec2{box.Left + box.Width * u, box.Top + box.Height * p.Y};
    };
    painter.BeginPath();
    for (const RpsHandStep& step : path.Steps) {
        switch (step.Kind) {
        case RpsHandStep::Verb::Move:
            painter.MoveTo(at(step.A));
            break;
        case RpsHandStep::Verb::Line:
            painter.LineTo(at(step.A));
            break;
        case RpsHandStep::Verb::Curve:
            painter.BezierCurveTo(at(step.A), at(step.B), at(step.C));
            break;
        case RpsHandStep::Verb::Close:
            painter.ClosePath();
            break;
        }
    }
}

void RpsDuelElement::DrawHand(Painter2D& painter, const Box& box, RpsHandShape shape, const Color& ink,
                              const Color& shade, const Color& keyline, float stroke, float litShift)
{
    const std::vector<RpsHandPath>& paths = PathsOf(shape);
    const auto pass = [&](const Box& at, const Color& colour, float width, bool outline) {
        painter.SetFillColor(colour);
        painter.SetStrokeColor(colour);
        painter.SetLineWidth(width);
        for (const RpsHandPath& path : paths) {
            if (path.Steps.empty()) continue;
            Trace(painter, at, path);
            // Such paths are stroked in every pass at that pass's width; outline decides only
            // whether filled paths get a stroke as well.
            if (path.StrokeOnly) {
                painter.Stroke();
                continue;
            }
            painter.Fill();
            if (outline) painter.Stroke();
        }
    };
    // A thick silhouette behind the hand, then its shade, then its lit face nudged toward its own
    // forearm and up, so the shade shows as a thin rim below and toward the fingertips.
    if (Visible(keyline) && stroke > 0) pass(box, keyline, KeylineScale * stroke, true);
    // With outline off, the width matters only to stroke-only paths, and the minimum of 1 keeps
    // them visible when the style's stroke is 0.
    pass(box, shade, std::max(stroke, 1.0f), false);
    Box lit = box;
    lit.Left += litShift * LitOffset * box.Width;
    lit.Top -= LitOffset * box.Height;
    pass(lit, ink, std::max(stroke, 1.0f), false);
}

std::optional<RpsDuelElement::Frame> RpsDuelElement::FrameNow() const
{
    const Platform::Ui::Rect content = ContentRect();
    Frame f;
    f.X = content.X;
    f.Y = content.Y;
    f.W = content.Width;
    f.H = content.Height;
    // The negated comparisons reject NaN as well as zero and negative sizes, so nothing is painted
    // before a usable layout exists.
    if (!(f.W > 0) || !(f.H > 0) || !std::isfinite(f.W) || !std::isfinite(f.H)) return std::nullopt;
    // Style properties serve as colour slots here: text colour and background tint ink the player
    // and the house, the left and right borders shade them, the bottom border gives the keyline
    // and the stroke width, and the top border the seam.
    const auto style = Resolved();
    f.PlayerInk = style.Color();
    f.HouseInk = style.BackgroundTintColor();
    // One invisible ink stops all painting, the seam and burst included; a missing shade merely
    // falls back to its ink.
    if (!Visible(f.PlayerInk) || !Visible(f.HouseInk)) return std::nullopt;
    f.PlayerShade = Visible(style.BorderLeftColor()) ? style.BorderLeftColor() : f.PlayerInk;
    f.HouseShade = Visible(style.BorderRightColor()) ? style.BorderRightColor() : f.HouseInk;
    f.Keyline = style.BorderBottomColor();
    f.Seam = style.BorderTopColor();
    // The tighter limit wins: if the width allows a height of 80 and the height allows 60, the
    // hand is 60 high.
    f.HandH = std::min(f.W * HandOfWidth / HandAspect, f.H * HandOfHeight);
    if (!(f.HandH > 0)) return std::nullopt;
    f.HandW = HandAspect * f.HandH;
    f.Cx = f.X + f.W / 2;
    f.Cy = f.Y + f.H / 2;
    f.Stroke = std::max(style.BorderBottomWidth(), 0.0f);
    f.Lines = Visible(f.Seam) && f.Stroke > 0;
    return f;
}

// Both inner edges keep the same gap from the centre line, the player on the left and the house
// mirrored on the right.
RpsDuelElement::Box RpsDuelElement::RestBox(const Frame& f, bool house)
{
    const float top = f.Cy - f.HandH / 2;
    if (house) return {f.Cx + SeamGap * f.W, top, f.HandW, f.HandH, true};
    return {f.Cx - SeamGap * f.W - f.HandW, top, f.HandW, f.HandH, false};
}

void RpsDuelElement::PaintSeam(Painter2D& painter) const
{
    const std::optional<Frame> f = FrameNow();
    if (!f || !f->Lines) return;
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    painter.SetStrokeColor(f->Seam);
    painter.SetLineWidth(f->Stroke);
    painter.BeginPath();
    painter.MoveTo({f->Cx, f->Y + SeamTop * f->H});
    painter.LineTo({f->Cx, f->Y + SeamBottom * f->H});
    painter.Stroke();
}

void RpsDuelElement::PaintBurst(Painter2D& painter, Vec2 origin) const
{
    const std::optional<Frame> f = FrameNow();
    if (!f || !f->Lines || !(_impact > 0)) return;
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    const float cx = f->Cx - origin.X;
    const float cy = f->Cy - origin.Y;
    const float length = BurstLen * f->H * _impact;
    painter.SetStrokeColor(f->Seam);
    painter.SetLineWidth(f->Stroke);
    for (int32_t i = 0; i < BurstRays; ++i) {
        // The index equal to BurstRays / 2 points straight up at -90 degrees, and the next one is
        // at -56. The side loop repeats each ray in the opposite direction.
        const float deg = -90 + static_cast<float>(i - BurstRays / 2) * kRaySpreadDeg;
        const float a = deg * kPi / 180;
        const Vec2 dir{std::cos(a), std::sin(a)};
        for (const float side : {1.0f, -1.0f}) {
            painter.BeginPath();
            painter.MoveTo({cx + side * kRayFoot * length * dir.X, cy + side * kRayFoot * length * dir.Y});
            painter.LineTo({cx + side * length * dir.X, cy + side * length * dir.Y});
            painter.Stroke();
        }
    }
}

// Paints the hand at its rest box whatever the phase; adding the motion here would count it twice,
// as Pose already translates the layer.
void RpsDuelElement::PaintHand(Painter2D& painter, Vec2 origin, bool house) const
{
    const std::optional<Frame> f = FrameNow();
    if (!f) return;
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    Box box = RestBox(*f, house);
    box.Left -= origin.X;
    box.Top -= origin.Y;
    if (house)
        DrawHand(painter, box, HouseShape(), f->HouseInk, f->HouseShade, f->Keyline, f->Stroke, 1);
    else
        DrawHand(painter, box, PlayerShape(), f->PlayerInk, f->PlayerShade, f->Keyline, f->Stroke, -1);
}

// Compares shapes only. Size and colour changes reach the hands through the geometry and style
// callbacks.
void RpsDuelElement::Reshape()
{
    if (PlayerShape() != _playerDrawn) {
        _playerDrawn = PlayerShape();
        _playerHand->MarkDirtyRepaint();
    }
    if (HouseShape() != _houseDrawn) {
        _houseDrawn = HouseShape();
        _houseHand->MarkDirtyRepaint();
    }
}

void RpsDuelElement::Pose()
{
    using Platform::Ui::Length;
    const Platform::Ui::Rect content = ContentRect();
    // Matches FrameNow's hand height but does not use FrameNow, which gives nothing when an ink is
    // invisible; the pose needs only the size.
    const float h = std::min(content.Width * HandOfWidth / HandAspect, content.Height * HandOfHeight);
    const float w = std::isfinite(h) && h > 0 ? HandAspect * h : 0.0f;
    float e = 0;
    float d = 0;
    if (_phase == RpsDuelPhase::Count) {
        // Three equal beats over the count: the factor is 1 at a pump of 1/6, back to 0 at 1/3,
        // and 0 again at 1.
        const float f = std::abs(std::sin(_pump * kPi * 3));
        e = PumpClose * w * f;
        d = -PumpRise * h * f;
    } else if (_phase == RpsDuelPhase::Reveal || _phase == RpsDuelPhase::Settled) {
        e = DriveThrow * w;
    }
    // The lift comes from h, which may be negative or not finite here, so it must be dropped
    // together with the closing step.
    if (!(w > 0)) e = d = 0;
    const float g = DrivePush * w * _drive;
    // e brings the hands together and g carries both the same way: with e 10 and g 4, the player
    // moves by 14 and the house by -6.
    _playerHand->Style().SetTranslate(Length::Px(e + g), Length::Px(d));
    _houseHand->Style().SetTranslate(Length::Px(g - e), Length::Px(d));
    // The hand that drives sits on top.
    const auto& top = _drive >= 0 ? _playerHand : _houseHand;
    // Pose runs on every pump step, so the child list is touched only when the order is wrong. The
    // member pointer keeps the hand alive between Remove and Add.
    if (IndexOf(*top) != static_cast<int>(ChildCount()) - 1) {
        Remove(*top);
        Add(top);
    }
}

// Gives the content height at which the hands are as large as the width permits, or 0 when the
// width is unusable or leaves no room for a hand.
float RpsDuelElement::FitHeight(float width, float stroke) noexcept
{
    if (!(width > 0) || !std::isfinite(width)) return 0;
    const float s = std::isfinite(stroke) ? std::max(stroke, 0.0f) : 0.0f;
    // The outer reach of either hand from the centre line: its seam gap, its box pulled back by a
    // push against it less the throw step, its lit face's shift toward its forearm, and half the
    // keyline's stroke, and a pixel for the edge's smoothing. The cuff starts at the box's outer
    // edge; the fingertips reach inward.
    constexpr float kSmoothing = 1;
    const float reach = 1 + DrivePush - DriveThrow + LitOffset;
    // Half the width must hold the seam gap, reach times the hand width, half the keyline and the
    // smoothing pixel; this solves that sum for the hand width.
    const float handW = (width * (0.5f - SeamGap) - KeylineScale * s / 2 - kSmoothing) / reach;
    if (!(handW > 0)) return 0;
    // Reverses FrameNow's sizing: hand width, capped by its share of the whole width, to hand
    // height, and from there to content height.
    return std::min(handW, width * HandOfWidth) / HandAspect / HandOfHeight;
}

} // namespace Casino::Games::Rps
