/*
 * Builds the demo strip, puts it into a game layer and keeps its credits text in step with the
 * demo session. Mount assembles the strip, paints it once, then subscribes one repaint to both
 * session events, so later changes go through PaintCredits too. The subscriptions live in a block
 * shared with the strip's detach handler and are reset when the strip leaves its panel.
 */
#include "GameKit/Demo/DemoBadge.h"

#include "App/AppRoot.h"
#include "App/Frame/SheetParts.h"
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "GameKit/Demo/DemoStyles.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string>

namespace Casino::Demo {

namespace {

using App::SheetParts;
using Platform::Ui::Element;

// The strip's session subscriptions, held by its own detach handler so they end with it.
struct StripBinding
{
    Platform::Subscription Credits;
    Platform::Subscription State;
    Platform::Ui::CallbackId DetachId = 0;
};

} // namespace

void DemoBadge::PaintCredits(Element& credits)
{
    auto* label = dynamic_cast<Platform::Ui::Label*>(&credits);
    if (label == nullptr) return;
    if (DemoSession::IsOpen()) {
        label->SetText(Client::Feel::Money::Credits(DemoSession::ShownCreditsValue()));
        label->RemoveClass(kPendingClass);
        return;
    }
    // Without an open session, a non-empty failure code gives NOT AVAILABLE; a missing or empty
    // one gives the dash.
    const auto& failure = DemoSession::OpenFailureCode();
    label->SetText(std::string(failure && !failure->empty() ? kNotAvailable : kNoSessionYet));
    label->AddClass(kPendingClass);
}

bool DemoBadge::ChromeCarriesTheDoor()
{
    App::AppRoot* root = App::AppRoot::Current();
    // Without a root there is no chrome to rely on, so Mount adds its own button; a missing token
    // store counts as a guest.
    if (root == nullptr) return false;
    const auto tokens = root->Tokens();
    return !tokens || !tokens->HasSession();
}

void DemoBadge::Mount(Element* layerRoot, int childIndex)
{
    // 1.
    if (layerRoot == nullptr || !DemoPlay::IsActive() || layerRoot->Q(kStripName) != nullptr) return;

    // 2.
    auto strip = SheetParts::Box(kStripName, {"demo-strip", "theme-root"});
    strip->Add(SheetParts::Text("DEMO", {"demo-tag"}));
    strip->Add(SheetParts::Text(std::string(kStripText), {"demo-strip__text"}));
    strip->Add(SheetParts::Box({}, {"demo-strip__spacer"}));
    auto credits = SheetParts::Text({}, {"demo-strip__credits"});
    credits->SetName(std::string(kCreditsName));
    strip->Add(credits);
    if (!ChromeCarriesTheDoor()) {
        auto real = std::make_shared<Platform::Ui::Button>();
        real->SetName(std::string(kRealName));
        real->AddClass("demo-strip__real");
        auto label = SheetParts::Text(std::string(kRealLabel), {"demo-strip__real-label"});
        // The label sits inside the button; ignoring picking leaves the button itself as the
        // pointer's target.
        label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        real->Add(label);
        SheetParts::Keep(*strip, real->Clicked.Subscribe([] { DemoPlay::PlayForReal(); }));
        strip->Add(real);
    }
    DemoStyles::Attach(*strip);

    // 3. The credits follow the session while the strip is on screen.
    PaintCredits(*credits);
    auto binding = std::make_shared<StripBinding>();
    // Weak, so that the session events do not keep the label alive; a repaint after its end does
    // nothing.
    std::weak_ptr<Element> weakCredits = credits;
    auto repaint = [weakCredits] {
        if (auto label = weakCredits.lock()) PaintCredits(*label);
    };
    binding->Credits = DemoSession::CreditsChanged().Subscribe(repaint);
    binding->State = DemoSession::StateChanged().Subscribe(repaint);
    Element* stripRaw = strip.get();
    // The id is known only after registration, so the handler reads it through the shared binding.
    // Unregistering comes last because it may destroy the handler and its captures.
    binding->DetachId = strip->RegisterCallback<Platform::Ui::DetachFromPanelEvent>(
        [stripRaw, binding](Platform::Ui::DetachFromPanelEvent&) {
            binding->Credits.Reset();
            binding->State.Reset();
            stripRaw->UnregisterCallback(binding->DetachId);
        });

    // 4.
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) > layerRoot->ChildCount())
        layerRoot->Add(strip);
    else
        layerRoot->Insert(static_cast<std::size_t>(childIndex), strip);
}

} // namespace Casino::Demo
