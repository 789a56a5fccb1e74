#pragma once

#include "Platform/Ui/Events/Events.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Ui::detail {

// One element's event handlers, in registration order. Handlers live behind shared_ptrs so a
// handler that registers more (growing the vector) or removes itself keeps running safely.
// Removal while dispatching only marks the entry; the vector is compacted once the outermost
// dispatch on this element returns.
struct CallbackList
{
    using Handler = std::function<void(EventBase&)>;

    struct Entry
    {
        uint64_t Id = 0;
        EventType Type = EventType::Count;
        TrickleDown Phase = TrickleDown::No;
        std::shared_ptr<Handler> Function;
        bool Removed = false;
    };

    std::vector<Entry> Entries;
    int DispatchDepth = 0;
    bool NeedsCompaction = false;
};

// Marks the start of one event's dispatch: handlers registered after it (anywhere on the path)
// first run on the next event. Ids grow monotonically, so the horizon is the last id handed out.
class DispatchHorizon
{
public:
    DispatchHorizon();
    ~DispatchHorizon();
    DispatchHorizon(const DispatchHorizon&) = delete;
    DispatchHorizon& operator=(const DispatchHorizon&) = delete;
    // The innermost dispatch's horizon, or 0 outside any dispatch.
    [[nodiscard]] static uint64_t Current();

private:
    uint64_t _saved;
};

} // namespace Platform::Ui::detail
