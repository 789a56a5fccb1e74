#pragma once

#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Platform::Ui {

// The state of one scheduled item, shared by its ScheduledItem handles and the scheduler that
// holds it (a panel's, or the pool of items whose element is detached).
struct ScheduledItem::Detail
{
    using Callback = std::function<void(const TimerState&)>;

    std::weak_ptr<Element> Owner;
    // Shared so a run keeps the callback alive when it cancels its own item.
    std::shared_ptr<Callback> Run;
    int64_t StartMs = 0;
    int64_t DueMs = 0;
    int64_t LastRunMs = 0;
    int64_t PeriodMs = 0;
    bool Repeats = false;
    bool HasRun = false;
    bool Paused = false;
    bool Finished = false; // ran once without repeating, or cancelled, or its element died

    [[nodiscard]] bool IsLive() const { return !Finished && Run && !Owner.expired(); }
    void Finish()
    {
        Finished = true;
        Run.reset();
    }
};

namespace detail {

// The realtime now of the latest scheduler pass (any panel): the start time of items scheduled
// on a detached element, which has no panel clock to read.
[[nodiscard]] int64_t LatestSchedulerNowMs();
// Holds an item of a detached element until the element joins a panel; the next pass of any
// panel hands it to that panel's scheduler.
void ParkScheduledItem(std::shared_ptr<ScheduledItem::Detail> item);
// Makes an item owned by the element, not yet held by any scheduler.
[[nodiscard]] std::shared_ptr<ScheduledItem::Detail>
MakeScheduledItem(Element& owner, ScheduledItem::Detail::Callback callback, int64_t nowMs);

} // namespace detail

} // namespace Platform::Ui
