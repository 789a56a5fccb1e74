/*
 * Paints the felt in layers from back to front, so each later shape lies over the earlier ones.
 * Paint reads inks and widths afresh from the resolved style, and the lamp's focus is the only
 * state kept between paints: SetFocus stores it and asks for a repaint, and Paint turns it into a
 * point through FocusFraction. An ink that is not visible, or a line width that is not positive,
 * drops the layers that depend on it. The header's constants are mostly fractions of the box,
 * which Paint turns into pixels before calling the drawing helpers.
 */
#include "GameArt/Table/FeltArtElement.h"

#include "Feel/PaintedArt.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Table {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

// A box this small (or smaller) in either direction is not a felt yet.
constexpr float kMinBoxPx = 1.0f;
// The core ellipses are this much as high as wide (and their corners half that height).
constexpr float kCoreAspect = 0.72f;
// A sag line's control points stand at these fractions of the way across.
constexpr float kSagNear = 0.28f;
// Together with kSagNear this adds up to 1, which keeps a sag line symmetrical and its lowest
// point at mid-width.
constexpr float kSagFar = 0.72f;
constexpr float kHalfTurn = 180.0f;

// A line across the box from edge height to edge height, sagging toward the sag height.
void AddSagLine(Painter2D& painter, const Rect& box, float edge, float sag)
{
    const float x0 = box.X + FeltArtElement::ArcInsetX * box.Width;
    const float x1 = box.X + box.Width - FeltArtElement::ArcInsetX * box.Width;
    const float ye = box.Y + edge * box.Height;
    const float ys = box.Y + sag * box.Height;
    // MoveTo starts a separate subpath, so a caller can add several lines between one BeginPath
    // and one Stroke.
    painter.MoveTo({x0, ye});
    // The curve never touches the sag height: with both control points there, its middle gets
    // three quarters of the way. The upper bet arc, with edge 0.235 and sag 0.335, is lowest at
    // 0.31 of the box height.
    painter.BezierCurveTo({x0 + (x1 - x0) * kSagNear, ys}, {x0 + (x1 - x0) * kSagFar, ys}, {x1, ye});
}

void FillRounded(Painter2D& painter, const Rect& box, float radius, const Color& colour)
{
    // Without a new path, Fill would paint the previous shape again in this colour.
    painter.BeginPath();
    PainterShapes::TraceRoundedRect(painter, box, radius);
    painter.SetFillColor(colour);
    painter.Fill();
}

void StrokeRounded(Painter2D& painter, const Rect& box, float radius, const Color& colour, float width)
{
    painter.BeginPath();
    PainterShapes::TraceRoundedRect(painter, box, radius);
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.SetLineJoin(LineJoin::Round);
    painter.Stroke();
}

// A core ellipse (a pill as wide as 2r, its ends half circles) filled only where it lies
// between the box's top and bottom: a lamp aimed near an edge would otherwise light the page
// outside the felt.
void FillCoreWithin(Painter2D& painter, const Rect& core, const Rect& box, const Color& colour)
{
    const float cap = core.Height / 2;
    if (core.Y >= box.Y && core.Y + core.Height <= box.Y + box.Height) {
        FillRounded(painter, core, cap, colour);
        return;
    }
    const float cy = core.Y + cap;
    // Gives the angle in degrees at which an end cap reaches a height offset from the centre line,
    // negative above it. The clamp stops rounding from pushing the ratio past 1, where asin gives
    // NaN.
    const auto capAngle = [cap](float offset) {
        return std::asin(std::clamp(offset / cap, -1.0f, 1.0f)) * kHalfTurn / std::numbers::pi_v<float>;
    };
    // On a 400 × 200 felt with focus Top the lamp is at y 36 and the largest core has cap 43.2, so
    // it pokes out above. The top offset is -36, giving about -56.4 degrees, and the bottom stays
    // at 90.
    const float top = capAngle(std::max(box.Y, core.Y) - cy);                               // -90..0
    const float bottom = capAngle(std::min(box.Y + box.Height, core.Y + core.Height) - cy); // 0..90
    const Vec2 left{core.X + cap, cy}, right{core.X + core.Width - cap, cy};
    painter.BeginPath();
    painter.Arc(right, cap, top, bottom);
    // The left cap mirrors the right one, here from 90 to about 236.4 degrees, so both end at the
    // same height and ClosePath cuts straight along the box's edge.
    painter.Arc(left, cap, kHalfTurn - bottom, kHalfTurn - top);
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

} // namespace

