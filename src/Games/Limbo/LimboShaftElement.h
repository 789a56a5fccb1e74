#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::Limbo {

// The launch shaft behind the climb: two rails, ribs fading upwards over its lower part and a
// glowing pad under the column. Holds no colour or length: rails and ribs = text colour; pad =
// left border colour; rail weight = top-right radius (nothing drawn at 0); rib pitch = top-left
// radius; pad reach = bottom-left radius.
class LimboShaftElement final : public Platform::Ui::Element
{
public:
    static constexpr float RibFade = 0.62f;
    static constexpr float RibInk = 0.16f;
    static constexpr int RibSteps = 4;
    static constexpr int PadRings = 4;
    static constexpr float PadSpread = 2.6f;
    static constexpr int PadSides = 16;

    LimboShaftElement();

    [[nodiscard]] std::string_view TypeName() const override { return "LimboShaftElement"; }

    [[nodiscard]] float ColumnFraction() const { return _columnFraction; }
    // No repaint of its own: the screen sets it once, before the first paint.
    void SetColumnFraction(float fraction) { _columnFraction = fraction; }

private:
    void Paint(Platform::Ui::Painter2D& painter) const;

    float _columnFraction = 0;
};

} // namespace Casino::Games::Limbo
