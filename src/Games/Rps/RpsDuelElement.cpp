#include "Games/Rps/RpsDuelElement.h"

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
constexpr float kRayFoot = 0.35f;

bool Visible(const Color& c)
{
    return c.A > 0;
}

float Unit(float t)
{
    return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
}

} // namespace

RpsDuelElement::RpsDuelElement()
{
    AddClass("rps-duel");
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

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
    MarkDirtyRepaint();
}

void RpsDuelElement::SetPlayerPick(RpsHandShape shape)
{
    _player = shape;
    MarkDirtyRepaint();
}

void RpsDuelElement::BeginCount()
{
    _phase = RpsDuelPhase::Count;
    _house = RpsHandShape::Fist;
    _houseShown = false;
    _pump = _drive = _impact = 0;
    MarkDirtyRepaint();
}

void RpsDuelElement::SetPump(float t)
{
    _pump = Unit(t);
    MarkDirtyRepaint();
}

void RpsDuelElement::Throw(RpsHandShape player, RpsHandShape house)
{
    _phase = RpsDuelPhase::Reveal;
    _player = player;
    _house = house;
    _houseShown = true;
    _pump = _drive = _impact = 0;
    MarkDirtyRepaint();
}

void RpsDuelElement::SetImpact(float t)
{
    _impact = Unit(t);
    MarkDirtyRepaint();
}

void RpsDuelElement::Settle(std::string_view word, float progress)
{
    _phase = RpsDuelPhase::Settled;
    const float p = Unit(progress);
    _drive = word == "win" ? p : word == "loss" ? -p : 0.0f;
    MarkDirtyRepaint();
}

RpsHandShape RpsDuelElement::ShapeOf(std::string_view throwName) noexcept
{
    if (throwName == "paper") return RpsHandShape::Palm;
    if (throwName == "scissors") return RpsHandShape::Vee;
    return RpsHandShape::Fist;
}

void RpsDuelElement::Trace(Painter2D& painter, const Box& box, const RpsHandPath& path)
{
    const auto at = [&](Vec2 p) {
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
    pass(box, shade, std::max(stroke, 1.0f), false);
    Box lit = box;
    lit.Left += litShift * LitOffset * box.Width;
    lit.Top -= LitOffset * box.Height;
    pass(lit, ink, std::max(stroke, 1.0f), false);
}

void RpsDuelElement::Paint(Painter2D& painter) const
{
    const Platform::Ui::Rect content = ContentRect();
    const float x = content.X;
    const float y = content.Y;
    const float W = content.Width;
    const float H = content.Height;
    if (!(W > 0) || !(H > 0) || !std::isfinite(W) || !std::isfinite(H)) return;
    const auto style = Resolved();
    const Color playerInk = style.Color();
    const Color houseInk = style.BackgroundTintColor();
    if (!Visible(playerInk) || !Visible(houseInk)) return;
    const Color playerShade = Visible(style.BorderLeftColor()) ? style.BorderLeftColor() : playerInk;
    const Color houseShade = Visible(style.BorderRightColor()) ? style.BorderRightColor() : houseInk;
    const Color keyline = style.BorderBottomColor();
    const Color seam = style.BorderTopColor();
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);

    const float h = std::min(W * HandOfWidth / HandAspect, H * HandOfHeight);
    if (!(h > 0)) return;
    const float w = HandAspect * h;
    const float cx = x + W / 2;
    const float cy = y + H / 2;
    const float s = std::max(style.BorderBottomWidth(), 0.0f);
    const bool lines = Visible(seam) && s > 0;

    if (lines) {
        painter.SetStrokeColor(seam);
        painter.SetLineWidth(s);
        painter.BeginPath();
        painter.MoveTo({cx, y + SeamTop * H});
        painter.LineTo({cx, y + SeamBottom * H});
        painter.Stroke();
    }

    float e = 0;
    float d = 0;
    if (_phase == RpsDuelPhase::Count) {
        const float f = std::abs(std::sin(_pump * kPi * 3));
        e = PumpClose * w * f;
        d = -PumpRise * h * f;
    } else if (_phase == RpsDuelPhase::Reveal || _phase == RpsDuelPhase::Settled) {
        e = DriveThrow * w;
    }
    const float g = DrivePush * w * _drive;
    const float top = cy - h / 2 + d;
    const Box player{cx - SeamGap * W + e + g - w, top, w, h, false};
    const Box house{cx + SeamGap * W - e + g, top, w, h, true};

    if (lines && _impact > 0) {
        const float length = BurstLen * H * _impact;
        painter.SetStrokeColor(seam);
        painter.SetLineWidth(s);
        for (int32_t i = 0; i < BurstRays; ++i) {
            const float deg = -90 + static_cast<float>(i - BurstRays / 2) * kRaySpreadDeg;
            const float a = deg * kPi / 180;
            const Vec2 dir{std::cos(a), std::sin(a)};
            for (const float side : {1.0f, -1.0f}) {
                painter.BeginPath();
                painter.MoveTo(
                    {cx + side * kRayFoot * length * dir.X, cy + side * kRayFoot * length * dir.Y});
                painter.LineTo({cx + side * length * dir.X, cy + side * length * dir.Y});
                painter.Stroke();
            }
        }
    }

    const RpsHandShape playerShape = PlayerShape();
    const RpsHandShape houseShape = HouseShape();
    const auto drawPlayer = [&] {
        DrawHand(painter, player, playerShape, playerInk, playerShade, keyline, s, -1);
    };
    const auto drawHouse = [&] { DrawHand(painter, house, houseShape, houseInk, houseShade, keyline, s, 1); };
    // The hand that drives sits on top.
    if (_drive >= 0) {
        drawHouse();
        drawPlayer();
    } else {
        drawPlayer();
        drawHouse();
    }
}

} // namespace Casino::Games::Rps
