/*
 * Turns pointer, wheel and key input into events on one panel's tree. A pointer event goes to the
 * element that captured the pointer, or else usually to the one picked under it, and SendEvent
 * carries it down to the target, back up, and then to the default action. What must last between
 * events (position, press, hover and active chains) sits in _pointers as raw pointers, which
 * OnElementDetached clears when a subtree leaves. Handlers may change the tree during any send, so
 * the methods hold owners across it and check the panel again before going on.
 */
#include "Platform/Ui/Documents/Panel.h"

#include "Platform/Ui/Events/detail/CallbackList.h"
#include "Platform/Ui/Events/detail/PointerEvents.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

// The result keeps the element alive while the caller holds it. It is null for a null pointer and
// for an element that no shared_ptr owns.
std::shared_ptr<Element> Keep(Element* element)
{
    return element ? element->weak_from_this().lock() : nullptr;
}

// The topmost pickable element of a subtree at a point given in the parent's space. Children
// are tried last-first (drawn last, so on top). Ignore passes the point through to what lies
// below but lets its children be picked; display none and visibility hidden hide the subtree;
// overflow hidden clips the children to the padding box.
Element* PickIn(Element& element, Vec2 parentPoint)
{
    const ComputedStyle& style = element.Computed();
    if (style.Display == Display::None || style.Visibility == Visibility::Hidden) return nullptr;
    // Each level undoes only its own transform, so nested moves and scales are resolved by the
    // recursion.
    const Vec2 local = element.LocalTransform().Inverse().Apply(parentPoint);
    // This return comes before the element's own test too, so a point on the border of a clipping
    // element picks neither it nor its children.
    if (style.Overflow == Overflow::Hidden && !element.PaddingRect().Contains(local)) return nullptr;
    const auto children = element.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Element* hit = PickIn(**it, local)) return hit;
    // Tested after the children and not before, so a child that reaches outside its parent can
    // still be picked when the parent does not clip.
    if (element.Picking() == PickingMode::Position && element.LocalBound().Contains(local)) return &element;
    return nullptr;
}

// The chain from the outermost ancestor below the root down to the element.
std::vector<Element*> ChainBelowRoot(Element* element, const Element& root)
{
    // The root is left out, so it never takes part in hover or active states; a null element or
    // the root itself gives an empty chain.
    std::vector<Element*> chain;
    for (Element* e = element; e && e != &root; e = e->Parent())
        chain.push_back(e);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

Element* CommonAncestor(Element* a, Element* b)
{
    if (!a || !b) return nullptr;
    // The first match on the way up is the nearest one. A label and an icon in the same button
    // give the button, and an element paired with its own descendant gives the element.
    for (Element* e = a; e; e = e->Parent())
        if (e == b || e->IsAncestorOf(*b)) return e;
    return nullptr;
}

bool Inside(const Element* candidate, const Element& subtree)
{
    return candidate && (candidate == &subtree || subtree.IsAncestorOf(*candidate));
}

int PointerIdOf(EventBase& event)
{
    // Stays 0 for an event that has no pointer fields.
    int id = 0;
    detail::VisitPointer(event, [&](auto& p) { id = p.PointerId; });
    return id;
}

} // namespace

Element* Panel::Pick(Vec2 position)
{
    Element* hit = PickIn(*_root, position);
    // The root stands for the panel itself: an empty spot lets input through to the panels below.
    return hit == _root.get() ? nullptr : hit;
}

