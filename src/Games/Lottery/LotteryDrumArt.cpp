/*
 * Paints one of two layers of a lottery drum, the still cabinet or the turning glass, in colours
 * read from the resolved style. FrameOf reduces the content box to a centre, a hoop radius and a
 * stroke width, so both layers line up when laid over the same box. SetSpinning and
 * SetReducedMotion run or pause a single ticker; each tick goes to Step, which moves the angle
 * _deg on and asks for a repaint, and PaintGlass draws from that angle.
 */
#include "Games/Lottery/LotteryDrumArt.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Lottery {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kStrokeDivisor = 24.0f;
constexpr float kMsPerSecond = 1000.0f;

// For the cosine and sine calls; the painter's own arcs take degrees.
float Rad(float deg)
{
    return deg * std::numbers::pi_v<float> / 180.0f;
}

// True for any alpha above 0, so a half-clear colour counts too.
bool Opaque(const Color& c)
{
    return c.A > 0.0f;
}

// Fills a rounded box between two opposite corners, given in any order. The outline runs clockwise
// from the top left; y points down, so 270 degrees is the top and each corner is a quarter turn.
void Bar(Painter2D& p, float x0, float y0, float x1, float y1, float r, const Color& colour)
{
    const float left = std::min(x0, x1);
    const float right = std::max(x0, x1);
    const float top = std::min(y0, y1);
    const float bottom = std::max(y0, y1);
    const float w = right - left;
    const float h = bottom - top;
    // Written as a negation so that a NaN size is refused as well.
    if (!(w > 0) || !(h > 0)) return;
    // Held to half the shorter side so corners cannot overlap: a 10 by 4 bar asked for radius 3
    // gets 2 and ends in half circles.
    const float c = std::clamp(r, 0.0f, std::min(w, h) / 2);
    p.SetFillColor(colour);
    p.BeginPath();
    p.MoveTo({left + c, top});
    p.LineTo({right - c, top});
    p.Arc({right - c, top + c}, c, 270, 360);
    p.LineTo({right, bottom - c});
    p.Arc({right - c, bottom - c}, c, 0, 90);
    p.LineTo({left + c, bottom});
    p.Arc({left + c, bottom - c}, c, 90, 180);
    p.LineTo({left, top + c});
    p.Arc({left + c, top + c}, c, 180, 270);
    p.ClosePath();
    p.Fill();
}

void Disc(Painter2D& p, Vec2 centre, float radius, const Color& colour)
{
    if (!(radius > 0)) return;
    p.SetFillColor(colour);
    p.BeginPath();
    p.Arc(centre, radius, 0, kFullTurn);
    p.ClosePath();
    p.Fill();
}

// The stroke straddles the radius, reaching half the width to each side of it.
void Ring(Painter2D& p, Vec2 centre, float radius, float width, const Color& colour)
{
    if (!(radius > 0)) return;
    p.SetStrokeColor(colour);
    p.SetLineWidth(width);
    p.BeginPath();
    p.Arc(centre, radius, 0, kFullTurn);
    p.Stroke();
}

void ArcLine(Painter2D& p, Vec2 centre, float radius, float from, float to, float width, const Color& colour)
{
    if (!(radius > 0)) return;
    p.SetStrokeColor(colour);
    p.SetLineWidth(width);
    p.BeginPath();
    p.Arc(centre, radius, from, to);
    p.Stroke();
}

void Line(Painter2D& p, Vec2 a, Vec2 b, float width, const Color& colour)
{
    p.SetStrokeColor(colour);
    p.SetLineWidth(width);
    p.BeginPath();
    p.MoveTo(a);
    p.LineTo(b);
    p.Stroke();
}

