#pragma once

#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::Ladder {

// The clock of an open bet left alone. The server closes a bet idle for its action time-out, so
// the screen counts that time down from the player's last action on the bet ("CLOSES IN 4:59",
// urgent near the end) and, when it runs out, asks the server how the bet ended: once, or on a
// repeating watch of a few checks. One timer on the host's scheduler serves the count and the
// watch; it ends with the host's panel and with this object. Main thread.
class OpenBetClock
{
public:
    static constexpr int64_t TickMs = 500;
    static constexpr std::string_view UrgentClass = "is-urgent";

    struct Rules
    {
        int64_t TimeoutMs = 300000;
        // The label turns urgent at this many whole seconds left or fewer.
        int32_t UrgentSeconds = 60;
        std::string_view ExpiredText = "CLOSING";
        // Put on the label while it shows anything (none: the label is always shown).
        std::string_view ShownClass;
        // After the time runs out: the first check at once, then one every CheckEveryMs (0: no
        // repeat) while the bet is open, at most Checks in all.
        int64_t CheckEveryMs = 0;
        int32_t Checks = 1;
    };

    struct Hooks
    {
        // Realtime seconds (the screen's clock).
        std::function<double()> Now;
        // Whether the screen still shows an open bet; a tick without one clears the clock.
        std::function<bool()> StillOpen;
        // Ask the server whether the bet is still open.
        std::function<void()> Check;
    };

    explicit OpenBetClock(Rules rules) : _rules(rules) {}
    ~OpenBetClock();
    OpenBetClock(const OpenBetClock&) = delete;
    OpenBetClock& operator=(const OpenBetClock&) = delete;

    // The scheduler's host and the label (either may be missing: without a host nothing ticks,
    // without a label nothing is written).
    void Bind(const std::shared_ptr<Platform::Ui::Element>& host,
              const std::shared_ptr<Platform::Ui::Label>& label, Hooks hooks);

    // The player acted on the bet: the count starts again from now, the watch is over.
    void Start();
    // No bet to count for: the time is forgotten, the timer dropped, the label emptied.
    void Clear();

    [[nodiscard]] bool Running() const { return _actedAt >= 0; }
    // The time ran out and the checks began (until the next Start or Clear).
    [[nodiscard]] bool Expired() const { return _expired; }
    [[nodiscard]] int32_t ChecksMade() const { return _checks; }

    // "CLOSES IN m:ss" for whole seconds left.
    [[nodiscard]] static std::string ClosesIn(int64_t seconds);
    // Whole seconds left, rounded up, from the milliseconds left.
    [[nodiscard]] static int64_t SecondsLeft(double leftMs);

private:
    void Tick();
    void Expire();
    void Poll();
    void Write(std::string_view text, bool urgent);
    void StopTicker();
    void Every(int64_t periodMs, std::function<void()> fn);

    const Rules _rules;
    Hooks _hooks;
    std::weak_ptr<Platform::Ui::Element> _host;
    std::weak_ptr<Platform::Ui::Label> _label;
    double _actedAt = -1;
    bool _expired = false;
    int32_t _checks = 0;
    std::optional<Platform::Ui::ScheduledItem> _ticker;
};

} // namespace Casino::Games::Ladder
