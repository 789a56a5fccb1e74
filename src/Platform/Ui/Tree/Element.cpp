/*
 * Keeps the retained element tree and records what each change makes stale. Adding, moving and
 * removing children funnel through AttachChild and DetachChild, which fix the parent link and
 * enabled flag first and tell the panel's handlers last. Changes to names, classes, sheets and
 * states mark style dirty and may have later siblings matched again. The dirty marks climb to the
 * ancestors, and MoveGenerations stamps the path to the root so that a renderer can tell which
 * subtrees changed.
 */
#include "Platform/Ui/Tree/Element.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleBounds.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>

namespace Platform::Ui {

// The inline style gets the element while members declared after it, such as _computed, are not
// yet constructed, so its constructor must not use them.
Element::Element() : _inline(*this) {}

Element::~Element()
{
    // A child held elsewhere outlives this element, so its parent link must be cut. It then counts
    // as a root, and its enabled state depends on its own flag alone.
    for (auto& child : _children) {
        child->_parent = nullptr;
        child->RefreshEnabledInHierarchy();
    }
}

void Element::SetName(std::string name)
{
    if (_name == name) return;
    _name = std::move(name);
    MatchInputsChanged();
}

void Element::AddClass(std::string_view name)
{
    if (name.empty() || HasClass(name)) return;
    _classes.emplace_back(name);
    ClassesChanged(std::span(&_classes.back(), 1));
}

void Element::RemoveClass(std::string_view name)
{
    const auto it = std::find(_classes.begin(), _classes.end(), name);
    if (it == _classes.end()) return;
    // Taken out before the erase, because ClassesChanged still needs the text to record it.
    const std::string removed = std::move(*it);
    _classes.erase(it);
    ClassesChanged(std::span(&removed, 1));
}

bool Element::ToggleClass(std::string_view name)
{
    if (HasClass(name)) {
        RemoveClass(name);
        return false;
    }
    AddClass(name);
    return true;
}

void Element::EnableClass(std::string_view name, bool enable)
{
    if (enable)
        AddClass(name);
    else
        RemoveClass(name);
}

void Element::ClearClasses()
{
    if (_classes.empty()) return;
    const std::vector<std::string> removed = std::move(_classes);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _classes.clear();
    ClassesChanged(removed);
}

bool Element::HasClass(std::string_view name) const
{
    return std::find(_classes.begin(), _classes.end(), name) != _classes.end();
}

Element* Element::ChildAt(std::size_t index) const
{
    return index < _children.size() ? _children[index].get() : nullptr;
}

void Element::Add(std::shared_ptr<Element> child)
{
    // Forwarding repeats until a container names itself, so nested content containers work. A null
    // child is ignored.
    Element* container = ContentContainer();
    if (container != this) {
        container->Add(std::move(child));
        return;
    }
    if (!child) return;
    AttachChild(_children.size(), std::move(child));
}

void Element::Insert(std::size_t index, std::shared_ptr<Element> child)
{
    Element* container = ContentContainer();
    if (container != this) {
        container->Insert(index, std::move(child));
        return;
    }
    if (!child) return;
    // An index past the end appends.
    AttachChild(std::min(index, _children.size()), std::move(child));
}

void Element::AttachChild(std::size_t index, std::shared_ptr<Element> child)
{
    if (child.get() == this || child->IsAncestorOf(*this)) return; // a cycle would leak the tree
    if (child->_parent == this) {
        // A move within the same parent keeps the element attached.
        const int from = IndexOf(*child);
        auto held = _children[static_cast<std::size_t>(from)];
        _children.erase(_children.begin() + from);
        // The erase shifted later children down by one. In A B C D, moving A to index 3 (in front
        // of C) erases slot 0 and inserts at 2, giving B C A D.
        if (static_cast<std::size_t>(from) < index) --index;
        _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())),
                         held);
        NotifyTreeChanged();
        return;
    }
    // A change of parent is a full detach followed by an attach, so handlers see both events even
    // when the two parents share a panel.
    if (child->_parent) child->RemoveFromHierarchy();
    // The reference stays valid after child is moved into the vector below.
    Element& added = *child;
    added._parent = this;
    added.RefreshEnabledInHierarchy();
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    added.MarkStyleDirty();
    added._layoutDirty = true;
    NotifyTreeChanged();
    // Comes last, so attach handlers find the element already linked into its parent.
    if (_panel) added.SetPanelRecursive(_panel);
}

