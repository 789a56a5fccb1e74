#pragma once

#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework {

// Tags the parts of a game screen as layout bands (header, readout, stage, dock) from the
// suffixes of their style classes, so the shared style sheets lay every game out alike.
class ScreenBands
{
public:
    static constexpr std::string_view kBandClass = "game-band";
    static constexpr std::string_view kOptOutClass = "game-band--none";

    ScreenBands() = delete;

    // The root and every descendant, parents first; an element already tagged or opted out is
    // skipped, its children are not. The first class with a known suffix decides.
    static void Apply(Platform::Ui::Element* root);
};

} // namespace Casino::Client::Framework