// Four Bezier quarters drawn through at(), which turns each point about the centre before it
// reaches the painter. With y down, a positive tilt turns clockwise on screen.
void TiltedEllipse(Painter2D& p, Vec2 centre, float rx, float ry, float tiltDeg, const Color& colour)
{
    if (!(rx > 0) || !(ry > 0)) return;
    const float c = std::cos(Rad(tiltDeg));
    const float s = std::sin(Rad(tiltDeg));
    const auto at = [&](float x, float y) {
        return Vec2{centre.X + x * c - y * s, centre.Y + x * s + y * c};
    };
    const float kx = LotteryDrumArt::kKappa * rx;
    const float ky = LotteryDrumArt::kKappa * ry;
    p.SetFillColor(colour);
    p.BeginPath();
    p.MoveTo(at(rx, 0));
    p.BezierCurveTo(at(rx, ky), at(kx, ry), at(0, ry));
    p.BezierCurveTo(at(-kx, ry), at(-rx, ky), at(-rx, 0));
    p.BezierCurveTo(at(-rx, -ky), at(-kx, -ry), at(0, -ry));
    p.BezierCurveTo(at(kx, -ry), at(rx, -ky), at(rx, 0));
    p.ClosePath();
    p.Fill();
}

} // namespace

LotteryDrumArt::LotteryDrumArt(DrumPart part) : _part(part)
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { MarkDirtyRepaint(); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent&) { MarkDirtyRepaint(); });
}

LotteryDrumArt::~LotteryDrumArt()
{
    // The ticker's callback holds this, so it must not fire once the object is gone.
    if (_ticker) _ticker->Cancel();
}

void LotteryDrumArt::SetSpinning(bool spinning)
{
    // Recorded even for a cabinet or under reduced motion, so that SetReducedMotion(false) knows
    // whether to start turning again.
    if (spinning == _spinning) return;
    _spinning = spinning;
    if (!spinning || _reduced || _part == DrumPart::Cabinet) {
        Pause();
        MarkDirtyRepaint();
        return;
    }
    Run();
}

void LotteryDrumArt::SetReducedMotion(bool reduced)
{
    _reduced = reduced;
    if (reduced) {
        Pause();
        MarkDirtyRepaint();
    } else if (_spinning && _part == DrumPart::Glass) {
        // Repeating this call while already turning is harmless, as Run resumes the ticker it has.
        Run();
    }
}

void LotteryDrumArt::Run()
{
    _ticking = true;
    // A second schedule would step the angle twice per interval, so the first ticker is kept and
    // resumed.
    if (_ticker) {
        _ticker->Resume();
        return;
    }
    _ticker = Schedule()
                  .Execute([this](const Platform::Ui::TimerState& state) { Step(state.DeltaMs); })
                  .Every(kTickMs);
}

void LotteryDrumArt::Pause()
{
    // The angle is left as it is, so the next run goes on from where the glass stopped.
    _ticking = false;
    if (_ticker) _ticker->Pause();
}

void LotteryDrumArt::Step(int64_t deltaMs)
{
    // A tick that reports no elapsed time counts as one nominal interval, so the glass still
    // moves.
    const float dt = deltaMs >= 1 ? static_cast<float>(deltaMs) : static_cast<float>(kTickMs);
    _deg += dt / kMsPerSecond * kTurnRate;
    // One subtraction brings the angle back below 360 provided a single tick turns less than a
    // full circle.
    if (_deg >= kFullTurn) _deg -= kFullTurn;
    MarkDirtyRepaint();
}

std::optional<LotteryDrumArt::Frame> LotteryDrumArt::FrameOf(float x, float y, float w, float h,
                                                             float borderWidth)
{
    // Before layout the box may be empty or not finite; no frame then means nothing is painted.
    if (!std::isfinite(w) || !std::isfinite(h) || !(w > 0) || !(h > 0)) return std::nullopt;
    const float m = std::min(w, h);
    Frame f;
    // A styled border width sets the stroke; without one it follows the box, so a shorter side of
    // 240 gives 10.
    f.Stroke = borderWidth > 0 ? borderWidth : m / kStrokeDivisor;
    f.Cx = x + w / 2;
    // The centre sits above the middle of the box, leaving room below the hoop for the plinth.
    f.Cy = y + h / 2 - kLiftOfBox * m;
    f.R = kHoopOfBox * m;
    return f;
}

void LotteryDrumArt::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect box = ContentRect();
    const auto frame = FrameOf(box.X, box.Y, box.Width, box.Height, Resolved().BorderBottomWidth());
    if (!frame) return;
    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    if (_part == DrumPart::Cabinet)
        PaintCabinet(p, *frame);
    else
        PaintGlass(p, *frame);
}