void Element::Remove(Element& child)
{
    const int index = IndexOf(child);
    if (index >= 0) DetachChild(static_cast<std::size_t>(index));
}

void Element::RemoveAt(std::size_t index)
{
    if (index < _children.size()) DetachChild(index);
}

void Element::RemoveFromHierarchy()
{
    if (_parent) _parent->Remove(*this);
}

void Element::Clear()
{
    // Takes the last child each time and reads the size again, since detach handlers may change
    // the list.
    while (!_children.empty())
        DetachChild(_children.size() - 1);
}

void Element::DetachChild(std::size_t index)
{
    // Keep the child alive through its detach notifications.
    std::shared_ptr<Element> child = _children[index];
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    // The link and the enabled flag are settled before the panel is cleared, so detach handlers
    // see the child as already out of this parent.
    child->_parent = nullptr;
    child->RefreshEnabledInHierarchy();
    NotifyTreeChanged();
    if (child->_panel) child->SetPanelRecursive(nullptr);
}

int Element::IndexOf(const Element& child) const
{
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == &child) return static_cast<int>(i);
    return -1;
}

void Element::BringToFront()
{
    if (_parent) _parent->AttachChild(_parent->_children.size(), shared_from_this());
}

void Element::SendToBack()
{
    if (_parent) _parent->AttachChild(0, shared_from_this());
}

void Element::PlaceBehind(Element& sibling)
{
    if (!_parent || sibling._parent != _parent || &sibling == this) return;
    _parent->AttachChild(static_cast<std::size_t>(_parent->IndexOf(sibling)), shared_from_this());
}

void Element::PlaceInFront(Element& sibling)
{
    if (!_parent || sibling._parent != _parent || &sibling == this) return;
    _parent->AttachChild(static_cast<std::size_t>(_parent->IndexOf(sibling)) + 1, shared_from_this());
}

bool Element::IsAncestorOf(const Element& other) const
{
    for (const Element* p = other._parent; p; p = p->_parent)
        if (p == this) return true;
    return false;
}

void Element::NotifyTreeChanged()
{
    MarkLayoutDirty();
    MarkDirtyRepaint();
    // An arrival, departure or move can change what precedes any child, so all of them are matched
    // again.
    if (_childrenReadSiblings) RematchChildrenFrom(0);
}

void Element::MatchInputsChanged()
{
    ++_matchInputsVersion;
    MarkStyleDirty();
    RematchLaterSiblings();
}

void Element::ClassesChanged(std::span<const std::string> changed)
{
    // Must be read before MatchInputsChanged, whose MarkStyleDirty resets _classChangeOnly. On a
    // clean element, adding "a" and then removing "b" records both; if the name changes in
    // between, the flag is false at the second call and the class list no longer applies.
    const bool classesOnly = !_styleDirty || _classChangeOnly;
    MatchInputsChanged();
    if (!classesOnly) return;
    _classChangeOnly = true;
    for (const std::string& c : changed)
        if (std::find(_changedClasses.begin(), _changedClasses.end(), c) == _changedClasses.end())
            _changedClasses.push_back(c);
}

void Element::RematchLaterSiblings()
{
    if (_parent == nullptr || !_parent->_childrenReadSiblings) return;
    const int index = _parent->IndexOf(*this);
    if (index >= 0) _parent->RematchChildrenFrom(static_cast<std::size_t>(index) + 1);
}

void Element::RematchChildrenFrom(std::size_t index)
{
    for (std::size_t i = index; i < _children.size(); ++i) {
        Element& child = *_children[i];
        // Raised directly, because calling MatchInputsChanged on each child would walk the later
        // siblings again for every one.
        ++child._matchInputsVersion;
        child.MarkStyleDirty();
    }
}