void Panel::SendEvent(EventBase& event, Element& target)
{
    // Most events have no listener on their path (a first layout sends one geometry change per
    // element): then only the default action runs, without building the path.
    // An event of the target alone (geometry, attach) asks no ancestor, so a first layout costs
    // the number of elements, not that times their depth.
    const bool alone = !event.TricklesDown() && !event.Bubbles();
    bool listened = target.HasCallbacks(event.Type());
    for (const Element* e = target.Parent(); e && !listened && !alone; e = e->Parent())
        listened = e->HasCallbacks(event.Type());
    if (!listened) {
        const std::shared_ptr<Element> keepAlive = target.weak_from_this().lock();
        const detail::DispatchHorizon horizon;
        event.SetTarget(&target);
        // No handler runs on this path, but the default action still gets a position in the
        // target's own space.
        if (Vec2 position; detail::VisitPointer(event, [&](auto& p) { position = p.Position; })) {
            const Vec2 local = target.WorldToLocal(position);
            detail::VisitPointer(event, [&](auto& p) { p.LocalPosition = local; });
        }
        target.ExecuteDefaultAction(event);
        return;
    }
    // Hold the whole path: a handler may remove any of it from the tree or drop its last owner.
    std::vector<Element*> path;
    std::vector<std::shared_ptr<Element>> keepAlive;
    // An event of the target alone ends the loop after one step, leaving a path of just the
    // target.
    for (Element* e = &target; e; e = alone ? nullptr : e->Parent()) {
        path.push_back(e);
        if (auto owned = e->weak_from_this().lock()) keepAlive.push_back(std::move(owned));
    }
    std::reverse(path.begin(), path.end());
    // Fixes which handlers this event can reach: one registered while it travels waits for the
    // next event, even on an element further along the path. A nested send sets its own horizon
    // and restores this one when it ends.
    const detail::DispatchHorizon horizon;

    Vec2 position;
    const bool isPointer = detail::VisitPointer(event, [&](auto& p) { position = p.Position; });
    const auto visit = [&](Element* element, PropagationPhase phase) {
        event.SetCurrentTarget(element);
        event.SetPhase(phase);
        // The conversion is done afresh for each element that listens, always from the position
        // read before the first handler ran.
        if (isPointer && element->HasCallbacks(event.Type())) {
            const Vec2 local = element->WorldToLocal(position);
            detail::VisitPointer(event, [&](auto& p) { p.LocalPosition = local; });
        }
        element->InvokeCallbacks(event);
    };

    event.SetTarget(&target);
    // The target is last in the path, so this is also its index. For root, box, button it is 2:
    // the way down visits 0 and 1, then comes the target, and the way up visits 1 and 0.
    const std::size_t ancestors = path.size() - 1;
    if (event.TricklesDown())
        for (std::size_t i = 0; i < ancestors && !event.IsPropagationStopped(); ++i)
            visit(path[i], PropagationPhase::TrickleDown);
    // Stopping on the way down keeps the event from the target as well as from the way up.
    if (!event.IsPropagationStopped()) visit(&target, PropagationPhase::AtTarget);
    if (event.Bubbles())
        for (std::size_t i = ancestors; i-- > 0 && !event.IsPropagationStopped();)
            visit(path[i], PropagationPhase::BubbleUp);
    event.SetCurrentTarget(nullptr);
    event.SetPhase(PropagationPhase::None);

    // Only PreventDefault holds back the default action; stopping propagation does not.
    if (event.IsDefaultPrevented()) return;
    // The last handler may have been an ancestor's, so LocalPosition is put back into the target's
    // space.
    if (isPointer) {
        const Vec2 local = target.WorldToLocal(position);
        detail::VisitPointer(event, [&](auto& p) { p.LocalPosition = local; });
    }
    target.ExecuteDefaultAction(event);
}

bool Panel::DispatchPointer(EventBase& pointerEvent, Vec2 position)
{
    switch (pointerEvent.Type()) {
    case EventType::PointerDown:
    case EventType::PointerMove:
    case EventType::PointerUp:
    case EventType::PointerCancel:
    case EventType::Wheel:
        break;
    default:
        return false; // enter, leave and click are the dispatcher's own
    }
    if (!detail::VisitPointer(pointerEvent, [&](auto& p) { p.Position = position; })) return false;
    const int id = PointerIdOf(pointerEvent);
    // Creates the pointer's entry if it is new. The methods below read the position back from it,
    // and ForgetPointerIfIdle removes it once nothing needs it.
    _pointers[id].Position = position;
    bool touch = false;
    detail::VisitPointer(pointerEvent, [&](auto& p) { touch = p.Kind == PointerKind::Touch; });
    switch (pointerEvent.Type()) {
    case EventType::PointerDown:
        return DispatchPointerDown(pointerEvent, id);
    case EventType::PointerMove:
        return DispatchPointerMove(pointerEvent, id);
    case EventType::PointerUp:
        return DispatchPointerUp(pointerEvent, id, touch);
    case EventType::PointerCancel:
        return DispatchPointerCancel(pointerEvent, id);
    case EventType::Wheel:
        return DispatchWheel(pointerEvent, id);
    default:
        return false;
    }
}

