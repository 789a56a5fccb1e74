/*
 * Applies the game dressing to each listed copy, searching for the screen inside that copy because
 * all copies share one screen name.
 */
#include "Gallery/Feel/GalleryGameDress.h"

#include "Feel/Dress/GameDress.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Gallery {

void BuildGameDress(Platform::Ui::Element& section)
{
    for (const DressedGame& game : kDressedGames)
        if (auto* copy = section.Q(game.Dressed))
            Client::Feel::GameDress::Apply(&section, copy->Q(kGameScreenName));
}

} // namespace Casino::Gallery
