#include "Games/Crash/CrashPlaneElement.h"

#include "Games/Crash/CrashArt.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Casino::Games::Crash {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

constexpr float kGlowCore = 0.5f; // of the half-size: the smallest glow ring starts here
constexpr float kGlowAlphaFall = 0.55f;
constexpr float kFullCircleDeg = 360.0f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// The outer wake flame shows only on a stretched wake.
constexpr float kOuterWakeFrom = 1.4f;
constexpr float kWakeRoot = -0.55f;
constexpr float kBodyAlpha = 0.85f;

// The wake's flames, core first: half-width at the root, reach behind it per unit of stretch,
// and alpha factor.
struct Flame
{
    float HalfWidth;
    float Reach;
    float Alpha;
};
constexpr std::array<Flame, 3> kWake{Flame{0.16f, 0.9f, 1.0f}, Flame{0.28f, 0.8f, 0.55f},
                                     Flame{0.44f, 1.35f, 0.22f}};

struct Piece
{
    std::array<Vec2, 3> Points; // glyph units; +u is the nose
    float Alpha;
};

// Wings, tail fin (one side only: the glyph is seen from above, banking) and fuselage, drawn
// in this order over the wake.
constexpr std::array<Piece, 4> kBody{
    Piece{{Vec2{0.25f, 0.0f}, Vec2{-0.45f, -0.95f}, Vec2{-0.3f, 0.0f}}, kBodyAlpha},
    Piece{{Vec2{0.25f, 0.0f}, Vec2{-0.45f, 0.95f}, Vec2{-0.3f, 0.0f}}, kBodyAlpha},
    Piece{{Vec2{-0.4f, 0.0f}, Vec2{-0.72f, -0.45f}, Vec2{-0.6f, 0.0f}}, kBodyAlpha},
    Piece{{Vec2{1.0f, 0.0f}, Vec2{-0.6f, -0.3f}, Vec2{-0.6f, 0.3f}}, 1.0f},
};

} // namespace

CrashPlaneElement::CrashPlaneElement()
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    // Its look changes with its style only; where it flies is set through SetPose.
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& event) {
            if (!event.TransformOnly()) MarkDirtyRepaint();
        });
}

void CrashPlaneElement::SetPose(Vec2 position, float headingDeg)
{
    // The screen poses the plane on every tick; a pose that did not move draws nothing new.
    const bool moved = position.X != _pos.X || position.Y != _pos.Y || headingDeg != _headingDeg;
    _pos = position;
    _headingDeg = headingDeg;
    if (_flying && moved) MarkDirtyRepaint();
}

void CrashPlaneElement::Show()
{
    if (_flying) return;
    _flying = true;
    MarkDirtyRepaint();
}

void CrashPlaneElement::Hide()
{
    if (!_flying) return;
    _flying = false;
    MarkDirtyRepaint();
}

void CrashPlaneElement::SetWake(bool on)
{
    if (on == _wake) return;
    _wake = on;
    MarkDirtyRepaint();
}

void CrashPlaneElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    if (!_flying) return;
    const Rect box = ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const auto style = Resolved();
    const float h = CrashArt::Size(style.BorderTopLeftRadius());
    const Color body = style.Color();
    if (!(h > 0) || !CrashArt::Visible(body)) return;
    const float g = CrashArt::Size(style.BorderBottomLeftRadius());
    const Color glow = style.BorderRightColor();
    const Color wake = style.BorderTopColor();

    const Vec2 centre{box.X + _pos.X, box.Y + _pos.Y};
    const float theta = _headingDeg * kDegToRad;
    const float cosT = std::cos(theta), sinT = std::sin(theta);
    const auto place = [&](Vec2 uv) {
        return Vec2{centre.X + h * (uv.X * cosT - uv.Y * sinT), centre.Y + h * (uv.X * sinT + uv.Y * cosT)};
    };
    Painter2D& painter = context.Painter();
    const auto triangle = [&](const std::array<Vec2, 3>& points, const Color& colour) {
        painter.BeginPath();
        painter.MoveTo(place(points[0]));
        painter.LineTo(place(points[1]));
        painter.LineTo(place(points[2]));
        painter.ClosePath();
        painter.SetFillColor(colour);
        painter.Fill();
    };

    // 1. Glow rings, largest first.
    if (g > 0 && CrashArt::Visible(glow)) {
        for (int k = GlowRings; k >= 1; --k) {
            const float f = static_cast<float>(k) / GlowRings;
            painter.BeginPath();
            painter.Arc(centre, kGlowCore * h + g * f, 0.0f, kFullCircleDeg);
            painter.ClosePath();
            painter.SetFillColor(CrashArt::Faded(glow, 1.0f - kGlowAlphaFall * f));
            painter.Fill();
        }
    }

    // 2. The wake (a bigger glow draws a longer one), then the body.
    if (CrashArt::Visible(wake)) {
        const float c = _wake ? 1.0f + WakeGain * g / h : 1.0f;
        const std::size_t flames = c > kOuterWakeFrom ? kWake.size() : kWake.size() - 1;
        for (std::size_t i = 0; i < flames; ++i) {
            const Flame& f = kWake[i];
            triangle({Vec2{kWakeRoot, f.HalfWidth}, Vec2{kWakeRoot, -f.HalfWidth},
                      Vec2{kWakeRoot - f.Reach * c, 0.0f}},
                     CrashArt::Faded(wake, f.Alpha));
        }
    }
    for (const Piece& piece : kBody)
        triangle(piece.Points, CrashArt::Faded(body, piece.Alpha));
}

} // namespace Casino::Games::Crash
