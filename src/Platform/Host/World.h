#pragma once

#include "Platform/Host/Component.h"
#include "Platform/Host/GameObject.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Host {

// Every object of the running scene and of the persistent ones, in creation order, and the
// lifecycle steps the frame loop runs on them. Main thread only.
class World
{
public:
    using ScenePopulator = std::function<void(World&)>;

    World();
    // Destroys every object left (OnDisable, OnDestroy).
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world owns it: the handle may be dropped.
    std::shared_ptr<GameObject> CreateObject(std::string name);

    // The first component of type T in creation order (objects, then their components). Only
    // objects active in the hierarchy unless includeInactive; disabled components count.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) const
    {
        for (const std::shared_ptr<GameObject>& object : _objects) {
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            if (auto found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const std::shared_ptr<GameObject>& object : _objects) {
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            for (auto& typed : object->GetComponents<T>())
                found.push_back(std::move(typed));
        }
        return found;
    }
    // The first object active in the hierarchy with this name; null when none.
    [[nodiscard]] std::shared_ptr<GameObject> Find(std::string_view name) const;
    // Every live object (active or not), in creation order.
    [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& Objects() const { return _objects; }

    // Destroys every object whose root is not persistent, names the new scene and runs populate
    // to build it. The first load runs the start hooks of both phases around that. Called during a frame, the
    // load waits for the end of that frame (after its deferred destroys).
    void LoadScene(std::string name, ScenePopulator populate = {});
    [[nodiscard]] const std::string& SceneName() const { return _sceneName; }
    [[nodiscard]] int SceneLoadCount() const { return _sceneLoads; }

    // The frame's steps, in the order the Application runs them.
    void BeginFrame() { _inFrame = true; }
    // Start for every live component not yet started, including those added by a Start.
    void RunPendingStarts();
    void UpdateAll();
    // Destroys what was destroyed during the frame, then performs a scene load asked for in it.
    void EndFrame();
    // The next frame has work of the world's own: a live component waits for its Start, or a
    // destroy or a scene load waits for the end of a frame.
    [[nodiscard]] bool HasFrameWork() const;

    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // Destroys every object now, persistent ones too.
    void DestroyAll();

private:
    friend class GameObject;
    friend class Component;

    struct PendingScene
    {
        std::string Name;
        ScenePopulator Populate;
    };

    // Brings a component's Awake / live state in line with its object and flag.
    void Refresh(Component& component);
    void RefreshTree(GameObject& object);
    void QueueStart(Component& component);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void RunDeferredDestroys();
    void PerformLoad(PendingScene scene);
    template <typename Hook> void Broadcast(std::string_view hookName, Hook&& hook);
    // Runs one hook of one component; an exception is logged with the hook and object names.
    template <typename Fn>
    static void Guarded(const Component& component, std::string_view hookName, Fn&& fn);

    std::vector<std::shared_ptr<GameObject>> _objects;
    // UpdateAll's snapshot buffers, empty between passes.
    std::vector<std::shared_ptr<GameObject>> _updateObjects;
    std::vector<std::shared_ptr<Component>> _updateComponents;
    std::vector<std::weak_ptr<Component>> _pendingStarts;
    std::vector<std::weak_ptr<GameObject>> _objectDestroys;
    std::vector<std::weak_ptr<Component>> _componentDestroys;
    std::optional<PendingScene> _pendingScene;
    std::string _sceneName;
    int _sceneLoads = 0;
    bool _inFrame = false;
};

} // namespace Platform::Host
