#pragma once

#include "App/GameScreenRegistry.h"
#include "GameKit/Framework/GameContext.h"
#include "Platform/Host/GameObject.h"

#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework {

// Registers TScreen for its kSlug with the game-layer registry: each layer opened for the slug gets
// the screen as a component, handed the running application's context as it attaches. The one
// place a game screen's context is built from the app.
template <class TScreen> void InstallScreen()
{
    (void)App::GameScreenRegistry::SetScreen(TScreen::kSlug, [](Platform::Host::GameObject& layer) {
        layer.AddComponent<TScreen>(GameContext::ForApp());
    });
}

// The screen's root on its layer's document: the element named rootName, or the document's root
// when there is none. Null without a document, with an error naming the screen (who) and the
// layout it needs.
[[nodiscard]] Platform::Ui::Element* LayerRootOf(Platform::Host::GameObject& layer, std::string_view rootName,
                                                 std::string_view who, std::string_view layoutPath);

} // namespace Casino::Client::Framework
