/*
 * Paints a card shoe from fractions of its content box, so the drawing scales with the element.
 * Paint layers the body, the deck, the card lines with the body outline, and last the mouth; the
 * body colour switches off everything, the other colours only their own layer. In places the shoe
 * among the felt's children. Feed pulses a class for the style sheet, and MouthWorld gives callers
 * a point in world space from the same mouth fractions that Paint uses.
 */
#include "GameArt/Table/TableShoeElement.h"

#include "Feel/PaintedArt.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <cstdint>
#include <typeinfo>

namespace Casino::Games::Table {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

constexpr float kMinBoxPx = 1.0f;
constexpr int64_t kPulseMs = 1;
// The deck's top edge follows the body's slope: its front end stands this low.
constexpr float kDeckFrontTop = 0.303f;

// Maps fractions of the box to its pixels.
Vec2 At(const Rect& box, float u, float v)
{
    return {box.X + u * box.Width, box.Y + v * box.Height};
}

// Needs BeginPath before it and a Fill or Stroke after it. The points must go round the outline in
// order, or the sides would cross.
void TraceQuad(Painter2D& painter, const Rect& box, const Vec2 (&points)[4])
{
    painter.MoveTo(At(box, points[0].X, points[0].Y));
    for (int i = 1; i < 4; ++i)
        painter.LineTo(At(box, points[i].X, points[i].Y));
    painter.ClosePath();
}

} // namespace

TableShoeElement::TableShoeElement()
{
    AddClass(kBaseClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<TableShoeElement> TableShoeElement::In(Platform::Ui::Element* felt,
                                                       std::string_view anchorClass)
{
    if (felt == nullptr) return nullptr;
    // A shoe already on the felt is returned unchanged, and the anchor class is then ignored.
    if (auto* existing = felt->ChildOfExactType<TableShoeElement>())
        return std::static_pointer_cast<TableShoeElement>(existing->Self());
    auto shoe = std::make_shared<TableShoeElement>();
    if (!anchorClass.empty()) shoe->AddClass(anchorClass);
    const auto* first = felt->ChildAt(0);
    // The typeid test accepts exactly FeltArtElement, not a type derived from it. Inserting at 1
    // leaves the art as the first child.
    const bool artFirst = first != nullptr && typeid(*first) == typeid(FeltArtElement);
    felt->Insert(artFirst ? 1 : 0, shoe);
    return shoe;
}

void TableShoeElement::Feed()
{
    // The class goes on now and comes off in a scheduled step. Removing it within this call would
    // leave no change for the styles to react to.
    AddClass(kFeedingClass);
    // The scheduler never runs an item after its element died, so `this` is safe here.
    Schedule().Execute([this] { RemoveClass(kFeedingClass); }).StartingIn(kPulseMs);
}

Vec2 TableShoeElement::MouthWorld() const
{
    const Rect bounds = WorldBound();
    if (!(bounds.Width > kMinBoxPx) || !(bounds.Height > kMinBoxPx)) return bounds.Center();
    // The middle of the bounds serves as the mouth's x because the mouth runs from 0.20 to 0.80.
    // Moving one end alone would call for a new x here.
    return {bounds.X + bounds.Width / 2, bounds.Y + (MouthY + MouthHeight / 2) * bounds.Height};
}

void TableShoeElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    // The negated comparisons also turn away NaN sizes.
    if (!(box.Width > kMinBoxPx) || !(box.Height > kMinBoxPx)) return;
    const auto style = Resolved();
    const Color body = style.Color();
    if (!TableArt::Visible(body)) return;
    const Color deck = style.BackgroundTintColor();
    const Color lines = style.BorderTopColor();
    const Color mouth = style.BorderRightColor();
    const float line = Client::Feel::ArtLength(*this, "--shoe-line-width");
    Painter2D& painter = context.Painter();

    // A wedge whose top slopes down toward the front.
    const Vec2 bodyQuad[4] = {
        {BodyLeft, BodyTop}, {BodyRight, BodyFront}, {BodyRight, BodyBottom}, {BodyLeft, BodyBottom}};
    painter.BeginPath();
    TraceQuad(painter, box, bodyQuad);
    painter.SetFillColor(body);
    painter.Fill();

    if (TableArt::Visible(deck)) {
        const Vec2 deckQuad[4] = {
            {DeckLeft, DeckTop}, {DeckRight, kDeckFrontTop}, {DeckRight, DeckBottom}, {DeckLeft, DeckBottom}};
        painter.BeginPath();
        TraceQuad(painter, box, deckQuad);
        painter.SetFillColor(deck);
        painter.Fill();
    }

    // A line width of 0 or less drops the card lines and the outline, while the body, deck and
    // mouth are still painted.
    if (TableArt::Visible(lines) && line > 0) {
        painter.SetStrokeColor(lines);
        painter.SetLineWidth(line);
        painter.SetLineCap(LineCap::Butt);
        // The card edges between the deck's top and bottom.
        for (int i = 1; i < DeckLines; ++i) {
            // Seven divisions give six lines, since i runs from 1 to 6 and the deck's own edges
            // are left out. The first starts at about 0.197 on the left and ends at about 0.320 on
            // the right; the spacing narrows toward the front because the deck is shallower there.
            const float t = static_cast<float>(i) / DeckLines;
            painter.BeginPath();
            painter.MoveTo(At(box, DeckLeft, DeckTop + (DeckBottom - DeckTop) * t));
            painter.LineTo(At(box, DeckRight, kDeckFrontTop + (DeckBottom - kDeckFrontTop) * t));
            painter.Stroke();
        }
        painter.SetLineJoin(LineJoin::Round);
        painter.BeginPath();
        // The outline is traced again after the deck's fill and lines, so neither covers it.
        TraceQuad(painter, box, bodyQuad);
        painter.Stroke();
    }

    if (TableArt::Visible(mouth)) {
        painter.BeginPath();
        painter.MoveTo(At(box, MouthLeft, MouthY));
        painter.LineTo(At(box, MouthRight, MouthY));
        painter.LineTo(At(box, MouthRight, MouthY + MouthHeight));
        painter.LineTo(At(box, MouthLeft, MouthY + MouthHeight));
        painter.ClosePath();
        painter.SetFillColor(mouth);
        painter.Fill();
    }
}

} // namespace Casino::Games::Table
