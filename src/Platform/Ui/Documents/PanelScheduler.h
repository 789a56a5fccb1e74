#pragma once

#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Platform::Ui {

// The scheduled items of one panel's elements. Items of detached elements wait (they are not
// lost); items of destroyed elements are dropped, as are paused items no handle holds any more. RunDue runs
// the items of elements attached to the panel that owns this scheduler; items of elements elsewhere move to
// where they belong.
class PanelScheduler
{
public:
    PanelScheduler();
    ~PanelScheduler();

    std::shared_ptr<ScheduledItem::Detail>
    Add(Element& owner, std::function<void(const TimerState&)> callback, int64_t nowMs);
    void RunDue(int64_t nowMs);
    [[nodiscard]] bool HasActive() const;
    // The earliest due time of an item this panel would run (paused ones and ones of elements
    // elsewhere wait for nothing); none when no such item is left.
    [[nodiscard]] std::optional<int64_t> NextDueMs() const;

private:
    [[nodiscard]] bool Holds(const Element& owner) const;
    [[nodiscard]] bool Wants(const std::shared_ptr<ScheduledItem::Detail>& item) const;
    void AdoptParked();
    void SettleAfterPass();

    std::vector<std::shared_ptr<ScheduledItem::Detail>> _items;
    bool _running = false; // a callback that updates the panel again must not re-enter the pass
};

} // namespace Platform::Ui
