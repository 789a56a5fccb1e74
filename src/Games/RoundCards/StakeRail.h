#pragma once

#include "Models/Money.h"
#include "Platform/Async/Event.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::RoundCards {

// How one card game's rail differs from the others: its preset buttons and its tap feedback.
struct StakeRailRules
{
    enum class Feedback
    {
        // A light pulse, then the bet tick at full volume.
        PulseThenTick,
        // The button click at 0.3, then a light pulse.
        ClickThenPulse,
    };
    // The "stake-<n>" buttons the game offers, in binding order.
    std::vector<int> Presets;
    Feedback Tap = Feedback::PulseThenTick;
};

// The stake the next tap on a bet places, with the buttons that change it. No upper bound here:
// the screen checks limits and the balance when a bet is placed; only the decimal's own range
// caps the stake (a doubling or a step past it stays at the largest amount). UI thread.
class StakeRail
{
public:
    static constexpr int kStakeStep = 10;
    static constexpr int kDefaultStake = 100;
    static constexpr int kMinStake = 10;
    static constexpr std::string_view kAmountName = "stake-amount";
    static constexpr std::string_view kBumpedClass = "is-bumped";
    static constexpr float kClickVolume = 0.3f;

    // Binds the buttons under root (absent ones are left out) and renders the default stake.
    // fastMs gives the screen's fast motion time, read at each tap (null: 1 ms).
    StakeRail(Platform::Ui::Element* root, StakeRailRules rules, std::function<float()> fastMs);

    [[nodiscard]] const Models::Money& Stake() const { return _stake; }
    // Raises the value to the board minimum, rounds it to 4 places, bumps, gives feedback, renders.
    void Set(const Models::Money& value);
    void Nudge(const Models::Money& delta);
    void Render();

    // The sum, or the largest amount when the sum would leave the decimal's range.
    [[nodiscard]] static Models::Money SaturatingAdd(const Models::Money& a, const Models::Money& b);
    [[nodiscard]] static Models::Money SaturatingDouble(const Models::Money& value);

private:
    void Bind(Platform::Ui::Element* root, std::string_view name, std::function<void()> action);
    void Feedback() const;

    StakeRailRules _rules;
    std::function<float()> _fastMs;
    Platform::Ui::Label* _amount = nullptr;
    Models::Money _stake;
    std::vector<Platform::Subscription> _hooks;
};

} // namespace Casino::Games::RoundCards
