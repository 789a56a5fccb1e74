#include "Games/LuckySeven/LuckySevenGame.h"

#include "App/GameScreenRegistry.h"
#include "Games/LuckySeven/LuckySevenScreen.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

namespace Casino::Games::LuckySeven {

void LuckySevenScreenComponent::OnEnable()
{
    if (_screen) return;
    _screen = std::make_unique<LuckySevenScreen>();
    auto view = GameObject().GetComponent<Platform::Host::DocumentView>();
    _screen->Attach(view && view->Root() ? view->Root().get() : nullptr,
                    Client::Framework::GameContext::ForApp());
}

void LuckySevenScreenComponent::OnDisable()
{
    // The layer closes with its component: the table's tree goes with it.
    _screen.reset();
}

void LuckySevenGame::Install()
{
    (void)App::GameScreenRegistry::SetScreen(LuckySevenScreen::kSlug, [](Platform::Host::GameObject& layer) {
        layer.AddComponent<LuckySevenScreenComponent>();
    });
}

} // namespace Casino::Games::LuckySeven
