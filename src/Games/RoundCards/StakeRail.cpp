/*
 * Holds one stake and turns button taps into changes of it. Every tap ends in Set, which applies
 * the minimum, rounds, starts the bump, plays the feedback and redraws the amount, so a tap that
 * leaves the stake unchanged still answers. The constructor calls only Render, so building the
 * rail is silent.
 */
#include "Games/RoundCards/StakeRail.h"

#include "Client/Feel/Haptics/Haptics.h"
#include "Client/Feel/Sound/AudioService.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <string>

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

StakeRail::StakeRail(Platform::Ui::Element* root, StakeRailRules rules, std::function<float()> fastMs)
    : _rules(std::move(rules)), _fastMs(std::move(fastMs)), _stake(Decimal(kDefaultStake))
{
    if (root != nullptr) {
        _amount = root->Q<Platform::Ui::Label>(kAmountName);
        // The button actions capture this, so the subscriptions in _hooks must not outlive the
        // rail.
        Bind(root, "stake-minus", [this] { Nudge(Money(Decimal(-kStakeStep))); });
        Bind(root, "stake-plus", [this] { Nudge(Money(Decimal(kStakeStep))); });
        for (const int preset : _rules.Presets)
            Bind(root, "stake-" + std::to_string(preset), [this, preset] { Set(Money(Decimal(preset))); });
        Bind(root, "stake-double", [this] { Set(SaturatingDouble(_stake)); });
        Bind(root, "stake-half", [this] { Set(Money(_stake.Value() / Decimal(2))); });
    }
    Render();
}

void StakeRail::Bind(Platform::Ui::Element* root, std::string_view name, std::function<void()> action)
{
    auto* button = root->Q<Platform::Ui::Button>(name);
    if (button == nullptr) return;
    _hooks.push_back(button->Clicked.Subscribe(std::move(action)));
}

Money StakeRail::SaturatingAdd(const Money& a, const Money& b)
{
    try {
        return a + b;
    } catch (const Platform::OverflowException&) {
        // The sign of b tells which end was passed. A step below the range gives the lowest
        // amount, which Set then raises to the minimum.
        return b.IsNegative() ? Money(-Decimal::MaxValue) : Largest();
    }
}

Money StakeRail::SaturatingDouble(const Money& value)
{
    return SaturatingAdd(value, value);
}

void StakeRail::Set(const Money& value)
{
    // Halving 15 gives 7.5, which becomes 10; a minus step from 10 gives 0 and also ends at 10.
    const Money floor{Decimal(kMinStake)};
    _stake = (value < floor ? floor : value).Rounded();
    if (_amount != nullptr) {
        _amount->AddClass(kBumpedClass);
        const float fast = _fastMs ? _fastMs() : 1.0f;
        // Non-finite times become 1 before the cast, which could not represent them, and a time
        // such as 0.4 is raised to 1 instead of being cut to 0.
        const auto delay = static_cast<int64_t>(std::max(1.0f, std::isfinite(fast) ? fast : 1.0f));
        // The delayed callback captures the label alone, so it does not depend on the rail still
        // existing.
        Platform::Ui::Label* amount = _amount;
        amount->Schedule().Execute([amount] { amount->RemoveClass(kBumpedClass); }).StartingIn(delay);
    }
    Feedback();
    Render();
}

void StakeRail::Nudge(const Money& delta)
{
    Set(SaturatingAdd(_stake, delta));
}

void StakeRail::Feedback() const
{
    using Client::Feel::AudioService;
    using Client::Feel::GameSound;
    using Client::Feel::Haptics;
    using Client::Feel::HapticStrength;
    if (_rules.Tap == StakeRailRules::Feedback::PulseThenTick) {
        Haptics::Play(HapticStrength::Light, 1);
        AudioService::Play(GameSound::BetTick, 1.0f);
    } else {
        AudioService::Play(GameSound::Button, kClickVolume);
        Haptics::Play(HapticStrength::Light, 1);
    }
}

void StakeRail::Render()
{
    if (_amount != nullptr) _amount->SetText(_stake.ToDisplay(nullptr, Money::DisplayDecimals));
}

} // namespace Casino::Games::RoundCards
