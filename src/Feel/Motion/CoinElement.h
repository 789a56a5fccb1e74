#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Casino::Client::Feel {

// One vector coin painted from its own resolved style: face = text colour, inner disc =
// background-image tint colour, lower and upper rim = bottom and top border colours, rim
// width = top padding. A colour with no alpha switches its part off. Ignores the pointer.
class CoinElement : public Platform::Ui::Element
{
public:
    // Share of the coin's radius covered by the inner disc.
    static constexpr float InnerShare = 0.6f;
    // The rim's lower and upper arcs, degrees clockwise from +x with y down.
    static constexpr float LowerRimFromDeg = 20.0f;
    static constexpr float LowerRimToDeg = 160.0f;
    static constexpr float UpperRimFromDeg = 200.0f;
    static constexpr float UpperRimToDeg = 340.0f;
    // Alpha at or below this counts as an absent colour.
    static constexpr float AbsentAlpha = 0.001f;

    CoinElement();

    [[nodiscard]] std::string_view TypeName() const override { return "CoinElement"; }

    // Draws the coin into the painter (what the paint callback does).
    void PaintCoin(Platform::Ui::MeshGenerationContext& context) const;
};

} // namespace Casino::Client::Feel
