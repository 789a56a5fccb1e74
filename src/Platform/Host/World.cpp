/*
 * Drives the life of objects and their components: creation, Awake, enabling, Start, Update,
 * destruction and scene changes. Within a frame, destroys and scene loads are only recorded, and
 * EndFrame carries them out, destroys first. Component hooks run through one guard that logs
 * exceptions, and the state flags are set before the hook they belong to, so a hook that calls
 * back into the world sees the new state. Walks over objects and components use copies wherever a
 * hook could change the lists.
 */
#include "Platform/Host/World.h"

#include "Platform/Core/Log.h"
#include "Platform/Host/StartHooks.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Platform::Host {

namespace {

// An OnDestroy that keeps creating objects must not hold the shutdown forever.
constexpr int kMaxDestroyAllPasses = 8;

} // namespace

template <typename Fn> void World::Guarded(const Component& component, std::string_view hookName, Fn&& fn)
{
    // Nothing thrown by a hook leaves this method, so the walk that called it goes on with the
    // next component.
    try {
        fn();
    } catch (const std::exception& error) {
        const std::string owner = component._owner != nullptr ? component._owner->Name() : std::string("?");
        Log::Exception(error, "[host] " + std::string(hookName) + " of a component on " + owner);
    } catch (...) {
        Log::Exception(std::current_exception(), "[host] " + std::string(hookName) + " of a component");
    }
}

World::World() = default;

World::~World()
{
    DestroyAll();
}

std::shared_ptr<GameObject> World::CreateObject(std::string name)
{
    auto object = std::make_shared<GameObject>(*this, std::move(name), GameObject::CreateToken{});
    _objects.push_back(object);
    return object;
}

std::shared_ptr<GameObject> World::Find(std::string_view name) const
{
    for (const std::shared_ptr<GameObject>& object : _objects) {
        if (object->Name() == name && object->ActiveInHierarchy()) return object;
    }
    return nullptr;
}

