#pragma once

#include "GameKit/Framework/GameScreenConfig.h"
#include "Platform/Async/Event.h"
#include "Platform/Host/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Host {
class DocumentView;
}

namespace Casino::Client::Framework {

class GameScreenBase;
class IGameStage;

// The component a composed game is written as: it makes the stage and the config, builds (or
// binds) the screen into its UI document on the first enable, and shows and hides the screen as
// it is enabled and disabled. A game derives from it and supplies CreateStage. Main thread.
class GameScreenHost : public Platform::Host::Component
{
public:
    static constexpr std::string_view kDocumentPath = "UI/Framework/GameScreen";
    static constexpr std::string_view kExistingRootName = "game-screen-root";

    // The document view it draws into; when none is set, the one on the same object.
    void SetDocument(std::shared_ptr<Platform::Host::DocumentView> document)
    {
        _document = std::move(document);
    }
    // Bind a hand-authored tree by name instead of building the standard one.
    void SetBindExisting(bool bindExisting) { _bindExisting = bindExisting; }
    void SetReduceMotion(bool reduceMotion) { _reduceMotion = reduceMotion; }
    [[nodiscard]] bool BindExisting() const { return _bindExisting; }
    [[nodiscard]] bool ReduceMotion() const { return _reduceMotion; }

    // Null until the first enable that found a document.
    [[nodiscard]] const std::shared_ptr<GameScreenBase>& Screen() const { return _screen; }

protected:
    [[nodiscard]] virtual std::shared_ptr<IGameStage> CreateStage() = 0;
    [[nodiscard]] virtual std::shared_ptr<GameScreenConfig> CreateConfig();
    virtual void OnScreenReady() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    // The class name for the log, without its namespaces.
    [[nodiscard]] std::string ClassName() const;

    std::shared_ptr<Platform::Host::DocumentView> _document;
    bool _bindExisting = false;
    bool _reduceMotion = false;
    std::shared_ptr<GameScreenBase> _screen;
    Platform::Subscription _ready;
};

} // namespace Casino::Client::Framework
