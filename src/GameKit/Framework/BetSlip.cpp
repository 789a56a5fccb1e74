/*
 * Runs a stake stepper and one action button whose look follows the current phase. Bind finds the
 * elements by name, subscribes the buttons and draws the default stake. Stake buttons all end in
 * SetStake, which puts the value through the config's stake rules, raises StakeChanged and
 * redraws. The action button only raises ActionPressed with the current phase; the phase itself
 * moves through SetPhase alone. Elements are held weakly, so a missing or destroyed one is
 * skipped.
 */
#include "GameKit/Framework/BetSlip.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/BindKit.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace Casino::Client::Framework {

using Feel::HapticStrength;
using Feel::Money;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

void Show(const std::weak_ptr<Label>& label, std::string_view text)
{
    // A label that was not found at binding, or has since been destroyed, is skipped; this lets an
    // unbound slip run the same code.
    if (auto l = label.lock()) l->SetText(std::string(text));
}

} // namespace

std::shared_ptr<BetSlip> BetSlip::Bind(Element* panelRoot, std::string_view prefix,
                                       std::shared_ptr<const GameScreenConfig> config,
                                       std::shared_ptr<const Feel::MotionTokens> motion,
                                       std::shared_ptr<Feel::GameFeedback> feedback)
{
    auto slip = std::make_shared<BetSlip>();
    slip->_feedback = feedback ? std::move(feedback) : Feel::GameFeedback::Silent();
    slip->_config = config ? std::move(config) : std::make_shared<const GameScreenConfig>();
    slip->_motion = std::move(motion);
    auto root = BindKit::Find(panelRoot, prefix);
    if (!root) return slip; // unbound: stake 0 until the first SetStake
    slip->_root = root;
    slip->LookUp(*panelRoot, std::string(prefix));
    slip->Wire();
    const GameScreenConfig& cfg = *slip->_config;
    if (!cfg.StakeLabel.empty()) Show(slip->_labels.Label, cfg.StakeLabel);
    if (!cfg.PayoutLabel.empty()) Show(slip->_labels.MetaLabel, cfg.PayoutLabel);
    Show(slip->_labels.Currency, cfg.CurrencySymbol());
    // Assigned directly instead of through SetStake, so the opening stake causes no bump, pulse or
    // StakeChanged.
    slip->_stake = cfg.Stakes.Normalise(cfg.Stakes.Default);
    slip->Render();
    return slip;
}

void BetSlip::LookUp(Element& panelRoot, const std::string& prefix)
{
    auto label = [&](std::string_view suffix) {
        return BindKit::Find<Label>(&panelRoot, prefix + std::string(suffix));
    };
    auto button = [&](std::string_view suffix) {
        return BindKit::Find<Button>(&panelRoot, prefix + std::string(suffix));
    };
    // Filled by position, so the order must match the fields of Labels, and below of Buttons; they
    // share one type, and a swapped pair would still compile. With the prefix "slip", the third
    // entry looks for "slip-amount".
    _labels = {label("-label"),        label("-hint"),         label("-amount"),
               label("-currency"),     label("-payout"),       label("-meta-label"),
               label("-action-label"), label("-action-value"), label("-error")};
    _buttons = {button("-action"), button("-minus"),   button("-plus"), button("-half"),
                button("-double"), button("-plus100"), button("-max")};
}

void BetSlip::Wire()
{
    // The slip owns the subscriptions, so a click after the slip is gone reaches nobody.
    auto on = [this](const std::weak_ptr<Button>& button, std::function<void()> press) {
        if (auto b = button.lock()) _clicks.push_back(b->Clicked.Subscribe(std::move(press)));
    };
    on(_buttons.Minus, [this] { Nudge(-_config->Stakes.Step); });
    on(_buttons.Plus, [this] { Nudge(_config->Stakes.Step); });
    on(_buttons.Half, [this] { SetStake(_stake / Decimal(2)); });
    on(_buttons.Double, [this] { SetStake(_stake * Decimal(2)); });
    on(_buttons.QuickAdd, [this] { Nudge(_config->Stakes.QuickAdd); });
    // Uses the balance last given to SetBalance, which is 0 until the first call.
    on(_buttons.Max, [this] { SetStake(_config->Stakes.MaxFor(_balance)); });
    on(_buttons.Action, [this] { PressAction(); });
}

void BetSlip::SetStake(const Decimal& stake)
{
    // Normalised before comparing, so a press that lands on the current stake again gives no bump,
    // pulse or event.
    const Decimal next = _config->Stakes.Normalise(stake);
    if (next != _stake) {
        _stake = next;
        Bump();
        _feedback->LightPulse();
        // Listeners already see the new value in Stake(). Render comes after them, so it draws
        // whatever stake stands once they are done.
        StakeChanged.Raise(_stake);
    }
    Render();
}

