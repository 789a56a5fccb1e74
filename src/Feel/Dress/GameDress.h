#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Casino::Client::Feel {

// The common dress of every opened game screen: a ribbon plate before the title, a frame over
// the stage, gloss on the shared controls once the layout settles, and the coin shower.
// Applying it twice never duplicates any of it.
class GameDress
{
public:
    GameDress() = delete;

    // Layout passes in a row that mount no gloss before the gloss walk stops listening.
    static constexpr int QuietPasses = 3;
    static constexpr std::string_view HeaderClass = "game-band--header";
    static constexpr std::string_view StageClass = "game-band--stage";
    static constexpr std::string_view TitleSuffix = "__title";
    static constexpr std::string_view DressedTitleClass = "game-title--dressed";

    // Ribbon, frame, gloss adoption and coin shower, in that order; nothing when either root
    // is null.
    static void Apply(Platform::Ui::Element* layerRoot, Platform::Ui::Element* screenRoot);

    // A ribbon just before the header's title (searched three levels deep); the title gets
    // "game-title--dressed".
    static void Ribbon(Platform::Ui::Element* screenRoot);

    // A frame over the first element classed "game-band--stage".
    static void Frame(Platform::Ui::Element* screenRoot);
};

} // namespace Casino::Client::Feel
