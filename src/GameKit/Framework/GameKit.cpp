/*
 * Connects the lower game layer code to demo play, fairness, balance trust and the other game
 * features without that code depending on them. Install fills the shared kit's hooks with small
 * forwarding lambdas, and the layer code later calls through them. The lambdas capture nothing, so
 * running Install again puts equivalent hooks in place.
 */
#include "GameKit/Framework/GameKit.h"

#include "App/AppRoot.h"
#include "App/GameLayerKit.h"
#include "GameKit/Demo/DemoBadge.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Fairness/FairnessShield.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/ScreenBands.h"
#include "GameKit/Live/StageBackdrop.h"

#include <memory>

namespace Casino::Client::Framework {

void GameKit::Install()
{
    App::GameLayerKit& kit = App::GameLayerKit::Current();
    // Priming runs before the layer begins, and the result of DemoPlay::BeginLayer goes back to
    // the caller.
    kit.BeginLayer = [](const std::string& slug) {
        // A catalogue that failed at start is asked for again; it does nothing once loaded.
        PrimeDemoCatalogue();
        return Demo::DemoPlay::BeginLayer(slug);
    };
    kit.EndLayer = [] { Demo::DemoPlay::EndLayer(); };
    kit.Supports = [](const std::string& slug) { return Demo::DemoPlay::Supports(slug); };
    kit.Prefer = [](bool demo) { Demo::DemoPlay::Prefer(demo); };
    kit.PlayForReal = [] { Demo::DemoPlay::PlayForReal(); };
    kit.InstallFairness = [](Platform::Ui::Element* layerRoot, Platform::Ui::Element* chrome,
                             const std::string& slug) {
        // The context is made at each call, so the entry gets the clients current when the layer
        // opens rather than those present at Install.
        Fairness::FairnessShield::Install(layerRoot, chrome, slug, GameContext::ForApp().ForFairness());
    };
    kit.MountDemoBadge = [](Platform::Ui::Element* layerRoot, std::size_t index) {
        Demo::DemoBadge::Mount(layerRoot, static_cast<int>(index));
    };
    kit.WatchBalance = [](Platform::Ui::Element* layerRoot) { BalanceTrust::Watch(layerRoot); };
    kit.SetBalanceTrust = [](bool trusted) { BalanceTrust::Set(trusted); };
    kit.ApplyScreenBands = [](Platform::Ui::Element* root) { ScreenBands::Apply(root); };
    kit.MakeStageBackdrop = []() -> std::shared_ptr<Platform::Ui::Element> {
        // A new element for each call, since one element can't sit in two layers at once.
        return std::make_shared<Games::Live::StageBackdrop>();
    };
    Demo::DemoPlay::Install();
}

void GameKit::PrimeDemoCatalogue()
{
    const App::AppRoot* root = App::AppRoot::Current();
    // Covers both a missing root and a root that has no REST client yet.
    if (root == nullptr || !root->Api()) return;
    Demo::DemoPlay::Prime(root->Api().get());
}

void GameKit::ResetForTests()
{
    // The hooks and demo play hold separate state, so both are reset.
    App::GameLayerKit::ResetForTests();
    Demo::DemoPlay::ResetForTests();
}

} // namespace Casino::Client::Framework
