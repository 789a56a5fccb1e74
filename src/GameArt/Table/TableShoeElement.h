#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::Table {

// The dealer's card shoe: a wedge body, the deck inside with its card lines, and the mouth the
// cards leave by. Palette from its own resolved style: text colour = body (nothing at alpha 0),
// background-image tint = cards inside, border-top colour = card lines and body outline,
// border-right colour = mouth, --shoe-line-width = line width.
class TableShoeElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "table-shoe";
    static constexpr std::string_view kFeedingClass = "is-feeding";

    // Fractions (u, v) of the content box.
    static constexpr float BodyTop = 0.10f;
    static constexpr float BodyFront = 0.44f;
    static constexpr float BodyBottom = 0.94f;
    static constexpr float BodyLeft = 0.06f;
    static constexpr float BodyRight = 0.94f;
    static constexpr int DeckLines = 7;
    static constexpr float DeckTop = 0.16f;
    static constexpr float DeckBottom = 0.42f;
    static constexpr float DeckLeft = 0.16f;
    static constexpr float DeckRight = 0.84f;
    static constexpr float MouthY = 0.78f;
    static constexpr float MouthLeft = 0.20f;
    static constexpr float MouthRight = 0.80f;
    static constexpr float MouthHeight = 0.09f;

    TableShoeElement();

    [[nodiscard]] std::string_view TypeName() const override { return "TableShoeElement"; }

    // The felt's shoe among its direct children (exact type), else a new one with the anchor
    // class (when not empty) inserted at 1 after a leading felt art, else at 0. Null felt: null.
    static std::shared_ptr<TableShoeElement> In(Platform::Ui::Element* felt,
                                                std::string_view anchorClass = {});

    // A pulse for the style sheet as a card leaves: "is-feeding" now, removed 1 ms later.
    void Feed();
    // The world point at the middle of the mouth (x at the middle of the world bounds, y at
    // 0.825 of their height); the middle of the bounds while the shoe is 1 px or less either way.
    [[nodiscard]] Platform::Ui::Vec2 MouthWorld() const;

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::Table
