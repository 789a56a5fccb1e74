/*
 * Animates and paints a case whose lid opens on a prize or on nothing. Each phase change resets
 * the phase state, gives three springs new targets and starts the ticker; a tick then advances the
 * springs and clocks and asks for a repaint. Painting changes none of that motion state: it
 * derives the whole picture from the spring values, the clocks and the colours of two resolved
 * styles. The ticker pauses itself once nothing moves, so whatever starts a motion has to go
 * through Run.
 */
#include "Games/Cases/CaseArtElement.h"

#include "Feel/Motion/MotionTokens.h"
#include "Games/Cases/CaseSkinPaint.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

namespace Casino::Games::Cases {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using namespace SkinPaint;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDeg = kPi / 180.0f;

// Turns away zero, negative, infinite and NaN values; NaN already fails the first comparison.
bool Usable(float v)
{
    return v > 0 && std::isfinite(v);
}

// Only traces the path; filling or stroking is left to the caller. It starts one radius in from
// the top-left corner, which is where the last arc ends.
void TraceRounded(Painter2D& painter, float left, float top, float right, float bottom, float r)
{
    painter.BeginPath();
    painter.MoveTo({left + r, top});
    painter.ArcTo({right, top}, {right, bottom}, r);
    painter.ArcTo({right, bottom}, {left, bottom}, r);
    painter.ArcTo({left, bottom}, {left, top}, r);
    painter.ArcTo({left, top}, {right, top}, r);
    painter.ClosePath();
}

void FillPath(Painter2D& painter, std::span<const Vec2> points)
{
    painter.BeginPath();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            painter.MoveTo(points[i]);
        else
            painter.LineTo(points[i]);
    }
    painter.ClosePath();
    painter.Fill();
}

} // namespace

// The ink child serves as a second set of style channels: Paint reads its resolved style and draws
// everything on this element.
CaseArtElement::CaseArtElement()
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    _ink = std::make_shared<Platform::Ui::Element>();
    _ink->AddClass(InkClass);
    _ink->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Add(_ink);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

// A full lid gives 62 degrees at force 0 and 75.95 at force 0.5. Force 1 would give 89.9 and is
// capped at 82, which keeps the cosine in Paint positive so the lid never folds below its hinge.
float CaseArtElement::LidAngleDeg(float lid, float force) noexcept
{
    const float open = std::clamp(lid, 0.0f, 1.0f);
    return std::min(LidOpenDeg * (1 + LidThrowBoost * std::clamp(force, 0.0f, 1.0f)) * open, LidFlatDeg);
}

float CaseArtElement::ShakeAt(float shakeMs, float revealMs) noexcept
{
    // Guards the division; without a reveal time there is no sway.
    if (!(revealMs > 0)) return 0;
    const float x = shakeMs / revealMs;
    // At a quarter of the reveal the sine is at -1 and the strength at 0.4375, so the result is
    // -0.4375. Past the reveal the strength stays at 1 while the sway goes on, so a long wait does
    // not shake harder.
    return std::sin(2 * kPi * ShakeCycles * x) * (0.25f + 0.75f * std::clamp(x, 0.0f, 1.0f));
}

// Never zero, which Paint relies on when it divides by it.
float CaseArtElement::DustLifeMs() const noexcept
{
    return _celebrateMs > 0 ? _celebrateMs : static_cast<float>(TickMs);
}

// The new springs replace the old ones with their targets, so call this before choosing a phase.
// It does not start the ticker.
void CaseArtElement::UseMotion(const Client::Feel::MotionTokens& motion)
{
    _fastMs = motion.FastMs();
    _revealMs = motion.RevealMs();
    _celebrateMs = motion.CelebrateMs();
    _lid = motion.NewSlowSpring(0);
    _rise = motion.NewSlowSpring(0);
    _slump = motion.NewSpring(0);
    MarkDirtyRepaint();
}

void CaseArtElement::SetSkin(CaseSkin skin)
{
    if (skin == _skin) return;
    _skin = skin;
    MarkDirtyRepaint();
}

// Leaves the springs alone, so the lid travels on from where it stands instead of jumping. The
// idle clock is kept as well, and a dust time of -1 means no dust.
void CaseArtElement::Reset(CasePhase phase)
{
    _phase = phase;
    _shape = PrizeShape::None;
    _rays = 0;
    _force = 0;
    _shakeMs = 0;
    _dustMs = -1;
}