bool Panel::DispatchPointerDown(EventBase& event, int pointerId)
{
    const Vec2 position = _pointers[pointerId].Position;
    Element* captured = PointerCapture(pointerId);
    // Capture goes before picking, so a captured pointer keeps its target wherever it moves.
    const auto target = Keep(captured ? captured : Pick(position));
    // Hover changes first, so enter handlers run before the down handlers even when no move came
    // before the press, as with touch.
    UpdateHover(pointerId, target.get(), event);
    if (!target) {
        ForgetPointerIfIdle(pointerId);
        return false;
    }
    SendEvent(event, *target);
    if (target->GetPanel() != this) return true; // a handler took it out of the panel
    // Recorded only after the handlers have run, so a capture made inside a down handler finds no
    // press from this event to cancel.
    _pointers[pointerId].Pressed = target.get();
    // A disabled target still receives the event and counts as pressed, but does not look active.
    if (target->EnabledInHierarchy()) SetActiveChain(pointerId, target.get());
    if (!event.IsDefaultPrevented()) {
        // A press focuses the nearest focusable element around it; a press elsewhere blurs.
        Element* focusable = target.get();
        while (focusable && !(focusable->Focusable() && focusable->EnabledInHierarchy()))
            focusable = focusable->Parent();
        SetFocus(focusable, false);
    }
    return true;
}

bool Panel::DispatchPointerMove(EventBase& event, int pointerId)
{
    const Vec2 position = _pointers[pointerId].Position;
    Element* captured = PointerCapture(pointerId);
    const auto target = Keep(captured ? captured : Pick(position));
    UpdateHover(pointerId, target.get(), event);
    if (target) SendEvent(event, *target);
    const auto state = _pointers.find(pointerId);
    // Looked up with find because a handler may have caused the entry to go, and read before
    // ForgetPointerIfIdle, which may erase what the iterator points to.
    const bool pressed = state != _pointers.end() && state->second.Pressed;
    ForgetPointerIfIdle(pointerId);
    // While pressed, a move over no element still counts as handled.
    return target || pressed;
}

bool Panel::DispatchPointerUp(EventBase& event, int pointerId, bool touch)
{
    const Vec2 position = _pointers[pointerId].Position;
    Element* captured = PointerCapture(pointerId);
    const auto target = Keep(captured ? captured : Pick(position));
    // Read before the handlers run and the press is cleared, since the return value needs it.
    const bool hadPress = _pointers[pointerId].Pressed != nullptr;
    if (target) SendEvent(event, *target);

    // The up handlers may have changed the tree: pick again for the click.
    const auto pressed = Keep(_pointers[pointerId].Pressed);
    // Press and capture end before the click is sent, so a click handler sees a released pointer
    // and a capture it makes is not undone here.
    SetActiveChain(pointerId, nullptr);
    _pointers[pointerId].Pressed = nullptr;
    ReleasePointer(pointerId);
    if (pressed && pressed->GetPanel() == this) {
        // The click goes to the nearest element that holds both the press and the release.
        // Pressing one button and releasing over its neighbour clicks the box around them, not
        // either button. A press cancelled meanwhile has left pressed null and gives no click.
        const auto clicked = Keep(CommonAncestor(pressed.get(), Pick(position)));
        if (clicked && clicked.get() != _root.get() && clicked->EnabledInHierarchy()) {
            ClickEvent click;
            detail::CopyPointerFields(click, event);
            click.ClickCount = 1;
            SendEvent(click, *clicked);
        }
    }
    if (touch) UpdateHover(pointerId, nullptr, event); // a lifted finger hovers nothing
    ForgetPointerIfIdle(pointerId);
    return target || hadPress;
}

bool Panel::DispatchPointerCancel(EventBase& event, int pointerId)
{
    Element* captured = PointerCapture(pointerId);
    // Nothing is picked here: a cancel concerns the element that was following the pointer, not
    // whatever lies under it.
    const auto target = Keep(captured ? captured : _pointers[pointerId].Pressed);
    if (target) SendEvent(event, *target);
    SetActiveChain(pointerId, nullptr);
    _pointers[pointerId].Pressed = nullptr;
    ReleasePointer(pointerId);
    UpdateHover(pointerId, nullptr, event);
    ForgetPointerIfIdle(pointerId);
    return target != nullptr;
}

