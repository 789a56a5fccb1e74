#pragma once

#include "App/GameScreenRegistry.h"
#include "GameKit/Framework/GameContext.h"
#include "Platform/Host/GameObject.h"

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

} // namespace Casino::Client::Framework