void BetSlip::Nudge(const Decimal& delta)
{
    SetStake(_stake + delta);
}

void BetSlip::Bump()
{
    auto amount = _labels.Amount.lock();
    if (!amount) return;
    amount->AddClass(kBumpedClass);
    const float fastMs = _motion ? _motion->FastMs() : 0.0f;
    // Rounds to whole milliseconds with a floor of 1: a FastMs of 120.4 holds the class for 120
    // ms, while no motion tokens give 0 and so 1 ms.
    const int64_t holdMs = std::max<int64_t>(kMinBumpMs, static_cast<int64_t>(std::lround(fastMs)));
    std::weak_ptr<Label> weak = amount;
    amount->Schedule()
        .Execute([weak] {
            if (auto l = weak.lock()) l->RemoveClass(kBumpedClass);
        })
        .StartingIn(holdMs);
}

void BetSlip::Render()
{
    Show(_labels.Currency, _config->CurrencySymbol());
    Show(_labels.Amount, Money::ToDisplay(_stake));
    // Outside Idle the action text belongs to the phase, so a new balance during Live does not
    // overwrite the cash-out label. In Idle, a text set through SetActionText lasts only until the
    // next Render.
    if (_phase == BetSlipPhase::Idle) SetActionText(PlaceLabel, Money::Amount(_stake));
}

void BetSlip::SetBalance(const Decimal& balance)
{
    // The stake is not cut down to the new balance; the balance bounds only what the Max button
    // picks.
    _balance = balance;
    Show(_labels.Hint, Money::BalanceLine(balance));
    Render();
}

void BetSlip::PressAction()
{
    const bool cashingOut = _phase == BetSlipPhase::Live || _phase == BetSlipPhase::Collecting;
    _feedback->Vibrate(cashingOut ? HapticStrength::Medium : HapticStrength::Light, 1);
    ActionPressed.Raise(_phase);
}

void BetSlip::SetActionText(std::string_view label, std::optional<std::string_view> value)
{
    Show(_labels.ActionLabel, label);
    // No value blanks the label, so an amount from an earlier phase does not linger beside the new
    // text.
    Show(_labels.ActionValue, value.value_or(std::string_view{}));
}

void BetSlip::ClearError()
{
    Show(_labels.Error, {});
    if (auto root = _root.lock()) root->RemoveClass(kErrorClass);
}

void BetSlip::SetPhase(BetSlipPhase phase)
{
    // Stored before the root check, so an unbound slip still tracks its phase and reports it in
    // ActionPressed.
    _phase = phase;
    auto root = _root.lock();
    if (!root) return;
    // The classes of every phase come off first and each case adds its own, so phases may follow
    // one another in any order. The error class is not among them: it stays until Idle or a
    // ClearError call.
    root->RemoveClass(kLoadingClass);
    root->RemoveClass(kDisabledClass);
    auto action = _buttons.Action.lock();
    auto actionEnabled = [&action](bool enabled) {
        if (action) action->SetEnabled(enabled);
    };
    auto actionClass = [&action](std::string_view name) {
        if (action) action->AddClass(name);
    };
    if (action) {
        action->RemoveClass(kCashoutClass);
        action->RemoveClass(kWonClass);
    }
    // Enabled is the starting point; Idle and Live keep it, and the other phases switch it off
    // below.
    actionEnabled(true);

    switch (phase) {
    case BetSlipPhase::Idle:
        ClearError();
        SetActionText(PlaceLabel, Money::Amount(_stake));
        break;
    case BetSlipPhase::Placing:
        root->AddClass(kLoadingClass);
        actionEnabled(false);
        SetActionText(PlaceLabel, Money::Amount(_stake));
        break;
    case BetSlipPhase::Placed:
        actionEnabled(false);
        SetActionText(WaitingLabel, std::nullopt);
        break;
    case BetSlipPhase::Live:
        actionClass(kCashoutClass);
        SetActionText(CollectLabel, std::nullopt);
        break;
    case BetSlipPhase::Collecting:
        root->AddClass(kLoadingClass);
        actionClass(kCashoutClass);
        actionEnabled(false);
        SetActionText(CollectLabel, std::nullopt);
        break;
    case BetSlipPhase::Won:
        // FIXME: WonLabel is shown by no phase; whether the won action reads "WON" is still open.
        actionClass(kWonClass);
        actionEnabled(false);
        break;
    case BetSlipPhase::Lost:
        actionEnabled(false);
        SetActionText(LostLabel, std::nullopt);
        break;
    case BetSlipPhase::Disabled:
        // Sets no text, so the action keeps what was last written on it.
        root->AddClass(kDisabledClass);
        actionEnabled(false);
        break;
    }
}

} // namespace Casino::Client::Framework
