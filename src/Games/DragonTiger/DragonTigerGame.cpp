#include "Games/DragonTiger/DragonTigerGame.h"

#include "App/GameScreenRegistry.h"
#include "Games/DragonTiger/DragonTigerScreen.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

namespace Casino::Games::DragonTiger {

void DragonTigerScreenComponent::OnEnable()
{
    if (_screen) return;
    _screen = std::make_unique<DragonTigerScreen>();
    auto view = GameObject().GetComponent<Platform::Host::DocumentView>();
    _screen->Attach(view && view->Root() ? view->Root().get() : nullptr,
                    Client::Framework::GameContext::ForApp());
}

void DragonTigerScreenComponent::OnDisable()
{
    // The layer closes with its component: the table's tree goes with it.
    _screen.reset();
}

void DragonTigerGame::Install()
{
    (void)App::GameScreenRegistry::SetScreen(DragonTigerScreen::kSlug, [](Platform::Host::GameObject& layer) {
        layer.AddComponent<DragonTigerScreenComponent>();
    });
}

} // namespace Casino::Games::DragonTiger
