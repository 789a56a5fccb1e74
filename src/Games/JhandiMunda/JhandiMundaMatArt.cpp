/*
 * Paints the mat in layers from back to front: felt, glow with its spot, woven lines, then the
 * rim. The constructor wires Paint as the drawing callback, and each pass reads colours and widths
 * afresh from the resolved style. An invisible felt colour stops the whole painting, while the
 * later layers drop out one by one when their own colour or width is missing.
 */
#include "Games/JhandiMunda/JhandiMundaMatArt.h"

#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::JhandiMunda {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Table::TableArt;

namespace {

constexpr float kMinBoxPx = 1.0f;

void FillRounded(Painter2D& painter, const Rect& box, float radius, const Color& colour)
{
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    painter.BeginPath();
    PainterShapes::TraceRoundedRect(painter, box, radius);
    painter.SetFillColor(colour);
    painter.Fill();
}

void StrokeRounded(Painter2D& painter, const Rect& box, float radius, const Color& colour, float width)
{
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    painter.BeginPath();
    PainterShapes::TraceRoundedRect(painter, box, radius);
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.SetLineJoin(LineJoin::Round);
    painter.Stroke();
}

} // namespace

JhandiMundaMatArt::JhandiMundaMatArt()
{
    AddClass(kClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<JhandiMundaMatArt> JhandiMundaMatArt::In(Platform::Ui::Element* host)
{
    return Platform::Ui::PaintedElement::In<JhandiMundaMatArt>(host);
}

void JhandiMundaMatArt::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    // The negated comparisons reject NaN, and the finite checks reject an endless box, before any
    // of it reaches the shapes.
    if (!(w > kMinBoxPx) || !(h > kMinBoxPx) || !std::isfinite(w) || !std::isfinite(h)) return;
    const auto style = Resolved();
    const Color base = style.Color();
    if (!TableArt::Visible(base)) return;
    const Color glow = style.BackgroundTintColor();
    const Color spot = style.BorderTopColor();
    const Color rim = style.BorderRightColor();
    const Color weave = style.BorderLeftColor();
    const float weaveWidth = TableArt::Finite(style.BorderBottomWidth());
    const float rimWidth = TableArt::Finite(style.BorderBottomRightRadius());
    // A radius above half the shorter side would make the corners overlap, so it is capped there.
    const float corner = std::clamp(TableArt::Finite(style.BorderTopLeftRadius()), 0.0f, std::min(w, h) / 2);
    const bool glowing = TableArt::Visible(glow);
    Painter2D& painter = context.Painter();

    // 1. The felt.
    FillRounded(painter, box, corner, base);

    // 2. The glow: capsules toward a point high on the mat, then a brighter spot there.
    if (glowing) {
        const float cx = x + w / 2, cy = y + GlowY * h;
        // Largest first, since each smaller capsule covers the middle of the one before. Layer 8
        // is 0.98 of the box in plain felt colour, layer 4 is 0.49 with a mix of 0.33, and layer 1
        // is about 0.12 with a mix of about 0.58.
        for (int n = GlowLayers; n >= 1; --n) {
            const float s = static_cast<float>(n) / GlowLayers * GlowReach;
            const float t = (1 - static_cast<float>(n) / GlowLayers) * GlowMix;
            // Each edge is scaled toward (cx, cy), so the layers close in on the glow's point and
            // not on the middle of the mat.
            const Rect layer{cx + (x - cx) * s, cy + (y - cy) * s, w * s, h * s};
            FillRounded(painter, layer, std::min(layer.Width, layer.Height) / 2,
                        TableArt::Mix(base, glow, t));
        }
        // Without a visible spot colour the spot still appears, in the plain glow colour.
        const Color target = TableArt::Visible(spot) ? TableArt::Mix(glow, spot, SpotTint) : glow;
        // Again from the outside in: the outer layer mixes 0.66 toward the target and the
        // innermost about 0.89. The corner radius is half the layer's height, which gives rounded
        // ends.
        for (int n = SpotLayers; n >= 1; --n) {
            const float o = static_cast<float>(n) / SpotLayers;
            const float r = SpotReach * std::min(w, h) * o;
            const float k = 1 - SpotFade * o;
            const Rect layer{cx - r, cy - SpotAspect * r, 2 * r, 2 * SpotAspect * r};
            FillRounded(painter, layer, SpotAspect * r, TableArt::Mix(base, target, k));
        }
    }

    // 3. The weave: two families of slanted lines crossing into a lattice.
    if (TableArt::Visible(weave) && weaveWidth > 0) {
        // The sideways run of a line over the full height. Spreading the lines over w + r lets
        // them start and end beyond the sides, so the lattice reaches into the corners. For 300 x
        // 200, r is 84 and the spacing 25.6; the first rising line goes from x - 71.2 at the
        // bottom to x + 12.8 at the top.
        const float r = WeaveLean * h;
        painter.BeginPath();
        for (int i = 0; i < WeaveLines; ++i) {
            const float t = (w + r) * (static_cast<float>(i) + 0.5f) / WeaveLines;
            painter.MoveTo({x - r + t, y + h});
            painter.LineTo({x + t, y});
            painter.MoveTo({x + t, y + h});
            painter.LineTo({x + t - r, y});
        }
        // Both families lie in one path, so a single stroke draws all the lines.
        painter.SetStrokeColor(weave);
        painter.SetLineWidth(weaveWidth);
        painter.SetLineCap(LineCap::Butt);
        painter.Stroke();
    }

    // 4. The rim, and a fine line inside it where the glow lights the mat.
    if (TableArt::Visible(rim) && rimWidth > 0 && w > 2 * rimWidth && h > 2 * rimWidth) {
        // A stroke is centred on its path, so the path is inset by half the width to keep the
        // outer edge on the box. The radius shrinks by the same amount to stay parallel: a rim of
        // 4 runs 2 inside.
        StrokeRounded(painter, {x + rimWidth / 2, y + rimWidth / 2, w - rimWidth, h - rimWidth},
                      std::max(corner - rimWidth / 2, 0.0f), rim, rimWidth);
        // This line is centred on the rim's inner edge and borrows the weave's width, so it needs
        // both a visible glow and a positive weave width, though not a visible weave colour.
        if (glowing && weaveWidth > 0)
            StrokeRounded(painter,
                          {x + rimWidth, y + rimWidth, std::max(w - 2 * rimWidth, 0.0f),
                           std::max(h - 2 * rimWidth, 0.0f)},
                          std::max(corner - rimWidth, 0.0f), TableArt::Mix(base, glow, InnerLineMix),
                          weaveWidth);
    }
}

} // namespace Casino::Games::JhandiMunda
