/*
 * Shows a round's phase on a label and the time left on a bar. SetPhase writes the word and
 * classes, and Tick reads a RoundClock and draws the width and the seconds, using the phase last
 * set to decide on the closing mark and the label text. Bind comes first, as both write only to
 * the elements bound at that moment.
 */
#include "GameKit/Rounds/PhaseCountdown.h"

#include "GameKit/Rounds/RoundClock.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstddef>
#include <string_view>

namespace Casino::Games::Rounds {

namespace {

constexpr std::string_view kLocked = "is-locked";
constexpr std::string_view kClosing = "is-closing";

std::size_t IndexOf(Models::RoundPhase phase)
{
    // A value outside the five phases falls back to 0, which keeps every array read here in
    // bounds.
    const auto index = static_cast<std::size_t>(phase);
    return index < 5 ? index : 0;
}

} // namespace

void PhaseCountdown::Bind(Platform::Ui::Label* label, Platform::Ui::Element* bar, Platform::Ui::Label* clock)
{
    // Only stores the pointers: nothing is drawn until the next SetPhase or Tick, and the elements
    // must outlive their use here.
    _label = label;
    _bar = bar;
    _clock = clock;
}

const std::string& PhaseCountdown::Word(Models::RoundPhase phase) const
{
    return _look.Words[IndexOf(phase)];
}

void PhaseCountdown::SetPhase(Models::RoundPhase phase)
{
    _phase = IndexOf(phase) == 0 ? Models::RoundPhase::Unknown : phase;
    if (_label != nullptr) {
        for (const std::string& name : _look.LabelClasses)
            if (!name.empty()) _label->RemoveClass(name);
        const std::string& added = _look.LabelClasses[IndexOf(_phase)];
        if (!added.empty()) _label->AddClass(added);
        _label->SetText(Word(_phase));
    }
    if (_bar != nullptr) {
        // Tick updates this mark only while open, so without the removal it would stay on through
        // the later phases.
        _bar->RemoveClass(kClosing);
        _bar->EnableClass(kLocked, _phase == Models::RoundPhase::Locked);
    }
}

void PhaseCountdown::Tick(const RoundClock& clock)
{
    if (_bar == nullptr) return;
    if (!clock.IsRunning()) {
        _bar->Style().SetWidth(Platform::Ui::Length::Percent(0.0f));
        if (_clock != nullptr) _clock->SetText("");
        return;
    }
    // With 5 s left of a 20 s window, progress is 0.75, left is 0.25 and the bar is 25% wide.
    const float left = 1.0f - clock.Progress01();
    _bar->Style().SetWidth(Platform::Ui::Length::Percent(left * 100.0f));
    const std::string seconds = std::to_string(clock.RemainingSeconds()) + "s";
    const bool open = _phase == Models::RoundPhase::Open;
    if (open && _look.ClosingShare > 0) _bar->EnableClass(kClosing, left <= _look.ClosingShare);
    if (open && _look.SecondsInOpenLabel && _label != nullptr)
        _label->SetText(Word(_phase) + " \u00B7 " + seconds);
    if (_clock != nullptr) _clock->SetText(seconds);
}

} // namespace Casino::Games::Rounds
