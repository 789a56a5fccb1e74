#pragma once

#include <memory>

namespace Platform::Host {

class GameObject;
class World;

// Behaviour attached to a GameObject. Override the lifecycle hooks you need; the world calls
// them on the main thread, each at most once per transition:
// - Awake: once, when the object is first active (at AddComponent on an active object).
// - OnEnable / OnDisable: each time the component becomes live or stops being live (live: the
//   component is enabled and its object active in the hierarchy, and not destroyed).
// - Start: once, in the frame's start step before the component's first Update, when live.
// - Update: every frame while live and started.
// - OnDestroy: once, at the end of the frame in which it (or its object) was destroyed, when it
//   had woken.
// - OnApplicationPause / OnApplicationFocus / OnApplicationQuit: to components of active
//   objects that have woken, enabled or not.
// A hook that throws is logged and the frame goes on.
class Component : public std::enable_shared_from_this<Component>
{
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _live; }

    // The object it is attached to. Throws std::logic_error once the component is destroyed.
    [[nodiscard]] Host::GameObject& GameObject() const;
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }
    // Destroys this component at the end of the frame (its object stays).
    void Destroy();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Host::GameObject;
    friend class World;

    Host::GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
};

} // namespace Platform::Host