void Element::SetPanelRecursive(Panel* panel)
{
    Panel* old = _panel;
    // Also ends the walk for a child that an attach handler added, since Add has already given it
    // this panel.
    if (old == panel) return;
    if (old && !panel) {
        // Children first leave, then the element, so a handler finds its subtree already gone.
        // A snapshot: a handler may remove or move siblings, which must not skip any child.
        const auto children = _children;
        for (const auto& child : children)
            if (child->_parent == this) child->SetPanelRecursive(nullptr);
        // The panel hears of the departure while _panel is still set; OnDetached and the event
        // handlers run once it is null.
        old->OnElementDetached(*this);
        _panel = nullptr;
        OnDetached();
        DetachFromPanelEvent detach;
        detach.SetTarget(this);
        detach.SetCurrentTarget(this);
        detach.SetPhase(PropagationPhase::AtTarget);
        InvokeCallbacks(detach);
        return;
    }
    _panel = panel;
    MarkStyleDirty();
    _layoutDirty = _repaintDirty = true;
    OnAttached();
    AttachToPanelEvent attach;
    attach.SetTarget(this);
    attach.SetCurrentTarget(this);
    attach.SetPhase(PropagationPhase::AtTarget);
    InvokeCallbacks(attach);
    // A snapshot, as above; children a handler adds are attached by Add itself.
    const auto children = _children;
    // Parent and panel are checked each time, because a handler may have moved the child or
    // detached this element meanwhile.
    for (const auto& child : children)
        if (child->_parent == this && _panel) child->SetPanelRecursive(_panel);
}

// Only a subtree whose effective flag flips is walked: a tree built or moved under enabled
// ancestors costs nothing here.
void Element::RefreshEnabledInHierarchy()
{
    // The parent's flag already sums up its own ancestors, so one look upward is enough. Parents
    // must therefore be refreshed before their children.
    const bool enabled = _enabledSelf && (!_parent || _parent->_enabledInHierarchy);
    if (enabled == _enabledInHierarchy) return;
    _enabledInHierarchy = enabled;
    for (const auto& child : _children)
        child->RefreshEnabledInHierarchy();
}

void Element::SetEnabled(bool enabled)
{
    if (_enabledSelf == enabled) return;
    _enabledSelf = enabled;
    RefreshEnabledInHierarchy();
    MarkStyleDirty();
    RematchLaterSiblings();
}

void Element::Focus()
{
    if (_panel && _focusable && EnabledInHierarchy()) _panel->SetFocus(this);
}

void Element::Blur()
{
    // Only the current holder gives up focus, so blurring one element never takes it from another.
    if (_panel && _panel->FocusedElement() == this) _panel->SetFocus(nullptr);
}

bool Element::HasFocus() const
{
    return _panel && _panel->FocusedElement() == this;
}

PseudoState Element::PseudoStates() const
{
    PseudoState states = _pseudo;
    if (!EnabledInHierarchy()) states = states | PseudoState::Disabled;
    return states;
}

void Element::SetPseudoState(PseudoState state, bool on)
{
    // With Hover and Focus set (1 | 4 = 5), clearing Hover gives 5 & ~1 = 4, and Focus stays.
    const PseudoState next = on ? (_pseudo | state) : (_pseudo & ~state);
    if (next == _pseudo) return;
    _pseudo = next;
    MarkStyleDirty();
    RematchLaterSiblings();
}

bool Element::Matches(std::string_view name, std::string_view className) const
{
    return (name.empty() || _name == name) && (className.empty() || HasClass(className));
}

std::vector<Element*> Element::QueryByClass(std::string_view className)
{
    return Query<Element>({}, className);
}

std::vector<Element*> Element::QueryByClassSuffix(std::string_view suffix)
{
    std::vector<Element*> all;
    Walk([&](Element& e) {
        // The size test keeps the subtraction from wrapping when a class is shorter than the
        // suffix. The break lists an element once however many of its classes match; an empty
        // suffix matches any element that has a class.
        for (const auto& c : e._classes)
            if (c.size() >= suffix.size() && std::string_view(c).substr(c.size() - suffix.size()) == suffix) {
                all.push_back(&e);
                break;
            }
    });
    return all;
}

void Element::Walk(const std::function<void(Element&)>& visit)
{
    WalkUntil([&](Element& e) {
        visit(e);
        return false;
    });
}

bool Element::WalkUntil(const std::function<bool(Element&)>& visit)
{
    // Parents are visited before their children, and a true result unwinds through every level
    // without visiting more.
    if (visit(*this)) return true;
    // Index-based: a visit may add children; a copy keeps removed ones alive while walked.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        auto child = _children[i];
        if (child->WalkUntil(visit)) return true;
    }
    return false;
}

