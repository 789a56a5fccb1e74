#include "App/Frame/ModalStack.h"

#include "Platform/Core/Log.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Casino::App {

namespace {

struct Entry
{
    // Weak: a sheet destroyed without Unregister must not be kept alive by the stack.
    std::weak_ptr<Platform::Ui::Element> Anchor;
    ModalStack::DismissFunction Dismiss;
    // Identity across a dismiss function that registers or unregisters sheets itself.
    uint64_t Id = 0;
};

struct StackState
{
    std::vector<Entry> Entries;
    uint64_t NextId = 0;
};

StackState& State()
{
    static StackState state;
    return state;
}

bool IsStale(const Entry& entry)
{
    const std::shared_ptr<Platform::Ui::Element> anchor = entry.Anchor.lock();
    return !anchor || !anchor->IsAttached();
}

void RemoveById(uint64_t id)
{
    std::erase_if(State().Entries, [id](const Entry& entry) { return entry.Id == id; });
}

} // namespace

void ModalStack::Prune()
{
    auto& entries = State().Entries;
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (IsStale(entries[i])) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ModalStack::Register(Platform::Ui::Element* anchor, DismissFunction dismiss)
{
    if (anchor == nullptr || !dismiss) return;
    Prune();
    StackState& state = State();
    state.Entries.push_back(Entry{anchor->weak_from_this(), std::move(dismiss), ++state.NextId});
}

void ModalStack::Unregister(const Platform::Ui::Element* anchor)
{
    if (anchor == nullptr) return;
    auto& entries = State().Entries;
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (entries[i].Anchor.lock().get() == anchor)
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Prune();
}

bool ModalStack::Dismiss()
{
    Prune();
    auto& entries = State().Entries;
    if (entries.empty()) return false;
    // Copied out: the function may close its sheet and unregister it, or open another.
    const uint64_t id = entries.back().Id;
    const DismissFunction dismiss = entries.back().Dismiss;
    bool closed = true;
    try {
        closed = dismiss();
    } catch (const std::exception& error) {
        Platform::Log::Exception(error, "[app] a sheet's back-key dismiss");
    } catch (...) {
        Platform::Log::Exception(std::current_exception(), "[app] a sheet's back-key dismiss");
    }
    if (closed) RemoveById(id);
    return true;
}

std::size_t ModalStack::Count()
{
    return State().Entries.size();
}

Platform::Ui::Element* ModalStack::Top()
{
    const auto& entries = State().Entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!IsStale(*it)) return it->Anchor.lock().get();
    }
    return nullptr;
}

void ModalStack::ResetForTests()
{
    State() = StackState{};
}

} // namespace Casino::App
