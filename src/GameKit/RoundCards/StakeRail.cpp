/*
 * Holds the stake for the next bet and turns button taps into changes of it. A tap works out a
 * wanted amount and hands it to Set, which applies the lower limit or the window, cuts the result
 * by the rules, gives feedback, renders and then calls the AfterSet hooks. The clamps write the
 * stake themselves, with neither feedback nor hooks, so a hook may call them without setting off
 * another Set. With a StakeWindow the limits come from callbacks at each use, and RenderQuick must
 * follow a change of them for the chips to agree.
 */
#include "GameKit/RoundCards/StakeRail.h"

#include "Feel/Money/Money.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Casino::Games::RoundCards {

using Models::Money;
using Platform::Decimal;

namespace {

const Money& Largest()
{
    static const Money largest{Decimal::MaxValue};
    return largest;
}

} // namespace

StakeRail::StakeRail(Platform::Ui::Element* root, StakeRailRules rules, std::function<float()> fastMs,
                     std::shared_ptr<Client::Feel::GameFeedback> feedback)
    : StakeRail(root, std::move(rules), std::move(fastMs), std::move(feedback), std::nullopt, {})
{
}

StakeRail::StakeRail(Platform::Ui::Element* root, StakeRailRules rules, std::function<float()> fastMs,
                     std::shared_ptr<Client::Feel::GameFeedback> feedback, StakeWindow window,
                     Client::Feel::AmountTexts amounts)
    : StakeRail(root, std::move(rules), std::move(fastMs), std::move(feedback),
                std::optional<StakeWindow>(std::move(window)), std::move(amounts))
{
}

// Both public constructors end here. RenderQuick asks a given window for its limits before this
// returns, so the callbacks must already work. The starting stake of 100 is stored as it is: the
// window first acts on it at a Set or a clamp.
StakeRail::StakeRail(Platform::Ui::Element* root, StakeRailRules rules, std::function<float()> fastMs,
                     std::shared_ptr<Client::Feel::GameFeedback> feedback, std::optional<StakeWindow> window,
                     Client::Feel::AmountTexts amounts)
    : _rules(std::move(rules)),
      _feedback(feedback ? std::move(feedback) : Client::Feel::GameFeedback::Silent()),
      _window(std::move(window)), _amounts(std::move(amounts)), _fastMs(std::move(fastMs)),
      _stake(Decimal(kDefaultStake))
{
    if (root != nullptr) {
        _amount = root->Q<Platform::Ui::Label>(kAmountName);
        Bind(root, "stake-minus", [this] { Nudge(Money(Decimal(-kStakeStep))); });
        Bind(root, "stake-plus", [this] { Nudge(Money(Decimal(kStakeStep))); });
        for (const int preset : _rules.Presets)
            Bind(root, "stake-" + std::to_string(preset), [this, preset] { Set(Money(Decimal(preset))); });
        if (_window)
            BindChips(root);
        else if (_rules.UnitLabel)
            WriteUnit(root, *_rules.UnitLabel);
        Bind(root, "stake-double", [this] { Set(SaturatingDouble(_stake)); });
        Bind(root, "stake-half", [this] { Set(HalfBy(_rules.StakeCut, _stake)); });
        // A windowed rail has bound this button in BindChips; binding it here as well would run
        // Set twice for one tap.
        if (!_window && _rules.Max)
            Bind(root, "stake-max", [this] {
                const Money max = _rules.Max();
                if (max.IsPositive()) Set(max);
            });
    }
    Render();
    if (_window) RenderQuick();
}

void StakeRail::WriteUnit(Platform::Ui::Element* root, const Client::Feel::AmountTexts& amounts)
{
    if (auto* unit = root->Q<Platform::Ui::Label>("stake-unit"))
        unit->SetText(amounts.InDemo() ? std::string() : amounts.Symbol());
}

void StakeRail::BindChips(Platform::Ui::Element* root)
{
    WriteUnit(root, _amounts);
    const auto chip = [root](std::string_view name) {
        Chip c;
        c.Button = root->Q<Platform::Ui::Button>(name);
        if (c.Button != nullptr) c.Label = c.Button->Q<Platform::Ui::Label>();
        return c;
    };
    _min = chip("stake-min");
    _mid = chip("stake-mid");
    _max = chip("stake-max");
    Bind(root, "stake-min", [this] { Set(_window->Minimum()); });
    Bind(root, "stake-mid", [this] { Set(Money(Decimal(kDefaultStake))); });
    Bind(root, "stake-max", [this] { Set(_window->Safest()); });
}

// The maximum is applied first so that the minimum has the last word: 100 with maximum 50 and
// minimum 60 drops to 50, then rises to 60.
Money StakeRail::Window(const Money& value) const
{
    if (!_window) return value;
    Money result = value;
    const Money max = _window->Maximum();
    if (max.IsPositive() && result > max) result = max;
    const Money min = _window->Minimum();
    if (result < min) result = min;
    return result;
}

