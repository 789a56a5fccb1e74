#include "Games/Crash/CrashGame.h"

#include "App/GameScreenRegistry.h"
#include "GameKit/Framework/GameContext.h"
#include "Games/Crash/CrashScreen.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/GameObject.h"

namespace Casino::Games::Crash {

void CrashGame::Install()
{
    const bool known = App::GameScreenRegistry::SetScreen(Slug, [](Platform::Host::GameObject& layer) {
        // Built as the layer opens, so the screen gets the clients and session of that moment.
        layer.AddComponent<CrashScreen>(Client::Framework::GameContext::ForApp());
    });
    if (!known) Platform::Log::Error("[crash] the game-layer registry has no \"crash\" row.");
}

} // namespace Casino::Games::Crash
