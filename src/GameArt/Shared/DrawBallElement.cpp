/*
 * Draws a lottery ball or its empty socket as vector shapes, scaled to the content box and
 * coloured from the element's resolved style at paint time. The constructor hooks Paint into the
 * element's drawing; Paint derives centre, radius and line width and hands them to PaintBall or
 * PaintSocket according to the face. Those two stack shapes from back to front through the static
 * helpers, each of which starts its own path so that earlier shapes are not drawn again.
 */
#include "GameArt/Shared/DrawBallElement.h"

#include "Feel/PaintedArt.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Shared {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Vec2;

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Cubic control distance for a quarter ellipse, as a share of its radius.
constexpr float kQuarterKappa = 0.5523f;

// Ball terminator: the lower-right half, its lower-rim shadow.
constexpr float kTerminatorFromDeg = -25.0f;
constexpr float kTerminatorToDeg = 155.0f;
constexpr float kTerminatorBasePull = 0.34f;
constexpr float kLowerRimRadius = 0.955f;
constexpr float kLowerRimFromDeg = 15.0f;
constexpr float kLowerRimToDeg = 145.0f;
constexpr float kLowerRimAlpha = 0.7f;
constexpr float kLowerRimWidth = 1.5f;
// Ball gloss: the upper-left rim, a faint lower-right glint and the highlight spot.
constexpr float kGlossFromDeg = 196.0f;
// Angles run clockwise from 3 o'clock, so 180 is the left and 270 the top: this arc goes from just
// above the leftmost point to just past the top.
constexpr float kGlossToDeg = 286.0f;
constexpr float kGlintRadius = 0.9f;
constexpr float kGlintFromDeg = 28.0f;
constexpr float kGlintToDeg = 118.0f;
constexpr float kGlintAlpha = 0.45f;
constexpr float kSpotOffset = 0.6f;
constexpr float kSpotOffsetXShare = 0.72f;
constexpr float kSpotRx = 0.3f;
constexpr float kSpotRy = 0.155f;
constexpr float kSpotTiltDeg = -38.0f;
constexpr float kSpotHaloAlpha = 0.55f;
constexpr float kSpotCoreScale = 0.42f;
// Socket: the shadow under its upper edge and its gloss arcs.
constexpr float kHollowShadeFromDeg = 170.0f;
constexpr float kHollowShadeToDeg = 310.0f;
constexpr float kHollowShadeAlpha = 0.7f;
constexpr float kHollowShadeWidth = 2.0f;
constexpr float kSocketGlossFromDeg = 190.0f;
constexpr float kSocketGlossToDeg = 290.0f;
constexpr float kSocketGlintFromDeg = 20.0f;
constexpr float kSocketGlintToDeg = 120.0f;
constexpr float kSocketGlintAlpha = 0.5f;

bool IsVisible(const Color& colour)
{
    return colour.A > 0;
}

// The colour with its alpha a scaled to a x factor, held within 0..1 (the sheet's alpha counts
// once: squaring it washed the shading out and left the balls flat).
Color Softened(const Color& colour, float factor)
{
    return colour.WithAlpha(std::clamp(colour.A * factor, 0.0f, 1.0f));
}

void BeginRound(Painter2D& painter)
{
    painter.BeginPath();
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
}

} // namespace

DrawBallElement::DrawBallElement()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void DrawBallElement::SetFace(DrawBallFace face)
{
    if (face == _face) return;
    _face = face;
    MarkDirtyRepaint();
}