void CaseArtElement::Close()
{
    Reset(CasePhase::Closed);
    _lid.SetTarget(0);
    _rise.SetTarget(0);
    _slump.SetTarget(0);
    Run();
}

void CaseArtElement::Rattle()
{
    Reset(CasePhase::Rattling);
    _lid.SetTarget(0);
    _rise.SetTarget(0);
    _slump.SetTarget(0);
    Run();
}

void CaseArtElement::OpenPrize(PrizeShape shape, int32_t rays, float force)
{
    // Reset clears shape, rays and force, so it has to run before they are assigned.
    Reset(CasePhase::Prize);
    _shape = shape;
    _rays = std::max(rays, 0);
    // The finite test comes first because clamping NaN would give NaN back; such a force counts as
    // 0.
    _force = std::isfinite(force) ? std::clamp(force, 0.0f, 1.0f) : 0.0f;
    _lid.SetTarget(1);
    _rise.SetTarget(1);
    _slump.SetTarget(0);
    Run();
}

void CaseArtElement::OpenEmpty()
{
    Reset(CasePhase::Empty);
    // Zero starts the dust clock. It must follow Reset, which switches the dust off.
    _dustMs = 0;
    _lid.SetTarget(1);
    _rise.SetTarget(0);
    _slump.SetTarget(1);
    Run();
}

bool CaseArtElement::Ticking() const
{
    return _ticker && _ticker->IsActive();
}

bool CaseArtElement::Moving() const
{
    // A rattle has no end of its own: it counts as moving until another phase is set, even with
    // all springs at rest.
    if (_phase == CasePhase::Rattling || _dustMs >= 0) return true;
    if (!_lid.AtRest() || !_rise.AtRest() || !_slump.AtRest()) return true;
    // A closed case that is not calm keeps ticking to bob.
    return _phase == CasePhase::Closed && !Calm;
}

void CaseArtElement::Tick(float ms)
{
    // A tick reporting less than 1 ms counts as a full 16 ms step, so the motion still advances.
    // The springs step in seconds, the clocks in milliseconds.
    const float dt = ms < 1 ? static_cast<float>(TickMs) : ms;
    _lid.Step(dt / 1000.0f);
    _rise.Step(dt / 1000.0f);
    _slump.Step(dt / 1000.0f);
    if (_phase == CasePhase::Rattling) _shakeMs += dt;
    if (_dustMs >= 0) {
        _dustMs += dt;
        if (_dustMs > DustLifeMs()) _dustMs = -1;
    }
    if (_phase == CasePhase::Closed && !Calm) _idleMs += dt;
    MarkDirtyRepaint();
    // Checked after the repaint request, so the resting pose is still drawn.
    if (!Moving() && _ticker) _ticker->Pause();
}

void CaseArtElement::Run()
{
    MarkDirtyRepaint();
    // A detached case keeps its new targets, and OnAttached calls Run again to play them.
    if (!IsAttached()) return;
    // The ticker is scheduled once and resumed from then on, so repeated calls do not stack
    // timers.
    if (_ticker) {
        _ticker->Resume();
        return;
    }
    _ticker =
        Schedule()
            .Execute([this](const Platform::Ui::TimerState& tick) { Tick(static_cast<float>(tick.DeltaMs)); })
            .Every(TickMs);
}

void CaseArtElement::OnAttached()
{
    // Runs even when nothing is moving; the first tick then finds that out and pauses.
    Run();
}

void CaseArtElement::OnDetached()
{
    if (_ticker) _ticker->Pause();
}

