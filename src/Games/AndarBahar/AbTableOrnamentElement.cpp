/*
 * Draws the line pattern of a table felt from fractions of its box and values in its style. In()
 * gives a felt a single ornament and chooses its place among the children, which decides what it
 * paints over. The constructor wires the painting callback to Draw, which reads the style afresh
 * on each paint and works from the outer frame inwards, then adds the crest, lozenge and pips.
 * Each step sets the painter state it depends on, or reuses what the step just before it set.
 */
#include "Games/AndarBahar/AbTableOrnamentElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <typeinfo>

namespace Casino::Games::AndarBahar {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using Table::TableArt;

namespace {

constexpr float kMinBoxPx = 2.0f;

// Strokes one closed outline centred on the box edge, and draws nothing for a box without area.
// The line width, join and colour stay set on the painter afterwards.
void StrokeRounded(Painter2D& painter, const Rect& box, float radius, const Color& colour, float line)
{
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    painter.BeginPath();
    PainterShapes::TraceRoundedRect(painter, box, radius);
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(line);
    painter.SetLineJoin(LineJoin::Round);
    painter.Stroke();
}

} // namespace

AbTableOrnamentElement::AbTableOrnamentElement()
{
    AddClass(BaseClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Draw(context); });
}

std::shared_ptr<AbTableOrnamentElement> AbTableOrnamentElement::In(Platform::Ui::Element* felt)
{
    if (felt == nullptr) return nullptr;
    if (auto* existing = felt->ChildOfExactType<AbTableOrnamentElement>())
        return std::static_pointer_cast<AbTableOrnamentElement>(existing->Self());
    auto ornament = std::make_shared<AbTableOrnamentElement>();
    const auto children = felt->Children();
    const Platform::Ui::Element* first = children.empty() ? nullptr : children.front().get();
    // typeid compares the exact type, so a class derived from the felt art would not count and the
    // ornament would go in first.
    const bool afterArt = first != nullptr && typeid(*first) == typeid(Table::FeltArtElement);
    felt->Insert(afterArt ? 1 : 0, ornament);
    return ornament;
}

