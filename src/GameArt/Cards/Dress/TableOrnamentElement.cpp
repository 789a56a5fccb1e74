/*
 * Prints a decorative frame over a felt. In finds or creates the ornament and seats it among the
 * felt's children, and Paint draws it from resolved style values that stand in for sizes and
 * colours. Paint works from the outside inward: the sheen along the top edge, then the outer and
 * inner frame, then a lozenge on each frame corner. Several early returns drop whatever comes
 * after them, so the order of the steps decides what a small or sparsely styled box still shows.
 */
#include "GameArt/Cards/Dress/TableOrnamentElement.h"

#include "Feel/PaintedArt.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <typeinfo>

namespace Casino::Games::Cards::Dress {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using Table::TableArt;

namespace {

constexpr float kMinBoxPx = 1.0f;

void StrokeFrame(Painter2D& painter, const Rect& box, float radius, const Color& ink, float line)
{
    painter.BeginPath();
    PainterShapes::TraceRoundedRect(painter, box, radius);
    painter.SetStrokeColor(ink);
    painter.SetLineWidth(line);
    painter.SetLineJoin(LineJoin::Round);
    painter.SetLineCap(LineCap::Butt);
    painter.Stroke();
}

void FillLozenge(Painter2D& painter, Vec2 centre, float half, const Color& colour)
{
    painter.BeginPath();
    PainterShapes::TraceDiamond(painter, centre, half, half);
    painter.SetFillColor(colour);
    painter.Fill();
}

} // namespace

TableOrnamentElement::TableOrnamentElement()
{
    AddClass(kBaseClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<TableOrnamentElement> TableOrnamentElement::In(Platform::Ui::Element* felt, bool tight)
{
    if (felt == nullptr) return nullptr;
    if (auto* existing = felt->ChildOfExactType<TableOrnamentElement>()) {
        existing->EnableClass(kTightClass, tight);
        return std::static_pointer_cast<TableOrnamentElement>(existing->Self());
    }
    auto ornament = std::make_shared<TableOrnamentElement>();
    if (tight) ornament->AddClass(kTightClass);
    // Stays 0 when the felt holds no felt art, which puts the ornament first.
    std::size_t seat = 0;
    const auto children = felt->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Platform::Ui::Element& child = *children[i];
        // Compares exact types, so an element derived from FeltArtElement does not count. Art at
        // index 2 gives seat 3, directly after it, and the search stops at the first match.
        if (typeid(child) == typeid(Table::FeltArtElement)) {
            seat = i + 1;
            break;
        }
    }
    felt->Insert(seat, ornament);
    return ornament;
}

void TableOrnamentElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    // The negated form also turns away NaN sizes.
    if (!(w > kMinBoxPx) || !(h > kMinBoxPx)) return;
    const auto style = Resolved();
    const float line = Client::Feel::ArtLength(*this, "--ornament-line-width");
    // A line width of zero stops the whole ornament, including the sheen, although the sheen has a
    // width of its own.
    if (!(line > 0)) return;
    const Color ink = style.Color();
    const Color centreColour = style.BackgroundTintColor();
    const Color fill = style.BorderTopColor();
    const Color sheen = style.BorderRightColor();
    const float sheenWidth = TableArt::Finite(style.BorderBottomRightRadius());
    const float lozengeSize = TableArt::Finite(style.BorderTopRightRadius());
    // Capped at half the shorter side, beyond which opposite corners would overlap.
    const float radius = std::clamp(TableArt::Finite(style.BorderTopLeftRadius()), 0.0f, std::min(w, h) / 2);
    // Leaves room outside the frame for the sheen and the lozenges. With a sheen of 2 and a
    // lozenge size of 10 the inset is 12; a lozenge reaches at most 6.2 outward from the frame, so
    // its fill stays clear of the sheen.
    const float frameInset = sheenWidth + lozengeSize;
    // An inset of 10 needs a box of at least 80 by 80, which leaves a frame of 60 by 60. A smaller
    // box returns here, before the sheen. With no inset there is nothing to compare and the check
    // is passed over.
    if (frameInset > 0 && (w < MinInsets * frameInset || h < MinInsets * frameInset)) return;
    Painter2D& painter = context.Painter();

    // The sheen: fine strokes along the top, the longest and faintest first.
    const float span = (x + w - radius) - (x + radius);
    if (TableArt::Visible(sheen) && sheenWidth > 0 && span > 0) {
        const float middle = x + radius + span / 2;
        // Half a stroke below the edge, so the sheen's full width falls inside the box.
        const float sheenY = y + sheenWidth / 2;
        painter.SetLineWidth(sheenWidth);
        painter.SetLineCap(LineCap::Round);
        // The strokes share one middle and are stacked, so the light builds up towards the centre.
        // For a span of 160 the half-length shrinks from 80 to 12.8 while the alpha factor rises
        // from 0.05 to 0.28. SheenSpan and SheenAlpha are read with the same index and must keep
        // equal lengths.
        for (std::size_t i = 0; i < SheenSpan.size(); ++i) {
            const float half = span / 2 * SheenSpan[i];
            painter.BeginPath();
            painter.MoveTo({middle - half, sheenY});
            painter.LineTo({middle + half, sheenY});
            painter.SetStrokeColor(sheen.WithAlpha(sheen.A * SheenAlpha[i]));
            painter.Stroke();
        }
    }

    const Rect frame{x + frameInset, y + frameInset, w - 2 * frameInset, h - 2 * frameInset};
    if (!(frame.Width > 0) || !(frame.Height > 0)) return;
    // Reducing the radius by the inset keeps the frame's curve concentric with the box's corner:
    // 24 less 10 gives 14. A radius smaller than the inset gives square corners.
    const float frameRadius = std::max(radius - frameInset, 0.0f);

    if (TableArt::Visible(ink)) {
        StrokeFrame(painter, frame, frameRadius, ink, line);
        // The gap takes three line widths from each side, so a frame must exceed six for the inner
        // one to have any size. For a line of 2 that means more than 12, with the inner path 6
        // further in.
        if (frame.Width > InnerFrameRoom * line && frame.Height > InnerFrameRoom * line) {
            const float gap = InnerFrameGap * line;
            const Rect inner{frame.X + gap, frame.Y + gap, frame.Width - 2 * gap, frame.Height - 2 * gap};
            StrokeFrame(painter, inner, std::max(frameRadius - gap, 0.0f),
                        ink.WithAlpha(ink.A * InnerFrameAlpha), line);
        }
    }

    const float half = LozengeHalf * lozengeSize;
    // A lozenge size of 10 gives a half-diagonal of 6.2; sizes up to about 1.6 are too small to
    // draw. The centre colour alone is not enough, as a lozenge needs a visible outline or fill.
    if (!(half > LozengeMinHalf) || (!TableArt::Visible(ink) && !TableArt::Visible(fill))) return;
    // Moves each lozenge from the square corner onto the middle of the frame's curve; a frame
    // radius of 14 pulls it in by about 4.1 on both axes, and square corners by nothing.
    const float pull = CornerMiddle * frameRadius;
    const Vec2 corners[4] = {{frame.Left() + pull, frame.Top() + pull},
                             {frame.Right() - pull, frame.Top() + pull},
                             {frame.Right() - pull, frame.Bottom() - pull},
                             {frame.Left() + pull, frame.Bottom() - pull}};
    for (const Vec2 centre : corners) {
        // Fill, outline and centre are painted in that order: the outline stays whole over the
        // fill's edge and the small centre, 0.3 of the half-diagonal, lies on top.
        if (TableArt::Visible(fill)) FillLozenge(painter, centre, half, fill);
        if (TableArt::Visible(ink)) {
            painter.BeginPath();
            PainterShapes::TraceDiamond(painter, centre, half, half);
            painter.SetStrokeColor(ink);
            painter.SetLineWidth(line);
            painter.SetLineJoin(LineJoin::Round);
            painter.Stroke();
        }
        if (TableArt::Visible(centreColour)) FillLozenge(painter, centre, LozengeCore * half, centreColour);
    }
}

} // namespace Casino::Games::Cards::Dress
