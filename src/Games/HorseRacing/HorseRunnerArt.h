#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::HorseRacing {

// One horse in profile galloping to the right with its jockey, drawn in unit coordinates over the
// content box and coloured by its resolved style: text colour the coat (transparent draws
// nothing), background tint the mane (else the coat's RGB × 0.6), top border the silks (else the
// coat), right border the trim (else the silks at 55% alpha). Legs, tail, mane and jockey move
// with the gait phase. Ignores the pointer; repaints on a style resolution, a resize of a whole
// pixel and a stride change of at least 0.01.
class HorseRunnerArt final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "hr__horse";
    // A stride change smaller than this is not worth a repaint.
    static constexpr float kStrideStep = 0.01f;

    // One leg in unit coordinates.
    struct Leg
    {
        Platform::Ui::Vec2 Hip;
        Platform::Ui::Vec2 Knee;
        Platform::Ui::Vec2 Hoof;
    };

    HorseRunnerArt();

    [[nodiscard]] std::string_view TypeName() const override { return "HorseRunnerArt"; }

    // The gait phase: the value's fractional part; a change below kStrideStep (or a value that is
    // not finite) changes nothing.
    void SetStride(float value);
    [[nodiscard]] float Stride() const { return _stride; }

    // A leg with its hip at (a, c), length L and phase φ: s = sin 2πφ, k = cos 2πφ,
    // lift = max(0, k) × L; knee (a + 0.06s − 0.02, c + 0.5L − 0.26 lift), hoof (a + 0.15s, c + L − 0.45
    // lift).
    [[nodiscard]] static Leg LegAt(Platform::Ui::Vec2 hip, float length, float phase);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    float _stride = 0;
    Platform::Ui::Vec2 _lastSize{0, 0};
};

} // namespace Casino::Games::HorseRacing
