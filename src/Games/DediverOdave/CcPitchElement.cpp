#include "Games/DediverOdave/CcPitchElement.h"

#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::DediverOdave {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far apart the stumps stand, of the strip's half-width at their crease.
constexpr float kStumpSpread = 0.62f;

Color Mix(const Color& x, const Color& y, float f)
{
    return Color{x.R + (y.R - x.R) * f, x.G + (y.G - x.G) * f, x.B + (y.B - x.B) * f, x.A + (y.A - x.A) * f};
}

Color Faded(Color c, float a)
{
    c.A *= a;
    return c;
}

Color WithAlpha(Color c, float a)
{
    c.A = a;
    return c;
}

// Maps fractions of the content box to local pixels.
struct Box
{
    float Left, Top, Width, Height;

    [[nodiscard]] Vec2 At(float u, float v) const { return {Left + Width * u, Top + Height * v}; }
};

void FillBox(Painter2D& p, const Box& b, float u0, float v0, float u1, float v1, Color c)
{
    p.SetFillColor(c);
    p.BeginPath();
    p.MoveTo(b.At(u0, v0));
    p.LineTo(b.At(u1, v0));
    p.LineTo(b.At(u1, v1));
    p.LineTo(b.At(u0, v1));
    p.ClosePath();
    p.Fill();
}

void EllipsePath(Painter2D& p, const Box& b, float cu, float cv, float ru, float rv)
{
    p.BeginPath();
    for (int i = 0; i <= CcPitchElement::EllipseSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / CcPitchElement::EllipseSegments;
        const Vec2 point = b.At(cu + ru * std::cos(a), cv + rv * std::sin(a));
        if (i == 0)
            p.MoveTo(point);
        else
            p.LineTo(point);
    }
    p.ClosePath();
}

// The upper half of the outfield's ellipse, from angle pi to 2 pi, in the given point count.
// Across the box only: from the last point left of it to the first right of it, the same points
// as the whole arc's, so a stroke of it draws the same inside the box and its ink stays near it
// (the whole arc reaches nearly a box's width past either side).
void RopePath(Painter2D& p, const Box& b, int segments, bool acrossBox = false)
{
    const float cv = CcPitchElement::RopeY + CcPitchElement::RopeRy;
    const auto u = [segments](int i) {
        const float a = kPi + kPi * static_cast<float>(i) / static_cast<float>(segments);
        return 0.5f + CcPitchElement::RopeRx * std::cos(a);
    };
    int first = 0, last = segments;
    if (acrossBox) {
        while (first < segments && u(first + 1) < 0)
            ++first;
        while (last > first && u(last - 1) > 1)
            --last;
    }
    p.BeginPath();
    for (int i = first; i <= last; ++i) {
        const float a = kPi + kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 point = b.At(u(i), cv + CcPitchElement::RopeRy * std::sin(a));
        if (i == first)
            p.MoveTo(point);
        else
            p.LineTo(point);
    }
}

void Line(Painter2D& p, Vec2 from, Vec2 to)
{
    p.BeginPath();
    p.MoveTo(from);
    p.LineTo(to);
    p.Stroke();
}

// The strip's half-width at a crease t of the way from the near end to the far one.
float StripHalfAt(float t)
{
    return CcPitchElement::StripNearHalf - (CcPitchElement::StripNearHalf - CcPitchElement::StripFarHalf) * t;
}

float StripYAt(float t)
{
    return CcPitchElement::StripNearY - (CcPitchElement::StripNearY - CcPitchElement::StripFarY) * t;
}

} // namespace

