#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Platform::Ui {

class Element;
class Panel;

struct TimerState
{
    int64_t StartMs = 0; // when the item was scheduled (realtime clock, ms)
    int64_t NowMs = 0;   // this run
    int64_t DeltaMs = 0; // since the previous run (since scheduling for the first)
};

// One scheduled callback on an element. Runs on the UI update of its element's panel, never
// while the element is detached, at most once per update (a slow frame gives one late run,
// never a burst). A repeating item first runs on the next update after its start delay, then
// every period.
class ScheduledItem
{
public:
    ScheduledItem& StartingIn(int64_t delayMs);
    ScheduledItem& Every(int64_t periodMs);
    void Pause();
    void Resume();
    void Cancel(); // for good; the callback is released
    [[nodiscard]] bool IsActive() const;

    // For the panel's scheduler.
    struct Detail;
    explicit ScheduledItem(std::shared_ptr<Detail> detail) : _detail(std::move(detail)) {}

private:
    std::shared_ptr<Detail> _detail;
};

// element.Schedule().Execute(cb).Every(16): the per-element front of the panel's scheduler.
class ElementScheduler
{
public:
    explicit ElementScheduler(Element& owner) : _owner(owner) {}

    ScheduledItem Execute(std::function<void(const TimerState&)> callback);
    ScheduledItem Execute(std::function<void()> callback);

private:
    Element& _owner;
};

} // namespace Platform::Ui
