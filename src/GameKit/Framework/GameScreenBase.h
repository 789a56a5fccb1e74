#pragma once

#include "Feel/Feedback/GameFeedback.h"
#include "GameKit/Framework/GameScreenConfig.h"
#include "GameKit/Framework/GameScreenParts.h"
#include "GameKit/Framework/GameStageContext.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "ShellKit/IShellScreen.h"

#include <memory>
#include <vector>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Client::Framework {

class BetSlip;
class GameHeader;
class HistoryStrip;
class IGameStage;
class MultiplierReadout;
class ResultBanner;

// A composed game screen: binds the standard parts (header, readout, banner, history strip, bet
// slip, motion and celebration) to a built or hand-authored tree once, and hands the middle of
// the screen to its stage. Filling the figures after binding is the stage's work. UI thread.
class GameScreenBase : public Shell::IShellScreen
{
public:
    static constexpr std::string_view kReduceMotionClass = "reduce-motion";
    static constexpr std::string_view kReadoutName = "mult";
    static constexpr std::string_view kStatusName = "game-status";

    // A null config becomes the default; a stage's identity replaces the config's.
    // The slip's taps and the celebrations play through feedback (null: silent).
    GameScreenBase(std::shared_ptr<IGameStage> stage, std::shared_ptr<GameScreenConfig> config,
                   std::shared_ptr<Feel::GameFeedback> feedback = nullptr);
    ~GameScreenBase() override;
    GameScreenBase(const GameScreenBase&) = delete;
    GameScreenBase& operator=(const GameScreenBase&) = delete;

    // Builds the standard tree into panelRoot and binds it; nothing for null or once mounted.
    void Mount(Platform::Ui::Element* panelRoot);
    // Binds a hand-authored tree by the standard names; nothing for null or once mounted.
    void BindExisting(Platform::Ui::Element* existingRoot);
    void SetReducedMotion(bool reduced);

    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const override { return _parts.Root; }
    void OnShown() override;
    void OnHidden() override;

    [[nodiscard]] bool IsMounted() const { return _mounted; }
    [[nodiscard]] const std::shared_ptr<GameHeader>& Header() const { return _context.Header; }
    [[nodiscard]] const std::shared_ptr<BetSlip>& Slip() const { return _context.Slip; }
    [[nodiscard]] const std::shared_ptr<ResultBanner>& Banner() const { return _context.Banner; }
    [[nodiscard]] const std::shared_ptr<HistoryStrip>& History() const { return _context.History; }
    [[nodiscard]] const std::shared_ptr<MultiplierReadout>& Readout() const { return _context.Readout; }
    [[nodiscard]] const std::shared_ptr<Feel::MotionTokens>& Motion() const { return _context.Motion; }
    [[nodiscard]] const std::shared_ptr<Feel::CelebrationLadder>& Celebration() const
    {
        return _context.Celebration;
    }
    [[nodiscard]] const GameScreenParts& Parts() const { return _parts; }
    [[nodiscard]] const GameScreenConfig& Config() const { return *_config; }
    [[nodiscard]] const GameStageContext& Context() const { return _context; }
    [[nodiscard]] const Platform::Decimal& LastBalance() const { return _lastBalance; }

    // Raised once the motion timings are known after binding.
    Platform::Event<> Ready;
    Platform::Event<> BackRequested;
    Platform::Event<> AddFundsRequested;

private:
    void BindParts(GameScreenParts parts);

    std::shared_ptr<IGameStage> _stage;
    std::shared_ptr<GameScreenConfig> _config;
    std::shared_ptr<Feel::GameFeedback> _feedback;
    GameScreenParts _parts;
    GameStageContext _context;
    Platform::Decimal _lastBalance{0};
    bool _mounted = false;
    std::vector<Platform::Subscription> _subscriptions;
    // The motion tokens may outlive the screen (a stage may keep the context); their ready
    // callback is bound to this.
    Platform::Lifetime _life;
};

} // namespace Casino::Client::Framework
