#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>

namespace Casino::Games::Wheels {

// The seven colour probes of a wheel's metalwork: the bezel's lit, body and shade tones, the
// frets and their highlight, the pips and the studs. Each probe only lends its resolved
// background colour.
class WheelChrome
{
public:
    // Appended to the chrome base class, in the order of the probes below.
    static constexpr std::array<std::string_view, 7> Suffixes{
        "--bezel-lit", "--bezel-body", "--bezel-shade", "--fret", "--fret-lit", "--pip", "--stud"};

    std::shared_ptr<Platform::Ui::Element> BezelLit;
    std::shared_ptr<Platform::Ui::Element> BezelBody;
    std::shared_ptr<Platform::Ui::Element> BezelShade;
    std::shared_ptr<Platform::Ui::Element> Fret;
    std::shared_ptr<Platform::Ui::Element> FretLit;
    std::shared_ptr<Platform::Ui::Element> Pip;
    std::shared_ptr<Platform::Ui::Element> Stud;

    // A probe's resolved background colour; fully transparent black for none.
    [[nodiscard]] static Platform::Ui::Color Ink(const Platform::Ui::Element* probe);
    [[nodiscard]] static Platform::Ui::Color Ink(const std::shared_ptr<Platform::Ui::Element>& probe)
    {
        return Ink(probe.get());
    }
    // A colour is drawn only when its alpha is above 0.
    [[nodiscard]] static bool IsVisible(const Platform::Ui::Color& colour) { return colour.A > 0; }
};

} // namespace Casino::Games::Wheels
