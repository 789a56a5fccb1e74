/*
 * Ties a geometry callback on the watched element to the owner's time in a panel: construction and
 * attaching hook, detaching and destruction unhook, and _hooked keeps the two balanced.
 */
#include "Games/SlotsLantern/SlotsGeometryWatch.h"

#include "Platform/Ui/Events/Events.h"

#include <utility>

namespace Casino::Games::SlotsLantern {

SlotsGeometryWatch::SlotsGeometryWatch(Platform::Ui::Element& owner, Platform::Ui::Element* watched,
                                       std::function<void()> changed)
    : _changed(std::move(changed))
{
    // Held weakly, so watching does not keep the element alive.
    if (watched != nullptr) _watched = watched->weak_from_this();
    Hook();
    // These handlers live on the owner, of which the watch is a member.
    owner.RegisterCallback<Platform::Ui::DetachFromPanelEvent>([this](auto&) { Unhook(); });
    owner.RegisterCallback<Platform::Ui::AttachToPanelEvent>([this](auto&) { Hook(); });
}

SlotsGeometryWatch::~SlotsGeometryWatch()
{
    Unhook();
}

void SlotsGeometryWatch::Hook()
{
    // Construction hooks at once and a later attach calls again; a second registration would
    // overwrite the first id, which could then not be unregistered.
    if (_hooked) return;
    const auto watched = _watched.lock();
    if (!watched) return;
    _handler = watched->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { _changed(); });
    _hooked = true;
}

void SlotsGeometryWatch::Unhook()
{
    if (!_hooked) return;
    if (const auto watched = _watched.lock()) watched->UnregisterCallback(_handler);
    _hooked = false;
    _handler = 0;
}

} // namespace Casino::Games::SlotsLantern
