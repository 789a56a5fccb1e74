#include "Platform/Ui/Tree/Element.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>
#include <atomic>

namespace Platform::Ui {

namespace {

// Ids are unique across all elements, so an id kept past its element never names another's
// handler. Zero is never handed out.
std::atomic<CallbackId> gNextCallbackId{0};
thread_local CallbackId gHorizon = 0;

// Counts a dispatch on one list and compacts it when the outermost one ends, even on a throw.
class DispatchScope
{
public:
    explicit DispatchScope(detail::CallbackList& list) : _list(list) { ++_list.DispatchDepth; }
    ~DispatchScope()
    {
        if (--_list.DispatchDepth == 0 && _list.NeedsCompaction) {
            std::erase_if(_list.Entries, [](const detail::CallbackList::Entry& e) { return e.Removed; });
            _list.NeedsCompaction = false;
        }
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    detail::CallbackList& _list;
};

} // namespace

detail::DispatchHorizon::DispatchHorizon() : _saved(gHorizon)
{
    gHorizon = gNextCallbackId.load();
}

detail::DispatchHorizon::~DispatchHorizon()
{
    gHorizon = _saved;
}

uint64_t detail::DispatchHorizon::Current()
{
    return gHorizon;
}

CallbackId Element::RegisterCallbackErased(EventType type, TrickleDown phase,
                                           std::function<void(EventBase&)> handler)
{
    if (!handler) return 0;
    if (!_callbacks) _callbacks = std::make_unique<detail::CallbackList>();
    const CallbackId id = ++gNextCallbackId;
    _callbacks->Entries.push_back(
        {id, type, phase, std::make_shared<detail::CallbackList::Handler>(std::move(handler)), false});
    return id;
}

void Element::UnregisterCallback(CallbackId id)
{
    if (!_callbacks || id == 0) return;
    auto& entries = _callbacks->Entries;
    const auto it = std::find_if(entries.begin(), entries.end(), [id](const detail::CallbackList::Entry& e) {
        return e.Id == id && !e.Removed;
    });
    if (it == entries.end()) return;
    if (_callbacks->DispatchDepth > 0) {
        // Indexes of a running dispatch must stay valid; the running handler holds its own copy.
        it->Removed = true;
        it->Function.reset();
        _callbacks->NeedsCompaction = true;
        return;
    }
    entries.erase(it);
}

bool Element::HasCallbacks(EventType type) const
{
    if (!_callbacks) return false;
    return std::any_of(_callbacks->Entries.begin(), _callbacks->Entries.end(),
                       [type](const detail::CallbackList::Entry& e) { return !e.Removed && e.Type == type; });
}

void Element::InvokeCallbacks(EventBase& event)
{
    if (!_callbacks || _callbacks->Entries.empty()) return;
    // A handler may drop the last owner of this element; it lives until its handlers are done.
    const auto keepAlive = weak_from_this().lock();
    detail::CallbackList& list = *_callbacks;
    DispatchScope scope(list);
    // Handlers registered after the event started first run on the next event.
    const CallbackId started = detail::DispatchHorizon::Current();
    const CallbackId horizon = started != 0 ? started : gNextCallbackId.load();
    const std::size_t count = list.Entries.size();
    const auto runPass = [&](TrickleDown which) {
        for (std::size_t i = 0; i < count; ++i) {
            if (event.IsImmediatePropagationStopped()) return;
            const detail::CallbackList::Entry& entry = list.Entries[i];
            if (entry.Removed || entry.Id > horizon || entry.Type != event.Type() || entry.Phase != which)
                continue;
            const auto function = entry.Function;
            (*function)(event);
        }
    };
    switch (event.Phase()) {
    case PropagationPhase::TrickleDown:
        runPass(TrickleDown::Yes);
        break;
    case PropagationPhase::BubbleUp:
        runPass(TrickleDown::No);
        break;
    case PropagationPhase::None:
    case PropagationPhase::AtTarget:
        runPass(TrickleDown::Yes);
        runPass(TrickleDown::No);
        break;
    }
}

void Element::SendEvent(EventBase& event)
{
    if (_panel) {
        _panel->SendEvent(event, *this);
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    const detail::DispatchHorizon horizon;
    event.SetTarget(this);
    event.SetCurrentTarget(this);
    event.SetPhase(PropagationPhase::AtTarget);
    InvokeCallbacks(event);
    event.SetCurrentTarget(nullptr);
    event.SetPhase(PropagationPhase::None);
    if (!event.IsDefaultPrevented()) ExecuteDefaultAction(event);
}

} // namespace Platform::Ui
