/*
 * Pulses a set of tracked elements by toggling one class on all of them in step, leaving the fades
 * to their style transitions. Start waits for the container's first layout change, then BeginPulse
 * takes the beat from the first element's resolved transition duration. Done ends the group for
 * good and takes its elements out of the tree.
 */
#include "Feel/Depth/SkeletonGroup.h"

#include "Platform/Host/OnScreen.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Feel {

SkeletonGroup::SkeletonGroup(std::shared_ptr<Platform::Ui::Element> container)
    : _container(std::move(container))
{
}

SkeletonGroup::~SkeletonGroup()
{
    // Both the layout callback and the pulse capture this, so neither may outlive the group.
    StopWaiting();
    if (_pulse) _pulse->Cancel();
}

void SkeletonGroup::Track(std::shared_ptr<Platform::Ui::Element> element)
{
    // After Done a new element is ignored, as nothing would remove it later.
    if (element && !_done) _elements.push_back(std::move(element));
}

bool SkeletonGroup::IsPulsing() const
{
    return _pulse && _pulse->IsActive();
}

void SkeletonGroup::Start()
{
    // A pending wait or an existing pulse makes a repeated Start harmless; id 0 means not waiting.
    if (!_container || _elements.empty() || _done || _onLayout != 0 || _pulse) return;
    _onLayout = _container->RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](auto&) {
        // Unregistering first makes the wait one-shot, so later layout changes can't create a
        // second pulse.
        StopWaiting();
        BeginPulse();
    });
}

void SkeletonGroup::StopWaiting()
{
    if (_container && _onLayout != 0) _container->UnregisterCallback(_onLayout);
    _onLayout = 0;
}

void SkeletonGroup::BeginPulse()
{
    if (_done || _elements.empty()) return;
    const auto durations = _elements.front()->Resolved().TransitionDuration();
    if (durations.empty() || !std::isfinite(durations.front())) return;
    // The sheets give milliseconds; the pulse flips once per transition.
    const auto period = static_cast<int64_t>(durations.front());
    // The cast truncates: 600.7 beats every 600 ms, while 0.5 becomes 0 and gives no pulse.
    if (period < 1) return;
    _pulse = _container->Schedule()
                 .Execute([this] {
                     // Unseen, a flip would only start fades nobody watches, and keep the
                     // frames running; the beat picks up at the first tick one piece shows.
                     if (std::none_of(_elements.begin(), _elements.end(),
                                      [](const auto& piece) { return Platform::Host::CanBeSeen(*piece); }))
                         return;
                     _on = !_on;
                     for (const auto& piece : _elements)
                         piece->EnableClass(PulseClass, _on);
                 })
                 .Every(period);
}

void SkeletonGroup::Done()
{
    if (_done) return;
    _done = true;
    StopWaiting();
    if (_pulse) {
        _pulse->Cancel();
        _pulse.reset();
    }
    for (const auto& piece : _elements)
        piece->RemoveFromHierarchy();
    _elements.clear();
    // Only a skeleton block is removed; any other container the group was given stays in place.
    if (_container && _container->HasClass(BlockClass)) _container->RemoveFromHierarchy();
}

} // namespace Casino::Client::Feel
