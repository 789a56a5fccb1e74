/*
 * Paints the pips of a die face and the framed edge of a cabinet, both from resolved style values.
 * Each constructor wires its Paint method as the drawing callback, and Show only stores a face and
 * asks for a repaint. The cabinet is laid down in layers: shadow rings, the frame band, a line
 * along the top and one along the bottom, then the inner rim. That order matters, because later
 * strokes cover earlier ones where they overlap.
 */
#include "GameArt/Table/DiceArt.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Casino::Games::Table {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

constexpr float kFullTurnDeg = 360.0f;

// The stroke is centred on the outline of the rectangle, half its width to either side, so callers
// inset the box to the middle of the band they want.
void Stroke(Painter2D& painter, const Rect& r, float radius, float width, const Color& ink)
{
    if (!(r.Width > 0) || !(r.Height > 0) || !(width > 0) || DepthMesh::IsEmpty(ink)) return;
    const std::vector<Vec2> outline =
        DepthMesh::Outline(r, radius, radius, DiceCabinetElement::RoundedSegments);
    if (outline.size() < 2) return;
    painter.SetLineWidth(width);
    painter.SetLineJoin(LineJoin::Round);
    painter.SetLineCap(LineCap::Butt);
    painter.SetStrokeColor(ink);
    painter.BeginPath();
    painter.MoveTo(outline.front());
    for (std::size_t i = 1; i < outline.size(); ++i)
        painter.LineTo(outline[i]);
    painter.ClosePath();
    painter.Stroke();
}

void Line(Painter2D& painter, float x0, float x1, float y, float width, const Color& ink)
{
    painter.SetLineWidth(width);
    painter.SetLineCap(LineCap::Round);
    painter.SetStrokeColor(ink);
    painter.BeginPath();
    painter.MoveTo({x0, y});
    painter.LineTo({x1, y});
    painter.Stroke();
}

} // namespace

// ---- pips

DieFaceElement::DieFaceElement()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void DieFaceElement::Show(int32_t face)
{
    _face = face;
    MarkDirtyRepaint();
}

void DieFaceElement::Paint(Platform::Ui::MeshGenerationContext& context) const
{
    const Rect box = ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const Color ink = Resolved().Color();
    if (!(ink.A > 0)) return;
    // A face outside the table leaves the die blank.
    if (_face < 1 || _face > static_cast<int32_t>(FacePips.size())) return;
    // Taking the shorter side keeps pips round in a stretched box, while their centres still
    // spread with its proportions.
    const float radius = std::min(box.Width, box.Height) * PipRadius;
    if (!(radius > 0)) return;
    Painter2D& painter = context.Painter();
    painter.SetFillColor(ink);
    for (const int32_t slot : FacePips[static_cast<std::size_t>(_face - 1)]) {
        // A negative slot ends the list for faces with fewer pips.
        if (slot < 0) break;
        const Vec2 at = Slots[static_cast<std::size_t>(slot)];
        painter.BeginPath();
        painter.Arc({box.X + box.Width * at.X, box.Y + box.Height * at.Y}, radius, 0, kFullTurnDeg);
        painter.Fill(Platform::Ui::FillRule::NonZero);
    }
}

// ---- cabinet

DiceCabinetElement::DiceCabinetElement(std::string_view className)
{
    AddClass(className);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<DiceCabinetElement> DiceCabinetElement::In(Element* host, std::size_t index,
                                                           std::string_view className)
{
    if (host == nullptr) return nullptr;
    auto cabinet = std::make_shared<DiceCabinetElement>(className);
    // An index past the end appends the cabinet as the last child.
    host->Insert(std::min(index, host->ChildCount()), cabinet);
    return cabinet;
}

Rect DiceCabinetElement::Inset(const Rect& box, float d)
{
    // The size stops at zero: a box 10 wide inset by 6 gets width 0, not -2.
    return {box.X + d, box.Y + d, std::max(0.0f, box.Width - 2 * d), std::max(0.0f, box.Height - 2 * d)};
}

void DiceCabinetElement::Paint(Platform::Ui::MeshGenerationContext& context) const
{
    const Rect box = ContentRect();
    const auto style = Resolved();
    // The style's corner radii carry separate measures here: top right is the frame's width,
    // bottom right the rim's width, and only top left is used as a corner radius.
    const float frame = style.BorderTopRightRadius();
    const Color ink = style.Color();
    if (!(box.Width > 0) || !(box.Height > 0) || !(frame > 0) || DepthMesh::IsEmpty(ink)) return;
    // The frame takes its width from both sides, so a box without room left between them is not
    // painted.
    if (!(box.Width > 2 * frame) || !(box.Height > 2 * frame)) return;
    const float rim = style.BorderBottomRightRadius();
    const float corner = style.BorderTopLeftRadius();
    const float half = frame / 2;
    Painter2D& painter = context.Painter();

    const Color shadow = style.BorderRightColor();
    if (!DepthMesh::IsEmpty(shadow)) {
        for (std::size_t i = 0; i < ShadowAlpha.size(); ++i) {
            // The rings lie edge to edge, starting at the frame's inner edge. With a frame of 20
            // each is 10 wide, and the first two are centred at 25 and 35, covering 20 to 30 and
            // 30 to 40.
            const float f = frame + half * (static_cast<float>(i) + 0.5f);
            // Reducing the radius by the inset keeps the rings concentric with the outer corner,
            // until it reaches zero and the corners turn square.
            Stroke(painter, Inset(box, f), std::max(corner - f, 0.0f), half,
                   DepthMesh::Fade(shadow, ShadowAlpha[i]));
        }
    }
    // Centred half a frame in, so a frame of 20 covers exactly the outer 20 px.
    Stroke(painter, Inset(box, half), std::max(corner - half, 0.0f), frame, ink);

    const float left = box.X + corner;
    const float right = box.X + box.Width - corner;
    // The lines run only between the rounded corners, and drop out when the corners meet.
    if (right > left) {
        const float width = std::max(rim, MinLineShare * frame);
        const Color highlight = style.BackgroundTintColor();
        if (!DepthMesh::IsEmpty(highlight))
            Line(painter, left, right, box.Y + LineDepth * frame, width, highlight);
        const Color lower = style.BorderTopColor();
        if (!DepthMesh::IsEmpty(lower))
            Line(painter, left, right, box.Y + box.Height - LineDepth * frame, width, lower);
    }
    const Color rimInk = style.BorderBottomColor();
    // Centred on the frame's inner edge, so half of the rim lies over the frame and half over the
    // interior.
    if (rim > 0 && !DepthMesh::IsEmpty(rimInk))
        Stroke(painter, Inset(box, frame), std::max(corner - frame, 0.0f), rim, rimInk);
}

} // namespace Casino::Games::Table
