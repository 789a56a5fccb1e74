#pragma once

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/AmountTexts.h"
#include "Models/Money.h"
#include "Platform/Async/Event.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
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
        // A light pulse alone: no sound at all.
        PulseOnly,
    };
    // How a stake is cut to the amounts the rail keeps.
    enum class Cut
    {
        // Rounded half to even at four places (the wire's).
        FourPlaces,
        // Cut down to two decimals, so the stake shown is the stake sent (half of 25.55 is 12.77).
        Cents,
        // "stake-half" takes the whole part of stake ÷ 2 (half of 25 is 12); four places otherwise.
        WholeHalf,
    };
    // The "stake-<n>" buttons the game offers, in binding order.
    std::vector<int> Presets;
    Feedback Tap = Feedback::PulseThenTick;
    float TickVolume = 1.0f;
    Cut StakeCut = Cut::FourPlaces;
    // The server's largest stake, read at each tap of "stake-max" (bound only on the plain rail
    // and only when given); while it is zero or less the button changes nothing.
    std::function<Models::Money()> Max = {};
    // Runs after every Set, so after every button too (a screen whose call to action shows the
    // stake re-renders it). Not after ClampTo or ClampIntoWindow: the screen called those itself.
    std::function<void()> AfterSet = {};
    // When given, the plain rail writes these amounts' currency symbol into "stake-unit" (empty in
    // demo play); the windowed rail writes its own amounts' there either way.
    std::optional<Client::Feel::AmountTexts> UnitLabel = std::nullopt;
};

// A table that keeps the stake between its round's limits (one game does): the rail asks the
// screen for them at each use, since they change with every round and every refusal.
struct StakeWindow
{
    // The current smallest stake (always positive).
    std::function<Models::Money()> Minimum;
    // The server's largest stake; zero or less: none.
    std::function<Models::Money()> Maximum;
    // The smallest known ceiling of any bet; zero or less: none. The MAX chip picks it.
    std::function<Models::Money()> Safest;
    // Runs after each Set (the screen re-renders its caps, which ends with RenderQuick).
    std::function<void()> AfterSet;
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
    // Taps play through feedback (null: silent).
    StakeRail(Platform::Ui::Element* root, StakeRailRules rules, std::function<float()> fastMs,
              std::shared_ptr<Client::Feel::GameFeedback> feedback);
    // The windowed rail: also binds the chips "stake-min", "stake-mid" and "stake-max" (after the
    // presets) and writes the currency symbol into "stake-unit" (empty in demo play). A value of
    // zero or less given to Set is ignored; every stake is pulled into the window.
    StakeRail(Platform::Ui::Element* root, StakeRailRules rules, std::function<float()> fastMs,
              std::shared_ptr<Client::Feel::GameFeedback> feedback, StakeWindow window,
              Client::Feel::AmountTexts amounts = {});

    [[nodiscard]] const Models::Money& Stake() const { return _stake; }
    // Raises the value to the board minimum, cuts it by the rules (4 places unless told), bumps,
    // gives feedback, renders.
    void Set(const Models::Money& value);
    void Nudge(const Models::Money& delta);
    void Render();

    // Windowed rail only (the plain rail answers its input): the value lowered to the server's
    // maximum, then raised to the minimum (the minimum wins when the two cross).
    [[nodiscard]] Models::Money Window(const Models::Money& value) const;
    // Lowers the stake to the window of a positive ceiling, without bump or sound.
    void ClampTo(const Models::Money& ceiling);
    // Pulls the stake into the window after the limits changed.
    void ClampIntoWindow();
    // Writes the three chips' amounts and enables them where they offer another stake.
    void RenderQuick();

    // The sum, or the largest amount when the sum would leave the decimal's range.
    [[nodiscard]] static Models::Money SaturatingAdd(const Models::Money& a, const Models::Money& b);
    [[nodiscard]] static Models::Money SaturatingDouble(const Models::Money& value);
    // The value as a rail with that cut keeps it.
    [[nodiscard]] static Models::Money CutBy(StakeRailRules::Cut cut, const Models::Money& value);
    // What "stake-half" asks for: value ÷ 2, or its whole part with WholeHalf.
    [[nodiscard]] static Models::Money HalfBy(StakeRailRules::Cut cut, const Models::Money& value);

private:
    StakeRail(Platform::Ui::Element* root, StakeRailRules rules, std::function<float()> fastMs,
              std::shared_ptr<Client::Feel::GameFeedback> feedback, std::optional<StakeWindow> window,
              Client::Feel::AmountTexts amounts);
    void Bind(Platform::Ui::Element* root, std::string_view name, std::function<void()> action);
    void PlayTap() const;
    void BindChips(Platform::Ui::Element* root);
    static void WriteUnit(Platform::Ui::Element* root, const Client::Feel::AmountTexts& amounts);

    StakeRailRules _rules;
    std::shared_ptr<Client::Feel::GameFeedback> _feedback;
    std::optional<StakeWindow> _window;
    Client::Feel::AmountTexts _amounts;
    struct Chip
    {
        Platform::Ui::Button* Button = nullptr;
        Platform::Ui::Label* Label = nullptr;
    };
    Chip _min, _mid, _max;
    std::function<float()> _fastMs;
    Platform::Ui::Label* _amount = nullptr;
    Models::Money _stake;
    std::vector<Platform::Subscription> _hooks;
};

} // namespace Casino::Games::RoundCards
