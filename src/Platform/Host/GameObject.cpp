/*
 * Maintains the object tree and reports each change to the world, which brings component states up
 * to date. Methods here update their own flags and links first and call the world last, because
 * activity is computed from those links.
 */
#include "Platform/Host/GameObject.h"

#include "Platform/Host/World.h"

#include <algorithm>

namespace Platform::Host {

GameObject::GameObject(Host::World& world, std::string name, CreateToken /*token*/)
    : _world(&world), _name(std::move(name))
{
}

GameObject::~GameObject() = default;

// Walks up to the root on each call; nothing is cached, so an active child under an inactive
// parent gives false.
bool GameObject::ActiveInHierarchy() const
{
    for (const GameObject* at = this; at != nullptr; at = at->_parent) {
        if (!at->_activeSelf || at->_destroyed) return false;
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    _world->RefreshTree(*this);
}

void GameObject::SetParent(GameObject* parent)
{
    if (_destroyed) return;
    if (parent == _parent) return;
    if (parent != nullptr) {
        // Both checks come before any link changes, so a throw leaves the tree as it was.
        if (parent->_world != _world)
            throw std::invalid_argument("SetParent: the parent is in another world");
        // With A above B above C, moving A under C walks C, B, A, meets A and throws.
        if (parent->IsAncestorOrSelf(this))
            throw std::invalid_argument("SetParent: a cycle through " + _name);
    }
    if (_parent != nullptr) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent != nullptr) _parent->_children.push_back(this);
    // The new parent's activity may differ from the old one's.
    _world->RefreshTree(*this);
}

// Asks whether other is this object or one of its ancestors, not the reverse.
bool GameObject::IsAncestorOrSelf(const GameObject* other) const
{
    for (const GameObject* at = this; at != nullptr; at = at->_parent) {
        if (at == other) return true;
    }
    return false;
}

// Returns a snapshot of owning pointers, so callers can reparent or destroy children while looping
// over it.
std::vector<std::shared_ptr<GameObject>> GameObject::Children() const
{
    std::vector<std::shared_ptr<GameObject>> children;
    children.reserve(_children.size());
    for (GameObject* child : _children)
        children.push_back(child->shared_from_this());
    return children;
}

GameObject& GameObject::Root()
{
    GameObject* at = this;
    while (at->_parent != nullptr)
        at = at->_parent;
    return *at;
}

void GameObject::Attach(const std::shared_ptr<Component>& component)
{
    component->_owner = this;
    _components.push_back(component);
    // Owner and list entry must be set by now, as Refresh can run Awake, which may ask for its
    // object or sibling components.
    _world->Refresh(*component);
}

void GameObject::Destroy()
{
    if (_destroyed || _destroyRequested) return;
    _world->RequestDestroy(*this);
}

World& GameObject::World() const
{
    if (_world == nullptr) throw std::logic_error("the object is destroyed: " + _name);
    return *_world;
}

} // namespace Platform::Host
