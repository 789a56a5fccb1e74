#pragma once

#include "Feel/Feedback/GameFeedback.h"
#include "GameKit/Framework/StakeLadder.h"
#include "Platform/Async/Event.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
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

// The instant card screens' stake slip, bound by the names they share ("slip", "slip-amount",
// "slip-action", "slip-action-label", "slip-action-value", "slip-error", the stake buttons and
// one quick-add button). It keeps the stake on the game's ladder (clamped, cut to two decimals
// toward zero) and gives the press feedback; what the slip's other lines read and when a stake
// may change are the screen's. Every element is optional. UI thread.
class StakeSlip
{
public:
    static constexpr std::string_view kSlipName = "slip";
    static constexpr std::string_view kAmountName = "slip-amount";
    static constexpr std::string_view kActionName = "slip-action";
    static constexpr std::string_view kActionLabelName = "slip-action-label";
    static constexpr std::string_view kActionValueName = "slip-action-value";
    static constexpr std::string_view kErrorName = "slip-error";
    static constexpr std::string_view kMinusName = "slip-minus";
    static constexpr std::string_view kPlusName = "slip-plus";
    static constexpr std::string_view kHalfName = "slip-half";
    static constexpr std::string_view kDoubleName = "slip-double";
    static constexpr std::string_view kMaxName = "slip-max";
    static constexpr std::string_view kQuickAddName = "slip-plus100";

    static constexpr std::string_view kBumpedClass = "is-bumped";
    static constexpr std::string_view kLoadingClass = "is-loading";
    static constexpr std::string_view kErrorClass = "is-error";
    static constexpr std::string_view kHiddenClass = "is-hidden";
    // The tick a stake change plays unless the game sets its own (or none).
    static constexpr float kTickVolume = 1.0f;
    // The bump never lasts less than this, so its removal always comes on a later tick.
    static constexpr int64_t kMinBumpMs = 1;

    // Binds under root (null: an unbound slip that still keeps its stake); the stake starts at
    // the ladder's Default. Motion may be null (the bump then lasts kMinBumpMs).
    // Its pulse and tick play through feedback (null: silent).
    StakeSlip(Platform::Ui::Element* root, StakeLadder ladder,
              std::shared_ptr<const Feel::MotionTokens> motion, std::shared_ptr<Feel::GameFeedback> feedback,
              std::string_view quickAddName = kQuickAddName);
    ~StakeSlip();
    StakeSlip(const StakeSlip&) = delete;
    StakeSlip& operator=(const StakeSlip&) = delete;

    // A game's own stake rule: takes a proposed stake, gives the one to keep.
    using Rule = std::function<Platform::Decimal(const Platform::Decimal&)>;

    // Asked before every stake button's change; false ignores the press entirely (no sound).
    std::function<bool()> CanChange;
    // What "slip-max" proposes; none leaves the stake as it is (no feedback). Unset: the balance
    // when known, else the ladder's Max.
    std::function<std::optional<Platform::Decimal>()> MaxTarget;
    // After every stake button's change, with the new stake.
    Platform::Event<const Platform::Decimal&> Changed;
    Platform::Event<> ActionPressed;

    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const StakeLadder& Ladder() const { return _ladder; }
    // Every stake from now on goes through rule in place of the ladder's Normalise (the ladder
    // then only gives the buttons' steps and the first stake); the current stake is put through
    // it at once, without feedback. An empty rule restores the ladder's.
    void SetRule(Rule rule);
    // Puts the stake through the rule (the ladder's unless set) without feedback.
    void SetStake(const Platform::Decimal& stake);
    // A stake button's change: the gate, then the rule, the bump, a light pulse and the tick.
    void Propose(const Platform::Decimal& stake);
    // The volume of the stake change's BetTick; none keeps the change silent (the pulse stays).
    void SetTickVolume(std::optional<float> volume) { _tickVolume = volume; }
    [[nodiscard]] std::optional<float> TickVolume() const { return _tickVolume; }
    // What "slip-max" reaches for: the balance when known, else the ladder's Max (the server
    // then decides whether the balance covers it).
    void SetBalance(std::optional<Platform::Decimal> balance) { _balance = balance; }

    void SetAction(std::string_view label, std::string_view value);
    void ShowError(std::string_view text);
    void ClearError();
    // Busy: "is-loading" on the slip, and the action and the steppers disabled.
    void SetBusy(bool busy);
    void SetHidden(bool hidden);
    [[nodiscard]] Platform::Ui::Element* Root() const;

private:
    void Bump();
    void ShowAmount();
    void PressMax();

    StakeLadder _ladder;
    Rule _rule;
    std::shared_ptr<const Feel::MotionTokens> _motion;
    std::shared_ptr<Feel::GameFeedback> _feedback;
    std::weak_ptr<Platform::Ui::Element> _slip;
    std::weak_ptr<Platform::Ui::Label> _amount, _actionLabel, _actionValue, _error;
    std::weak_ptr<Platform::Ui::Button> _action, _minus, _plus;
    std::vector<Platform::Subscription> _clicks;
    Platform::Decimal _stake{0};
    std::optional<Platform::Decimal> _balance;
    std::optional<float> _tickVolume = kTickVolume;
};

} // namespace Casino::Client::Framework
