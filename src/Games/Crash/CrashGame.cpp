#include "Games/Crash/CrashGame.h"

#include "App/GameScreenRegistry.h"
#include "Games/Crash/CrashScreen.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/GameObject.h"

namespace Casino::Games::Crash {

void CrashGame::Install()
{
    const bool known = App::GameScreenRegistry::SetScreen(
        Slug, [](Platform::Host::GameObject& layer) { layer.AddComponent<CrashScreen>(); });
    if (!known) Platform::Log::Error("[crash] the game-layer registry has no \"crash\" row.");
}

} // namespace Casino::Games::Crash
