/*
 * Keeps sheet roots, held weakly, with their dismiss functions in order of registration, and hands
 * the back key to the newest. Registering, unregistering and dismissing prune stale entries along
 * the way, while the top lookup only skips them. Ids, not positions, tell entries apart across a
 * dismiss call.
 */
#include "App/Frame/SheetStack.h"

#include "Platform/Core/Log.h"
#include "Platform/Ui/Tree/Element.h"

#include <exception>
#include <utility>

namespace Casino::App {

bool SheetStack::IsStale(const Entry& entry)
{
    const std::shared_ptr<Platform::Ui::Element> anchor = entry.Anchor.lock();
    return !anchor || !anchor->IsAttached();
}

void SheetStack::Prune()
{
    // Runs backwards, so an erase shifts only entries already checked.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (IsStale(_entries[i])) _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SheetStack::Register(Platform::Ui::Element* anchor, DismissFunction dismiss)
{
    if (anchor == nullptr || !dismiss) return;
    Prune();
    // The new entry is not checked here, so a root may register before it is attached; the next
    // prune drops it if it is still detached.
    _entries.push_back(Entry{anchor->weak_from_this(), std::move(dismiss), ++_nextId});
}

void SheetStack::Unregister(const Platform::Ui::Element* anchor)
{
    if (anchor == nullptr) return;
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (_entries[i].Anchor.lock().get() == anchor)
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Prune();
}

bool SheetStack::Dismiss()
{
    Prune();
    if (_entries.empty()) return false;
    // Copied out: the function may close its sheet and unregister it, or open another.
    const uint64_t id = _entries.back().Id;
    const DismissFunction dismiss = _entries.back().Dismiss;
    // Stays true when dismiss throws, so the entry is removed below.
    bool closed = true;
    try {
        closed = dismiss();
    } catch (const std::exception& error) {
        Platform::Log::Exception(error, "[app] a sheet's back-key dismiss");
    } catch (...) {
        Platform::Log::Exception(std::current_exception(), "[app] a sheet's back-key dismiss");
    }
    // Searched by id because the last entry may by now be another sheet. If dismiss unregistered
    // its own sheet, nothing matches.
    if (closed) std::erase_if(_entries, [id](const Entry& entry) { return entry.Id == id; });
    return true;
}

Platform::Ui::Element* SheetStack::Top() const
{
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (!IsStale(*it)) return it->Anchor.lock().get();
    }
    return nullptr;
}

} // namespace Casino::App
