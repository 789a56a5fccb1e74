#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::Table {

// A seat or bet spot printed on the felt: a ring (stadium or circle), a card outline and a plus
// mark. Palette from its own resolved style: text colour = ring, card outline and plus mark
// (nothing at alpha 0), background-image tint = ring fill, --spot-line-width = line width
// (nothing at 0 or less).
class SeatSpotElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "table-spot";
    static constexpr std::string_view kOccupiedClass = "is-occupied";

    static constexpr float Inset = 0.06f;           // of min(w, h)
    static constexpr float CardAspect = 0.7142857f; // a playing card's width over its height
    static constexpr float CardInset = 0.16f;
    static constexpr float CardLead = 0.03f;
    static constexpr float MarkR = 0.10f;

    SeatSpotElement();

    [[nodiscard]] std::string_view TypeName() const override { return "SeatSpotElement"; }

    // The host's spot among its direct children (exact type), else a new one with the modifier
    // class (when not empty) as the host's first child. Null host gives null.
    static std::shared_ptr<SeatSpotElement> In(Platform::Ui::Element* host, std::string_view modifier = {});

    // Adds or removes "is-occupied" when the state changes.
    void SetOccupied(bool on);
    [[nodiscard]] bool Occupied() const { return _occupied; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    bool _occupied = false;
};

} // namespace Casino::Games::Table
