#include "Games/AndarBahar/AndarBaharGame.h"

#include "App/GameScreenRegistry.h"
#include "Games/AndarBahar/AndarBaharScreen.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

namespace Casino::Games::AndarBahar {

void AndarBaharScreenComponent::OnEnable()
{
    if (_screen) return;
    _screen = std::make_unique<AndarBaharScreen>();
    auto view = GameObject().GetComponent<Platform::Host::DocumentView>();
    _screen->Attach(view && view->Root() ? view->Root().get() : nullptr,
                    Client::Framework::GameContext::ForApp());
}

void AndarBaharScreenComponent::OnDisable()
{
    // The layer closes with its component: the table's tree goes with it.
    _screen.reset();
}

void AndarBaharGame::Install()
{
    (void)App::GameScreenRegistry::SetScreen(AndarBaharScreen::kSlug, [](Platform::Host::GameObject& layer) {
        layer.AddComponent<AndarBaharScreenComponent>();
    });
}

} // namespace Casino::Games::AndarBahar
