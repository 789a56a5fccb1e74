/*
 * Draws the field back to front: dividers, floor, chute, ghosts, pegs, splashes and balls. Colours
 * and widths come from two resolved styles, the element's own and its ink child's, and positions
 * are worked out anew from the content box and the row count. Painting also changes state: it adds
 * the current position to each ball's trail, so a trail grows per paint and not per timer step.
 */
#include "Games/Plinko/PlinkoFieldElement.h"
#include "Games/Plinko/PlinkoRamp.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Plinko {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float kKappa = 0.5522848f;
constexpr float kChuteWaist = 0.42f;
constexpr float kTrailWidth = 1.2f;

bool Transparent(const Color& c)
{
    // Written as a negation so that a NaN alpha counts as transparent too.
    return !(c.A > 0);
}

void FillCircle(Painter2D& painter, Vec2 c, float r)
{
    painter.BeginPath();
    painter.Arc(c, r, 0, 360);
    painter.ClosePath();
    painter.Fill();
}

// Four cubic quarter arcs.
void TraceEllipse(Painter2D& painter, Vec2 c, float rx, float ry)
{
    // Handle length that makes a cubic curve follow a quarter ellipse closely: a radius of 10
    // gives about 5.52.
    const float kx = rx * kKappa;
    const float ky = ry * kKappa;
    painter.BeginPath();
    painter.MoveTo({c.X + rx, c.Y});
    painter.BezierCurveTo({c.X + rx, c.Y + ky}, {c.X + kx, c.Y + ry}, {c.X, c.Y + ry});
    painter.BezierCurveTo({c.X - kx, c.Y + ry}, {c.X - rx, c.Y + ky}, {c.X - rx, c.Y});
    painter.BezierCurveTo({c.X - rx, c.Y - ky}, {c.X - kx, c.Y - ry}, {c.X, c.Y - ry});
    painter.BezierCurveTo({c.X + kx, c.Y - ry}, {c.X + rx, c.Y - ky}, {c.X + rx, c.Y});
    painter.ClosePath();
}

} // namespace

