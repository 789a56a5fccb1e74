/*
 * Paints the Plinko cabinet, the bucket faces and the gloss on controls as stacked colour bands
 * and lines. Colours and thicknesses are read from resolved style properties, with border
 * properties serving as carriers for paint values; the cabinet and the gloss take further values
 * from a separate ink element. Each constructor wires its own Paint as the drawing callback.
 * Within a Paint, later layers cover earlier ones, and a layer whose colours are empty is left
 * out.
 */
#include "Games/Plinko/PlinkoCabinetArt.h"

#include "Games/Plinko/PlinkoRamp.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Plinko {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;

namespace {

// NaN fails the comparison and infinity the second test, so only a real, positive size is painted.
bool Usable(float v)
{
    return v > 0 && std::isfinite(v);
}

void Begin(Painter2D& painter)
{
    painter.SetLineCap(LineCap::Butt);
    painter.SetLineJoin(LineJoin::Round);
}

// A body ramp whose missing end takes the other's colour; nothing when both are empty.
void Body(Painter2D& painter, const Rect& r, Color top, Color bottom, int bands)
{
    const bool noTop = PlinkoRamp::IsEmpty(top);
    const bool noBottom = PlinkoRamp::IsEmpty(bottom);
    if (noTop && noBottom) return;
    if (noTop) top = bottom;
    if (noBottom) bottom = top;
    PlinkoRamp::Bands(painter, r, top, bottom, bands, true);
}

} // namespace

// ---- cabinet

