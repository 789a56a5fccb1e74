#pragma once

#include "Platform/Ui/Scheduler.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Ui {

// The scheduled items of one panel's elements. Items of detached elements wait (they are not
// lost); items of destroyed elements are dropped.
class PanelScheduler
{
public:
    PanelScheduler();
    ~PanelScheduler();

    std::shared_ptr<ScheduledItem::Detail> Add(Element& owner, std::function<void(const TimerState&)> callback,
                                               int64_t nowMs);
    void RunDue(int64_t nowMs);
    [[nodiscard]] bool HasActive() const;

private:
    std::vector<std::shared_ptr<ScheduledItem::Detail>> _items;
};

}  // namespace Platform::Ui
