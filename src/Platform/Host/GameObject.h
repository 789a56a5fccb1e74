#pragma once

#include "Platform/Host/Component.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Host {

class World;

// A named object in the world: an active flag, components, an optional parent, and whether it
// survives scene loads. Made by World::CreateObject; main thread only. A destroyed object keeps
// its name for whoever still holds it, but has no components and no world.
class GameObject : public std::enable_shared_from_this<GameObject>
{
public:
    // Made by World::CreateObject only (the token is the world's).
    struct CreateToken
    {
    private:
        friend class Host::World;
        explicit CreateToken() = default;
    };
    GameObject(Host::World& world, std::string name, CreateToken token);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor active, and not destroyed.
    [[nodiscard]] bool ActiveInHierarchy() const;
    // Components turn live or stop (OnEnable / OnDisable), this object's first, then its children.
    void SetActive(bool active);

    // Whether the object (with its children) survives loading another scene. The root decides:
    // a child is kept or dropped with its root whatever its own flag says.
    [[nodiscard]] bool IsPersistent() const { return _persistent; }
    void SetPersistent(bool persistent) { _persistent = persistent; }

    [[nodiscard]] GameObject* Parent() const { return _parent; }
    // Moves under parent (null: to the root), last among its children. A parent in another
    // world, this object or one of its descendants throws std::invalid_argument.
    void SetParent(GameObject* parent);
    [[nodiscard]] std::vector<std::shared_ptr<GameObject>> Children() const;
    [[nodiscard]] GameObject& Root();

    // Attaches a new T(args...). On an active object Awake and OnEnable run before this returns
    // and Start runs in the next start step; on an inactive one they wait for activation.
    // Throws std::logic_error on a destroyed object.
    template <typename T, typename... Args> std::shared_ptr<T> AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        if (_destroyed) throw std::logic_error("AddComponent on a destroyed object: " + _name);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }

    // The first component of type T (or derived from it), enabled or not; null when none.
    template <typename T> [[nodiscard]] std::shared_ptr<T> GetComponent() const
    {
        for (const std::shared_ptr<Component>& component : _components) {
            if (auto typed = std::dynamic_pointer_cast<T>(component)) return typed;
        }
        return nullptr;
    }
    template <typename T> [[nodiscard]] std::vector<std::shared_ptr<T>> GetComponents() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const std::shared_ptr<Component>& component : _components) {
            if (auto typed = std::dynamic_pointer_cast<T>(component)) found.push_back(std::move(typed));
        }
        return found;
    }
    // In the order they were added.
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // Destroys the object and its children at the end of the frame (OnDisable, OnDestroy).
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }
    // The world it lives in; throws std::logic_error once destroyed.
    [[nodiscard]] Host::World& World() const;

private:
    friend class Host::World;
    friend class Component;

    void Attach(const std::shared_ptr<Component>& component);
    [[nodiscard]] bool IsAncestorOrSelf(const GameObject* other) const;

    Host::World* _world;
    std::string _name;
    bool _activeSelf = true;
    bool _persistent = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
    GameObject* _parent = nullptr;
    // Raw links are safe: destroying an object destroys its children and unlinks it first.
    std::vector<GameObject*> _children;
    std::vector<std::shared_ptr<Component>> _components;
};

} // namespace Platform::Host