// Awake runs once, the first time the owner is active, even if the component itself is disabled.
// After that the component is live only while it is awoken, enabled, not destroyed and on an
// active object, and each change of that state runs OnEnable or OnDisable.
void World::Refresh(Component& component)
{
    GameObject* owner = component._owner;
    if (owner == nullptr || component._destroyed) return;
    if (!component._awoken && owner->ActiveInHierarchy()) {
        // Set before the call, so a Refresh triggered from inside Awake does not run Awake a
        // second time.
        component._awoken = true;
        Guarded(component, "Awake", [&] { component.Awake(); });
    }
    // Awake may have changed any of these.
    const bool live = component._awoken && !component._destroyed && component._enabled &&
                      component._owner != nullptr && component._owner->ActiveInHierarchy();
    // Also ends a repeated Refresh. Disabling a component on an inactive object compares false
    // with false, so no OnDisable runs without an OnEnable before it.
    if (live == component._live) return;
    component._live = live;
    if (live) {
        QueueStart(component);
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void World::RefreshTree(GameObject& object)
{
    // Copies: a hook may add or remove components and children while we walk.
    std::vector<std::shared_ptr<Component>> components = object._components;
    // Going down, the last added goes first: a component leans on those added before it (a game
    // screen on the document view whose elements it holds), as destructors run in reverse.
    if (!object.ActiveInHierarchy()) std::reverse(components.begin(), components.end());
    // A component that an earlier hook destroyed has no owner any more, and Refresh skips it.
    for (const std::shared_ptr<Component>& component : components)
        Refresh(*component);
    for (const std::shared_ptr<GameObject>& child : object.Children())
        RefreshTree(*child);
}

// Queues a component once, however often it is switched off and on before its first Start. The
// queue holds weak references, so waiting does not keep a component alive.
void World::QueueStart(Component& component)
{
    if (component._started || component._startQueued) return;
    component._startQueued = true;
    _pendingStarts.push_back(component.weak_from_this());
}

void World::RunPendingStarts()
{
    std::vector<std::weak_ptr<Component>> waiting;
    // Index loop: a Start may queue more, and those start in this same step.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        // Locked into a local, because a Start that queues another component may reallocate the
        // list under this loop.
        const std::shared_ptr<Component> component = _pendingStarts[i].lock();
        if (!component || component->_destroyed || component->_started) continue;
        // Its _startQueued flag stays set here, so enabling it again does not add a second entry
        // beside the one kept in waiting.
        if (!component->_live) {
            // Disabled again before its first frame: it starts when it is live once more.
            waiting.push_back(component);
            continue;
        }
        component->_started = true;
        component->_startQueued = false;
        Guarded(*component, "Start", [&] { component->Start(); });
    }
    // Only the components still waiting remain; entries that started, were destroyed or have
    // expired drop out here.
    _pendingStarts = std::move(waiting);
}

bool World::HasFrameWork() const
{
    if (_pendingScene || !_objectDestroys.empty() || !_componentDestroys.empty()) return true;
    // The same conditions under which RunPendingStarts would call Start. A disabled component
    // still in the queue is no reason for another frame.
    return std::any_of(_pendingStarts.begin(), _pendingStarts.end(), [](const auto& weak) {
        const std::shared_ptr<Component> component = weak.lock();
        return component && !component->_destroyed && !component->_started && component->_live;
    });
}

void World::UpdateAll()
{
    // Snapshots, so an Update that adds or destroys objects or components leaves the pass as it
    // began. Their buffers are kept between frames (taken, so a nested pass gets its own), so a
    // frame allocates nothing for them.
    std::vector<std::shared_ptr<GameObject>> objects = std::exchange(_updateObjects, {});
    std::vector<std::shared_ptr<Component>> components = std::exchange(_updateComponents, {});
    objects.assign(_objects.begin(), _objects.end());
    for (const std::shared_ptr<GameObject>& object : objects) {
        // Asked when the object's turn comes, so an object deactivated by an earlier Update is
        // skipped in this same pass.
        if (!object->ActiveInHierarchy()) continue;
        // Taken per object, so a component added to a later object during the pass is in the copy,
        // but it is skipped until it has started.
        components.assign(object->_components.begin(), object->_components.end());
        for (const std::shared_ptr<Component>& component : components) {
            // Checked per component: an earlier Update may have disabled or destroyed it.
            if (!component->_live || !component->_started) continue;
            Guarded(*component, "Update", [&] { component->Update(); });
        }
    }
    // Emptied before they are kept: what was destroyed in the pass goes now, not next frame.
    components.clear();
    objects.clear();
    _updateComponents = std::move(components);
    _updateObjects = std::move(objects);
}

void World::EndFrame()
{
    RunDeferredDestroys();
    // Cleared after the destroys, so a LoadScene called from an OnDestroy is still recorded and
    // picked up just below. Cleared before the load, so a LoadScene called while the new scene is
    // built runs at once.
    _inFrame = false;
    if (_pendingScene) {
        PendingScene scene = std::move(*_pendingScene);
        // A moved-from optional still holds a value; without the reset the same load would run
        // again at the end of the next frame.
        _pendingScene.reset();
        PerformLoad(std::move(scene));
    }
}

// The object keeps its place and its components until RunDeferredDestroys. Asking twice is
// harmless: the second entry finds it expired or already destroyed.
void World::RequestDestroy(GameObject& object)
{
    object._destroyRequested = true;
    _objectDestroys.push_back(object.weak_from_this());
}

void World::RequestDestroy(Component& component)
{
    component._destroyRequested = true;
    _componentDestroys.push_back(component.weak_from_this());
}

void World::RunDeferredDestroys()
{
    // OnDestroy may destroy more: keep going until nothing is left.
    while (!_objectDestroys.empty() || !_componentDestroys.empty()) {
        // Taken out of the member first, so hooks can add new requests while this batch is walked;
        // the outer loop then handles those. Components go before objects in each round.
        std::vector<std::weak_ptr<Component>> components = std::exchange(_componentDestroys, {});
        for (const std::weak_ptr<Component>& weak : components) {
            if (const std::shared_ptr<Component> component = weak.lock()) DestroyNow(*component);
        }
        std::vector<std::weak_ptr<GameObject>> objects = std::exchange(_objectDestroys, {});
        for (const std::weak_ptr<GameObject>& weak : objects) {
            if (const std::shared_ptr<GameObject> object = weak.lock()) DestroyNow(*object);
        }
    }
}

void World::DestroyNow(Component& component)
{
    if (component._destroyed || component._owner == nullptr) return;
    // The owner's list may hold the last other reference, so this one keeps the component valid
    // until the method returns.
    const std::shared_ptr<Component> keep = component.shared_from_this();
    // Marked first, so a hook that leads back here for the same component returns at the top.
    component._destroyed = true;
    if (component._live) {
        component._live = false;
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
    // A component that never had its Awake gets no OnDestroy either.
    if (component._awoken) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    std::erase(component._owner->_components, keep);
    component._owner = nullptr;
}

// Destroys an object with everything below it. With components A then B the order is B OnDisable,
// A OnDisable, B OnDestroy, A OnDestroy, then the children, and only then are the links cut.
void World::DestroyNow(GameObject& object)
{
    if (object._destroyed) return;
    const std::shared_ptr<GameObject> keep = object.shared_from_this();
    object._destroyed = true;
    // The last added goes first, as when the object is deactivated.
    std::vector<std::shared_ptr<Component>> components = object._components;
    std::reverse(components.begin(), components.end());
    for (const std::shared_ptr<Component>& component : components) {
        component->_destroyed = true;
        if (component->_live) {
            component->_live = false;
            Guarded(*component, "OnDisable", [&] { component->OnDisable(); });
        }
    }
    // A second loop, so every component of the object is out of its live state before the first
    // OnDestroy runs.
    for (const std::shared_ptr<Component>& component : components) {
        if (component->_awoken) Guarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
    for (const std::shared_ptr<GameObject>& child : object.Children())
        DestroyNow(*child);
    if (object._parent != nullptr) std::erase(object._parent->_children, &object);
    object._parent = nullptr;
    // Owners are cleared only now, so the hooks above could still reach their object.
    for (const std::shared_ptr<Component>& component : components)
        component->_owner = nullptr;
    object._components.clear();
    object._world = nullptr;
    std::erase(_objects, keep);
}

void World::LoadScene(std::string name, ScenePopulator populate)
{
    PendingScene scene{std::move(name), std::move(populate)};
    if (_inFrame) {
        // A later request in the same frame wins.
        _pendingScene = std::move(scene);
        return;
    }
    PerformLoad(std::move(scene));
}

void World::PerformLoad(PendingScene scene)
{
    const bool first = _sceneLoads == 0;
    if (first) StartHooks::RunOnce(StartPhase::BeforeSceneLoad);
    // Collected first, because DestroyNow erases from _objects. Only the root's _persistent flag
    // counts; children share the fate of their root.
    std::vector<std::shared_ptr<GameObject>> leaving;
    for (const std::shared_ptr<GameObject>& object : _objects) {
        if (object->_parent == nullptr && !object->_persistent) leaving.push_back(object);
    }
    for (const std::shared_ptr<GameObject>& object : leaving)
        DestroyNow(*object);
    // Changed after the old objects are gone and before populate runs: OnDestroy hooks still read
    // the old name, the new scene reads its own.
    _sceneName = std::move(scene.Name);
    ++_sceneLoads;
    if (scene.Populate) {
        try {
            // If this throws a std::exception, the objects built so far stay, the load still
            // counts and the AfterSceneLoad hooks still run.
            scene.Populate(*this);
        } catch (const std::exception& error) {
            Log::Exception(error, "[host] building the scene " + _sceneName);
        }
    }
    if (first) StartHooks::RunOnce(StartPhase::AfterSceneLoad);
}

template <typename Hook> void World::Broadcast(std::string_view hookName, Hook&& hook)
{
    const std::vector<std::shared_ptr<GameObject>> objects = _objects;
    for (const std::shared_ptr<GameObject>& object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        const std::vector<std::shared_ptr<Component>> components = object->_components;
        for (const std::shared_ptr<Component>& component : components) {
            // Unlike Update, this asks only for Awake, so disabled components and those not yet
            // started are told as well.
            if (!component->_awoken || component->_destroyed) continue;
            Guarded(*component, hookName, [&] { hook(*component); });
        }
    }
}

void World::BroadcastPause(bool paused)
{
    Broadcast("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastFocus(bool focused)
{
    Broadcast("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::BroadcastQuit()
{
    Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

void World::DestroyAll()
{
    _pendingScene.reset();
    // Roots only: children go with them. Repeat in case an OnDestroy created objects.
    for (int pass = 0; pass < kMaxDestroyAllPasses && !_objects.empty(); ++pass) {
        std::vector<std::shared_ptr<GameObject>> roots;
        for (const std::shared_ptr<GameObject>& object : _objects) {
            if (object->_parent == nullptr) roots.push_back(object);
        }
        for (const std::shared_ptr<GameObject>& root : roots)
            DestroyNow(*root);
    }
    if (!_objects.empty()) {
        Log::Warning("[host] objects made while the world was torn down were dropped without OnDestroy");
        // Handles held elsewhere may outlive the world, so the leftovers are cut from it and from
        // each other before the list is dropped.
        for (const std::shared_ptr<GameObject>& object : _objects) {
            for (const std::shared_ptr<Component>& component : object->_components) {
                component->_destroyed = true;
                component->_live = false;
                component->_owner = nullptr;
            }
            object->_destroyed = true;
            object->_components.clear();
            object->_children.clear();
            object->_parent = nullptr;
            object->_world = nullptr;
        }
        _objects.clear();
    }
    _pendingStarts.clear();
    _objectDestroys.clear();
    _componentDestroys.clear();
}

} // namespace Platform::Host
