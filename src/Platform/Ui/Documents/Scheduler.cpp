/*
 * Implements the handles of scheduled callbacks and the queuing of new ones. A handle and a
 * scheduler share one item record, so calls on the handle edit fields that the next RunDue pass
 * reads. Execute gives the item to the scheduler of the owner's panel, or parks it while the owner
 * is in none, until a pass of the panel it joins adopts it.
 */
#include "Platform/Ui/Documents/Scheduler.h"

#include "Platform/Core/Log.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/PanelScheduler.h"
#include "Platform/Ui/Documents/detail/ScheduledItemDetail.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

void RequestUpdateOf(const ScheduledItem::Detail& item)
{
    if (const auto owner = item.Owner.lock(); owner && owner->GetPanel()) owner->GetPanel()->RequestUpdate();
}

} // namespace

ScheduledItem& ScheduledItem::StartingIn(int64_t delayMs)
{
    // The delay counts from scheduling, so it only moves a first run that has not happened.
    if (_detail && !_detail->Finished && !_detail->HasRun)
        _detail->DueMs = _detail->StartMs + std::max<int64_t>(0, delayMs);
    return *this;
}

ScheduledItem& ScheduledItem::Every(int64_t periodMs)
{
    if (!_detail || _detail->Finished) return *this;
    _detail->Repeats = true;
    _detail->PeriodMs = std::max<int64_t>(0, periodMs);
    // RunDue looks at Repeats after the callback returns, so a callback may call this during its
    // first run. Last run at 1000, period 16: due again at 1016.
    if (_detail->HasRun) _detail->DueMs = _detail->LastRunMs + _detail->PeriodMs;
    return *this;
}

void ScheduledItem::Pause()
{
    if (_detail) _detail->Paused = true;
}

void ScheduledItem::Resume()
{
    if (!_detail || !_detail->Paused) return;
    // DueMs kept its value during the pause, so an item that fell due meanwhile runs on the next
    // update.
    _detail->Paused = false;
    RequestUpdateOf(*_detail);
}

void ScheduledItem::Cancel()
{
    if (_detail) _detail->Finish();
}

bool ScheduledItem::IsActive() const
{
    return _detail && _detail->IsLive() && !_detail->Paused;
}

ScheduledItem ElementScheduler::Execute(std::function<void(const TimerState&)> callback)
{
    if (_owner.weak_from_this().expired()) {
        // Without a shared owner the item could outlive the element and call into freed memory.
        Log::Warning("ui scheduler: an element not made with std::make_shared (or still being constructed) "
                     "cannot schedule; the item never runs");
        auto dead = std::make_shared<ScheduledItem::Detail>();
        dead->Finish();
        return ScheduledItem(std::move(dead));
    }
    if (Panel* panel = _owner.GetPanel()) {
        auto item = panel->Scheduler().Add(_owner, std::move(callback), panel->NowMs());
        panel->RequestUpdate();
        return ScheduledItem(std::move(item));
    }
    // Without a panel to ask, the start time is the now of the latest scheduler pass, or 0 before
    // the first.
    auto item = detail::MakeScheduledItem(_owner, std::move(callback), detail::LatestSchedulerNowMs());
    detail::ParkScheduledItem(item);
    return ScheduledItem(std::move(item));
}

ScheduledItem ElementScheduler::Execute(std::function<void()> callback)
{
    // Wrapped in the lambda below, an empty callback would look callable and throw
    // std::bad_function_call when run.
    if (!callback) return Execute(std::function<void(const TimerState&)>{});
    return Execute(
        std::function<void(const TimerState&)>([run = std::move(callback)](const TimerState&) { run(); }));
}

} // namespace Platform::Ui
