#pragma once

#include "Games/ColorPrediction/CpHue.h"
#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Casino::Games::ColorPrediction {

// The pointer that walks round the dial, and the landed face's highlight, drawn over the dial.
// Palette from its own resolved style: text, top and left border colours = green, red and violet
// inks of the landed face; right border colour = the landed face's outline and the pointer head;
// background-image tint = the needle; bottom border width = line width (0 draws nothing).
class CpWheelMark final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view ClassName = "cp__wheel-mark";
    // Pointer head sizes, as fractions of R.
    static constexpr float HeadHalf = 0.055f;
    static constexpr float HeadOut = 0.075f;
    static constexpr float HeadIn = 0.04f;
    static constexpr int NoFace = -1;

    CpWheelMark();

    [[nodiscard]] std::string_view TypeName() const override { return "CpWheelMark"; }

    // The pointer position in faces; a value equal to the current one within float tolerance
    // changes nothing and draws nothing again.
    void SetPosition(float faces);
    // The face to outline (NoFace for none) and its colours.
    void SetLanded(int face, CpHue hue);

    [[nodiscard]] float Position() const { return _at; }
    [[nodiscard]] int Landed() const { return _landed; }
    [[nodiscard]] CpHue LandedHue() const { return _landedHue; }

private:
    void Draw(Platform::Ui::MeshGenerationContext& context);

    float _at = 0;
    int _landed = NoFace;
    CpHue _landedHue = CpHue::None;
};

} // namespace Casino::Games::ColorPrediction
