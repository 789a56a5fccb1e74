#pragma once

#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::Racing {

// Dresses a race screen's controls with gradient layers, each host once (the bound class
// "is-<prefix>-glossed" marks it): every "chip", every "betslip__step" and every runner button
// (`runnerClass`) a vertical surface gloss "<prefix>__gloss"; "<prefix>__stake" the same with
// "<prefix>__gloss--well"; "<prefix>__course", while "track" exists, a radial one with
// "<prefix>__gloss--floodlight" placed directly in front of "track" when that is its sibling.
class RaceGloss
{
public:
    // The class that marks a glossed host for a prefix ("hr" gives "is-hr-glossed").
    [[nodiscard]] static std::string BoundClass(std::string_view prefix);
    // Null root: nothing. Elements already bound keep their one layer.
    static void Dress(Platform::Ui::Element* root, std::string_view prefix, std::string_view runnerClass);
    // One host's gloss (skipped for null or a bound host); an empty variant adds no second class.
    static void Gloss(Platform::Ui::Element* host, std::string_view prefix, std::string_view variant = {});
};

} // namespace Casino::Games::Racing