void Element::AddStyleSheet(std::shared_ptr<const StyleSheet> sheet)
{
    // Sheets are compared by pointer, so two separate sheets with equal content both stay.
    if (!sheet || std::find(_sheets.begin(), _sheets.end(), sheet) != _sheets.end()) return;
    _sheets.push_back(std::move(sheet));
    MatchInputsChanged();
}

void Element::RemoveStyleSheet(const StyleSheet& sheet)
{
    const auto it =
        std::find_if(_sheets.begin(), _sheets.end(), [&](const auto& s) { return s.get() == &sheet; });
    if (it == _sheets.end()) return;
    _sheets.erase(it);
    MatchInputsChanged();
}

CallbackId Element::AddPaintCallback(PaintCallback callback)
{
    // Ids count up from 1 within this element and are not reused after a removal.
    const CallbackId id = ++_nextPaintId;
    _paintCallbacks.emplace_back(id, std::move(callback));
    MarkDirtyRepaint();
    return id;
}

void Element::RemovePaintCallback(CallbackId id)
{
    const auto it = std::find_if(_paintCallbacks.begin(), _paintCallbacks.end(),
                                 [&](const auto& p) { return p.first == id; });
    if (it == _paintCallbacks.end()) return;
    _paintCallbacks.erase(it);
    MarkDirtyRepaint();
}

void Element::ClearPaintCallbacks()
{
    if (_paintCallbacks.empty()) return;
    _paintCallbacks.clear();
    MarkDirtyRepaint();
}

void Element::RunPaintCallbacks(MeshGenerationContext& context)
{
    // A copy: a callback may change the chain; changes apply from the next repaint.
    const auto chain = _paintCallbacks;
    for (const auto& [id, callback] : chain)
        if (callback) callback(context);
}

ComputedStyle& Element::MutableComputed()
{
    // The change is noted when the reference is handed out, even if nothing is then written.
    // Writes through a reference kept for later go unnoticed, so ask for it anew each time.
    NoteChange();
    return _computed;
}

void Element::SetLayout(const Rect& rect)
{
    if (rect == _layout) return;
    _layout = rect;
    NoteChange();
}

void Element::MoveGenerations()
{
    static uint64_t next = 0;
    // One counter serves all elements. If a leaf takes 7, its ancestors' subtree generations
    // become 7 too, while their own generations stay as they were.
    _changeGeneration = ++next;
    // Every ancestor up to the root: a renderer skips a subtree only while its generation holds.
    for (Element* e = this; e; e = e->_parent)
        e->_subtreeChangeGeneration = _changeGeneration;
}

void Element::NoteChange()
{
    MoveGenerations();
    if (_panel) _panel->NoteChange();
}

void Element::MarkDirtyRepaint()
{
    _repaintDirty = true;
    NoteChange();
    if (_panel) _panel->RequestUpdate();
}

void Element::StepOpacity(float opacity)
{
    const float was = _computed.Opacity;
    _computed.Opacity = opacity;
    (void)StyleBounds::Clamp(_computed, PropertyId::Opacity);
    // Compared after clamping: stepping to 1.2 from 1 ends at 1 again, and nothing is marked.
    if (_computed.Opacity == was) return;
    _repaintDirty = true;
    // Not NoteChange, which would report a general change to the panel instead of an opacity step.
    MoveGenerations();
    if (_panel) _panel->NoteOpacityStep(*this);
}

void Element::MarkStyleDirty()
{
    _styleDirty = true;
    _classChangeOnly = false;
    // Stops at the first flagged ancestor, relying on that one's ancestors being flagged already.
    // This keeps repeated marks in one subtree cheap.
    for (Element* p = _parent; p && !p->_styleDirtyBelow; p = p->_parent)
        p->_styleDirtyBelow = true;
    NoteChange();
    if (_panel) _panel->RequestUpdate();
}

void Element::MarkLayoutDirty()
{
    // The same early stop: a dirty element is taken to have dirty ancestors, so code that sets
    // _layoutDirty directly must see that the parent chain is marked as well.
    for (Element* e = this; e && !e->_layoutDirty; e = e->_parent)
        e->_layoutDirty = true;
    _layoutDirty = true;
    NoteChange();
    if (_panel) _panel->RequestUpdate();
}

} // namespace Platform::Ui
