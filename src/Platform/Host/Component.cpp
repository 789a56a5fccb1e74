/*
 * Passes a component's enable changes and destroy requests on to its owner's World, which acts on
 * them.
 */
#include "Platform/Host/Component.h"

#include "Platform/Host/GameObject.h"
#include "Platform/Host/World.h"

#include <stdexcept>

namespace Platform::Host {

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is stored first so that Refresh sees the new state; with no owner, just the flag
    // changes.
    if (_owner != nullptr && !_destroyed) _owner->World().Refresh(*this);
}

GameObject& Component::GameObject() const
{
    if (_owner == nullptr) throw std::logic_error("the component is destroyed or not attached");
    return *_owner;
}

void Component::Destroy()
{
    if (_owner == nullptr || _destroyed || _destroyRequested) return;
    _owner->World().RequestDestroy(*this);
}

} // namespace Platform::Host
