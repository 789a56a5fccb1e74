/*
 * Draws a betting spot from the element's own resolved style, in the order fill, ring, card
 * outline, plus mark. The constructor wires Paint up as the drawing callback, and In finds or
 * creates the spot under a host. Occupancy reaches the look only through a class name: Paint does
 * not read the flag, so a different appearance has to come from the style sheet.
 */
#include "GameArt/Table/SeatSpotElement.h"

#include "Feel/PaintedArt.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>

namespace Casino::Games::Table {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;

namespace {

constexpr float kMinBoxPx = 2.0f;
constexpr float kMinInnerPx = 1.0f;
// The card outline is drawn only between these widths (pixels, share of the inner width).
constexpr float kMinCardPx = 4.0f;
constexpr float kMaxCardShare = 0.9f;
// The card sits this many ring radii in from the inner box's left edge (past the curve).
constexpr float kCardRadiusLead = 0.35f;
constexpr float kCardCorner = 0.1f;

} // namespace

SeatSpotElement::SeatSpotElement()
{
    AddClass(kBaseClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<SeatSpotElement> SeatSpotElement::In(Platform::Ui::Element* host, std::string_view modifier)
{
    if (host == nullptr) return nullptr;
    // An existing spot is returned as it is; the modifier is applied only to a new one.
    if (auto* existing = host->ChildOfExactType<SeatSpotElement>())
        return std::static_pointer_cast<SeatSpotElement>(existing->Self());
    auto spot = std::make_shared<SeatSpotElement>();
    if (!modifier.empty()) spot->AddClass(modifier);
    host->Insert(0, spot);
    return spot;
}

void SeatSpotElement::SetOccupied(bool on)
{
    // The flag and the class both start off, and change together here, which keeps them in step.
    if (on == _occupied) return;
    _occupied = on;
    EnableClass(kOccupiedClass, on);
}

void SeatSpotElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!(box.Width > kMinBoxPx) || !(box.Height > kMinBoxPx)) return;
    const auto style = Resolved();
    const Color ring = style.Color();
    const float line = Client::Feel::ArtLength(*this, "--spot-line-width");
    // The ring colour and line width govern the whole spot: without them even a visible fill is
    // not drawn.
    if (!TableArt::Visible(ring) || !(line > 0)) return;
    const Color fill = style.BackgroundTintColor();
    Painter2D& painter = context.Painter();

    // A 200 by 100 box has an inset of 6, leaving 188 by 88 inside.
    const float inset = Inset * std::min(box.Width, box.Height);
    const Rect inner{box.X + inset, box.Y + inset, std::max(box.Width - 2 * inset, kMinInnerPx),
                     std::max(box.Height - 2 * inset, kMinInnerPx)};
    // Half the shorter side turns the ends into semicircles, and a square box into a circle.
    const float radius = std::min(inner.Width, inner.Height) / 2;

    if (TableArt::Visible(fill)) {
        painter.BeginPath();
        PainterShapes::TraceRoundedRect(painter, inner, radius);
        painter.SetFillColor(fill);
        painter.Fill();
    }

    painter.SetStrokeColor(ring);
    painter.SetLineWidth(line);
    painter.SetLineJoin(LineJoin::Round);
    painter.BeginPath();
    PainterShapes::TraceRoundedRect(painter, inner, radius);
    painter.Stroke();

    const float cardHeight = (1 - 2 * CardInset) * inner.Height;
    const float cardWidth = cardHeight * CardAspect;
    // A narrow spot drops the card: a 50 by 100 box leaves 44 by 94, where the card would be about
    // 46 wide against a limit of 39.6.
    if (cardWidth > kMinCardPx && cardWidth < kMaxCardShare * inner.Width) {
        const Rect card{inner.X + CardLead * inner.Width + kCardRadiusLead * radius,
                        inner.Y + CardInset * inner.Height, cardWidth, cardHeight};
        painter.BeginPath();
        PainterShapes::TraceRoundedRect(painter, card, kCardCorner * std::min(cardWidth, cardHeight));
        painter.Stroke();
    }

    const auto centre = inner.Center();
    const float reach = MarkR * inner.Height;
    painter.SetLineCap(LineCap::Round);
    painter.BeginPath();
    painter.MoveTo({centre.X - reach, centre.Y});
    painter.LineTo({centre.X + reach, centre.Y});
    // The second MoveTo lifts the pen, so one stroke draws both bars with no line joining them.
    painter.MoveTo({centre.X, centre.Y - reach});
    painter.LineTo({centre.X, centre.Y + reach});
    painter.Stroke();
}

} // namespace Casino::Games::Table