FeltArtElement::FeltArtElement()
{
    AddClass(kBaseClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<FeltArtElement> FeltArtElement::In(Platform::Ui::Element* felt)
{
    return Platform::Ui::PaintedElement::In<FeltArtElement>(felt);
}

void FeltArtElement::SetFocus(FeltFocus focus)
{
    if (focus == _focus) return;
    _focus = focus;
    MarkDirtyRepaint();
}

// Left and Right give x 0.28 and 0.72, Top and Bottom give y 0.18 and 0.58. All of them lie inside
// the box, which FillCoreWithin needs for the signs of its two angles.
Vec2 FeltArtElement::FocusFraction(FeltFocus focus)
{
    switch (focus) {
    case FeltFocus::Left:
        return {LampX - LeanX, LampY};
    case FeltFocus::Right:
        return {LampX + LeanX, LampY};
    case FeltFocus::Top:
        return {LampX, LampY - LeanY};
    case FeltFocus::Bottom:
        return {LampX, LampY + LeanY};
    case FeltFocus::Centre:
        break;
    }
    return {LampX, LampY};
}

void FeltArtElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    // Written as negated comparisons so that a NaN size also returns here.
    if (!(w > kMinBoxPx) || !(h > kMinBoxPx)) return;
    const auto style = Resolved();
    const Color base = style.Color();
    if (!TableArt::Visible(base)) return;
    const Color lamp = style.BackgroundTintColor();
    const Color seam = style.BorderTopColor();
    const Color rail = style.BorderRightColor();
    const Color nap = style.BorderLeftColor();
    const float line = Client::Feel::ArtLength(*this, "--felt-line-width");
    const float lipWidth = TableArt::Finite(style.BorderBottomRightRadius());
    // The size check above keeps the upper bound positive, as std::clamp needs a low bound no
    // greater than the high one.
    const float radius = std::clamp(TableArt::Finite(style.BorderTopLeftRadius()), 0.0f, std::min(w, h) / 2);
    const bool lampLit = TableArt::Visible(lamp);
    // Switches the nap, both seams and the inner highlight together; the rail lip has its own
    // width and does not depend on it.
    const bool lined = line > 0;
    Painter2D& painter = context.Painter();

    // 1. The cloth.
    FillRounded(painter, box, radius, base);

    // 2. The lamp pool: rings from the largest (pure cloth) inward, then the bright core.
    const Vec2 fraction = FocusFraction(_focus);
    const Vec2 focus{x + fraction.X * w, y + fraction.Y * h};
    if (lampLit) {
        // Largest first, or the big rings would hide the small ones. Each ring is the box scaled
        // about the focus: k = 8 gives scale 0.92 and no lamp colour, k = 1 gives scale 0.115 and
        // a mix of about 0.54.
        for (int k = Rings; k >= 1; --k) {
            const float t = static_cast<float>(k) / Rings;
            const float s = LampReach * t;
            const Rect ring{focus.X + (x - focus.X) * s, focus.Y + (y - focus.Y) * s, w * s, h * s};
            FillRounded(painter, ring, std::min(ring.Width, ring.Height) / 2,
                        TableArt::Mix(base, lamp, (1 - t) * LampMix));
        }
        // The core takes over where the rings' mix was heading: its outermost ellipse mixes
        // exactly LampMix, 0.62, and the next two about 0.75 and 0.87.
        for (int k = CoreRings; k >= 1; --k) {
            const float t = static_cast<float>(k) / CoreRings;
            const float r = CoreReach * std::min(w, h) * t;
            const float coreHeight = 2 * r * kCoreAspect;
            const Rect core{focus.X - r, focus.Y - coreHeight / 2, 2 * r, coreHeight};
            FillCoreWithin(painter, core, box, TableArt::Mix(base, lamp, CoreMix - (CoreMix - LampMix) * t));
        }
    }

    // 3. The nap of the cloth.
    if (TableArt::Visible(nap) && lined) {
        painter.BeginPath();
        for (int i = 0; i < NapLines; ++i) {
            // The added half puts each line in the middle of its ninth of the band, so the first
            // edge is at about 0.147 and the last at about 0.893, not on NapTop and NapBottom.
            const float edge = NapTop + (NapBottom - NapTop) * (static_cast<float>(i) + 0.5f) / NapLines;
            AddSagLine(painter, box, edge, edge + NapSag);
        }
        painter.SetStrokeColor(nap);
        painter.SetLineWidth(line);
        painter.SetLineCap(LineCap::Butt);
        painter.SetLineJoin(LineJoin::Round);
        painter.Stroke();
    }

    // 4. The dealer's plinth: a half disc hanging from the top edge.
    if (lampLit) {
        const Vec2 centre{x + PlinthCx * w, y + PlinthCy * h};
        const float r = PlinthR * w;
        painter.BeginPath();
        // With y growing downward, 0 to 180 degrees is the lower half. On a 400 × 200 felt the
        // centre is (200, 6) and the radius 46, so the plinth reaches down to y 52.
        painter.Arc(centre, r, 0.0f, kHalfTurn);
        painter.ClosePath();
        painter.SetFillColor(TableArt::Mix(base, lamp, PlinthMix));
        painter.Fill();
        if (TableArt::Visible(seam) && lined) {
            painter.BeginPath();
            // The arc is traced again without ClosePath, so the seam follows the curve and leaves
            // the flat top unstroked.
            painter.Arc(centre, r, 0.0f, kHalfTurn);
            painter.SetStrokeColor(seam);
            painter.SetLineWidth(line);
            painter.SetLineCap(LineCap::Round);
            painter.Stroke();
        }
    }

    // 5. The two bet arcs.
    if (TableArt::Visible(seam) && lined) {
        painter.BeginPath();
        AddSagLine(painter, box, ArcTopEdge, ArcTopSag);
        AddSagLine(painter, box, ArcLineEdge, ArcLineSag);
        painter.SetStrokeColor(seam);
        painter.SetLineWidth(line);
        painter.SetLineCap(LineCap::Round);
        painter.SetLineJoin(LineJoin::Round);
        painter.Stroke();
    }

    // 6. The rail lip, and the lamp's highlight just inside it.
    if (TableArt::Visible(rail) && lipWidth > 0 && w > 2 * lipWidth && h > 2 * lipWidth) {
        // A stroke straddles its path, so the path runs half a lip width in to keep the lip's
        // outer side on the box edge. A 10 px lip on a 24 px corner is stroked at radius 19.
        const float half = lipWidth / 2;
        StrokeRounded(painter, {x + half, y + half, w - lipWidth, h - lipWidth},
                      std::max(radius - half, 0.0f), rail, lipWidth);
        if (lampLit && lined) {
            const Rect inner{x + lipWidth, y + lipWidth, std::max(w - 2 * lipWidth, 0.0f),
                             std::max(h - 2 * lipWidth, 0.0f)};
            StrokeRounded(painter, inner, std::max(radius - lipWidth, 0.0f),
                          TableArt::Mix(base, lamp, RailLipMix), line);
        }
    }
}

} // namespace Casino::Games::Table
