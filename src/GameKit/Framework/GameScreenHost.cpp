/*
 * Ties a game screen to its component's enable and disable events. The first enable that finds a
 * document makes the stage and config through the virtual factories, hands both to one screen
 * object, then binds or mounts it. Later enables reuse that object and go straight to showing it,
 * while disabling hides it without destroying it.
 */
#include "GameKit/Framework/GameScreenHost.h"

#include "GameKit/Framework/GameScreenBase.h"
#include "GameKit/Framework/IGameStage.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace Casino::Client::Framework {

using Platform::Ui::Element;

std::shared_ptr<GameScreenConfig> GameScreenHost::CreateConfig()
{
    return std::make_shared<GameScreenConfig>();
}

void GameScreenHost::OnEnable()
{
    // 1. The document on the same object unless one was set.
    if (!_document) _document = GameObject().GetComponent<Platform::Host::DocumentView>();
    // 2. Nothing to draw into yet.
    Element* documentRoot = _document ? _document->Root().get() : nullptr;
    // Leaving here keeps _screen null, so the next enable tries the whole build again.
    if (documentRoot == nullptr) {
        Platform::Log::Error(ClassName() +
                             " needs a UI document whose source is the shared game-screen layout (" +
                             std::string(kDocumentPath) + "), or bindExisting for a hand-authored screen.");
        return;
    }
    // 3. The screen, built once.
    if (!_screen) {
        auto stage = CreateStage();
        auto config = CreateConfig();
        _screen = std::make_shared<GameScreenBase>(std::move(stage), std::move(config));
        // Subscribed ahead of binding or mounting, so a Ready raised during either still reaches
        // OnScreenReady.
        _ready = _screen->Ready.Subscribe([this] { OnScreenReady(); });
        if (_bindExisting) {
            Element* existing = documentRoot->Q(kExistingRootName);
            _screen->BindExisting(existing != nullptr ? existing : documentRoot);
        } else {
            _screen->Mount(documentRoot);
        }
        _screen->SetReducedMotion(_reduceMotion);
    }
    // 4. Shown on every enable.
    _screen->OnShown();
}

void GameScreenHost::OnDisable()
{
    if (_screen) _screen->OnHidden();
}

std::string GameScreenHost::ClassName() const
{
    // Dereferencing this gives the derived game's type, since the class is polymorphic.
    const std::type_info& type = typeid(*this);
    int status = 0;
    // The demangler allocates its result with malloc, so free has to release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Cuts after the last separator: A::B::Dice gives Dice.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace Casino::Client::Framework