CcPitchElement::CcPitchElement()
{
    AddClass(kClass);
    Platform::Ui::PaintedElement::Wire(*this, [this](Platform::Ui::MeshGenerationContext& c) { Draw(c); });
    _marks = std::make_shared<Platform::Ui::Element>();
    Platform::Ui::PaintedElement::FillParent(_marks->Style());
    Platform::Ui::PaintedElement::Wire(*_marks,
                                       [this](Platform::Ui::MeshGenerationContext& c) { DrawMarks(c); });
    Add(_marks);
    _ball = std::make_shared<Platform::Ui::Element>();
    _ball->AddClass(kBallClass);
    _ball->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Add(_ball);
    PlaceBall(0.5f, MarkY);
}

CcPitchElement::~CcPitchElement()
{
    StopRunUp();
}

void CcPitchElement::PlaceBall(float x, float y)
{
    auto& style = _ball->Style();
    style.SetLeft(Platform::Ui::Length::Percent(std::clamp(x, 0.0f, 1.0f) * 100.0f - BallHalfX));
    style.SetTop(Platform::Ui::Length::Percent(std::clamp(y, 0.0f, 1.0f) * 100.0f - BallHalfY));
}

void CcPitchElement::ClearBallClasses()
{
    for (const std::string_view each : {kPlacingClass, kAwayClass, kLostClass})
        _ball->RemoveClass(each);
}

void CcPitchElement::Reset()
{
    StopRunUp();
    _bowled = false;
    _cleared = false;
    _ball->RemoveClass(kAwayClass);
    _ball->RemoveClass(kLostClass);
    // The jump back to the mark is not animated; the class lives one scheduler turn.
    _ball->AddClass(kPlacingClass);
    PlaceBall(0.5f, MarkY);
    std::weak_ptr<Platform::Ui::Element> ball = _ball;
    Schedule()
        .Execute([ball] {
            if (auto b = ball.lock()) b->RemoveClass(kPlacingClass);
        })
        .StartingIn(1);
    _marks->MarkDirtyRepaint();
}

void CcPitchElement::StartRunUp(int64_t beatMs, std::function<void()> onStep)
{
    StopRunUp();
    _runUp = Schedule()
                 .Execute([this, onStep = std::move(onStep)] {
                     const bool even = _beat % 2 == 0;
                     ++_beat;
                     _ball->RemoveClass(kPlacingClass);
                     PlaceBall(0.5f, even ? MarkY : ReleaseY);
                     if (onStep) onStep();
                 })
                 .Every(std::max<int64_t>(beatMs, 1));
}

void CcPitchElement::StopRunUp()
{
    if (!_runUp) return;
    _runUp->Pause();
    _runUp->Cancel();
    _runUp.reset();
}

void CcPitchElement::Deliver()
{
    StopRunUp();
    ClearBallClasses();
    PlaceBall(0.5f, BatY);
}

void CcPitchElement::Settle(std::string_view result)
{
    StopRunUp();
    ClearBallClasses();
    _bowled = false;
    _cleared = false;
    if (result == "batter") {
        _cleared = true;
        _ball->AddClass(kAwayClass);
        PlaceBall(0.5f, ClearedY);
    } else if (result == "bowler") {
        _bowled = true;
        _ball->AddClass(kLostClass);
        PlaceBall(0.5f, BatY);
    } else if (result == "tie") {
        PlaceBall(0.5f, BatY);
    }
    _marks->MarkDirtyRepaint();
}

bool CcPitchElement::Paintable(const Platform::Ui::Rect& content, float lineWidth)
{
    return std::isfinite(content.Width) && std::isfinite(content.Height) && content.Width > 0 &&
           content.Height > 0 && lineWidth > 0;
}

