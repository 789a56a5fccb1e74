#pragma once

#include "GameKit/Framework/BetSlipPhase.h"
#include "GameKit/Framework/GameIdentity.h"
#include "Platform/Core/Decimal.h"

#include <memory>
#include <optional>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework {

struct GameStageContext;

// The game-specific middle of a composed screen: it builds its own tree into the stage element
// and answers the slip's stake changes and action presses. Everything around it is the screen's.
class IGameStage
{
public:
    virtual ~IGameStage() = default;

    // The identity the screen shows instead of its config's; none keeps the config's.
    [[nodiscard]] virtual std::optional<GameIdentity> Identity() const = 0;
    // The stage's own tree (added into the stage element), or null for none.
    virtual std::shared_ptr<Platform::Ui::Element> Build(const GameStageContext& context) = 0;
    virtual void OnShown() = 0;
    virtual void OnHidden() = 0;
    virtual void OnStakeChanged(const Platform::Decimal& stake) = 0;
    virtual void OnPrimaryAction(BetSlipPhase phase) = 0;
};

} // namespace Casino::Client::Framework
