#pragma once

#include "GameArt/Table/CardSuit.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::DragonTiger {

// The suit symbol of a suit bet cell, painted in the resolved text colour at 0.44 of the smaller
// side of its box. Ignores the pointer.
class SuitPipElement final : public Platform::Ui::Element
{
public:
    static constexpr float kSizeShare = 0.44f;
    static constexpr float kMinBox = 1.0f;

    SuitPipElement();

    [[nodiscard]] std::string_view TypeName() const override { return "SuitPipElement"; }
    [[nodiscard]] Table::CardSuit Suit() const { return _suit; }
    void SetSuit(Table::CardSuit suit);

    // "s", "h", "d", "c"; None for anything else.
    [[nodiscard]] static Table::CardSuit FromWire(std::string_view letter);
    // Puts a pip with the placeholder's name and classes in its place; a placeholder that is a
    // pip already just takes the suit; none for no placeholder or one without a parent.
    static SuitPipElement* Replace(Platform::Ui::Element* placeholder, Table::CardSuit suit);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    Table::CardSuit _suit = Table::CardSuit::None;
};

} // namespace Casino::Games::DragonTiger