void AbTableOrnamentElement::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    const auto style = Resolved();
    const Color ink = style.Color();
    // The clamp turns a negative width into 0, which the next check treats as nothing to draw.
    const float lw = std::max(TableArt::Finite(style.BorderBottomWidth()), 0.0f);
    // Step 1: nothing to paint without room, ink or a line.
    if (!(w > kMinBoxPx) || !(h > kMinBoxPx) || !(ink.A > 0) || !(lw > 0)) return;
    const Color tint = style.BackgroundTintColor();
    const bool hasAccent = tint.A > 0;
    const Color accent = hasAccent ? tint : ink;
    const Color shadow = style.BorderTopColor();
    const float d = TableArt::Finite(style.BorderBottomRightRadius());
    const float g = TableArt::Finite(style.BorderBottomLeftRadius());
    // Step 2: the frame radius.
    const float c = std::clamp(TableArt::Finite(style.BorderTopLeftRadius()), 0.0f, std::min(w, h) / 2);
    Painter2D& painter = context.Painter();

    // Step 3: the outer frame and its top highlight.
    if (d > 0 && w > 2 * d && h > 2 * d) {
        // The frame runs along the middle of the outer inset: with d = 10 and w = 200 it starts at
        // x + 5 and is 190 wide. Its radius shrinks by the same d / 2, which keeps the corners
        // concentric with radius c.
        StrokeRounded(painter, {x + d / 2, y + d / 2, w - d, h - d}, std::max(c - d / 2, 0.0f),
                      DepthMesh::Fade(accent, OuterFrameAlpha), lw);
        if (hasAccent) {
            // The highlight must stay on the straight part of the top edge. With d = 10, c = 20
            // and w = 200 it runs from x + 25 to x + 175.
            const float reach = std::max(d, c);
            painter.BeginPath();
            painter.MoveTo({x + d / 2 + reach, y + d / 2});
            painter.LineTo({x + d / 2 + (w - d) - reach, y + d / 2});
            painter.SetStrokeColor(accent);
            painter.SetLineWidth(lw);
            painter.SetLineCap(LineCap::Round);
            painter.Stroke();
        }
    }

    // Step 4: the inner frame with its shadow line and the inlay.
    const float i = std::max(d, 0.0f) + std::max(g, 0.0f);
    // With lw = 2, d = 10 and g = 6 the inset i is 16, so both sides must exceed 8 + 32 = 40.
    // Smaller boxes skip the inner frames but still get the crest, lozenge and pips.
    if (w > InnerRoomLines * lw + 2 * i && h > InnerRoomLines * lw + 2 * i) {
        const Rect inner{x + i, y + i, w - 2 * i, h - 2 * i};
        const float r = std::max(c - i, 0.0f);
        // The shadow goes one line width lower and is painted before the ink, so the ink line lies
        // on top.
        if (shadow.A > 0)
            StrokeRounded(painter, {inner.X, inner.Y + lw, inner.Width, inner.Height}, r,
                          DepthMesh::Fade(shadow, HighlightAlpha), lw);
        StrokeRounded(painter, inner, r, ink, lw);
        // A gap of 6 puts the inlay 2.7 further in; the floors of 1 below keep its box drawable in
        // tight space.
        const float q = std::max(g, 0.0f) * InlayGap;
        StrokeRounded(
            painter,
            {x + i + q, y + i + q, std::max(w - 2 * i - 2 * q, 1.0f), std::max(h - 2 * i - 2 * q, 1.0f)},
            std::max(c - i - q, 0.0f), DepthMesh::Fade(accent, HighlightAlpha), lw);
    }

    // Step 5: the crest, the half circle hanging below its centre.
    const float crestR = CrestR * w;
    painter.BeginPath();
    // The path starts at the arc's own first point, angle 0, so no extra line leads into the half
    // circle.
    painter.MoveTo(PainterShapes::PointOnCircle({x + CrestCx * w, y + CrestCy * h}, crestR, 0));
    painter.Arc({x + CrestCx * w, y + CrestCy * h}, crestR, 0, 180);
    painter.SetStrokeColor(ink);
    painter.SetLineWidth(lw);
    painter.SetLineCap(LineCap::Round);
    painter.Stroke();

    // Step 6: the lozenge, filled and stroked, with an inner one in the accent.
    const Vec2 mark{x + MarkCx * w, y + MarkCy * h};
    const float rx = MarkRx * w, ry = MarkRy * h;
    painter.BeginPath();
    PainterShapes::TraceDiamond(painter, mark, rx, ry);
    painter.SetFillColor(DepthMesh::Fade(ink, MarkFill));
    painter.Fill();
    painter.SetStrokeColor(DepthMesh::Fade(ink, MarkAlpha));
    painter.SetLineWidth(lw);
    painter.SetLineJoin(LineJoin::Round);
    painter.Stroke();
    painter.BeginPath();
    PainterShapes::TraceDiamond(painter, mark, rx * MarkInner, ry * MarkInner);
    painter.SetStrokeColor(DepthMesh::Fade(accent, MarkAlpha));
    // Line width and join carry over from the outer lozenge's stroke.
    painter.Stroke();

    // Step 7: the two pips.
    const float pipR = PipR * w;
    if (!(pipR > 0)) return;
    painter.BeginPath();
    PainterShapes::AddCircle(painter, {x + PipX * w, y + PipY * h}, pipR);
    // Mirrors the first pip about the centre: at w = 1000 they sit at x + 115 and x + 885.
    PainterShapes::AddCircle(painter, {x + w - PipX * w, y + PipY * h}, pipR);
    painter.SetFillColor(DepthMesh::Fade(ink, MarkAlpha));
    painter.Fill();
}

} // namespace Casino::Games::AndarBahar