bool Panel::DispatchWheel(EventBase& event, int pointerId)
{
    Element* captured = PointerCapture(pointerId);
    const auto target = Keep(captured ? captured : Pick(_pointers[pointerId].Position));
    // Wheel input leaves hover alone, so the entry made just for this event can go at once, after
    // its position has been used for picking.
    ForgetPointerIfIdle(pointerId);
    if (!target) return false;
    SendEvent(event, *target);
    return true;
}

void Panel::PointerLeft(int pointerId)
{
    // Without this check, the lookups below would create an entry for a pointer the panel does not
    // know.
    if (!_pointers.contains(pointerId)) return;
    // Only supplies the pointer fields and is not sent itself; UpdateHover makes a leave event for
    // each element. A press or capture of this pointer stays in place.
    PointerLeaveEvent source;
    source.PointerId = pointerId;
    source.Position = _pointers[pointerId].Position;
    UpdateHover(pointerId, nullptr, source);
    ForgetPointerIfIdle(pointerId);
}

void Panel::UpdateHover(int pointerId, Element* target, EventBase& source)
{
    std::vector<Element*> next = ChainBelowRoot(target, *_root);
    // The new chain is stored before any event goes out, so a handler that changes hover or
    // detaches elements works on the current state.
    std::vector<Element*> previous = std::exchange(_pointers[pointerId].HoverChain, next);
    _hovered = target;
    std::size_t common = 0;
    // Shared ancestors see no event. Going from chain a, b to chain a, c makes common 1: b is
    // left, c is entered, and a stays hovered.
    while (common < previous.size() && common < next.size() && previous[common] == next[common])
        ++common;
    if (common == previous.size() && common == next.size()) return;

    std::vector<std::shared_ptr<Element>> keepAlive;
    for (Element* e : previous)
        keepAlive.push_back(Keep(e));
    for (Element* e : next)
        keepAlive.push_back(Keep(e));
    // Leaves innermost first, then enters outermost first, as the pointer crosses the borders.
    for (std::size_t i = previous.size(); i-- > common;) {
        Element* left = previous[i];
        // An earlier handler in this same loop may have taken the element out of the panel.
        if (left->GetPanel() != this) continue;
        left->SetPseudoState(PseudoState::Hover, false);
        PointerLeaveEvent leave;
        detail::CopyPointerFields(leave, source);
        SendEvent(leave, *left);
    }
    for (std::size_t i = common; i < next.size(); ++i) {
        Element* entered = next[i];
        if (entered->GetPanel() != this) continue;
        entered->SetPseudoState(PseudoState::Hover, true);
        PointerEnterEvent enter;
        detail::CopyPointerFields(enter, source);
        SendEvent(enter, *entered);
    }
}

void Panel::SetActiveChain(int pointerId, Element* pressed)
{
    std::vector<Element*> next = ChainBelowRoot(pressed, *_root);
    std::vector<Element*> previous = std::exchange(_pointers[pointerId].ActiveChain, next);
    // Elements in both chains keep their state without being switched off and on. A null pressed
    // gives an empty next chain and so clears the whole previous one.
    for (Element* e : previous)
        if (std::find(next.begin(), next.end(), e) == next.end())
            e->SetPseudoState(PseudoState::Active, false);
    for (Element* e : next)
        e->SetPseudoState(PseudoState::Active, true);
}

void Panel::CancelPress(int pointerId)
{
    const auto pressed = Keep(_pointers[pointerId].Pressed);
    if (!pressed) return;
    // Cleared before the event is sent, so a handler that captures the pointer again does not
    // cancel twice, and the later up finds no press to turn into a click.
    _pointers[pointerId].Pressed = nullptr;
    SetActiveChain(pointerId, nullptr);
    PointerCancelEvent cancel;
    cancel.PointerId = pointerId;
    cancel.Position = _pointers[pointerId].Position;
    SendEvent(cancel, *pressed);
}

void Panel::ForgetPointerIfIdle(int pointerId)
{
    const auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    const PointerState& state = it->second;
    // The entry stays while a press, a hover, an active chain or a capture still depends on it;
    // otherwise it goes, so the map does not grow as pointer ids come and go.
    if (!state.Pressed && state.HoverChain.empty() && state.ActiveChain.empty() && !PointerCapture(pointerId))
        _pointers.erase(it);
}

