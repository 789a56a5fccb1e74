#pragma once

#include <array>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// The game screens the game-dress section shows twice, by the name of the copy left as laid out
// and of the copy dressed; each copy's screen is its child named "game-screen".
struct DressedGame
{
    std::string_view Plain;
    std::string_view Dressed;
};
inline constexpr std::array<DressedGame, 2> kDressedGames{{
    {"dress-rocket-plain", "dress-rocket-dressed"},
    {"dress-dice-plain", "dress-dice-dressed"},
}};
inline constexpr std::string_view kGameScreenName = "game-screen";

// Fills the game-dress section of the gallery (assets/UI/FeelGallery/GameDress.xml): applies
// `GameDress::Apply` to the dressed copy of each game screen, as an opened game screen does, and
// leaves the plain copy beside it untouched. Missing copies are skipped.
void BuildGameDress(Platform::Ui::Element& section);

} // namespace Casino::Gallery