void LotteryDrumArt::PaintCabinet(Painter2D& p, const Frame& f)
{
    const auto style = Resolved();
    const Color ink = style.Color();
    // Ink is required here: without it the whole cabinet is left out, whereas the glass tests each
    // colour on its own.
    if (!Opaque(ink)) return;
    const Color tint = style.BackgroundTintColor();
    const Color highlight = style.BorderTopColor();
    const Color accent = style.BorderRightColor();
    const Color shadow = style.BorderLeftColor();
    // Posts and tray take the tint, or the ink when no tint is set.
    const Color body = Opaque(tint) ? tint : ink;
    const float cx = f.Cx;
    const float cy = f.Cy;
    const float r = f.R;
    const float s = f.Stroke;
    // Later parts paint over earlier ones, so the order of the steps below matters. With r = 100
    // and cy = 200 the plinth's top is at 316.
    const float plinthTop = cy + 1.16f * r;
    const float b = kPlinthDeepOfHoop * r;
    const float band = 2 * kBandOfHoop * r;
    const float plinthHalf = kPlinthSpanOfHoop * r;

    if (Opaque(shadow)) {
        const float half = plinthHalf * 0.86f;
        Bar(p, cx - half, plinthTop + 0.12f * b, cx + half, plinthTop + 0.9f * b, 0.4f * b, shadow);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const float px = cx + side * kPostSpanOfHoop * r;
        const float half = kPostWideOfHoop * r;
        Bar(p, px - half, cy, px + half, plinthTop, half / 2, body);
        if (Opaque(highlight)) {
            // The offset is to the left on both posts, not mirrored by side, so the light seems to
            // come from one direction.
            const float hx = px - 0.0605f * r;
            Line(p, {hx, cy}, {hx, plinthTop}, s, highlight);
        }
    }
    // Drawn after the posts to cover their upper ends, which stop at cy.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 boss{cx + side * kPostSpanOfHoop * r, cy};
        Disc(p, boss, b, ink);
        if (Opaque(accent)) Disc(p, boss, 0.42f * b, accent);
        if (Opaque(highlight)) ArcLine(p, boss, 0.74f * b, 186, 300, s, highlight);
    }
    const Vec2 centre{cx, cy};
    // Half a band outside r puts the ring's inner edge exactly on r, where the glass disc ends: r
    // = 100 and band = 10 give a ring from 100 to 110.
    const float hoop = r + band / 2;
    Ring(p, centre, hoop, band, ink);
    if (Opaque(highlight)) {
        ArcLine(p, centre, r + 0.86f * band, 190, 288, s, highlight);
        // The lower right gets a fainter arc opposite the bright one at the upper left.
        ArcLine(p, centre, r + 0.14f * band, 20, 118, s, DepthMesh::Fade(highlight, kReturnAlpha));
    }
    const float bolt = kBoltOfHoop * r;
    // Bolts are dropped once the stroke is wider than they are, as happens with a thick border.
    if (Opaque(accent) && s <= bolt) {
        for (int k = 0; k < kBolts; ++k) {
            // The half-step start puts bolts at 22.5, 67.5 and so on, clear of 0 and 180 degrees
            // where the bosses sit.
            const float a = Rad(22.5f + static_cast<float>(k) * 45.0f);
            Disc(p, {cx + hoop * std::cos(a), cy + hoop * std::sin(a)}, bolt, accent);
        }
    }
    const float wide = kChuteWideOfHoop * r;
    // The chute is an open path, down, across and up again, stroked at twice the normal width.
    p.SetStrokeColor(ink);
    p.SetLineWidth(2 * s);
    p.BeginPath();
    p.MoveTo({cx - wide, cy + 1.02f * r});
    p.LineTo({cx - 0.18f * r, cy + (1.02f + kChuteDeepOfHoop) * r});
    p.LineTo({cx + 0.18f * r, cy + (1.02f + kChuteDeepOfHoop) * r});
    p.LineTo({cx + wide, cy + 1.02f * r});
    p.Stroke();
    const float tray = kTraySpanOfHoop * r;
    Bar(p, cx - tray, plinthTop - 0.62f * b, cx + tray, plinthTop, 0.3f * b, body);
    const float grip = kCrankGripOfHoop * r;
    // The crank needs a grip at least as large as the stroke. It leaves the right boss outward and
    // slightly upward.
    if (s <= grip) {
        const Vec2 from{cx + kPostSpanOfHoop * r, cy};
        const Vec2 to{cx + (kPostSpanOfHoop + kCrankArmOfHoop) * r, cy - 0.187f * r};
        Line(p, from, to, 1.6f * s, ink);
        Disc(p, to, grip, ink);
    }
    Bar(p, cx - plinthHalf, plinthTop, cx + plinthHalf, plinthTop + b, 0.42f * b, ink);
    // The two lines stop short of the plinth's ends and sit one stroke in from its top and bottom
    // edges, clear of most of the corner rounding.
    const float span = 0.94f * plinthHalf;
    if (Opaque(highlight)) Line(p, {cx - span, plinthTop + s}, {cx + span, plinthTop + s}, s, highlight);
    if (Opaque(tint)) Line(p, {cx - span, plinthTop + b - s}, {cx + span, plinthTop + b - s}, s, tint);
}