PlinkoCabinetArt::PlinkoCabinetArt()
{
    // The paint callback dereferences _ink, so it is created before the callback is wired.
    _ink = PlinkoRamp::AddInk(*this, InkClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

void PlinkoCabinetArt::SetRows(int32_t rows)
{
    // An unchanged row count asks for no repaint.
    if (rows == _rows) return;
    _rows = rows;
    MarkDirtyRepaint();
}

void PlinkoCabinetArt::Paint(Painter2D& painter) const
{
    const Rect box = LocalBound();
    const float w = box.Width;
    const float h = box.Height;
    if (!Usable(w) || !Usable(h)) return;
    Begin(painter);
    const auto style = Resolved();
    Body(painter, {0, 0, w, h}, style.Color(), style.BackgroundTintColor(), Bands);
    // The funnel and deck are laid out on the row grid, so they need at least one row; the rest of
    // the cabinet is painted without it.
    if (_rows >= 1) {
        PaintFunnel(painter, w, h);
        PaintDeck(painter, w, h);
    }
    const Color pilaster = style.BorderLeftColor();
    if (!PlinkoRamp::IsEmpty(pilaster)) {
        // Capped at half the width so that the left and right ramps cannot overlap in a narrow
        // box.
        const float p = std::min(w * PilasterWidth, w * 0.5f);
        if (p > 0) {
            const Color faded = PlinkoRamp::Fade(pilaster, 0);
            PlinkoRamp::Bands(painter, {0, 0, p, h}, pilaster, faded, Bands, false);
            PlinkoRamp::Bands(painter, {w - p, 0, p, h}, faded, pilaster, Bands, false);
        }
    }
    const Color hollow = style.BorderRightColor();
    // Covers the bottom HollowRise share of the height, from clear at its top to full colour at
    // the lower edge.
    if (!PlinkoRamp::IsEmpty(hollow))
        PlinkoRamp::Bands(painter, {0, (1 - HollowRise) * h, w, HollowRise * h}, PlinkoRamp::Fade(hollow, 0),
                          hollow, Bands, true);
    const Color lamp = style.BorderTopColor();
    if (!PlinkoRamp::IsEmpty(lamp)) {
        PlinkoRamp::Bands(painter, {0, 0, w, LampDrop * h}, lamp, PlinkoRamp::Fade(lamp, 0), Bands, true);
        const float b = style.BorderBottomWidth();
        // A stroke is centred on its path, so placing it at b / 2 keeps the full thickness inside
        // the box.
        if (b > 0) PlinkoRamp::Line(painter, {0, b / 2}, {w, b / 2}, b, lamp);
    }
}

// Shades the areas outside the peg triangle and draws its two slanted flanks. The grid has rows +
// 1 cells each way; a and c are the left flank's x at the first and last peg rows. With 8 rows and
// a width of 900 a cell is 100 wide, so the flank runs from 450 to 100, each less the clearance.
void PlinkoCabinetArt::PaintFunnel(Painter2D& painter, float w, float h) const
{
    const auto ink = _ink->Resolved();
    const Color inner = ink.Color();
    const Color outer = ink.BackgroundTintColor();
    const Color flank = ink.BorderTopColor();
    const float line = std::max(ink.BorderBottomWidth(), 0.0f);
    if (PlinkoRamp::IsEmpty(inner) && PlinkoRamp::IsEmpty(flank)) return;
    const auto rows = static_cast<float>(_rows);
    const float cw = w / (rows + 1);
    const float ch = h / (rows + 1);
    if (!(cw > 0) || !(ch > 0)) return;
    const float yTop = ch;
    const float yBot = ch * rows;
    // With a single row the top and bottom coincide, so there is no slope to draw.
    if (yBot <= yTop) return;
    const float a = w / 2 - FunnelClear * cw;
    if (a <= 0) return;
    // Held at 0 so that a large clearance cannot push the foot of the flank outside the box.
    const float c = std::max(0.0f, w / 2 - (rows - 1) * cw / 2 - FunnelClear * cw);
    if (!PlinkoRamp::IsEmpty(inner)) {
        for (int k = 0; k < Bands; ++k) {
            // The colour is sampled at the strip's middle, from outer at the wall towards inner at
            // the flank.
            const Color strip = Color::Lerp(outer, inner, (static_cast<float>(k) + 0.5f) / Bands);
            if (PlinkoRamp::IsEmpty(strip)) continue;
            const float t0 = static_cast<float>(k) / Bands;
            const float t1 = static_cast<float>(k + 1) / Bands;
            painter.SetFillColor(strip);
            for (const float side : {1.0f, -1.0f}) {
                // Mirrors x for the right side, so both halves share one set of coordinates.
                const auto x = [&](float v) { return side > 0 ? v : w - v; };
                painter.BeginPath();
                painter.MoveTo({x(a * t0), yTop});
                // The extra pixel overlaps the next strip, hiding the hairline gaps that
                // antialiased edges would leave.
                painter.LineTo({x(a * t1 + 1), yTop});
                painter.LineTo({x(c * t1 + 1), yBot});
                painter.LineTo({x(c * t0), yBot});
                painter.ClosePath();
                painter.Fill();
            }
        }
    }
    if (!PlinkoRamp::IsEmpty(flank) && line > 0) {
        // Round caps are for the flanks alone; Butt is restored below because the deck and lamp
        // lines drawn afterwards share this painter.
        painter.SetLineCap(LineCap::Round);
        PlinkoRamp::Line(painter, {a, yTop}, {c, yBot}, line, flank);
        PlinkoRamp::Line(painter, {w - a, yTop}, {w - c, yBot}, line, flank);
        painter.SetLineCap(LineCap::Butt);
    }
}

// Fills the top grid cell, above the first peg row, growing from clear to full colour downwards.
// The edge line is raised by half its thickness, so it ends exactly at ch, where the funnel
// begins.
void PlinkoCabinetArt::PaintDeck(Painter2D& painter, float w, float h) const
{
    const auto ink = _ink->Resolved();
    const Color deck = ink.BorderRightColor();
    const Color edge = ink.BorderTopColor();
    const float line = std::max(ink.BorderBottomWidth(), 0.0f);
    const float ch = h / (static_cast<float>(_rows) + 1);
    if ((PlinkoRamp::IsEmpty(deck) && PlinkoRamp::IsEmpty(edge)) || !(ch > 0)) return;
    if (!PlinkoRamp::IsEmpty(deck))
        PlinkoRamp::Bands(painter, {0, 0, w, ch}, PlinkoRamp::Fade(deck, 0), deck, Bands, true);
    if (!PlinkoRamp::IsEmpty(edge) && line > 0)
        PlinkoRamp::Line(painter, {0, ch - line / 2}, {w, ch - line / 2}, line, edge);
}

// ---- bucket face

PlinkoBucketArt::PlinkoBucketArt()
{
    AddClass(BaseClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

std::shared_ptr<PlinkoBucketArt> PlinkoBucketArt::In(Platform::Ui::Element* bucket)
{
    return Platform::Ui::PaintedElement::In<PlinkoBucketArt>(bucket);
}

void PlinkoBucketArt::Paint(Painter2D& painter) const
{
    const Rect box = LocalBound();
    const float w = box.Width;
    const float h = box.Height;
    if (!Usable(w) || !Usable(h)) return;
    Begin(painter);
    const auto style = Resolved();
    Body(painter, {0, 0, w, h}, style.Color(), style.BackgroundTintColor(), Bands);
    const Color sheen = style.BorderLeftColor();
    if (!PlinkoRamp::IsEmpty(sheen))
        PlinkoRamp::Bands(painter, {0, 0, w, std::min(SheenDrop * h, h)}, sheen, PlinkoRamp::Fade(sheen, 0),
                          Bands, true);
    const Color rim = style.BorderTopColor();
    const float b = style.BorderBottomWidth();
    if (!PlinkoRamp::IsEmpty(rim) && b > 0) PlinkoRamp::Line(painter, {0, b / 2}, {w, b / 2}, b, rim);
}

// ---- control gloss

PlinkoControlGloss::PlinkoControlGloss()
{
    AddClass(BaseClass);
    _ink = PlinkoRamp::AddInk(*this, InkClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

std::shared_ptr<PlinkoControlGloss> PlinkoControlGloss::In(Platform::Ui::Element* host,
                                                           std::string_view variant)
{
    auto gloss = Platform::Ui::PaintedElement::In<PlinkoControlGloss>(host);
    // The variant is added at most once, so repeated calls are harmless, but a variant set by an
    // earlier call stays on.
    if (gloss && !variant.empty() && !gloss->HasClass(variant)) gloss->AddClass(variant);
    return gloss;
}

// How far a rounded box's side lies inward at height y. For w = 100, h = 40 and r = 10, y = 4
// gives e = 6 and an inset of 10 - sqrt(100 - 36) = 2; y = 36 gives the same from below, and y =
// 20 gives 0.
float PlinkoControlGloss::CornerInset(float y, float w, float h, float r)
{
    if (r <= 0) return 0;
    // The radius cannot exceed half the shorter side, where the corner arcs meet.
    const float rr = std::min(r, std::min(w, h) / 2);
    float e = 0;
    if (y < rr)
        e = rr - y;
    else if (y > h - rr)
        e = y - (h - rr);
    else
        return 0;
    // For a y outside the box this holds the inset at the full radius.
    const float m = std::min(e, rr);
    return rr - std::sqrt(std::max(rr * rr - m * m, 0.0f));
}

// Draws a vertical colour ramp that follows the rounded corners without a clip: each band is a
// rectangle narrowed by CornerInset. The caller keeps top and height within the box.
void PlinkoControlGloss::ClippedBands(Painter2D& painter, float top, float height, const Color& from,
                                      const Color& to, float w, float h, float r) const
{
    if (!(height > 0)) return;
    const float bottom = top + height;
    const float step = height / Bands;
    for (int i = 0; i < Bands; ++i) {
        const Color c = Color::Lerp(from, to, (static_cast<float>(i) + 0.5f) / Bands);
        if (PlinkoRamp::IsEmpty(c)) continue;
        const float y0 = top + static_cast<float>(i) * step;
        // Bands overlap by a pixel to hide seams, but the last one stops at the bottom.
        const float y1 = std::min(y0 + step + 1, bottom);
        // The larger inset of the band's two edges is used, so neither end sticks out past the
        // curve.
        const float inset = std::max(CornerInset(y0, w, h, r), CornerInset(y1, w, h, r));
        if (w - inset <= inset) continue;
        painter.SetFillColor(c);
        painter.BeginPath();
        painter.MoveTo({inset, y0});
        painter.LineTo({w - inset, y0});
        painter.LineTo({w - inset, y1});
        painter.LineTo({inset, y1});
        painter.ClosePath();
        painter.Fill();
    }
}

void PlinkoControlGloss::Paint(Painter2D& painter) const
{
    const Rect box = LocalBound();
    const float w = box.Width;
    const float h = box.Height;
    if (!Usable(w) || !Usable(h)) return;
    Begin(painter);
    const auto style = Resolved();
    const auto ink = _ink->Resolved();
    // The top left radius stands for all four corners, so the styles must keep them equal for the
    // gloss to fit.
    const float r = std::max(style.BorderTopLeftRadius(), 0.0f);
    const Color gloss = style.Color();
    if (!PlinkoRamp::IsEmpty(gloss)) {
        const Color tint = style.BackgroundTintColor();
        // Without a tint the gloss fades out to clear; with one it ends in that colour.
        const Color end = PlinkoRamp::IsEmpty(tint) ? PlinkoRamp::Fade(gloss, 0) : tint;
        ClippedBands(painter, 0, std::min(GlossDrop * h, h), gloss, end, w, h, r);
    }
    const Color lower = style.BorderLeftColor();
    const float d = ink.BorderRightWidth();
    if (!PlinkoRamp::IsEmpty(lower) && d > 0) {
        // A shade thicker than the control starts at 0 and so fills just its height.
        const float y0 = std::max(h - d, 0.0f);
        ClippedBands(painter, y0, h - y0, PlinkoRamp::Fade(lower, 0), lower, w, h, r);
    }
    const Color topLine = style.BorderTopColor();
    const float b = ink.BorderBottomWidth();
    // The line spans only the straight part between the corners, and is dropped when the radius
    // leaves none.
    if (!PlinkoRamp::IsEmpty(topLine) && b > 0 && r < w - r)
        PlinkoRamp::Line(painter, {r, b / 2}, {w - r, b / 2}, b, topLine);
}

} // namespace Casino::Games::Plinko