// A positive ceiling, once through the window and the cut, becomes the stake whatever the stake
// was before; zero or less leaves the stake alone.
void StakeRail::ClampTo(const Money& ceiling)
{
    if (!ceiling.IsPositive()) return;
    _stake = CutBy(_rules.StakeCut, Window(ceiling));
    Render();
    RenderQuick();
}

void StakeRail::ClampIntoWindow()
{
    const Money inside = Window(_stake);
    if (inside != _stake) {
        _stake = CutBy(_rules.StakeCut, inside);
        Render();
    }
    RenderQuick();
}

void StakeRail::RenderQuick()
{
    if (!_window) return;
    const Money min = _window->Minimum();
    const auto amount = [this](const Money& m) { return _amounts.Amount(m.Value()); };
    if (_min.Label != nullptr) _min.Label->SetText(amount(min));
    // The chip shows the default stake after the window: with a minimum of 250 the 100 becomes
    // 250, the same as the minimum chip offers, so this one is disabled.
    const Money mid = Window(Money(Decimal(kDefaultStake)));
    if (_mid.Label != nullptr) _mid.Label->SetText(amount(mid));
    if (_mid.Button != nullptr) _mid.Button->SetEnabled(mid != min);
    const Money safest = _window->Safest();
    if (_max.Label != nullptr) _max.Label->SetText(safest.IsPositive() ? amount(safest) : std::string("MAX"));
    if (_max.Button != nullptr) _max.Button->SetEnabled(safest.IsPositive() && safest != min);
}

void StakeRail::Bind(Platform::Ui::Element* root, std::string_view name, std::function<void()> action)
{
    auto* button = root->Q<Platform::Ui::Button>(name);
    if (button == nullptr) return;
    // The subscription is kept because dropping it unhooks the button. The actions capture this,
    // so the rail must stay at one address while they are held.
    _hooks.push_back(button->Clicked.Subscribe(std::move(action)));
}

Money StakeRail::SaturatingAdd(const Money& a, const Money& b)
{
    try {
        return a + b;
    } catch (const Platform::OverflowException&) {
        // A sum leaves the range only when both amounts share a sign, so the sign of b alone tells
        // which end was passed.
        return b.IsNegative() ? Money(-Decimal::MaxValue) : Largest();
    }
}

Money StakeRail::SaturatingDouble(const Money& value)
{
    return SaturatingAdd(value, value);
}

Money StakeRail::CutBy(StakeRailRules::Cut cut, const Money& value)
{
    if (cut == StakeRailRules::Cut::Cents)
        return Money(value.Value().Round(Money::DisplayDecimals, Platform::MidpointRounding::ToZero));
    return value.Rounded();
}

Money StakeRail::HalfBy(StakeRailRules::Cut cut, const Money& value)
{
    // The half may have more places than the rail keeps, and Set cuts it afterwards: under Cents
    // 25.55 gives 12.775 here and 12.77 there.
    const Decimal half = value.Value() / Decimal(2);
    return Money(cut == StakeRailRules::Cut::WholeHalf ? half.Truncate() : half);
}

void StakeRail::Set(const Money& value)
{
    // On the windowed rail a step down from 10 asks for 0 and ends here, without feedback or
    // hooks; the plain rail raises the same 0 to 10 and goes on.
    if (_window && !value.IsPositive()) return;
    const Money floor{Decimal(kMinStake)};
    _stake = CutBy(_rules.StakeCut, _window ? Window(value) : (value < floor ? floor : value));
    if (_amount != nullptr) {
        _amount->AddClass(kBumpedClass);
        const float fast = _fastMs ? _fastMs() : 1.0f;
        // A non-finite float must not reach the cast, where it would be undefined behaviour; it
        // counts as 1, as does a time below 1.
        const auto delay = static_cast<int64_t>(std::max(1.0f, std::isfinite(fast) ? fast : 1.0f));
        Platform::Ui::Label* amount = _amount;
        amount->Schedule().Execute([amount] { amount->RemoveClass(kBumpedClass); }).StartingIn(delay);
    }
    PlayTap();
    Render();
    // The hooks come last so that they find the new stake stored and its text written.
    if (_window && _window->AfterSet) _window->AfterSet();
    if (_rules.AfterSet) _rules.AfterSet();
}

void StakeRail::Nudge(const Money& delta)
{
    Set(SaturatingAdd(_stake, delta));
}

void StakeRail::PlayTap() const
{
    using Client::Feel::GameSound;
    using Client::Feel::HapticStrength;
    switch (_rules.Tap) {
    case StakeRailRules::Feedback::PulseThenTick:
        _feedback->LightPulse();
        _feedback->Play(GameSound::BetTick, _rules.TickVolume);
        break;
    case StakeRailRules::Feedback::ClickThenPulse:
        _feedback->Play(GameSound::Button, kClickVolume);
        _feedback->LightPulse();
        break;
    case StakeRailRules::Feedback::PulseOnly:
        _feedback->LightPulse();
        break;
    }
}

void StakeRail::Render()
{
    if (_amount != nullptr) _amount->SetText(_stake.ToDisplay(nullptr, Money::DisplayDecimals));
}

} // namespace Casino::Games::RoundCards
