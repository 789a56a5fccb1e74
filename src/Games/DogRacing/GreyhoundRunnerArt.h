#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::DogRacing {

// One greyhound in profile running to the right, in a racing jacket and a muzzle, drawn over the
// element's whole box in unit coordinates. Holds no colour; per trap the style sheet gives:
//   text colour            coat (body, head, tail, near legs); transparent: nothing is drawn
//   image tint colour      ink (far legs, eye, muzzle); transparent: the coat at 55 %
//   top border colour      jacket; transparent: the coat
//   right border colour    jacket trim; transparent: the jacket at 55 % of its alpha
// The screen moves it and writes its gait phase; it has no timer of its own.
class GreyhoundRunnerArt final : public Platform::Ui::Element
{
public:
    // The screen's classes: every runner, and the trap's colours by number ("dr__dog--4").
    static constexpr std::string_view BaseClass = "dr__dog";
    static constexpr std::string_view TrapClassPrefix = "dr__dog--";
    static constexpr float InkShade = 0.55f;
    static constexpr float TrimFade = 0.55f;
    // A phase closer than this to the one drawn is not worth a new recording.
    static constexpr float StrideStep = 0.01f;
    static constexpr float FarLegLead = 0.1f;
    static constexpr float ForeLegLead = 0.06f;
    static constexpr float LegLength = 0.3f;
    static constexpr Platform::Ui::Vec2 Hip{0.22f, 0.62f};
    static constexpr Platform::Ui::Vec2 Shoulder{0.62f, 0.62f};

    GreyhoundRunnerArt();

    [[nodiscard]] std::string_view TypeName() const override { return "GreyhoundRunnerArt"; }

    // The gait phase, 0..1: one cycle of legs, tail and loin per unit.
    [[nodiscard]] float Stride() const noexcept { return _stride; }
    // Takes the value's fractional part; a change under StrideStep leaves the drawing as it is.
    void SetStride(float value);

    // One leg in unit coordinates: its top, knee and foot at a phase.
    struct LegPoints
    {
        Platform::Ui::Vec2 Top;
        Platform::Ui::Vec2 Knee;
        Platform::Ui::Vec2 Foot;
    };
    // direction -1 for a hind leg (the foot swings back), +1 for a fore leg.
    [[nodiscard]] static LegPoints Leg(Platform::Ui::Vec2 top, float length, float direction, float phase);

private:
    void Paint(Platform::Ui::Painter2D& painter) const;

    float _stride = 0;
    Platform::Ui::Vec2 _lastSize;
};

} // namespace Casino::Games::DogRacing
