/*
 * Counts down an open bet's idle time on a label, then polls for how the bet ended. Start arms a
 * repeating Tick; when the time is used up, Expire swaps that timer for the Poll watch. Both
 * phases share one timer slot, so starting either drops the other. A negative _actedAt is the mark
 * for "no bet to count for".
 */
#include "GameKit/Ladder/OpenBetClock.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace Casino::Games::Ladder {

OpenBetClock::~OpenBetClock()
{
    // The scheduled callbacks capture this, so the timer has to be cancelled before the object
    // goes.
    StopTicker();
}

void OpenBetClock::Bind(const std::shared_ptr<Platform::Ui::Element>& host,
                        const std::shared_ptr<Platform::Ui::Label>& label, Hooks hooks)
{
    _host = host;
    _label = label;
    _hooks = std::move(hooks);
}

void OpenBetClock::Start()
{
    // Without a clock hook the start is 0.0, which still counts as running because only negative
    // values mean stopped.
    _actedAt = _hooks.Now ? _hooks.Now() : 0.0;
    _expired = false;
    _checks = 0;
    Every(TickMs, [this] { Tick(); });
}

void OpenBetClock::Clear()
{
    _actedAt = -1;
    _expired = false;
    _checks = 0;
    StopTicker();
    if (auto label = _label.lock()) {
        label->SetText({});
        label->RemoveClass(UrgentClass);
        if (!_rules.ShownClass.empty()) label->RemoveClass(_rules.ShownClass);
    }
}

void OpenBetClock::Tick()
{
    if (_actedAt < 0 || !_hooks.StillOpen || !_hooks.StillOpen()) {
        Clear();
        return;
    }
    const double now = _hooks.Now ? _hooks.Now() : _actedAt;
    // With a 300000 ms time-out, an action at 10.0 s and a clock at 70.5 s, 239500 ms are left,
    // which shows as "CLOSES IN 4:00".
    const double leftMs = static_cast<double>(_rules.TimeoutMs) - (now - _actedAt) * 1000.0;
    if (leftMs <= 0) {
        Expire();
        return;
    }
    const int64_t seconds = SecondsLeft(leftMs);
    Write(ClosesIn(seconds), seconds <= _rules.UrgentSeconds);
}

void OpenBetClock::Expire()
{
    if (_expired) return;
    _expired = true;
    Write(_rules.ExpiredText, true);
    StopTicker();
    // The watch is armed before the first check, so a Check hook that calls Start or Clear at once
    // has the last word on the timer.
    if (_rules.CheckEveryMs > 0) Every(_rules.CheckEveryMs, [this] { Poll(); });
    Poll();
}

void OpenBetClock::Poll()
{
    // With Checks 3 and CheckEveryMs 5000, checks go out at 0, 5 and 10 seconds, and the call at
    // 15 seconds only stops the timer.
    if (_checks < _rules.Checks && _hooks.StillOpen && _hooks.StillOpen()) {
        ++_checks;
        if (_hooks.Check) _hooks.Check();
        return;
    }
    // The watch is over: the label keeps saying the bet is closing.
    StopTicker();
}

void OpenBetClock::Write(std::string_view text, bool urgent)
{
    auto label = _label.lock();
    if (!label) return;
    label->SetText(std::string(text));
    if (!_rules.ShownClass.empty()) label->AddClass(_rules.ShownClass);
    if (urgent)
        label->AddClass(UrgentClass);
    else
        label->RemoveClass(UrgentClass);
}

void OpenBetClock::StopTicker()
{
    if (_ticker) _ticker->Cancel();
    _ticker.reset();
}

void OpenBetClock::Every(int64_t periodMs, std::function<void()> fn)
{
    // The old timer is dropped even when the host is gone, so no earlier callback stays scheduled.
    StopTicker();
    auto host = _host.lock();
    if (!host) return;
    _ticker = host->Schedule().Execute(std::move(fn)).Every(periodMs);
}

std::string OpenBetClock::ClosesIn(int64_t seconds)
{
    if (seconds < 0) seconds = 0;
    char text[48];
    std::snprintf(text, sizeof text, "CLOSES IN %lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

int64_t OpenBetClock::SecondsLeft(double leftMs)
{
    // Rounding up keeps "0:00" off the label while time remains: 1 ms left still gives 1 second,
    // and 59001 ms gives 60.
    return static_cast<int64_t>(std::ceil(leftMs / 1000.0));
}

} // namespace Casino::Games::Ladder
