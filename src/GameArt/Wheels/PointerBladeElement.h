#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Casino::Games::Wheels {

// The pointer over a wheel at 12 o'clock: a blade pointing down with a lit edge and a pivot
// cap, drawn in its box. Palette, from its own resolved style: text colour = blade (nothing at
// all is drawn while it is transparent), border-top colour and width = lit edge, border-bottom
// colour = pivot cap. The caller adds it where the pointer belongs and classes it.
class PointerBladeElement final : public Platform::Ui::Element
{
public:
    static constexpr float PivotY = 0.1f;
    static constexpr float PivotRadius = 0.3f;

    PointerBladeElement();

    [[nodiscard]] std::string_view TypeName() const override { return "PointerBladeElement"; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::Wheels
