/*
 * Binds a stake slip's elements by name, keeps the current stake and answers its buttons. The
 * stake buttons lead to Propose, which asks the gate, stores the stake through the rule, gives
 * feedback and raises Changed. SetStake is the quiet path under it, for changes that come from the
 * screen. Elements are held weakly and locked at each use, so a missing or removed one is simply
 * skipped.
 */
#include "GameKit/Framework/StakeSlip.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/BindKit.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Framework {

using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

void Show(const std::weak_ptr<Label>& label, std::string_view text)
{
    if (auto l = label.lock()) l->SetText(std::string(text));
}

void Enable(const std::weak_ptr<Button>& button, bool on)
{
    if (auto b = button.lock()) b->SetEnabled(on);
}

} // namespace

// The stake is computed from the slip's own copy of the ladder, so _ladder has to be declared
// before _stake. The constructor calls no CanChange, Changed or rule; the screen sets those
// afterwards.
StakeSlip::StakeSlip(Element* root, StakeLadder ladder, std::shared_ptr<const Feel::MotionTokens> motion,
                     std::shared_ptr<Feel::GameFeedback> feedback, std::string_view quickAddName)
    : _ladder(ladder), _motion(std::move(motion)),
      _feedback(feedback ? std::move(feedback) : Feel::GameFeedback::Silent()),
      _stake(_ladder.Normalise(_ladder.Default))
{
    _slip = BindKit::Find(root, kSlipName);
    _amount = BindKit::Find<Label>(root, kAmountName);
    _actionLabel = BindKit::Find<Label>(root, kActionLabelName);
    _actionValue = BindKit::Find<Label>(root, kActionValueName);
    _error = BindKit::Find<Label>(root, kErrorName);
    _action = BindKit::Find<Button>(root, kActionName);
    _minus = BindKit::Find<Button>(root, kMinusName);
    _plus = BindKit::Find<Button>(root, kPlusName);

    // The slip owns the subscriptions, so a click after the slip is gone reaches nobody.
    auto on = [&](std::string_view name, std::function<void()> press) {
        if (auto button = BindKit::Find<Button>(root, name))
            _clicks.push_back(button->Clicked.Subscribe(std::move(press)));
    };
    // The handlers pass raw results and leave the bounds to the rule: with Min 10, halving 15
    // proposes 7.5 and the ladder keeps 10.
    on(kMinusName, [this] { Propose(_stake - _ladder.Step); });
    on(kPlusName, [this] { Propose(_stake + _ladder.Step); });
    on(kHalfName, [this] { Propose(_stake / Decimal(2)); });
    on(kDoubleName, [this] { Propose(_stake * Decimal(2)); });
    on(quickAddName, [this] { Propose(_stake + _ladder.QuickAdd); });
    on(kMaxName, [this] { PressMax(); });
    on(kActionName, [this] { ActionPressed.Raise(); });
    ShowAmount();
}

StakeSlip::~StakeSlip() = default;

void StakeSlip::SetRule(Rule rule)
{
    _rule = std::move(rule);
    SetStake(_stake);
}

void StakeSlip::SetStake(const Decimal& stake)
{
    // The rule's answer is stored as it comes, so a custom rule has to apply its own bounds and
    // rounding.
    _stake = _rule ? _rule(stake) : _ladder.Normalise(stake);
    ShowAmount();
}

void StakeSlip::PressMax()
{
    // An unset MaxTarget falls back to the balance or Max; one that is set but returns nothing
    // ends the press without a change.
    if (!MaxTarget) {
        Propose(_balance ? *_balance : _ladder.Max);
        return;
    }
    if (const std::optional<Decimal> target = MaxTarget()) Propose(*target);
}

void StakeSlip::Propose(const Decimal& stake)
{
    // Asked first, so a refused press leaves the stake, the bump, the sound and the event
    // untouched.
    if (CanChange && !CanChange()) return;
    SetStake(stake);
    Bump();
    _feedback->LightPulse();
    if (_tickVolume) _feedback->Play(Feel::GameSound::BetTick, *_tickVolume);
    // Raised last and with the stored stake, so listeners see the value after the rule, not the
    // one proposed. It is raised even when the rule gives back the same stake.
    Changed.Raise(_stake);
}

void StakeSlip::ShowAmount()
{
    Show(_amount, Feel::Money::ToDisplay(_stake));
}

void StakeSlip::Bump()
{
    auto amount = _amount.lock();
    if (!amount) return;
    amount->AddClass(kBumpedClass);
    const float fastMs = _motion ? _motion->FastMs() : 0.0f;
    // A fast time of 120.4 ms holds for 120; without motion the 0 is raised to 1.
    const int64_t holdMs = std::max<int64_t>(kMinBumpMs, static_cast<int64_t>(std::lround(fastMs)));
    // The timer holds the label weakly, so a pending bump does not keep a removed label alive.
    std::weak_ptr<Label> weak = amount;
    amount->Schedule()
        .Execute([weak] {
            if (auto l = weak.lock()) l->RemoveClass(kBumpedClass);
        })
        .StartingIn(holdMs);
}

void StakeSlip::SetAction(std::string_view label, std::string_view value)
{
    Show(_actionLabel, label);
    Show(_actionValue, value);
}

void StakeSlip::ShowError(std::string_view text)
{
    Show(_error, text);
    if (auto slip = _slip.lock()) slip->AddClass(kErrorClass);
}

void StakeSlip::ClearError()
{
    Show(_error, {});
    if (auto slip = _slip.lock()) slip->RemoveClass(kErrorClass);
}

void StakeSlip::SetBusy(bool busy)
{
    if (auto slip = _slip.lock()) slip->EnableClass(kLoadingClass, busy);
    // The half, double, max and quick-add buttons stay enabled; CanChange is what can refuse them
    // meanwhile.
    Enable(_action, !busy);
    Enable(_minus, !busy);
    Enable(_plus, !busy);
}

void StakeSlip::SetHidden(bool hidden)
{
    if (auto slip = _slip.lock()) slip->EnableClass(kHiddenClass, hidden);
}

Element* StakeSlip::Root() const
{
    // The pointer owns nothing: it is null once the slip element has gone, so fetch it again
    // instead of keeping it.
    return _slip.lock().get();
}

} // namespace Casino::Client::Framework
