#include "GameKit/Roulette/RouletteApronElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Async/Clock.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Roulette {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using Table::TableArt;

namespace {

constexpr double kMsPerSecond = 1000.0;
constexpr float kFullTurn = 360.0f;
// An orbit angle past this many degrees either way is folded back into one turn, so a long orbit
// keeps its float precision.
constexpr float kWrapBound = 3600.0f;
// The settle starts at about the orbit's speed: a quartic ease-out covers four times its mean
// speed at the start, so the natural sweep is a quarter of what the orbit would cover.
constexpr float kNaturalShare = 0.25f;
constexpr int kCirclePoints = 90;
constexpr float kCircleStepDeg = 4.0f;
// Nothing of the apron shows in a box this small.
constexpr float kMinBoxPx = 2.0f;
// Stud glint and ball shadow and gloss, as fractions of the stud or ball radius.
constexpr float kGlintRadius = 0.38f;
constexpr float kGlintOffset = 0.28f;
constexpr float kShadowDx = 0.22f;
constexpr float kShadowDy = 0.28f;
constexpr float kGlossRadius = 0.4f;
constexpr float kGlossDx = -0.3f;
constexpr float kGlossDy = -0.32f;

bool Lit(const Color& colour)
{
    return !DepthMesh::IsEmpty(colour);
}

double Now()
{
    return Platform::Clock::Current().RealtimeSeconds();
}

void FillDisc(Painter2D& painter, Vec2 centre, float radius, const Color& colour)
{
    painter.BeginPath();
    painter.Arc(centre, radius, 0.0f, kFullTurn);
    painter.SetFillColor(colour);
    painter.Fill();
}

} // namespace

RouletteApronElement::RouletteApronElement()
{
    AddClass(ClassName);
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    _ball = std::make_shared<Platform::Ui::Element>();
    _ball->AddClass(BallClassName);
    Platform::Ui::PaintedElement::FillParent(_ball->Style());
    Platform::Ui::PaintedElement::Wire(
        *_ball, [this](Platform::Ui::MeshGenerationContext& context) { PaintBall(context); });
    Add(_ball);
}

void RouletteApronElement::BallMoved()
{
    _ball->MarkDirtyRepaint();
}

std::shared_ptr<RouletteApronElement> RouletteApronElement::Above(Platform::Ui::Element* stack,
                                                                  Platform::Ui::Element* rim)
{
    if (stack == nullptr) return nullptr;
    if (auto* existing = stack->ChildOfExactType<RouletteApronElement>())
        return std::static_pointer_cast<RouletteApronElement>(existing->Self());
    auto apron = std::make_shared<RouletteApronElement>();
    // Just after the rim; a rim that is not a child (-1) puts it at the front of the list.
    const int rimAt = rim == nullptr ? -1 : stack->IndexOf(*rim);
    const auto at = static_cast<std::size_t>(rimAt + 1);
    if (at >= stack->ChildCount())
        stack->Add(apron);
    else
        stack->Insert(at, apron);
    return apron;
}

void RouletteApronElement::Throw()
{
    _settling = false;
    _visible = true;
    _radius = BallTrack;
    if (_reducedMotion) {
        // Nothing moves, so no timer either (one left from a settle would only stop itself).
        _orbiting = false;
        StopTicking();
        BallMoved();
        return;
    }
    _orbiting = true;
    _lastTime = Now();
    EnsureTicking();
    BallMoved();
}

