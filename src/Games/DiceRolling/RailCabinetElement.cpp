/*
 * Paints a bolted cabinet frame from nothing but resolved style values, with one corner radius
 * serving as the unit that the other measures scale with. In creates a cabinet and places it in a
 * host, and the constructor wires Paint to mesh generation. Paint works from back to front: body,
 * rim rings, top and bottom rails, then bolts. An unset colour drops its own part, while a missing
 * unit or body colour drops the whole cabinet.
 */
#include "Games/DiceRolling/RailCabinetElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::DiceRolling {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;

namespace {

// Turns a NaN, an infinity or a negative style value into 0, so later tests have to deal with 0
// alone.
float Size(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

} // namespace

RailCabinetElement::RailCabinetElement()
{
    AddClass(CabinetClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<RailCabinetElement> RailCabinetElement::In(Platform::Ui::Element* host, int index)
{
    if (host == nullptr) return nullptr;
    auto cabinet = std::make_shared<RailCabinetElement>();
    // An index past the end appends and a negative one goes to the front; with 3 children, 9
    // becomes 3 and -1 becomes 0.
    host->Insert(std::clamp(index, 0, static_cast<int>(host->ChildCount())), cabinet);
    return cabinet;
}

Rect RailCabinetElement::Inset(const Rect& rect, float d)
{
    // The corner moves by d even when the size runs out: a width of 10 with d = 6 gives width 0,
    // not -2, at X + 6.
    return {rect.X + d, rect.Y + d, std::max(rect.Width - 2 * d, 0.0f), std::max(rect.Height - 2 * d, 0.0f)};
}

void RailCabinetElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = LocalBound();
    const float x = box.X, y = box.Y, W = box.Width, H = box.Height;
    const auto style = Resolved();
    const float U = Size(style.BorderTopRightRadius());
    const Color body = style.Color();
    // 1. A cabinet needs a unit, a body colour and room for four units each way.
    if (!(U > 0) || DepthMesh::IsEmpty(body) || !(W > 4 * U) || !(H > 4 * U)) return;
    const float h = Size(style.BorderBottomRightRadius());
    const float K = Size(style.BorderTopLeftRadius());
    Painter2D& painter = context.Painter();
    // 2. The body.
    DepthMesh::FillRounded(context, box, K, body);
    // 3. Three rim rings, fading inwards.
    const Color rim = style.BorderRightColor();
    if (!DepthMesh::IsEmpty(rim)) {
        painter.SetLineJoin(Platform::Ui::LineJoin::Round);
        painter.SetLineCap(Platform::Ui::LineCap::Butt);
        painter.SetLineWidth(0.5f * U);
        for (std::size_t i = 0; i < RimAlpha.size(); ++i) {
            // The ring centres lie 0.25, 0.75 and 1.25 units inside the edge. As the stroke is
            // half a unit wide, the rings touch without overlapping and fill the first 1.5 units.
            const float a = 0.5f * U * (static_cast<float>(i) + 0.5f);
            // The radius shrinks with the inset, which keeps the rings parallel to the cabinet's
            // corner; it stops at 0 when K is smaller than the inset.
            const auto ring = DepthMesh::Outline(x + a, y + a, W - 2 * a, H - 2 * a, std::max(K - a, 0.0f),
                                                 std::max(K - a, 0.0f), 8);
            painter.BeginPath();
            painter.MoveTo(ring.front());
            for (std::size_t p = 1; p < ring.size(); ++p)
                painter.LineTo(ring[p]);
            painter.ClosePath();
            painter.SetStrokeColor(DepthMesh::Fade(rim, RimAlpha[i]));
            painter.Stroke();
        }
    }
    // 4. The frame's top and bottom rails between the corners.
    const Color tint = style.BackgroundTintColor();
    const Color lower = style.BorderTopColor();
    // The rails run between the rounded corners, so there are none when two radii use up the
    // width.
    if (x + W - K > x + K) {
        painter.SetLineWidth(std::max(h, 0.22f * U));
        painter.SetLineCap(Platform::Ui::LineCap::Round);
        for (const auto& [colour, at] :
             {std::pair{tint, y + 0.34f * U}, std::pair{lower, y + H - 0.34f * U}}) {
            if (DepthMesh::IsEmpty(colour)) continue;
            painter.BeginPath();
            painter.MoveTo({x + K, at});
            painter.LineTo({x + W - K, at});
            painter.SetStrokeColor(colour);
            painter.Stroke();
        }
    }
    // 5. Four bolts, each with a lit crown and a slot.
    const Color boltInk = style.BorderBottomColor();
    // Without bolt ink neither crowns nor slots are drawn, even if a tint is set.
    if (DepthMesh::IsEmpty(boltInk)) return;
    const float rb = 0.34f * U;
    const float inset = 1.15f * U;
    // Bolt centres sit 1.49 units in from the edges, so with U = 10 that is 14.9. The size check
    // at the top leaves more than 1.02 units between neighbouring centres, enough for two radii of
    // 0.34.
    const float left = x + inset + rb, right = x + W - inset - rb;
    const float top = y + inset + rb, bottom = y + H - inset - rb;
    for (const auto& [cx, cy] :
         {std::pair{left, top}, std::pair{right, top}, std::pair{left, bottom}, std::pair{right, bottom}}) {
        painter.BeginPath();
        painter.Arc({cx, cy}, rb, 0, 360);
        painter.SetFillColor(boltInk);
        painter.Fill();
        if (h > 0 && !DepthMesh::IsEmpty(tint)) {
            painter.BeginPath();
            painter.Arc({cx, cy}, rb, 180, 360);
            painter.SetLineWidth(h);
            painter.SetLineCap(Platform::Ui::LineCap::Round);
            painter.SetStrokeColor(tint);
            painter.Stroke();
        }
        painter.BeginPath();
        // The slot is as long as the bolt's radius, centred on it.
        painter.MoveTo({cx - rb / 2, cy});
        painter.LineTo({cx + rb / 2, cy});
        painter.SetLineWidth(std::max(0.22f * rb, h));
        painter.SetLineCap(Platform::Ui::LineCap::Butt);
        painter.SetStrokeColor(DepthMesh::Fade(boltInk, 0.55f));
        painter.Stroke();
    }
}

} // namespace Casino::Games::DiceRolling