void DrawBallElement::FillCircle(Painter2D& painter, Vec2 centre, float radius, const Color& colour)
{
    BeginRound(painter);
    PainterShapes::TraceCircle(painter, centre, radius);
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

void DrawBallElement::StrokeCircle(Painter2D& painter, Vec2 centre, float radius, float width,
                                   const Color& colour)
{
    BeginRound(painter);
    PainterShapes::TraceCircle(painter, centre, radius);
    painter.ClosePath();
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.Stroke();
}

void DrawBallElement::Arc(Painter2D& painter, Vec2 centre, float radius, float fromDeg, float toDeg,
                          float width, const Color& colour)
{
    // Written negated so that NaN is turned away too. PaintSocket can pass a radius below 0 when
    // the styled line is thick: with a hollow of 7.4 and a line of 8 it asks for -0.6.
    if (!(radius > 0)) return;
    BeginRound(painter);
    painter.Arc(centre, radius, fromDeg, toDeg);
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.Stroke();
}

void DrawBallElement::FillLens(Painter2D& painter, Vec2 centre, float radius, float fromDeg, float toDeg,
                               float pull, const Color& colour)
{
    const Vec2 start = PainterShapes::PointOnCircle(centre, radius, fromDeg);
    const Vec2 end = PainterShapes::PointOnCircle(centre, radius, toDeg);
    const Vec2 mid{(start.X + end.X) * 0.5f, (start.Y + end.Y) * 0.5f};
    // Worked example: radius 10 about the origin, from 0 to 90 degrees, gives start (10, 0), end
    // (0, 10) and mid (5, 5); a pull of 0.5 puts bend at 5 - 5 * 1.5 = -2.5 on both axes. With a
    // pull of 0 bend is the centre itself.
    const Vec2 bend{mid.X + (centre.X - mid.X) * (1 + pull), mid.Y + (centre.Y - mid.Y) * (1 + pull)};
    BeginRound(painter);
    painter.Arc(centre, radius, fromDeg, toDeg);
    painter.BezierCurveTo(bend, bend, start);
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

void DrawBallElement::FillTiltedEllipse(Painter2D& painter, Vec2 centre, float rx, float ry, float degrees,
                                        const Color& colour)
{
    const float cosA = std::cos(degrees * kDegToRad), sinA = std::sin(degrees * kDegToRad);
    // Turns an offset from the centre and moves it into place. With y pointing down, positive
    // degrees turn clockwise: at 90 degrees the offset (rx, 0) lands at (0, rx), straight below
    // the centre.
    const auto at = [&](float x, float y) {
        return Vec2{centre.X + x * cosA - y * sinA, centre.Y + x * sinA + y * cosA};
    };
    const float kx = kQuarterKappa * rx, ky = kQuarterKappa * ry;
    BeginRound(painter);
    painter.MoveTo(at(0, -ry));
    painter.BezierCurveTo(at(kx, -ry), at(rx, -ky), at(rx, 0));
    painter.BezierCurveTo(at(rx, ky), at(kx, ry), at(0, ry));
    painter.BezierCurveTo(at(-kx, ry), at(-rx, ky), at(-rx, 0));
    painter.BezierCurveTo(at(-rx, -ky), at(-kx, -ry), at(0, -ry));
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

void DrawBallElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect box = ContentRect();
    // The size tests are negated to stop NaN as well as empty boxes; an infinite size would pass
    // them, hence the finite checks.
    if (!(box.Width > 0) || !(box.Height > 0) || !std::isfinite(box.Width) || !std::isfinite(box.Height))
        return;
    const float side = std::min(box.Width, box.Height);
    const Vec2 centre{box.X + box.Width * 0.5f, box.Y + box.Height * 0.5f};
    // For a side of 100 the radius is 46, which leaves 4 to the nearer edges. Half of the fallback
    // line of 100 / 24 is about 2.1, so the rim stroke stays inside the box.
    const float radius = RadiusOfBox * side;
    const float styled = Client::Feel::ArtLength(*this, "--ball-line-width");
    const float line = styled > 0 ? styled : side / LineDivisor;
    if (_face == DrawBallFace::Ball)
        PaintBall(context.Painter(), centre, radius, line);
    else
        PaintSocket(context.Painter(), centre, radius, line);
}

// The order matters: the disc covers the shading in the middle, the rims then outline ball and
// disc, and the gloss goes over all of them.
void DrawBallElement::PaintBall(Painter2D& painter, Vec2 centre, float radius, float line)
{
    const auto style = Resolved();
    const Color body = style.Color();
    if (IsVisible(body)) FillCircle(painter, centre, radius, body);

    const Color shade = style.BackgroundTintColor();
    if (IsVisible(shade)) {
        // Counts down with a signed index, since an unsigned one would wrap at 0 and never end the
        // loop. The faintest layer goes first and the strongest last: a shade with alpha 0.5 is
        // laid down at 0.14, 0.275 and 0.5.
        for (int i = static_cast<int>(TerminatorPull.size()) - 1; i >= 0; --i) {
            const auto layer = static_cast<std::size_t>(i);
            const float pull = kTerminatorBasePull * TerminatorPull[layer] / TerminatorPull[0];
            FillLens(painter, centre, radius, kTerminatorFromDeg, kTerminatorToDeg, pull,
                     Softened(shade, TerminatorAlpha[layer]));
        }
        Arc(painter, centre, kLowerRimRadius * radius, kLowerRimFromDeg, kLowerRimToDeg,
            kLowerRimWidth * line, Softened(shade, kLowerRimAlpha));
    }

    const Color disc = style.BorderLeftColor();
    if (IsVisible(disc)) FillCircle(painter, centre, NumberDisc * radius, disc);

    const Color rims = style.BorderRightColor();
    if (IsVisible(rims)) {
        StrokeCircle(painter, centre, radius, line, rims);
        StrokeCircle(painter, centre, NumberDisc * radius, line, rims);
    }

    const Color gloss = style.BorderTopColor();
    if (IsVisible(gloss)) {
        Arc(painter, centre, radius, kGlossFromDeg, kGlossToDeg, line, gloss);
        Arc(painter, centre, kGlintRadius * radius, kGlintFromDeg, kGlintToDeg, line,
            Softened(gloss, kGlintAlpha));
        // For a radius of 50 the spot sits 21.6 left of the centre and 30 above it. The negative
        // tilt raises its right end, so it lies along the upper-left rim.
        const Vec2 spot{centre.X - kSpotOffset * radius * kSpotOffsetXShare, centre.Y - kSpotOffset * radius};
        FillTiltedEllipse(painter, spot, kSpotRx * radius, kSpotRy * radius, kSpotTiltDeg,
                          Softened(gloss, kSpotHaloAlpha));
        // The core is the halo's shape at 0.42 of its size, drawn with the full gloss alpha over
        // the softened one, so the spot is strongest in its middle.
        FillTiltedEllipse(painter, spot, kSpotCoreScale * kSpotRx * radius, kSpotCoreScale * kSpotRy * radius,
                          kSpotTiltDeg, gloss);
    }
}

void DrawBallElement::PaintSocket(Painter2D& painter, Vec2 centre, float radius, float line)
{
    const auto style = Resolved();
    const float hollow = SocketHollow * radius;
    const Color shade = style.BackgroundTintColor();
    if (IsVisible(shade)) {
        FillCircle(painter, centre, hollow, shade);
        // A stroke two lines wide, centred one line inside the hollow's edge, reaches just to that
        // edge: with a hollow of 74 and a line of 4 it covers 66 to 74.
        Arc(painter, centre, hollow - line, kHollowShadeFromDeg, kHollowShadeToDeg, kHollowShadeWidth * line,
            Softened(shade, kHollowShadeAlpha));
    }

    const Color rim = style.BorderRightColor();
    if (IsVisible(rim)) StrokeCircle(painter, centre, radius, line, rim);

    const Color gloss = style.BorderTopColor();
    if (IsVisible(gloss)) {
        Arc(painter, centre, hollow, kSocketGlossFromDeg, kSocketGlossToDeg, line, gloss);
        Arc(painter, centre, hollow, kSocketGlintFromDeg, kSocketGlintToDeg, line,
            Softened(gloss, kSocketGlintAlpha));
    }
}

} // namespace Casino::Games::Shared