void LotteryDrumArt::PaintGlass(Painter2D& p, const Frame& f)
{
    const auto style = Resolved();
    const Color ink = style.Color();
    const Color tint = style.BackgroundTintColor();
    const Color highlight = style.BorderTopColor();
    const Color accent = style.BorderRightColor();
    const Color shadow = style.BorderLeftColor();
    const Vec2 centre{f.Cx, f.Cy};
    const float r = f.R;
    const float s = f.Stroke;
    const float d = _deg;

    // The layers go from back to front: tinted disc, shade, balls, spokes, then light on the
    // glass.
    if (Opaque(accent)) Disc(p, centre, r, accent);
    // A stroke 0.26r wide centred on 0.88r shades from 0.75r to 1.01r along the lower part of the
    // glass.
    if (Opaque(shadow)) ArcLine(p, centre, 0.88f * r, 8, 152, 0.26f * r, shadow);
    if (Opaque(tint)) {
        const float blank = kBlankOfHoop * r;
        for (int i = 0; i < kBlanks; ++i) {
            const float fi = static_cast<float>(i);
            // Balls start 72 degrees apart and each turns 11 points faster than the one before: at
            // d = 100, ball 2 stands at 144 + 122 = 266 degrees.
            const float a = Rad(fi * 72.0f + (1.0f + 0.11f * fi) * d);
            // The sine swings the factor between 0.56 and 1, so balls drift in and out but their
            // centres never pass kOrbitOfHoop * r.
            const float orbit = kOrbitOfHoop * r * (0.78f + 0.22f * std::sin(1.7f * a));
            const Vec2 ball{centre.X + orbit * std::cos(a), centre.Y + orbit * std::sin(a)};
            Disc(p, ball, blank, tint);
            if (Opaque(highlight)) {
                // The gloss sits up and to the left of the ball's centre and does not turn with
                // the drum.
                const float gloss = kBlankGlossOfBlank * blank;
                Disc(p, {ball.X - gloss, ball.Y - 0.36f * blank}, gloss,
                     DepthMesh::Fade(highlight, kBlankGlossAlpha));
            }
        }
    }
    if (Opaque(ink)) {
        // Three full diameters 60 degrees apart look like six spokes; the hub disc then covers
        // their crossing.
        for (int i = 0; i < 3; ++i) {
            const float a = Rad(static_cast<float>(i) * 60.0f + d);
            const Vec2 span{r * std::cos(a), r * std::sin(a)};
            Line(p, {centre.X - span.X, centre.Y - span.Y}, {centre.X + span.X, centre.Y + span.Y}, s, ink);
        }
        Disc(p, centre, 0.13f * r, ink);
    }
    if (Opaque(highlight)) {
        // These last marks ignore d, so the reflections stay still while the contents turn behind
        // them.
        TiltedEllipse(p, {centre.X - 0.34f * r, centre.Y - 0.38f * r}, kSheenRxOfHoop * r, kSheenRyOfHoop * r,
                      kSheenTiltDeg, DepthMesh::Fade(highlight, kSheenAlpha));
        ArcLine(p, centre, 0.9f * r, 196, 286, 1.5f * s, highlight);
        ArcLine(p, centre, 0.82f * r, 26, 116, s, DepthMesh::Fade(highlight, kReturnAlpha));
    }
}

} // namespace Casino::Games::Lottery
