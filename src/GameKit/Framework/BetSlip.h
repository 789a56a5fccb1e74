#pragma once

#include "Feel/Feedback/GameFeedback.h"
#include "GameKit/Framework/BetSlipPhase.h"
#include "GameKit/Framework/GameScreenConfig.h"
#include "Platform/Async/Event.h"
#include "Platform/Core/Decimal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Client::Framework {

// The docked bet slip: a stake stepper and quick chips over the config's stake ladder, a payout
// line and the primary action, whose text, class and press follow the slip's phase. Bound by
// name (prefix + suffix) under a panel root; an unbound slip keeps its stake rules, haptics and
// events and touches no element. UI thread.
class BetSlip
{
public:
    static constexpr std::string_view kBumpedClass = "is-bumped";
    static constexpr std::string_view kLoadingClass = "is-loading";
    static constexpr std::string_view kDisabledClass = "is-disabled";
    static constexpr std::string_view kErrorClass = "is-error";
    static constexpr std::string_view kCashoutClass = "betslip__action--cashout";
    static constexpr std::string_view kWonClass = "betslip__action--won";
    // The bump never lasts less than this, so its removal always comes on a later tick.
    static constexpr int64_t kMinBumpMs = 1;

    std::string PlaceLabel = "PLACE BET";
    std::string WaitingLabel = "WAITING";
    std::string CollectLabel = "CASH OUT";
    std::string WonLabel = "WON";
    std::string LostLabel = "LOST";

    // A null config becomes the default; motion may be null; taps play through feedback (null:
    // silent).
    static std::shared_ptr<BetSlip> Bind(Platform::Ui::Element* panelRoot, std::string_view prefix,
                                         std::shared_ptr<const GameScreenConfig> config,
                                         std::shared_ptr<const Feel::MotionTokens> motion,
                                         std::shared_ptr<Feel::GameFeedback> feedback = nullptr);

    // Raised with the new stake after every change the ladder lets through.
    Platform::Event<const Platform::Decimal&> StakeChanged;
    // Raised with the phase the slip was in when the action was pressed.
    Platform::Event<BetSlipPhase> ActionPressed;

    void SetStake(const Platform::Decimal& stake);
    void Nudge(const Platform::Decimal& delta);
    void SetBalance(const Platform::Decimal& balance);
    void SetPhase(BetSlipPhase phase);
    void ClearError();
    void SetActionText(std::string_view label, std::optional<std::string_view> value);
    void Render();
    // The primary action, as a click on it does it.
    void PressAction();

    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const Platform::Decimal& Balance() const { return _balance; }
    [[nodiscard]] BetSlipPhase Phase() const { return _phase; }
    [[nodiscard]] bool IsBound() const { return !_root.expired(); }
    [[nodiscard]] const GameScreenConfig& Config() const { return *_config; }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const { return _root.lock(); }

private:
    struct Labels
    {
        std::weak_ptr<Platform::Ui::Label> Label, Hint, Amount, Currency, Payout, MetaLabel, ActionLabel,
            ActionValue, Error;
    };
    struct Buttons
    {
        std::weak_ptr<Platform::Ui::Button> Action, Minus, Plus, Half, Double, QuickAdd, Max;
    };

    void LookUp(Platform::Ui::Element& panelRoot, const std::string& prefix);
    void Wire();
    void Bump();

    std::shared_ptr<const GameScreenConfig> _config;
    std::shared_ptr<const Feel::MotionTokens> _motion;
    std::shared_ptr<Feel::GameFeedback> _feedback;
    std::weak_ptr<Platform::Ui::Element> _root;
    Labels _labels;
    Buttons _buttons;
    std::vector<Platform::Subscription> _clicks;
    Platform::Decimal _stake{0};
    Platform::Decimal _balance{0};
    BetSlipPhase _phase = BetSlipPhase::Idle;
};

} // namespace Casino::Client::Framework
