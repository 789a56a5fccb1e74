#include "Platform/Ui/Documents/PanelScheduler.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/detail/ScheduledItemDetail.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

using ItemPtr = std::shared_ptr<ScheduledItem::Detail>;

// UI-thread state shared by every panel's scheduler.
struct SchedulerGlobals
{
    std::vector<ItemPtr> Parked; // items whose element is in no panel (or not yet adopted)
    int64_t LatestNowMs = 0;
};

SchedulerGlobals& Globals()
{
    // One UI thread: plain state, no locking.
    static SchedulerGlobals globals;
    return globals;
}

// A handle may keep the item itself alive: the callback (and what it captured) goes now.
bool DropIfDead(ScheduledItem::Detail& item)
{
    if (item.IsLive()) return false;
    item.Finish();
    return true;
}

// A paused item that only a scheduler holds can never be resumed: its handles are gone (a
// loop paused and replaced on every feed event). Kept, such items piled up for as long as their
// element lived, each pass reading them all.
bool DropIfUnreachable(const ItemPtr& item)
{
    if (!item->Paused || item.use_count() != 1) return false;
    item->Finish();
    return true;
}

} // namespace

namespace detail {

int64_t LatestSchedulerNowMs()
{
    return Globals().LatestNowMs;
}

void ParkScheduledItem(std::shared_ptr<ScheduledItem::Detail> item)
{
    if (!item || DropIfDead(*item)) return;
    Globals().Parked.push_back(std::move(item));
}

std::shared_ptr<ScheduledItem::Detail>
MakeScheduledItem(Element& owner, ScheduledItem::Detail::Callback callback, int64_t nowMs)
{
    auto item = std::make_shared<ScheduledItem::Detail>();
    item->Owner = owner.weak_from_this();
    if (callback) item->Run = std::make_shared<ScheduledItem::Detail::Callback>(std::move(callback));
    item->StartMs = nowMs;
    item->DueMs = nowMs;
    return item;
}

} // namespace detail

PanelScheduler::PanelScheduler()
{
    // Touching the globals here makes them outlive every scheduler, static ones included, so the
    // destructor below may always park into them.
    (void)Globals();
}

PanelScheduler::~PanelScheduler()
{
    // Elements may outlive their panel and join another: their items wait for that.
    for (auto& item : _items)
        detail::ParkScheduledItem(std::move(item));
}

std::shared_ptr<ScheduledItem::Detail>
PanelScheduler::Add(Element& owner, std::function<void(const TimerState&)> callback, int64_t nowMs)
{
    auto item = detail::MakeScheduledItem(owner, std::move(callback), nowMs);
    if (item->IsLive()) _items.push_back(item);
    return item;
}

bool PanelScheduler::Holds(const Element& owner) const
{
    Panel* panel = owner.GetPanel();
    return panel && &panel->Scheduler() == this;
}

void PanelScheduler::AdoptParked()
{
    auto& parked = Globals().Parked;
    std::erase_if(parked, [this](const ItemPtr& item) {
        if (DropIfDead(*item) || DropIfUnreachable(item)) return true;
        const auto owner = item->Owner.lock();
        if (!owner || !Holds(*owner)) return false;
        _items.push_back(item);
        return true;
    });
}

void PanelScheduler::RunDue(int64_t nowMs)
{
    if (_running) return;
    _running = true;
    struct EndOfPass
    {
        bool& Running;
        ~EndOfPass() { Running = false; }
    } endOfPass{_running};
    Globals().LatestNowMs = nowMs;
    AdoptParked();

    // Items added by callbacks land past `count`, so they wait for the next update (as do parked
    // ones, adopted only at the start of a pass); indexes, not iterators: callbacks grow the list.
    const std::size_t count = _items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Most items are not due: their own fields tell so, without a reference to the item or a
        // look at its element's control block.
        if (const ScheduledItem::Detail& peek = *_items[i];
            peek.Finished || peek.Paused || nowMs < peek.DueMs)
            continue;
        const ItemPtr item = _items[i];
        if (!item->IsLive()) continue;
        const auto owner = item->Owner.lock(); // held through the callback
        if (!owner || !Holds(*owner)) continue;

        const int64_t since = item->HasRun ? item->LastRunMs : item->StartMs;
        const TimerState state{item->StartMs, nowMs, std::max<int64_t>(0, nowMs - since)};
        item->HasRun = true;
        item->LastRunMs = nowMs;
        // The period counts from this run: a late frame gives one late run, never a burst.
        if (item->Repeats) item->DueMs = nowMs + item->PeriodMs;
        const auto run = item->Run;
        (*run)(state);
        // Checked after the call: the callback may have made itself repeat, or cancelled itself.
        if (!item->Repeats) item->Finish();
    }
    SettleAfterPass();
}

void PanelScheduler::SettleAfterPass()
{
    std::erase_if(_items, [this](const ItemPtr& item) {
        if (DropIfDead(*item) || DropIfUnreachable(item)) return true;
        const auto owner = item->Owner.lock();
        if (!owner) return true;
        if (Holds(*owner)) return false;
        detail::ParkScheduledItem(item);
        return true;
    });
}

bool PanelScheduler::Wants(const ItemPtr& item) const
{
    if (!item->IsLive() || item->Paused) return false;
    const auto owner = item->Owner.lock();
    return owner && Holds(*owner);
}

bool PanelScheduler::HasActive() const
{
    const auto wants = [this](const ItemPtr& item) { return Wants(item); };
    return std::any_of(_items.begin(), _items.end(), wants) ||
           std::any_of(Globals().Parked.begin(), Globals().Parked.end(), wants);
}

std::optional<int64_t> PanelScheduler::NextDueMs() const
{
    std::optional<int64_t> earliest;
    const auto consider = [&](const std::vector<ItemPtr>& items) {
        for (const ItemPtr& item : items)
            if (Wants(item) && (!earliest || item->DueMs < *earliest)) earliest = item->DueMs;
    };
    consider(_items);
    consider(Globals().Parked); // adopted by this panel's next pass
    return earliest;
}

} // namespace Platform::Ui