void PlinkoFieldElement::Paint(Painter2D& painter)
{
    const Platform::Ui::Rect box = ContentRect();
    const float w = box.Width;
    const float h = box.Height;
    // The negated tests also stop NaN, which a plain "w <= 0" would let through.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
    const auto style = Resolved();
    const auto ink = _ink->Resolved();
    const float ballStyle = style.BorderTopLeftRadius();
    const float pegStyle = style.BorderBottomLeftRadius();
    // Both radii are required: with either one unset nothing is drawn, not even the floor.
    if (!(ballStyle > 0) || !(pegStyle > 0)) return;

    const int32_t n = _rows;
    const PlinkoGeometry g{w, h, n};
    const float dx = g.Dx();
    const float dy = g.Dy();
    const float pitch = g.Pitch();
    // The style radius is an upper wish and the pitch sets the cap: at a pitch of 40 a peg is at
    // most 8.8 and a ball at most 13.6, so crowded boards get smaller ones.
    const float pegR = std::min(pegStyle, PegOfPitch * pitch);
    const float r = std::min(ballStyle, BallOfPitch * pitch);
    const float line = std::max(ink.BorderBottomWidth(), 0.0f);
    const float halo = std::max(style.BorderBottomWidth(), 0.0f);
    const Vec2 o{box.X, box.Y};
    const auto at = [&o](float x, float y) { return Vec2{o.X + x, o.Y + y}; };

    // Well
    painter.SetLineCap(LineCap::Butt);
    painter.SetLineJoin(LineJoin::Round);
    // n dividers part n + 1 buckets, running from n * dy down to the bottom edge.
    if (line > 0) {
        const Color divider = ink.Color();
        if (!Transparent(divider))
            for (int32_t k = 1; k <= n; ++k)
                PlinkoRamp::Line(painter, at(static_cast<float>(k) * dx, static_cast<float>(n) * dy),
                                 at(static_cast<float>(k) * dx, h), line, divider);
        const Color floor = ink.BorderTopColor();
        if (!Transparent(floor)) PlinkoRamp::Line(painter, at(0, h), at(w, h), line, floor);
    }
    // Chute
    const Color chute = ink.BorderTopColor();
    if (!Transparent(chute) && line > 0) {
        painter.SetLineCap(LineCap::Round);
        // The two walls lean inwards: each starts 0.85 dx from the centre and ends 0.85 * 0.42 =
        // 0.357 dx from it, at 0.55 dy.
        PlinkoRamp::Line(painter, at(w / 2 - ChuteSpan * dx, 0),
                         at(w / 2 - ChuteSpan * kChuteWaist * dx, ChuteDrop * dy), line, chute);
        PlinkoRamp::Line(painter, at(w / 2 + ChuteSpan * dx, 0),
                         at(w / 2 + ChuteSpan * kChuteWaist * dx, ChuteDrop * dy), line, chute);
    }
    // Ghosts
    const Color ghost = ink.BorderRightColor();
    if (!Transparent(ghost) && line > 0 && !_ghosts.empty()) {
        painter.SetLineCap(LineCap::Round);
        painter.SetStrokeColor(ghost);
        painter.SetLineWidth(line);
        for (const std::vector<int32_t>& path : _ghosts) {
            painter.BeginPath();
            painter.MoveTo(at(w / 2, 0));
            // Point i lies below i - 1 decisions, each moving the line half a dx sideways. After
            // three decisions with two rights the offset is 2 - 1.5 = 0.5 dx; at i = 1 it is 0,
            // straight under the start.
            for (int32_t i = 1; i <= n + 1; ++i)
                painter.LineTo(at(w / 2 + (static_cast<float>(PlinkoPath::RightsIn(path, i - 1)) -
                                           static_cast<float>(i - 1) / 2) *
                                              dx,
                                  static_cast<float>(i) * dy));
            painter.Stroke();
        }
    }
    painter.SetLineCap(LineCap::Butt);
    // Pegs
    const Color peg = style.BorderTopColor();
    const Flash flash = FindFlash();
    painter.SetFillColor(peg);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j <= i; ++j) {
            // Left out here and drawn after the loop, so the swollen peg lies over its neighbours
            // and is not painted twice.
            if (flash.Strength > 0 && flash.Row == i && flash.Column == j) continue;
            FillCircle(painter, at(g.PegX(i, j), g.PegY(i)), pegR);
        }
    // A strength of 0.5 gives the colour halfway between peg and flash and a radius of 1.3 times
    // pegR.
    if (flash.Strength > 0) {
        const float s = std::clamp(flash.Strength, 0.0f, 1.0f);
        painter.SetFillColor(Color::Lerp(peg, style.BorderRightColor(), s));
        FillCircle(painter, at(g.PegX(flash.Row, flash.Column), g.PegY(flash.Row)),
                   (1 + FlashSwell * flash.Strength) * pegR);
    }
    // Splashes
    const Color splash = ink.BackgroundTintColor();
    if (!Transparent(splash) && line > 0 && !_splashes.empty()) {
        const float life = SplashLifeMs();
        painter.SetLineWidth(line);
        for (const Splash& s : _splashes) {
            // Age as a share of the splash life: at 0.5 the half ring has 1.95 times the ball
            // radius and half its opacity, and at 1 it has faded out.
            const float t = std::clamp(s.AgeMs / life, 0.0f, 1.0f);
            painter.SetStrokeColor(splash.WithAlpha(splash.A * (1 - t)));
            painter.BeginPath();
            painter.Arc(at(g.BucketX(s.Bucket), h), (1 + SplashReach * t) * r, 180, 360);
            painter.Stroke();
        }
    }
    // Balls
    const Color ballColour = style.Color();
    const Color trail = style.BackgroundTintColor();
    painter.SetLineCap(LineCap::Round);
    painter.SetLineJoin(LineJoin::Round);
    if (_armed) {
        painter.SetFillColor(ballColour);
        // The waiting ball hangs at the top centre, its upper edge touching the top of the box.
        FillCircle(painter, at(w / 2, r), r);
    }
    const float rowMs = RowMs();
    for (Ball& ball : _balls) {
        const float u = PlinkoPath::Progress(ball.ElapsedMs, rowMs, n);
        const PlinkoSample p = PlinkoPath::Sample(g, ball.Bits, u);
        // A full trail shifts down by one, dropping the oldest point, so index 0 stays the oldest
        // and the line below runs in order.
        if (ball.TrailCount == TrailKept) {
            std::move(ball.Trail.begin() + 1, ball.Trail.end(), ball.Trail.begin());
            ball.Trail[TrailKept - 1] = p;
        } else {
            ball.Trail[static_cast<std::size_t>(ball.TrailCount++)] = p;
        }
        // A halo width of 0 switches off the trail as well as the ring, though the trail's own
        // width comes from the ball radius.
        if (!Transparent(trail) && halo > 0 && ball.TrailCount >= 2) {
            painter.SetStrokeColor(trail);
            painter.SetLineWidth(kTrailWidth * r);
            painter.BeginPath();
            painter.MoveTo(at(ball.Trail[0].X, ball.Trail[0].Y));
            for (int32_t i = 1; i < ball.TrailCount; ++i)
                painter.LineTo(
                    at(ball.Trail[static_cast<std::size_t>(i)].X, ball.Trail[static_cast<std::size_t>(i)].Y));
            painter.Stroke();
        }
        // The ball flattens at a contact: a squash of 0.5 makes it 1.17 r wide and 0.83 r high.
        const float s = PlinkoPath::SquashAt(PlinkoPath::Contacts(u, n));
        const float rx = (1 + SquashAmount * s) * r;
        const float ry = (1 - SquashAmount * s) * r;
        painter.SetFillColor(ballColour);
        TraceEllipse(painter, at(p.X, p.Y), rx, ry);
        painter.Fill();
        if (!Transparent(trail) && halo > 0) {
            painter.SetStrokeColor(trail.WithAlpha(trail.A * RimAlpha));
            painter.SetLineWidth(halo);
            painter.BeginPath();
            // A circle on the larger half-axis, so the ring encloses the ball even while it is
            // squashed.
            painter.Arc(at(p.X, p.Y), std::max(rx, ry), 0, 360);
            painter.Stroke();
        }
    }
}

} // namespace Casino::Games::Plinko