void CcPitchElement::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect content = ContentRect();
    const auto& style = Resolved();
    const float w = std::max(style.BorderBottomWidth(), 0.0f);
    if (!Paintable(content, w)) return;
    const Color outfield = style.BackgroundTintColor();
    const Color chalk = style.Color();
    const Color flood = style.BorderTopColor();
    const Color wicket = style.BorderLeftColor();
    const Color grass = style.BorderRightColor();
    const Color night = style.BackgroundColor();
    const Box b{content.X, content.Y, content.Width, content.Height};
    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    p.SetLineWidth(w);

    // Floodlight haze: overlapping rings, so the glow gathers at the lamps.
    p.SetFillColor(Faded(flood, HazeAlpha));
    for (int i = 0; i < HazeRings; ++i) {
        const float k = 1.0f - static_cast<float>(i) / HazeRings;
        for (const float x : {PylonX, 1.0f - PylonX}) {
            EllipsePath(p, b, x, LampFoot, HazeRx * k, HazeRy * k);
            p.Fill();
        }
    }
    const Color steel = Mix(night, chalk, MastMix);
    for (const float x : {PylonX, 1.0f - PylonX}) {
        FillBox(p, b, x - PylonHalfW, PylonTop, x + PylonHalfW, PylonFoot, steel);
        FillBox(p, b, x - LampHalfW, LampTop, x + LampHalfW, LampFoot, steel);
    }
    const float faceHalf = LampHalfW * 0.7f;
    const float faceInset = (LampFoot - LampTop) * 0.2f;
    for (const float x : {PylonX, 1.0f - PylonX})
        FillBox(p, b, x - faceHalf, LampTop + faceInset, x + faceHalf, LampFoot - faceInset,
                Faded(flood, LampAlpha));

    // The stand and its crowd.
    const float roofFoot = StandTop + StandRoof;
    FillBox(p, b, 0, StandTop, 1, roofFoot, night);
    FillBox(p, b, 0, roofFoot, 1, StandFoot, Mix(night, outfield, StandMix));
    const float crowdTop = roofFoot + StandRoof;
    const float rowStep = (StandFoot - crowdTop) / CrowdRows;
    for (int i = 0; i < CrowdRows; ++i) {
        const float v = crowdTop + (static_cast<float>(i) + 0.5f) * rowStep;
        const float shift = i % 2 == 1 ? 0.5f : 0.0f;
        for (int j = 0; j < CrowdCols; ++j) {
            const float u = (static_cast<float>(j) + 0.5f + shift) / CrowdCols;
            const Color dot =
                (i + j) % 2 == 0 ? WithAlpha(wicket, CrowdAlphaA) : WithAlpha(chalk, CrowdAlphaB);
            FillBox(p, b, u - CrowdDot, v - CrowdDot, u + CrowdDot, v + CrowdDot, dot);
        }
    }
    FillBox(p, b, 0, roofFoot, 1, roofFoot + StandRoof * 0.6f, Faded(flood, RimAlpha));
    FillBox(p, b, 0, StandFoot - StandRoof, 1, StandFoot, Faded(night, StandTierA));

    // Scoreboard: its frame, then a face w pixels inside it.
    FillBox(p, b, ScreenLeft, ScreenTop, ScreenRight, ScreenFoot, night);
    const Box face{b.Left + b.Width * ScreenLeft + w, b.Top + b.Height * ScreenTop + w,
                   b.Width * (ScreenRight - ScreenLeft) - 2 * w, b.Height * (ScreenFoot - ScreenTop) - 2 * w};
    if (face.Width > 0 && face.Height > 0) FillBox(p, face, 0, 0, 1, 1, WithAlpha(chalk, ScreenAlpha));

    // The outfield under the rope, mowed in stripes from one apex, and the pool of light.
    p.SetFillColor(outfield);
    RopePath(p, b, EllipseSegments);
    p.ClosePath();
    p.Fill();
    p.SetFillColor(Faded(grass, MowAlpha));
    for (int i = 0; i < MowStripes; ++i) {
        const float q = (static_cast<float>(i) - 1.5f) * 0.25f;
        p.BeginPath();
        p.MoveTo(b.At(0.5f, MowApexY));
        p.LineTo(b.At(0.5f + (q - 0.125f) * MowSpread, 1));
        p.LineTo(b.At(0.5f + (q + 0.125f) * MowSpread, 1));
        p.ClosePath();
        p.Fill();
    }
    p.SetFillColor(Faded(grass, PoolAlpha));
    for (int i = 0; i < LampPoolRings; ++i) {
        const float k = 1.0f - 0.25f * static_cast<float>(i);
        EllipsePath(p, b, 0.5f, LampPoolCy, LampPoolRx * k, LampPoolRy * k);
        p.Fill();
    }

    // The boundary board and its rope are the marks' (DrawMarks): nothing drawn after them here
    // reaches their band, so they lie over the ground as if drawn in this order.
    p.SetStrokeColor(chalk);
    EllipsePath(p, b, 0.5f, RingCy, RingRx, RingRy);
    p.Stroke();

    // The strip, its creases and both sets of stumps.
    p.SetFillColor(wicket);
    p.BeginPath();
    p.MoveTo(b.At(0.5f - StripNearHalf, StripNearY));
    p.LineTo(b.At(0.5f - StripFarHalf, StripFarY));
    p.LineTo(b.At(0.5f + StripFarHalf, StripFarY));
    p.LineTo(b.At(0.5f + StripNearHalf, StripNearY));
    p.ClosePath();
    p.Fill();
    p.SetStrokeColor(chalk);
    for (const float crease : {CreaseFar, CreaseNear}) {
        const float t = std::clamp(crease, 0.0f, 1.0f);
        const float h = StripHalfAt(t);
        Line(p, b.At(0.5f - h, StripYAt(t)), b.At(0.5f + h, StripYAt(t)));
    }
    // The far stumps are the marks' too.
    const float nearY = StripYAt(CreaseNear);
    const float nearS = kStumpSpread * StripHalfAt(CreaseNear);
    p.SetStrokeColor(wicket);
    for (int i = -1; i <= 1; ++i) {
        const float u = 0.5f + 0.5f * nearS * static_cast<float>(i);
        Line(p, b.At(u, nearY), b.At(u, nearY - StumpsNearH));
    }
    // The marks follow the ground's palette and box: they are drawn again with it.
    _marks->MarkDirtyRepaint();
}

