/*
 * Assembles a game screen around a stage. Mount builds the standard tree and BindExisting looks
 * one up, and both end in BindParts, which binds the parts in dependency order, gives the stage
 * the finished context and adds the tree it returns. Afterwards button events flow outward through
 * the screen's own events, while slip events and show or hide calls flow to the stage. Registering
 * for Ready is the last step, so its handlers find a fully bound screen.
 */
#include "GameKit/Framework/GameScreenBase.h"

#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/BetSlip.h"
#include "GameKit/Framework/BindKit.h"
#include "GameKit/Framework/GameHeader.h"
#include "GameKit/Framework/GameScreenChrome.h"
#include "GameKit/Framework/HistoryStrip.h"
#include "GameKit/Framework/IGameStage.h"
#include "GameKit/Framework/MultiplierReadout.h"
#include "GameKit/Framework/ResultBanner.h"
#include "Platform/Ui/Tree/Element.h"
#include "ShellKit/FocusVisible.h"

#include <algorithm>
#include <utility>

namespace Casino::Client::Framework {

using Platform::Ui::Element;

GameScreenBase::GameScreenBase(std::shared_ptr<IGameStage> stage, std::shared_ptr<GameScreenConfig> config,
                               std::shared_ptr<Feel::GameFeedback> feedback)
    : _stage(std::move(stage)), _config(config ? std::move(config) : std::make_shared<GameScreenConfig>()),
      _feedback(feedback ? std::move(feedback) : Feel::GameFeedback::Silent())
{
    if (_stage) {
        // The whole identity is replaced, not merged: a stage that sets just Slug also clears a
        // DisplayName the config carried. The config is shared with the caller, who sees the
        // change too.
        if (auto identity = _stage->Identity()) _config->Identity = std::move(*identity);
    }
}

GameScreenBase::~GameScreenBase() = default;

void GameScreenBase::Mount(Element* panelRoot)
{
    if (panelRoot == nullptr || _mounted) return;
    BindParts(GameScreenChrome::Build(panelRoot, _config.get()));
}

void GameScreenBase::BindExisting(Element* existingRoot)
{
    if (existingRoot == nullptr || _mounted) return;
    // Elements the layout lacks stay null in parts, and just the root is required.
    GameScreenParts parts;
    parts.Root = existingRoot->Self();
    parts.Header = BindKit::Find(existingRoot, GameScreenChrome::kHeaderName);
    parts.StageHost = BindKit::Find(existingRoot, GameScreenChrome::kStageHostName);
    parts.Stage = BindKit::Find(existingRoot, GameScreenChrome::kStageName);
    parts.Readout = BindKit::Find(existingRoot, GameScreenChrome::kReadoutName);
    parts.Wash = BindKit::Find(existingRoot, GameScreenChrome::kWashName);
    parts.LossWash = BindKit::Find(existingRoot, GameScreenChrome::kLossWashName);
    parts.Sparks = BindKit::Find(existingRoot, GameScreenChrome::kSparksName);
    parts.Dock = BindKit::Find(existingRoot, GameScreenChrome::kDockName);
    parts.Controls = BindKit::Find(existingRoot, GameScreenChrome::kControlsName);
    parts.Slip = BindKit::Find(existingRoot, GameScreenChrome::kSlipName);
    BindParts(std::move(parts));
}

void GameScreenBase::BindParts(GameScreenParts parts)
{
    // 1. Keep the parts; a tree without a root binds nothing.
    _parts = std::move(parts);
    // Returning before _mounted is set leaves the screen free to be mounted later with a usable
    // tree.
    if (!_parts.Root) return;
    _mounted = true;
    Element* root = _parts.Root.get();
    const std::shared_ptr<const GameScreenConfig> config = _config;

    // 2. Motion and celebration.
    _context.Motion = std::make_shared<Feel::MotionTokens>(root);
    // Motion comes first because the celebration, banner, history and slip are each handed it.
    _context.Celebration =
        std::make_shared<Feel::CelebrationLadder>(_parts.Sparks.get(), _parts.Wash.get(), _context.Motion);
    // The constructor swapped a null feedback for the silent one, so this is non-null.
    _context.Celebration->PlayThrough(_feedback);

    // 3. Header.
    _context.Header = GameHeader::Bind(root, config);
    // The handlers capture this, so their subscriptions are stored in the screen and end with it.
    _subscriptions.push_back(_context.Header->BackPressed.Subscribe([this] { BackRequested.Raise(); }));
    _subscriptions.push_back(
        _context.Header->AddFundsPressed.Subscribe([this] { AddFundsRequested.Raise(); }));

    // 4. Readout, 5. banner.
    _context.Readout = MultiplierReadout::Bind(root, kReadoutName, kStatusName);
    // Takes the celebration and the readout, so it has to follow both.
    _context.Banner =
        ResultBanner::Bind(root, config, _context.Motion, _context.Celebration, _context.Readout,
                           _parts.LossWash.get(), GameScreenChrome::kBannerName);

    // 6. History, at least one pill long.
    _context.History = std::make_shared<HistoryStrip>(
        HistoryStrip::Bind(root, _context.Motion, GameScreenChrome::kHistoryName));
    // A configured length of 0 or -3 becomes 1, while 12 stays 12.
    _context.History->SetCapacity(std::max(_config->HistoryLength, 1));

    // 7. Slip, forwarding to the stage.
    _context.Slip = BetSlip::Bind(root, GameScreenChrome::kSlipName, config, _context.Motion, _feedback);
    // A screen may have no stage; the slip then still works and its events stop here.
    _subscriptions.push_back(_context.Slip->StakeChanged.Subscribe([this](const Platform::Decimal& stake) {
        if (_stage) _stage->OnStakeChanged(stake);
    }));
    _subscriptions.push_back(_context.Slip->ActionPressed.Subscribe([this](BetSlipPhase phase) {
        if (_stage) _stage->OnPrimaryAction(phase);
    }));

    // 8. Focus rings for keyboard and pad play.
    Shell::FocusVisible::Install(root);

    // 9. The context the stage builds from.
    _context.Screen = this;
    // These fields are set before Build, so a stage that copies the context while building gets a
    // complete one.
    _context.Config = config;
    _context.Controls = _parts.Controls;
    _context.Wash = _parts.Wash;
    _context.LossWash = _parts.LossWash;
    _context.Sparks = _parts.Sparks;

    // 10. The stage's own tree.
    if (_stage && _parts.Stage) {
        // Without a stage element Build isn't called at all, and a stage that returns null simply
        // adds no tree.
        if (auto tree = _stage->Build(_context)) _parts.Stage->Add(std::move(tree));
    }

    // 11. A fresh slip.
    _context.Slip->SetPhase(BetSlipPhase::Idle);
    // This and the phase are set after Build, so they replace any values the stage gave the slip
    // while building.
    _context.Slip->SetBalance(_lastBalance);

    // 12. Ready once the timings are known.
    _context.Motion->ResolveWhenReady(_life.Bind([this] { Ready.Raise(); }));
}

void GameScreenBase::OnShown()
{
    if (_stage) _stage->OnShown();
}

void GameScreenBase::OnHidden()
{
    if (_stage) _stage->OnHidden();
}

void GameScreenBase::SetReducedMotion(bool reduced)
{
    // Before a root is bound this does nothing, and the choice isn't remembered, so it has to be
    // made after mounting.
    if (_parts.Root) _parts.Root->EnableClass(kReduceMotionClass, reduced);
}

} // namespace Casino::Client::Framework
