#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cstdint>
#include <string>

namespace Platform::Ui {

class Element;

enum class EventType : uint8_t
{
    PointerDown,
    PointerUp,
    PointerMove,
    PointerCancel,
    PointerEnter,
    PointerLeave,
    Click,
    Wheel,
    KeyDown,
    NavigationMove,
    NavigationSubmit,
    NavigationCancel,
    FocusIn,
    FocusOut,
    ChangeString,
    ChangeBool,
    ChangeFloat,
    GeometryChanged,
    AttachToPanel,
    DetachFromPanel,
    CustomStyleResolved,
    Count
};

// Which handlers run on the way down (capture) rather than at the target and on the way up.
enum class TrickleDown : uint8_t
{
    No,
    Yes
};
enum class PropagationPhase : uint8_t
{
    None,
    TrickleDown,
    AtTarget,
    BubbleUp
};

class EventBase
{
public:
    explicit EventBase(EventType type) : _type(type) {}
    virtual ~EventBase() = default;

    [[nodiscard]] EventType Type() const { return _type; }
    [[nodiscard]] Element* Target() const { return _target; }
    [[nodiscard]] Element* CurrentTarget() const { return _currentTarget; }
    [[nodiscard]] PropagationPhase Phase() const { return _phase; }
    // Whether the event travels up past its target (geometry, attach and style events do not).
    [[nodiscard]] virtual bool Bubbles() const { return true; }
    // Whether the ancestors see the event on its way down first. Geometry, attach, detach and
    // style events are the target's own: they neither trickle down nor bubble.
    [[nodiscard]] virtual bool TricklesDown() const { return true; }
    void StopPropagation() { _stopped = true; }
    void StopImmediatePropagation() { _stopped = _stoppedImmediate = true; }
    [[nodiscard]] bool IsPropagationStopped() const { return _stopped; }
    [[nodiscard]] bool IsImmediatePropagationStopped() const { return _stoppedImmediate; }
    void PreventDefault() { _defaultPrevented = true; }
    [[nodiscard]] bool IsDefaultPrevented() const { return _defaultPrevented; }

    // For the dispatcher.
    void SetTarget(Element* e) { _target = e; }
    void SetCurrentTarget(Element* e) { _currentTarget = e; }
    void SetPhase(PropagationPhase p) { _phase = p; }

private:
    EventType _type;
    Element* _target = nullptr;
    Element* _currentTarget = nullptr;
    PropagationPhase _phase = PropagationPhase::None;
    bool _stopped = false;
    bool _stoppedImmediate = false;
    bool _defaultPrevented = false;
};

enum class PointerKind : uint8_t
{
    Mouse,
    Touch
};

template <EventType T> class TypedEvent : public EventBase
{
public:
    static constexpr EventType TypeId = T;
    TypedEvent() : EventBase(T) {}
};

template <EventType T> class PointerEventOf : public TypedEvent<T>
{
public:
    Vec2 Position;      // panel coordinates
    Vec2 LocalPosition; // in the current target's local space (set by the dispatcher)
    Vec2 DeltaPosition;
    int PointerId = 0;
    int Button = 0; // 0 primary
    PointerKind Kind = PointerKind::Mouse;
    int ClickCount = 0;
};

using PointerDownEvent = PointerEventOf<EventType::PointerDown>;
using PointerUpEvent = PointerEventOf<EventType::PointerUp>;
using PointerMoveEvent = PointerEventOf<EventType::PointerMove>;
using PointerCancelEvent = PointerEventOf<EventType::PointerCancel>;
using ClickEvent = PointerEventOf<EventType::Click>;

class PointerEnterEvent : public PointerEventOf<EventType::PointerEnter>
{
public:
    bool Bubbles() const override { return false; }
};
class PointerLeaveEvent : public PointerEventOf<EventType::PointerLeave>
{
public:
    bool Bubbles() const override { return false; }
};

class WheelEvent : public PointerEventOf<EventType::Wheel>
{
public:
    Vec2 Delta; // scroll amount in pixels, positive down and right
};

enum class KeyCode : uint16_t
{
    None,
    Escape,
    Back /* the phone's back key */,
    Return,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space,
    Character
};

class KeyDownEvent : public TypedEvent<EventType::KeyDown>
{
public:
    KeyCode Key = KeyCode::None;
    std::string Text; // UTF-8 text typed with this key, if any
    bool Shift = false, Control = false, Alt = false;
};

enum class NavigationDirection : uint8_t
{
    None,
    Left,
    Up,
    Right,
    Down,
    Next,
    Previous
};

class NavigationMoveEvent : public TypedEvent<EventType::NavigationMove>
{
public:
    NavigationDirection Direction = NavigationDirection::None;
};
using NavigationSubmitEvent = TypedEvent<EventType::NavigationSubmit>;
using NavigationCancelEvent = TypedEvent<EventType::NavigationCancel>;

template <EventType T> class FocusEventOf : public TypedEvent<T>
{
public:
    Element* RelatedTarget = nullptr;
    bool FromKeyboard = false; // keyboard or pad navigation, not a pointer
};
using FocusInEvent = FocusEventOf<EventType::FocusIn>;
using FocusOutEvent = FocusEventOf<EventType::FocusOut>;

template <EventType T, typename V> class ChangeEventOf : public TypedEvent<T>
{
public:
    V PreviousValue{};
    V NewValue{};
};
using ChangeStringEvent = ChangeEventOf<EventType::ChangeString, std::string>;
using ChangeBoolEvent = ChangeEventOf<EventType::ChangeBool, bool>;
using ChangeFloatEvent = ChangeEventOf<EventType::ChangeFloat, float>;

class GeometryChangedEvent : public TypedEvent<EventType::GeometryChanged>
{
public:
    bool Bubbles() const override { return false; }
    bool TricklesDown() const override { return false; }
    Rect OldRect;
    Rect NewRect;
};

class AttachToPanelEvent : public TypedEvent<EventType::AttachToPanel>
{
public:
    bool Bubbles() const override { return false; }
    bool TricklesDown() const override { return false; }
};
class DetachFromPanelEvent : public TypedEvent<EventType::DetachFromPanel>
{
public:
    bool Bubbles() const override { return false; }
    bool TricklesDown() const override { return false; }
};
class CustomStyleResolvedEvent : public TypedEvent<EventType::CustomStyleResolved>
{
public:
    bool Bubbles() const override { return false; }
    bool TricklesDown() const override { return false; }
    // True when the resolution moved only the element's transform (translate, rotate, scale,
    // transform origin) and left its matched rules and custom properties as they were: what it
    // paints is unchanged, so painted art need not record again.
    [[nodiscard]] bool TransformOnly() const { return _transformOnly; }
    void SetTransformOnly(bool transformOnly) { _transformOnly = transformOnly; }
    // True when the resolution changed none of the element's computed values (its transform
    // included) and none of its custom properties: art drawn from its own style alone is as drawn
    // (an ancestor's class changed, and the element's rules, if matched anew, give the same).
    [[nodiscard]] bool Unchanged() const { return _unchanged; }
    void SetUnchanged(bool unchanged) { _unchanged = unchanged; }

private:
    bool _transformOnly = false;
    bool _unchanged = false;
};

} // namespace Platform::Ui