void CaseArtElement::Paint(Painter2D& painter)
{
    const Platform::Ui::Rect frame = ContentRect();
    const float fw = frame.Width;
    const float fh = frame.Height;
    if (!Usable(fw) || !Usable(fh)) return;
    const auto own = Resolved();
    const auto ink = _ink->Resolved();
    // Filled by position, so this list must stay in the order of the fields of CaseInks.
    CaseInks inks{own.Color(),
                  own.BackgroundTintColor(),
                  own.BorderTopColor(),
                  own.BorderRightColor(),
                  own.BorderBottomColor(),
                  ink.Color(),
                  ink.BackgroundTintColor(),
                  ink.BorderTopColor(),
                  ink.BorderRightColor(),
                  own.BorderTopLeftRadius(),
                  own.BorderTopRightRadius(),
                  ink.BorderBottomWidth()};
    if (!Usable(inks.Stroke) || !Usable(inks.Hair)) {
        // The error is logged once per element, not on each frame that fails.
        if (!_mute) {
            _mute = true;
            std::ostringstream text;
            text << "[cases] the case drew nothing: its weight channels resolved to stroke=" << inks.Stroke
                 << " hair=" << inks.Hair
                 << "; set them on \"cs-screen__case-art\" (border-top-right-radius) and "
                 << "\"cs-screen__case-ink\" (border-bottom-width) in the screen's style sheet.";
            Platform::Log::Error(text.str());
        }
        return;
    }

    // Height of the case, limited by the tighter side of the frame. A 200 by 100 frame allows 100
    // by width and 66 by height, so the case is 66 high and 87.12 wide.
    const float a = std::min(fw * BoxOfFrame / CaseAspect, fh * BoxOfFrame);
    if (!Usable(a)) return;
    const float boxW = CaseAspect * a;
    const float cx = frame.X + fw / 2;
    const float base = frame.Y + BaseOfFrame * fh;
    painter.SetLineCap(LineCap::Round);
    painter.SetLineJoin(LineJoin::Round);

    const bool shaking = _phase == CasePhase::Rattling && !Calm && _revealMs > 0;
    const float shake = shaking ? ShakeAt(_shakeMs, _revealMs) : 0.0f;
    const float sway = boxW * ShakeOfBox * shake;
    const bool bobbing = _phase == CasePhase::Closed && !Calm && _celebrateMs > 0;
    // Moves the sine into 0..1, so the bob only lifts the case from its base line. One full bob
    // takes four celebrate times.
    const float bob = bobbing ? (std::sin(2 * kPi * IdleCycles * _idleMs / _celebrateMs) + 1) / 2 : 0.0f;

    // Ground shadow: at rest, no sway and no sag.
    if (Visible(inks.Ground)) {
        // A wide faded ellipse under a narrow full one gives the shadow a soft rim. Both use cx
        // and base, which leave out the sway, the bob and the sag.
        painter.SetFillColor(Faded(inks.Ground, 0.55f));
        TraceEllipse(painter, cx, base, GroundWide * boxW, GroundSquash * GroundWide * boxW);
        painter.Fill();
        painter.SetFillColor(inks.Ground);
        TraceEllipse(painter, cx, base, GroundNarrow * boxW, GroundSquash * GroundNarrow * boxW);
        painter.Fill();
    }

    const float slump = _slump.Value();
    const float bodyB = (1 - LidOfCase) * a;
    // Y grows downwards, so the sag adds and the bob subtracts. For a case 66 high, a full slump
    // lowers the box by 2.31 px.
    const float bottom = base + a * (SlumpOfBox * slump - IdleBobOfBox * bob);
    const float mouth = bottom - bodyB;
    const float left = cx - boxW / 2 + sway;
    const float right = cx + boxW / 2 + sway;
    const float mid = cx + sway;

    // Body
    const float radius = std::max(0.0f, std::min({inks.Radius, 0.4f * bodyB, std::min(boxW, bodyB) / 2}));
    // The radius is capped at 0.4 of the body height and half its shorter side, so neighbouring
    // corners cannot overlap, and a negative style value becomes 0.
    TraceRounded(painter, left, mouth, right, bottom, radius);
    if (Visible(inks.Shell)) {
        painter.SetFillColor(inks.Shell);
        painter.Fill();
    }
    if (Visible(inks.Edge)) {
        painter.SetStrokeColor(inks.Edge);
        painter.SetLineWidth(inks.Stroke);
        TraceRounded(painter, left, mouth, right, bottom, radius);
        painter.Stroke();
    }
    const BodyBox body{left, mouth, boxW, bodyB};
    Decorate(painter, _skin, body, inks);
    SkinPaint::Sheen(painter, _skin, body, inks);

    // Cavity
    const float lid = std::clamp(_lid.Value(), 0.0f, 1.0f);
    // The spring value is held to 0..1, so an overshoot neither deepens the cavity nor turns the
    // lid too far.
    if (lid > 0) {
        const float inset = CavityInset * boxW;
        const float depth = RiseOfBox * bodyB * lid;
        if (Visible(inks.Cavity)) {
            painter.SetFillColor(inks.Cavity);
            const std::array<Vec2, 4> cavity{Vec2{left + inset, mouth},
                                             {right - inset, mouth},
                                             {right - inset, mouth + depth},
                                             {left + inset, mouth + depth}};
            FillPath(painter, cavity);
        }
        const Color floorLine = _phase == CasePhase::Empty ? inks.Glow : inks.Edge;
        if (Visible(floorLine)) {
            painter.SetStrokeColor(floorLine);
            painter.SetLineWidth(inks.Hair);
            StrokeLine(painter, {left + inset, mouth + depth}, {right - inset, mouth + depth});
        }
    }

    // Rays
    const float rise = std::clamp(_rise.Value(), 0.0f, 1.0f);
    if (_phase == CasePhase::Prize && _rays > 0 && Visible(inks.Glow) && rise > 0) {
        const float length = RayReach * a * (1 + RayBoost * _force) * rise;
        painter.SetStrokeColor(Faded(inks.Glow, rise));
        painter.SetLineWidth(inks.Hair);
        for (int32_t i = 0; i < _rays; ++i) {
            // Spreads the rays evenly over the upper half without a flat one at either end: three
            // rays point to 225, 270 and 315 degrees, where the negative sine means up.
            const float angle = kPi * (1 + static_cast<float>(i + 1) / static_cast<float>(_rays + 1));
            const Vec2 dir{std::cos(angle), std::sin(angle)};
            StrokeLine(painter, {mid + dir.X * 0.18f * length, mouth + dir.Y * 0.18f * length},
                       {mid + dir.X * length, mouth + dir.Y * length});
        }
    }

    // Lid: the closed outline folded back about the hinge.
    const float lidH = LidOfCase * a;
    // The size of the shake counts, not its direction, so the lid strains upwards on both sides of
    // the sway.
    const float hinge = mouth - (shaking ? StrainOfLid * lidH * std::abs(shake) : 0.0f);
    const float theta = LidAngleDeg(lid, _force) * kDeg;
    const float narrow = 1 - LidBackNarrow * std::sin(theta);
    const float fold = std::cos(theta);
    // Tilts a point of the closed lid about the hinge: height shrinks with the cosine and width
    // slightly with the sine. At 62 degrees a point 22.44 px above the hinge lands about 10.5 px
    // above it, and 43.56 px from the middle becomes about 38.9.
    const auto project = [&](float x, float y) {
        return Vec2{mid + (x - mid) * narrow, hinge - (hinge - y) * fold};
    };
    // Pulls in the top corners for Silver only, which makes its lid a trapezium.
    const float topInset = _skin == CaseSkin::Silver ? CavityInset * boxW : 0.0f;
    const float top = hinge - lidH;
    const Vec2 hingeLeft = project(left, hinge);
    const Vec2 topLeft = project(left + topInset, top);
    const Vec2 topRight = project(right - topInset, top);
    const Vec2 hingeRight = project(right, hinge);
    const Vec2 domeLeft = project(left, top - 0.55f * lidH);
    const Vec2 domeRight = project(right, top - 0.55f * lidH);
    // Expects the pen at topLeft. The outline and the sheen share it, so the highlight follows the
    // same edge, domed for Gold and straight otherwise.
    const auto traceTop = [&] {
        if (_skin == CaseSkin::Gold)
            painter.BezierCurveTo(domeLeft, domeRight, topRight);
        else
            painter.LineTo(topRight);
    };
    const auto traceLid = [&] {
        painter.BeginPath();
        painter.MoveTo(hingeLeft);
        painter.LineTo(topLeft);
        traceTop();
        painter.LineTo(hingeRight);
        painter.ClosePath();
    };
    traceLid();
    if (Visible(inks.Shell)) {
        painter.SetFillColor(inks.Shell);
        painter.Fill();
    }
    if (Visible(inks.Edge)) {
        traceLid();
        painter.SetStrokeColor(inks.Edge);
        painter.SetLineWidth(inks.Stroke);
        painter.Stroke();
    }
    if (Visible(inks.Trim)) {
        painter.SetStrokeColor(inks.Trim);
        painter.SetLineWidth(inks.Hair);
        if (_skin == CaseSkin::Bronze) {
            for (const float f : {0.26f, 0.74f})
                StrokeLine(painter, project(left + f * boxW, hinge), project(left + f * boxW, top));
        } else if (_skin == CaseSkin::Silver) {
            const float y = top + 0.55f * lidH;
            StrokeLine(painter, project(left + 0.06f * boxW, y), project(left + 0.94f * boxW, y));
        } else {
            // Lies above the straight top line, inside the Gold dome. Going through project, the
            // trim tilts with the lid.
            const float cy = top - 0.18f * lidH;
            const float d = 0.07f * boxW;
            const std::array<Vec2, 4> diamond{project(mid, cy - d), project(mid + d, cy),
                                              project(mid, cy + d), project(mid - d, cy)};
            painter.BeginPath();
            painter.MoveTo(diamond[0]);
            for (std::size_t i = 1; i < diamond.size(); ++i)
                painter.LineTo(diamond[i]);
            painter.ClosePath();
            painter.Stroke();
        }
    }
    if (Visible(inks.Sheen)) {
        painter.SetStrokeColor(Faded(inks.Sheen, 0.45f));
        painter.SetLineWidth(std::max(inks.Hair, 0.5f));
        painter.BeginPath();
        painter.MoveTo(topLeft);
        traceTop();
        painter.Stroke();
    }

    // Prize
    if (_phase == CasePhase::Prize && _shape != PrizeShape::None && rise > PrizeShowsAbove &&
        Visible(inks.Glow)) {
        // Half the token's size, grown by force: for a case 66 high it is 6.6 px at force 0 and
        // 9.57 at force 1.
        const float rho = 0.5f * TokenOfBox * a * (1 + TokenBoost * _force);
        // The prize climbs out of the mouth with the rise spring. It is drawn after the lid and so
        // appears in front of it.
        const Vec2 c{mid, mouth - RiseOfBox * a * (1 + RiseBoost * _force) * rise + 0.2f * rho};
        painter.SetFillColor(inks.Glow);
        painter.SetStrokeColor(inks.Lit);
        painter.SetLineWidth(inks.Stroke);
        if (_shape == PrizeShape::Coin) {
            FillDisc(painter, c.X, c.Y, rho);
            if (Visible(inks.Lit)) {
                TraceEllipse(painter, c.X, c.Y, 0.58f * rho, 0.58f * rho);
                painter.Stroke();
            }
        } else if (_shape == PrizeShape::Gem) {
            const std::array<Vec2, 5> gem{Vec2{c.X - 0.62f * rho, c.Y - 0.28f * rho},
                                          {c.X - 0.3f * rho, c.Y - 0.9f * rho},
                                          {c.X + 0.3f * rho, c.Y - 0.9f * rho},
                                          {c.X + 0.62f * rho, c.Y - 0.28f * rho},
                                          {c.X, c.Y + 0.95f * rho}};
            FillPath(painter, gem);
            if (Visible(inks.Lit)) StrokeLine(painter, gem[0], gem[3]);
        } else {
            std::array<Vec2, 10> star{};
            // Ten points in steps of 36 degrees from straight up; even ones lie on the outer
            // radius and odd ones on the inner, which gives five tips.
            for (std::size_t k = 0; k < star.size(); ++k) {
                const float angle = (-90.0f + 36.0f * static_cast<float>(k)) * kDeg;
                const float r = k % 2 == 0 ? rho : 0.44f * rho;
                star[k] = {c.X + r * std::cos(angle), c.Y + r * std::sin(angle)};
            }
            FillPath(painter, star);
        }
    }

    // Dust
    if (_dustMs >= 0 && Visible(inks.Dust)) {
        // Runs from 0 to 1 over the dust's life. Meanwhile the arc widens from 0.35 to 1.7 times
        // half the box width and fades out.
        const float t = std::clamp(_dustMs / DustLifeMs(), 0.0f, 1.0f);
        painter.SetStrokeColor(Faded(inks.Dust, 1 - t));
        painter.SetLineWidth(inks.Hair);
        painter.BeginPath();
        painter.Arc({mid, mouth}, 0.5f * boxW * (0.35f + DustReach * t), 180, 360);
        painter.Stroke();
    }
}

} // namespace Casino::Games::Cases
