#pragma once

#include "Models/RoundPhase.h"

#include <array>
#include <string>
#include <utility>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::Rounds {

class RoundClock;

// How a round screen words its phases. Indexed by phase: Unknown (no round yet), Open, Locked,
// Drawn, Settled.
struct PhaseCountdownLook
{
    std::array<std::string, 5> Words;
    // The label's class in each phase ("" for none); a phase change takes off all of them first.
    std::array<std::string, 5> LabelClasses;
    // While open, the bar is "is-closing" once at most this share of the window is left; 0: never.
    float ClosingShare = 0;
    // While open and counting, the label reads "<word> · <n>s" instead of the clock label.
    bool SecondsInOpenLabel = false;
};

// A round screen's phase label and countdown bar: the word and class of each phase, the bar
// "is-locked" while locked, and on each tick the bar's width as the share of the window left, the
// closing mark and the whole seconds left. Elements may be missing; without a bar a tick does
// nothing. Main thread.
class PhaseCountdown
{
public:
    explicit PhaseCountdown(PhaseCountdownLook look) : _look(std::move(look)) {}

    void Bind(Platform::Ui::Label* label, Platform::Ui::Element* bar, Platform::Ui::Label* clock);

    void SetPhase(Models::RoundPhase phase);
    [[nodiscard]] Models::RoundPhase Phase() const noexcept { return _phase; }
    void Tick(const RoundClock& clock);

    [[nodiscard]] const std::string& Word(Models::RoundPhase phase) const;

private:
    PhaseCountdownLook _look;
    Platform::Ui::Label* _label = nullptr;
    Platform::Ui::Element* _bar = nullptr;
    Platform::Ui::Label* _clock = nullptr;
    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
};

} // namespace Casino::Games::Rounds