bool Panel::DispatchKey(KeyDownEvent& event)
{
    // With nothing focused the root gets the key, so listeners there still hear it.
    const auto target = Keep(_focused ? _focused : _root.get());
    // Noted before the send, because a handler may move or clear the focus. A key sent to a
    // focused element counts as handled whatever its handlers do.
    const bool toFocused = _focused != nullptr;
    SendEvent(event, *target);
    return toFocused || event.IsPropagationStopped() || event.IsDefaultPrevented();
}

void Panel::SetFocus(Element* element, bool fromKeyboard)
{
    if (element == _focused) return;
    // A refused request leaves the present focus as it is. Null passes this test and means blur.
    if (element && (element->GetPanel() != this || !element->Focusable() || !element->EnabledInHierarchy()))
        return;
    const auto previous = Keep(_focused);
    const auto next = Keep(element);
    // Set before the focus-out event, so a handler that calls SetFocus starts from the new state
    // and its choice stands.
    _focused = element;
    if (previous && previous->GetPanel() == this) {
        previous->SetPseudoState(PseudoState::Focus, false);
        FocusOutEvent out;
        out.RelatedTarget = element;
        out.FromKeyboard = fromKeyboard;
        SendEvent(out, *previous);
    }
    // A null next ends here too: a plain blur sends no focus-in.
    if (_focused != element || !next) return; // a focus-out handler moved the focus on
    if (next->GetPanel() != this) {
        _focused = nullptr;
        return;
    }
    next->SetPseudoState(PseudoState::Focus, true);
    FocusInEvent in;
    in.RelatedTarget = previous.get();
    in.FromKeyboard = fromKeyboard;
    SendEvent(in, *next);
}

void Panel::CapturePointer(int pointerId, Element* element)
{
    if (!element) {
        ReleasePointer(pointerId);
        return;
    }
    // An element of another panel, or of none, is ignored and any existing capture stays.
    if (element->GetPanel() != this) return;
    const auto it =
        std::find_if(_captures.begin(), _captures.end(), [&](const auto& c) { return c.first == pointerId; });
    if (it != _captures.end())
        it->second = element;
    else
        _captures.emplace_back(pointerId, element);
    // Taking a pressed pointer away from the element that got the down (a scroll view starting
    // a drag over a button) cancels that press: the element learns it, and no click follows.
    const auto state = _pointers.find(pointerId);
    // An element that captures its own press keeps it and can still be clicked.
    if (state != _pointers.end() && state->second.Pressed && state->second.Pressed != element)
        CancelPress(pointerId);
}

void Panel::ReleasePointer(int pointerId)
{
    // Sends no event, and does nothing when the pointer is not captured.
    std::erase_if(_captures, [&](const auto& c) { return c.first == pointerId; });
}

Element* Panel::PointerCapture(int pointerId) const
{
    for (const auto& [id, element] : _captures)
        if (id == pointerId) return element;
    return nullptr;
}

void Panel::OnElementDetached(Element& element)
{
    // Everything the panel remembers inside the detached subtree is dropped here, with no
    // focus-out, leave or cancel events sent.
    if (Inside(_focused, element)) {
        _focused->SetPseudoState(PseudoState::Focus, false);
        _focused = nullptr;
    }
    std::erase_if(_captures, [&](const auto& c) { return Inside(c.second, element); });
    if (Inside(_hovered, element)) _hovered = nullptr;
    for (auto& [id, state] : _pointers) {
        // An up that follows finds no press here and sends no click.
        if (Inside(state.Pressed, element)) state.Pressed = nullptr;
        const auto drop = [&](std::vector<Element*>& chain, PseudoState pseudo) {
            std::erase_if(chain, [&](Element* e) {
                if (!Inside(e, element)) return false;
                // The state is cleared along with the chain entry, since later hover or active
                // updates would no longer find the element and it would keep the look if it were
                // attached again.
                e->SetPseudoState(pseudo, false);
                return true;
            });
        };
        drop(state.HoverChain, PseudoState::Hover);
        drop(state.ActiveChain, PseudoState::Active);
    }
}

} // namespace Platform::Ui
