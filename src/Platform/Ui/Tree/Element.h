#pragma once

#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {

class Panel;
class StyleSheet;

namespace detail {
struct CallbackList; // EventCallbacks.cpp
struct StyleData;    // style engine's per-element state (matched rules, transitions)
struct LayoutData;   // layout engine's per-element cache
struct PaintData;    // renderer's per-element cache
} // namespace detail

enum class PickingMode : uint8_t
{
    Position,
    Ignore
};

enum class PseudoState : uint8_t
{
    None = 0,
    Hover = 1,
    Active = 2,
    Focus = 4,
    Checked = 8,
    Disabled = 16
};
constexpr PseudoState operator|(PseudoState a, PseudoState b)
{
    return PseudoState(uint8_t(a) | uint8_t(b));
}
constexpr PseudoState operator&(PseudoState a, PseudoState b)
{
    return PseudoState(uint8_t(a) & uint8_t(b));
}
constexpr PseudoState operator~(PseudoState a)
{
    return PseudoState(~uint8_t(a));
}

using CallbackId = uint64_t;
using PaintCallback = std::function<void(MeshGenerationContext&)>;

// A node of the retained UI tree. Elements are owned by their parent (shared_ptr children; a
// detached subtree is owned by whoever holds it) and created with std::make_shared. UI thread only.
class Element : public std::enable_shared_from_this<Element>
{
public:
    Element();
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // The type name style sheets select on ("VisualElement", "Label", "Button", ...).
    [[nodiscard]] virtual std::string_view TypeName() const { return "VisualElement"; }

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name);

    // Classes, in the order they were added.
    void AddClass(std::string_view name);
    void RemoveClass(std::string_view name);
    bool ToggleClass(std::string_view name); // returns whether the class is now present
    void EnableClass(std::string_view name, bool enable);
    void ClearClasses();
    [[nodiscard]] bool HasClass(std::string_view name) const;
    [[nodiscard]] const std::vector<std::string>& Classes() const { return _classes; }
    // Raised by every change of the name, the classes or the own style sheets: the style engine
    // keeps a match while it stands instead of a copy of what it matched on.
    [[nodiscard]] uint32_t MatchInputsVersion() const { return _matchInputsVersion; }
    // Said by the style engine when a rule's match for one of the children reads the siblings
    // before it ("A + B", "A ~ B"): a child that changes, arrives, leaves or moves then has the
    // children after it matched again. Stays set; costs nothing under parents no such rule reads.
    void NoteChildrenReadSiblings() const { _childrenReadSiblings = true; }

    // Tree. Add and Insert go to ContentContainer() (the element itself unless a control says
    // otherwise); hierarchy operations act on the real children. Adding an element that has a
    // parent moves it.
    [[nodiscard]] Element* Parent() const { return _parent; }
    [[nodiscard]] std::span<const std::shared_ptr<Element>> Children() const { return _children; }
    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] Element* ChildAt(std::size_t index) const;
    [[nodiscard]] virtual Element* ContentContainer() { return this; }
    void Add(std::shared_ptr<Element> child);
    void Insert(std::size_t index, std::shared_ptr<Element> child);
    void Remove(Element& child);
    void RemoveAt(std::size_t index);
    void RemoveFromHierarchy();
    void Clear();
    [[nodiscard]] int IndexOf(const Element& child) const; // -1 when not a child
    void BringToFront();
    void SendToBack();
    void PlaceBehind(Element& sibling);
    void PlaceInFront(Element& sibling);
    [[nodiscard]] std::shared_ptr<Element> Self() { return shared_from_this(); }
    [[nodiscard]] bool IsAncestorOf(const Element& other) const;

    [[nodiscard]] Panel* GetPanel() const { return _panel; }
    [[nodiscard]] bool IsAttached() const { return _panel != nullptr; }

    // Own enabled flag and the effective one (false when any ancestor is disabled). The effective
    // flag is kept up to date as elements move and change, so reading it walks no ancestors.
    [[nodiscard]] bool EnabledSelf() const { return _enabledSelf; }
    [[nodiscard]] bool EnabledInHierarchy() const { return _enabledInHierarchy; }
    void SetEnabled(bool enabled);

    [[nodiscard]] PickingMode Picking() const { return _picking; }
    void SetPickingMode(PickingMode mode) { _picking = mode; }
    [[nodiscard]] bool Focusable() const { return _focusable; }
    void SetFocusable(bool focusable) { _focusable = focusable; }
    // A layer repainted over a long run of frames above a busy scene (a win's wash): the renderer
    // keeps a copy of what lies beneath it and composes it, and what follows it, over that copy.
    [[nodiscard]] bool KeepsBeneath() const { return _keepsBeneath; }
    void SetKeepsBeneath(bool keeps) { _keepsBeneath = keeps; }
    void Focus();
    void Blur();
    [[nodiscard]] bool HasFocus() const;

    [[nodiscard]] std::any& UserData() { return _userData; }
    [[nodiscard]] const std::string& Tooltip() const { return _tooltip; }
    void SetTooltip(std::string text) { _tooltip = std::move(text); }

    [[nodiscard]] PseudoState PseudoStates() const; // Disabled is derived from the hierarchy
    void SetPseudoState(PseudoState state, bool on);

    // Queries over this element and its descendants, depth first, this element included.
    // An empty name or class matches anything.
    template <typename T = Element>
    [[nodiscard]] T* Q(std::string_view name = {}, std::string_view className = {})
    {
        T* found = nullptr;
        WalkUntil([&](Element& e) {
            if (auto* t = dynamic_cast<T*>(&e); t && e.Matches(name, className)) {
                found = t;
                return true;
            }
            return false;
        });
        return found;
    }
    template <typename T = Element>
    [[nodiscard]] std::vector<T*> Query(std::string_view name = {}, std::string_view className = {})
    {
        std::vector<T*> all;
        Walk([&](Element& e) {
            if (auto* t = dynamic_cast<T*>(&e); t && e.Matches(name, className)) all.push_back(t);
        });
        return all;
    }
    // Elements whose dynamic type is exactly T (not a subclass).
    template <typename T> [[nodiscard]] std::vector<T*> QueryExact()
    {
        std::vector<T*> all;
        Walk([&](Element& e) {
            if (typeid(e) == typeid(T)) all.push_back(static_cast<T*>(&e));
        });
        return all;
    }
    // The direct child whose dynamic type is exactly T, or null.
    template <typename T> [[nodiscard]] T* ChildOfExactType() const
    {
        for (const auto& c : _children) {
            const Element& child = *c; // typeid of a plain reference: no side effect to evaluate
            if (typeid(child) == typeid(T)) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    [[nodiscard]] std::vector<Element*> QueryByClass(std::string_view className);
    [[nodiscard]] std::vector<Element*> QueryByClassSuffix(std::string_view suffix);
    [[nodiscard]] bool Matches(std::string_view name, std::string_view className) const;
    void Walk(const std::function<void(Element&)>& visit);
    // Stops at the first visit that returns true; returns whether one did.
    bool WalkUntil(const std::function<bool(Element&)>& visit);

    // Style. Computed() is the current value of every property (mid-transition values while a
    // transition runs); Resolved() is what screens read as an element's resolved style.
    [[nodiscard]] InlineStyle& Style() { return _inline; }
    [[nodiscard]] const InlineStyle& Style() const { return _inline; }
    [[nodiscard]] const ComputedStyle& Computed() const { return _computed; }
    // For the style engine and transitions; tells the panel its pixels may have changed.
    [[nodiscard]] ComputedStyle& MutableComputed();
    [[nodiscard]] ResolvedStyle Resolved() const { return ResolvedStyle(*this); }
    void AddStyleSheet(std::shared_ptr<const StyleSheet> sheet);
    void RemoveStyleSheet(const StyleSheet& sheet);
    [[nodiscard]] const std::vector<std::shared_ptr<const StyleSheet>>& StyleSheets() const
    {
        return _sheets;
    }
    // Custom properties ("--name") after the cascade, as their declared text; null when unset.
    [[nodiscard]] const std::string* CustomProperty(std::string_view name) const;

    // Geometry (ElementGeometry.cpp). Layout(): the border box relative to the parent's border
    // box, before transforms; NaN sizes before the first layout.
    [[nodiscard]] Rect Layout() const { return _layout; }
    void SetLayout(const Rect& rect); // for the layout engine
    [[nodiscard]] Rect LocalBound() const { return {0, 0, _layout.Width, _layout.Height}; }
    [[nodiscard]] Rect ContentRect() const; // local, inside padding and borders
    [[nodiscard]] Rect PaddingRect() const; // local, inside borders
    // Parent space <- local space: position, then translate, rotate and scale about the origin.
    [[nodiscard]] Transform2D LocalTransform() const;
    [[nodiscard]] Transform2D WorldTransform() const; // panel space <- local space
    [[nodiscard]] Rect WorldBound() const;
    [[nodiscard]] Vec2 WorldToLocal(Vec2 p) const;
    [[nodiscard]] Vec2 LocalToWorld(Vec2 p) const;
    [[nodiscard]] Rect ChangeCoordinatesTo(const Element& destination, const Rect& rect) const;
    [[nodiscard]] Vec2 ChangeCoordinatesTo(const Element& destination, Vec2 point) const;
    // Text the layout engine measures for this element (labels, text fields); null for none.
    [[nodiscard]] virtual const std::string* MeasuredText() const { return nullptr; }

    // Events (EventCallbacks.cpp). A handler may register and unregister handlers, itself
    // included, while an event is dispatched; a removed one is not called afterwards.
    template <typename TEvent>
    CallbackId RegisterCallback(std::function<void(TEvent&)> handler, TrickleDown phase = TrickleDown::No)
    {
        return RegisterCallbackErased(TEvent::TypeId, phase,
                                      [h = std::move(handler)](EventBase& e) { h(static_cast<TEvent&>(e)); });
    }
    CallbackId RegisterCallbackErased(EventType type, TrickleDown phase,
                                      std::function<void(EventBase&)> handler);
    void UnregisterCallback(CallbackId id);
    [[nodiscard]] bool HasCallbacks(EventType type) const;
    // For the dispatcher: runs this element's handlers for the event's phase.
    void InvokeCallbacks(EventBase& event);
    // Dispatches through the element's panel (or to this element alone when detached).
    void SendEvent(EventBase& event);
    // Default actions after dispatch (Button clicks, TextField editing...).
    virtual void ExecuteDefaultAction(EventBase&) {}

    [[nodiscard]] ElementScheduler Schedule() { return ElementScheduler(*this); }

    // Painting: the chain of callbacks that draw this element's content over its background,
    // borders and text, in the order added.
    CallbackId AddPaintCallback(PaintCallback callback);
    void RemovePaintCallback(CallbackId id);
    void ClearPaintCallbacks();
    [[nodiscard]] bool HasPaintCallbacks() const { return !_paintCallbacks.empty(); }
    void RunPaintCallbacks(MeshGenerationContext& context);
    void MarkDirtyRepaint();
    // For transitions (the style engine's, or a test's standing in for one): sets the computed
    // opacity, brought into 0..1, as one step of a fade that changes nothing else of the element.
    // It is marked for repaint as MarkDirtyRepaint marks it, but its panel learns the change was
    // only that (Panel::NoteOpacityStep), so a renderer may compose it again without a walk.
    void StepOpacity(float opacity);

    // Moves with every change a renderer reads of this element (style, layout, inline style,
    // paint, children); the subtree's also with any descendant's. Unique across elements, so a
    // renderer that walked a subtree at its generation has nothing new to find in it.
    [[nodiscard]] uint64_t ChangeGeneration() const { return _changeGeneration; }
    [[nodiscard]] uint64_t SubtreeChangeGeneration() const { return _subtreeChangeGeneration; }
    // Moves both (and its ancestors' subtree ones) and tells the panel; for the engines.
    void NoteChange();

    // Dirty state read and cleared by the panel's engines.
    void MarkStyleDirty();
    void MarkLayoutDirty();
    [[nodiscard]] bool IsStyleDirty() const { return _styleDirty; }
    [[nodiscard]] bool HasDirtyStyleBelow() const { return _styleDirtyBelow; }
    [[nodiscard]] bool IsLayoutDirty() const { return _layoutDirty; }
    [[nodiscard]] bool IsRepaintDirty() const { return _repaintDirty; }
    void ClearStyleDirty()
    {
        _styleDirty = _styleDirtyBelow = false;
        _classChangeOnly = false;
        _changedClasses.clear();
    }
    // The classes added or removed since the last resolve when nothing else dirtied the element's
    // style; null when something else did (or it is clean). The engine restyles below it only
    // what a rule naming one of these classes can reach.
    [[nodiscard]] const std::vector<std::string>* ClassChangesOnly() const
    {
        return _styleDirty && _classChangeOnly ? &_changedClasses : nullptr;
    }
    void ClearLayoutDirty() { _layoutDirty = false; }
    void ClearRepaintDirty() { _repaintDirty = false; }

    // Engine-owned per-element state; created on first use by its engine.
    std::unique_ptr<detail::StyleData> StyleState;
    std::unique_ptr<detail::LayoutData> LayoutState;
    std::unique_ptr<detail::PaintData> PaintState;

protected:
    // Hooks for controls.
    virtual void OnAttached() {}
    virtual void OnDetached() {}

private:
    friend class Panel;
    // Moves the change generations (the element's, its ancestors' subtree ones) without telling the panel.
    void MoveGenerations();
    void SetPanelRecursive(Panel* panel);
    void DetachChild(std::size_t index);
    void AttachChild(std::size_t index, std::shared_ptr<Element> child);
    void NotifyTreeChanged();
    void RefreshEnabledInHierarchy();
    // The name, classes, sheets or states changed: this element is matched again, and so are the
    // siblings after it where the parent's children read their siblings.
    void MatchInputsChanged();
    // As MatchInputsChanged, for classes alone: remembers which, while nothing else is dirty.
    void ClassesChanged(std::span<const std::string> changed);
    void RematchLaterSiblings();
    void RematchChildrenFrom(std::size_t index);

    std::string _name;
    std::vector<std::string> _classes;
    uint32_t _matchInputsVersion = 0;
    mutable bool _childrenReadSiblings = false;
    Element* _parent = nullptr;
    std::vector<std::shared_ptr<Element>> _children;
    Panel* _panel = nullptr;
    bool _enabledSelf = true;
    bool _enabledInHierarchy = true;
    bool _focusable = false;
    bool _keepsBeneath = false;
    PickingMode _picking = PickingMode::Position;
    PseudoState _pseudo = PseudoState::None;
    bool _styleDirty = true;
    bool _styleDirtyBelow = true;
    bool _classChangeOnly = false;
    std::vector<std::string> _changedClasses;
    bool _layoutDirty = true;
    bool _repaintDirty = true;
    uint64_t _changeGeneration = 0;
    uint64_t _subtreeChangeGeneration = 0;
    std::any _userData;
    std::string _tooltip;
    InlineStyle _inline;
    ComputedStyle _computed;
    std::vector<std::shared_ptr<const StyleSheet>> _sheets;
    Rect _layout{0, 0, kUndefined, kUndefined};
    std::unique_ptr<detail::CallbackList> _callbacks;
    std::vector<std::pair<CallbackId, PaintCallback>> _paintCallbacks;
    CallbackId _nextPaintId = 0;
};

} // namespace Platform::Ui
