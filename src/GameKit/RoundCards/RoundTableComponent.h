#pragma once

#include "App/GameScreenRegistry.h"
#include "GameKit/Framework/GameContext.h"
#include "Platform/Host/Component.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Time.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <memory>

namespace Casino::Games::RoundCards {

// A card table's component on its game layer: builds the screen and attaches it to the layer's
// document with the running app's context when enabled, and lets it go when disabled (the layer
// closes with its component, and the table's tree goes with it). The one place a table's context
// is built from the app. TScreen has kSlug, a default constructor and Attach(root, context), and
// may have Frame(seconds).
template <class TScreen> class RoundTableComponent final : public Platform::Host::Component
{
public:
    [[nodiscard]] TScreen* Screen() const { return _screen.get(); }

    // Registers the component for TScreen's slug with the game-layer registry (Boot, once).
    static void Install()
    {
        (void)App::GameScreenRegistry::SetScreen(TScreen::kSlug, [](Platform::Host::GameObject& layer) {
            layer.AddComponent<RoundTableComponent>();
        });
    }

protected:
    void OnEnable() override
    {
        if (_screen) return;
        _screen = std::make_unique<TScreen>();
        auto view = this->GameObject().template GetComponent<Platform::Host::DocumentView>();
        _screen->Attach(view && view->Root() ? view->Root().get() : nullptr,
                        Client::Framework::GameContext::ForApp());
    }
    void OnDisable() override { _screen.reset(); }
    // A table that animates on every frame (it has Frame(seconds)) is stepped here; the others
    // run on their timers and events alone.
    void Update() override
    {
        if constexpr (requires(TScreen & screen) { screen.Frame(0.0f); }) {
            if (_screen) _screen->Frame(static_cast<float>(Platform::Host::Time::DeltaTime()));
        }
    }

private:
    std::unique_ptr<TScreen> _screen;
};

} // namespace Casino::Games::RoundCards
