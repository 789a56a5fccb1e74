/*
 * Draws one suit symbol in the middle of its element and repaints when the suit, the size or the
 * style changes. SetSuit only stores the suit and asks for a repaint; Paint reads the box and the
 * colour afresh each time, so no measurement is kept between paints. Replace puts such an element
 * where a layout left a placeholder.
 */
#include "Games/DragonTiger/SuitPipElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::DragonTiger {

using Table::CardSuit;

SuitPipElement::SuitPipElement()
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { MarkDirtyRepaint(); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent&) { MarkDirtyRepaint(); });
}

void SuitPipElement::SetSuit(CardSuit suit)
{
    // Setting the same suit again costs no repaint.
    if (suit == _suit) return;
    _suit = suit;
    switch (suit) {
    case CardSuit::Spades:
        SetTooltip("spades");
        break;
    case CardSuit::Hearts:
        SetTooltip("hearts");
        break;
    case CardSuit::Diamonds:
        SetTooltip("diamonds");
        break;
    case CardSuit::Clubs:
        SetTooltip("clubs");
        break;
    default:
        SetTooltip("");
        break;
    }
    MarkDirtyRepaint();
}

CardSuit SuitPipElement::FromWire(std::string_view letter)
{
    if (letter == "s") return CardSuit::Spades;
    if (letter == "h") return CardSuit::Hearts;
    if (letter == "d") return CardSuit::Diamonds;
    if (letter == "c") return CardSuit::Clubs;
    return CardSuit::None;
}

SuitPipElement* SuitPipElement::Replace(Platform::Ui::Element* placeholder, CardSuit suit)
{
    if (placeholder == nullptr) return nullptr;
    // A second call on the same spot finds the pip already there and keeps the element, so
    // pointers to it stay good.
    if (auto* pip = dynamic_cast<SuitPipElement*>(placeholder)) {
        pip->SetSuit(suit);
        return pip;
    }
    Platform::Ui::Element* parent = placeholder->Parent();
    if (parent == nullptr) return nullptr;
    auto pip = std::make_shared<SuitPipElement>();
    pip->SetName(placeholder->Name());
    for (const std::string& name : placeholder->Classes())
        pip->AddClass(name);
    pip->SetSuit(suit);
    // The position must be read before the removal, while the placeholder is still a child;
    // otherwise the pip could not take the same place among its siblings.
    const int index = parent->IndexOf(*placeholder);
    parent->Remove(*placeholder);
    parent->Insert(static_cast<std::size_t>(index), pip);
    // The caller gets a plain pointer without ownership, and should use it in place of the
    // placeholder, which has left the tree.
    return pip.get();
}

void SuitPipElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    if (_suit == CardSuit::None) return;
    const Platform::Ui::Rect box = ContentRect();
    // The finite test is needed because a NaN side would pass both size comparisons.
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || box.Width <= kMinBox ||
        box.Height <= kMinBox)
        return;
    const Platform::Ui::Color ink = Resolved().Color();
    if (Client::Feel::DepthMesh::IsEmpty(ink)) return;
    const Platform::Ui::Vec2 centre{box.X + box.Width / 2, box.Y + box.Height / 2};
    // The smaller side sets the size: a box of 50 by 30 gives 0.44 * 30 = 13.2.
    Table::PlayingCardElement::DrawSuit(context.Painter(), _suit, centre,
                                        kSizeShare * std::min(box.Width, box.Height), ink);
}

} // namespace Casino::Games::DragonTiger
