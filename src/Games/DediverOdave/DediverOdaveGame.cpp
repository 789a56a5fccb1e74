#include "Games/DediverOdave/DediverOdaveGame.h"

#include "App/GameScreenRegistry.h"
#include "Games/DediverOdave/DediverOdaveScreen.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

namespace Casino::Games::DediverOdave {

void DediverOdaveScreenComponent::OnEnable()
{
    if (_screen) return;
    _screen = std::make_unique<DediverOdaveScreen>();
    auto view = GameObject().GetComponent<Platform::Host::DocumentView>();
    _screen->Attach(view && view->Root() ? view->Root().get() : nullptr,
                    Client::Framework::GameContext::ForApp());
}

void DediverOdaveScreenComponent::OnDisable()
{
    _screen.reset();
}

void DediverOdaveGame::Install()
{
    (void)App::GameScreenRegistry::SetScreen(
        DediverOdaveScreen::kSlug,
        [](Platform::Host::GameObject& layer) { layer.AddComponent<DediverOdaveScreenComponent>(); });
}

} // namespace Casino::Games::DediverOdave