void CcPitchElement::DrawMarks(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect content = ContentRect();
    const auto& style = Resolved();
    const float w = std::max(style.BorderBottomWidth(), 0.0f);
    if (!Paintable(content, w)) return;
    const Color chalk = style.Color();
    const Color flood = style.BorderTopColor();
    const Color wicket = style.BorderLeftColor();
    // The pitch's content box in the marks' own pixels.
    const Platform::Ui::Rect& at = _marks->Layout();
    if (!std::isfinite(at.X) || !std::isfinite(at.Y)) return;
    const Box b{content.X - at.X, content.Y - at.Y, content.Width, content.Height};
    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);

    // Boundary board, then the rope on it (lit by a six).
    p.SetStrokeColor(Faded(wicket, BoardAlpha));
    p.SetLineWidth(BoardWeight * w);
    RopePath(p, b, ArcSegments, true);
    p.Stroke();
    p.SetLineWidth(w);
    p.SetStrokeColor(_cleared ? flood : chalk);
    RopePath(p, b, ArcSegments, true);
    p.Stroke();

    // The far stumps, knocked over by a bowled result.
    constexpr float kFallenHeight = 0.28f;
    constexpr float kSplay = 1.4f;
    const float farY = StripYAt(CreaseFar);
    const float farS = kStumpSpread * StripHalfAt(CreaseFar);
    p.SetStrokeColor(_bowled ? flood : wicket);
    for (int i = -1; i <= 1; ++i) {
        const float u = 0.5f + 0.5f * farS * static_cast<float>(i);
        const float rise = _bowled ? StumpsFarH * kFallenHeight : StumpsFarH;
        const float lean = _bowled ? kSplay * farS * static_cast<float>(i) : 0.0f;
        Line(p, b.At(u, farY), b.At(u + lean, farY - rise));
    }
}

} // namespace Casino::Games::DediverOdave
