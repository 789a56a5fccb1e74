/*
 * Animates a decimal in a label by easing from the value shown to a target on a repeating timer.
 * RollTo records start, target and duration, then resumes or creates the timer; each tick, Step
 * adds the elapsed time and writes the eased value through the formatter. The end of a roll pauses
 * the timer instead of cancelling it, so the next roll can reuse it. The label is held weakly, and
 * writes do nothing once it has gone.
 */
#include "Feel/Motion/NumberTicker.h"

#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Documents/Panel.h"

#include <algorithm>

namespace Casino::Client::Feel {

NumberTicker::NumberTicker(Platform::Ui::Label* label, Format format)
{
    if (label == nullptr) throw Platform::ArgumentNullException("label");
    if (!format) throw Platform::ArgumentNullException("format");
    // The label must already be owned by a shared_ptr, or there is nothing to share from.
    _label = std::static_pointer_cast<Platform::Ui::Label>(label->shared_from_this());
    _format = std::move(format);
}

NumberTicker::~NumberTicker()
{
    // The ticker's callback refers to this ticker.
    if (_item) _item->Cancel();
}

void NumberTicker::RollTo(const Platform::Decimal& target, float durationMs)
{
    // Written as a negation so that a NaN duration also takes the immediate path.
    if (!(durationMs > 0) || target == _shown) {
        SetImmediate(target);
        return;
    }
    _target = target;
    _from = _shown;
    _elapsedMs = 0;
    _durationMs = durationMs;

    const auto label = _label.lock();
    if (!label) return;
    const Platform::Ui::Panel* panel = label->GetPanel();
    // With no panel there is no clock to read, and the first tick then counts as one TickMs.
    _rollStartMs = panel ? std::optional<int64_t>(panel->NowMs()) : std::nullopt;
    _freshRoll = true;
    if (_item) {
        _item->Resume();
        return;
    }
    _item = label->Schedule()
                .Execute([this](const Platform::Ui::TimerState& timer) { Step(timer); })
                .Every(TickMs);
}

void NumberTicker::SetImmediate(const Platform::Decimal& value)
{
    Pause();
    _target = value;
    _shown = value;
    Write(value);
}

void NumberTicker::Stop()
{
    Pause();
    _target = _shown;
}

bool NumberTicker::IsRolling() const
{
    return _item && _item->IsActive();
}

void NumberTicker::Step(const Platform::Ui::TimerState& timer)
{
    int64_t deltaMs = timer.DeltaMs;
    if (_freshRoll) {
        // A resumed ticker reports the time since the tick that ended the previous roll; the
        // new roll only counts from its own start.
        _freshRoll = false;
        // If the last tick was 500 ms ago but the roll began 16 ms ago, min(500, 16) counts 16 ms.
        deltaMs =
            _rollStartMs ? std::min(deltaMs, std::max<int64_t>(0, timer.NowMs - *_rollStartMs)) : TickMs;
    }
    _elapsedMs += static_cast<float>(deltaMs < MinTickMs ? TickMs : deltaMs);

    // In double, so a whole share such as 100 of 1000 ms eases to the decimal it names.
    const double t =
        _durationMs > 0 ? static_cast<double>(_elapsedMs) / static_cast<double>(_durationMs) : 1.0;
    if (!(_durationMs > 0) || t >= 1.0) {
        Pause();
        // Takes the target itself, so the roll ends on it exactly, free of rounding from the
        // easing.
        _shown = _target;
        Write(_target);
        return;
    }
    const double remaining = 1.0 - t;
    // Half the time gives 1 - 0.5 * 0.5 = 0.75, so a roll from 0 to 100 then shows 75.
    const double eased = 1.0 - remaining * remaining;
    _shown = _from + (_target - _from) * Platform::Decimal::FromDouble(eased);
    Write(_shown);
}

void NumberTicker::Write(const Platform::Decimal& value)
{
    if (const auto label = _label.lock()) label->SetText(_format(value));
}

void NumberTicker::Pause()
{
    if (_item) _item->Pause();
}

} // namespace Casino::Client::Feel