void RouletteApronElement::Drop(float durationMs)
{
    // 1. Shown, no longer orbiting; nothing to animate rests the ball at once.
    _visible = true;
    _orbiting = false;
    if (!(durationMs > 0) || _reducedMotion) {
        Rest();
        return;
    }
    // 2. The sweep the settle would take naturally at the orbit's pace.
    const float d = std::max(durationMs, 1.0f);
    const float natural = d / static_cast<float>(kMsPerSecond) * OrbitRate * kNaturalShare;
    // 3. The anticlockwise way back to the top.
    float back = RestAngle - _angle;
    while (back > 0)
        back -= kFullTurn;
    // 4. Whole extra turns nearest the natural sweep (halves to even), never fewer than none.
    float turns = std::nearbyint((natural - back) / -kFullTurn);
    if (turns < 0) turns = 0;
    // 5. Plan it.
    _settleDelta = back - kFullTurn * turns;
    _settleFrom = _angle;
    _settleMs = d;
    _settleElapsed = 0;
    _settling = true;
    // 6. Run it.
    _lastTime = Now();
    EnsureTicking();
}

void RouletteApronElement::Rest()
{
    StopTicking();
    ApplyRest();
    BallMoved();
}

void RouletteApronElement::ClearBall()
{
    StopTicking();
    _visible = false;
    _orbiting = false;
    _settling = false;
    BallMoved();
}

void RouletteApronElement::Stop()
{
    StopTicking();
    _orbiting = false;
    _settling = false;
}

void RouletteApronElement::StopTicking()
{
    if (_tick) _tick->Cancel();
    _tick.reset();
}

void RouletteApronElement::EnsureTicking()
{
    if (_tick) return;
    _tick = Schedule().Execute([this] { Tick(); }).Every(TickMs);
}

void RouletteApronElement::ApplyRest()
{
    StopTicking();
    _visible = true;
    _orbiting = false;
    _settling = false;
    _angle = RestAngle;
    _radius = BallPocket;
}

void RouletteApronElement::Tick()
{
    // 1. Real time since the last tick: a late tick moves the ball the whole way, none not at all.
    const double now = Now();
    const float dt = static_cast<float>(now - _lastTime);
    _lastTime = now;
    if (!(dt > 0)) return;

    if (_settling) {
        // 2. Quartic ease-out along the track, the drop into the pocket after the hold.
        _settleElapsed += dt * static_cast<float>(kMsPerSecond);
        const float p = std::clamp(_settleElapsed / _settleMs, 0.0f, 1.0f);
        _angle = _settleFrom + _settleDelta * (1.0f - std::pow(1.0f - p, static_cast<float>(DropExponent)));
        const float q = std::clamp((p - DropHold) / (1.0f - DropHold), 0.0f, 1.0f);
        const float s = q * q * (3.0f - 2.0f * q);
        _radius = BallTrack - (BallTrack - BallPocket) * s;
        if (p >= 1) ApplyRest();
    } else if (_orbiting) {
        // 3. Orbit, folded back into one turn once it has run far.
        _angle += OrbitRate * dt;
        if (_angle < -kWrapBound || _angle > kWrapBound)
            _angle = std::clamp(_angle - kFullTurn * std::floor(_angle / kFullTurn), 0.0f, kFullTurn);
    } else {
        // 4. Nothing moves: the timer goes.
        StopTicking();
        return;
    }
    // 5.
    BallMoved();
}

void RouletteApronElement::TraceCircle(Painter2D& painter, Vec2 centre, float radius)
{
    if (!(radius > 0)) return;
    painter.MoveTo(Polar(centre, radius, RestAngle));
    for (int i = 1; i <= kCirclePoints; ++i)
        painter.LineTo(Polar(centre, radius, RestAngle + kCircleStepDeg * static_cast<float>(i)));
}

Vec2 RouletteApronElement::Polar(Vec2 centre, float radius, float degrees)
{
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)};
}

void RouletteApronElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const float w = Layout().Width, h = Layout().Height;
    if (!std::isfinite(w) || !std::isfinite(h) || w <= kMinBoxPx || h <= kMinBoxPx) return;
    const Vec2 c{w / 2, h / 2};
    const float r = std::min(w / 2, h / 2);
    const float band = r * (1.0f - ApronInner);
    if (!(band > 0)) return;

    const auto style = Resolved();
    const Color base = style.Color();
    const Color tint = style.BackgroundTintColor();
    const Color edge = style.BorderTopColor();
    const Color track = style.BorderRightColor();
    const Color stud = style.BorderBottomColor();
    const float edgeWidth = TableArt::Finite(style.BorderBottomWidth());
    const float u = std::max(edgeWidth, 0.0f);
    const bool tinted = Lit(tint);

    Painter2D& painter = context.Painter();
    painter.SetLineCap(LineCap::Butt);
    painter.SetLineJoin(LineJoin::Round);

    // 1. Profile: seven rings across the band, the tint strongest in the middle one.
    if (Lit(base)) {
        for (int i = 0; i < ProfileRings; ++i) {
            const float g = (static_cast<float>(i) + 0.5f) / ProfileRings;
            const float k = std::clamp((1.0f - 2.0f * std::abs(g - 0.5f)) * ProfileMix, 0.0f, 1.0f);
            painter.BeginPath();
            TraceCircle(painter, c, ApronInner * r + band * g);
            painter.SetStrokeColor(tinted ? TableArt::Mix(base, tint, k) : base);
            painter.SetLineWidth(band / ProfileRings + u);
            painter.Stroke();
        }
    }
    // 2. Ball track.
    if (Lit(track)) {
        painter.BeginPath();
        TraceCircle(painter, c, TrackRing * r);
        painter.SetStrokeColor(track);
        painter.SetLineWidth(TrackWidth * r);
        painter.Stroke();
    }
    // 3. The band's outer and inner edges, one path.
    if (Lit(edge) && edgeWidth > 0) {
        painter.BeginPath();
        TraceCircle(painter, c, r - u / 2);
        TraceCircle(painter, c, ApronInner * r + u / 2);
        painter.SetStrokeColor(edge);
        painter.SetLineWidth(u);
        painter.Stroke();
    }
    // 4. Studs, each with a glint toward the upper left.
    if (Lit(stud)) {
        const float sr = StudRadius * r;
        for (int i = 0; i < StudCount; ++i) {
            const Vec2 at = Polar(c, StudRing * r, kFullTurn / StudCount * static_cast<float>(i) + RestAngle);
            FillDisc(painter, at, sr, stud);
            if (tinted)
                FillDisc(painter, {at.X - kGlintOffset * sr, at.Y - kGlintOffset * sr}, kGlintRadius * sr,
                         tint);
        }
    }
}

void RouletteApronElement::PaintBall(Platform::Ui::MeshGenerationContext& context)
{
    // The apron's box, palette and geometry: the ball's element lies over the whole of it.
    const float w = Layout().Width, h = Layout().Height;
    if (!_visible || !std::isfinite(w) || !std::isfinite(h) || w <= kMinBoxPx || h <= kMinBoxPx) return;
    // The apron's centre in the ball element's own box (which starts inside the apron's borders).
    const Vec2 c{w / 2 - TableArt::Finite(_ball->Layout().X), h / 2 - TableArt::Finite(_ball->Layout().Y)};
    const float r = std::min(w / 2, h / 2);
    if (!(r * (1.0f - ApronInner) > 0)) return;
    const auto style = Resolved();
    const Color tint = style.BackgroundTintColor();
    const Color track = style.BorderRightColor();
    const Color ball = style.BorderLeftColor();
    const bool tinted = Lit(tint);
    Painter2D& painter = context.Painter();

    // The ball: shadow, body, gloss.
    if (Lit(ball)) {
        const Vec2 at = Polar(c, _radius * r, _angle);
        const float b = BallRadius * r;
        if (Lit(track)) FillDisc(painter, {at.X + kShadowDx * b, at.Y + kShadowDy * b}, b, track);
        FillDisc(painter, at, b, ball);
        if (tinted)
            FillDisc(painter, {at.X + kGlossDx * b, at.Y + kGlossDy * b}, kGlossRadius * b,
                     TableArt::Mix(ball, tint, BallGloss));
    }
}

} // namespace Casino::Games::Roulette
