/*
 * Translates SDL events one at a time into InputAction values, without touching the UI itself. Map
 * picks a handler by event type, and an event that asks for nothing comes back as the empty
 * alternative. Most handlers depend only on their event, but a little state carries over: mouse
 * events leave the position and key events the shift state that a later wheel event may need, and
 * the finger table ties each touch to a small pointer id from down to up. The logical size has to
 * be set before touches arrive, because finger positions are scaled by it.
 */
#include "Platform/Desktop/InputMapper.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_touch.h>
#include <SDL2/SDL_version.h>

#include <algorithm>

namespace Platform::Desktop {

using Ui::KeyCode;
using Ui::NavigationDirection;

InputAction InputMapper::Map(const SDL_Event& event)
{
    // An empty return gives std::monostate, the variant's first alternative, for which
    // DispatchToUi returns false.
    switch (event.type) {
    case SDL_QUIT:
        return QuitAction{};
    case SDL_WINDOWEVENT:
        return MapWindow(event.window);
    case SDL_MOUSEMOTION:
        // Touch screens also raise mouse events; the finger events already carry them.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
        // Remembered for MapWheel, which falls back on it where SDL's wheel event has no position
        // of its own.
        _mouse = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        return PointerAction{PointerPhase::Move, _mouse, kMousePointerId, 0, Ui::PointerKind::Mouse};
    case SDL_MOUSEBUTTONDOWN:
        return MapMouseButton(event.button, true);
    case SDL_MOUSEBUTTONUP:
        return MapMouseButton(event.button, false);
    case SDL_MOUSEWHEEL:
        return MapWheel(event.wheel);
    case SDL_FINGERDOWN:
        return MapTouch(event.tfinger, PointerPhase::Down);
    case SDL_FINGERMOTION:
        return MapTouch(event.tfinger, PointerPhase::Move);
    case SDL_FINGERUP:
        return MapTouch(event.tfinger, PointerPhase::Up);
    case SDL_KEYDOWN:
        // Stored before MapKey runs, so it is kept even when the key maps to nothing. Wheel events
        // carry no modifiers, and key-up updates it too, or a released shift would go on turning
        // wheels sideways.
        _shiftHeld = (event.key.keysym.mod & KMOD_SHIFT) != 0;
        return MapKey(event.key);
    case SDL_KEYUP:
        _shiftHeld = (event.key.keysym.mod & KMOD_SHIFT) != 0;
        return {};
    case SDL_TEXTINPUT:
        if (event.text.text[0] == '\0') return {};
        // The text is copied out of the event's fixed buffer, so the action may outlive the event.
        return TextAction{event.text.text};
    // The mobile life cycle is reported as focus lost and gained, so whoever handles focus needs
    // no separate path for it.
    case SDL_APP_WILLENTERBACKGROUND:
        return FocusAction{false};
    case SDL_APP_DIDENTERFOREGROUND:
        return FocusAction{true};
    // The renderer has lost its textures' contents, so the last frame must be shown again.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        return ExposeAction{};
    default:
        return {};
    }
}

InputAction InputMapper::MapMouseButton(const SDL_MouseButtonEvent& e, bool down)
{
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return {};
    // A press also moves the remembered position, so a wheel turn after a click with no motion
    // between them still lands in the right place.
    _mouse = {static_cast<float>(e.x), static_cast<float>(e.y)};
    return PointerAction{down ? PointerPhase::Down : PointerPhase::Up, _mouse, kMousePointerId, 0,
                         Ui::PointerKind::Mouse};
}

InputAction InputMapper::MapWheel(const SDL_MouseWheelEvent& e) const
{
    if (e.which == SDL_TOUCH_MOUSEID) return {};
    // SDL counts notches away from the user as positive y; the UI scrolls content down for positive.
    const float flip = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
#if SDL_VERSION_ATLEAST(2, 0, 18)
    // Precise values keep fractions of a notch, as touchpads send them: 0.25 becomes 12 pixels,
    // where the integer fields would lose it.
    const float dx = e.preciseX, dy = e.preciseY;
#else
    const auto dx = static_cast<float>(e.x), dy = static_cast<float>(e.y);
#endif
#if SDL_VERSION_ATLEAST(2, 26, 0)
    const Ui::Vec2 at{static_cast<float>(e.mouseX), static_cast<float>(e.mouseY)};
#else
    const Ui::Vec2 at = _mouse;
#endif
    if (dx == 0 && dy == 0) return {};
    // One notch towards the user is y = -1, giving -(-1) * 1 * 48 = 48, which is down. A flipped
    // device reports the same turn as y = 1, and flip = -1 again gives 48. With shift held, {0,
    // 48} becomes {48, 0}.
    const Ui::Vec2 delta{dx * flip * kWheelStepPx, -dy * flip * kWheelStepPx};
    // The desktop's convention: a plain wheel held with shift scrolls sideways (down = right).
    if (_shiftHeld && delta.X == 0) return WheelAction{at, {delta.Y, 0}};
    return WheelAction{at, delta};
}

InputAction InputMapper::MapTouch(const SDL_TouchFingerEvent& e, PointerPhase phase)
{
    if (e.touchId == SDL_MOUSE_TOUCHID) return {}; // touch events SDL made up from the mouse
    // SDL gives finger positions as fractions of the window: x = 0.5 on a width of 720 is 360.
    const Ui::Vec2 at{e.x * _logicalSize.X, e.y * _logicalSize.Y};
    int pointer = FindTouchPointer(e.fingerId);
    switch (phase) {
    case PointerPhase::Down:
        // A finger already in the table keeps its id, so a repeated down adds no second entry.
        if (pointer < 0) pointer = AcquireTouchPointer(e.fingerId);
        break;
    case PointerPhase::Move:
        if (pointer < 0) return {}; // a finger that went down before we watched
        break;
    case PointerPhase::Up:
        if (pointer < 0) return {};
        // The id was looked up before the entry goes, so the up action still carries it while the
        // id becomes free for the next touch.
        ReleaseTouchPointer(e.fingerId);
        break;
    case PointerPhase::Cancel:
        break;
    }
    return PointerAction{phase, at, pointer, 0, Ui::PointerKind::Touch};
}

InputAction InputMapper::MapKey(const SDL_KeyboardEvent& e) const
{
    KeyAction key;
    key.Shift = (e.keysym.mod & KMOD_SHIFT) != 0;
    key.Control = (e.keysym.mod & KMOD_CTRL) != 0;
    key.Alt = (e.keysym.mod & KMOD_ALT) != 0;
    // Switches on the key's meaning in the current layout, not on its physical place. Arrows, Tab,
    // Backspace and Delete accept repeats, so holding them keeps moving or erasing.
    switch (e.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // Holding back must not close screen after screen.
        if (e.repeat) return {};
        return BackAction{};
    case SDLK_TAB:
        key.Key = KeyCode::Tab;
        key.FallbackNavigation = key.Shift ? NavigationDirection::Previous : NavigationDirection::Next;
        return key;
    case SDLK_UP:
        key.Key = KeyCode::Up;
        key.FallbackNavigation = NavigationDirection::Up;
        return key;
    case SDLK_DOWN:
        key.Key = KeyCode::Down;
        key.FallbackNavigation = NavigationDirection::Down;
        return key;
    case SDLK_LEFT:
        key.Key = KeyCode::Left;
        key.FallbackNavigation = NavigationDirection::Left;
        return key;
    case SDLK_RIGHT:
        key.Key = KeyCode::Right;
        key.FallbackNavigation = NavigationDirection::Right;
        return key;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // A held Return must not submit again and again.
        if (e.repeat) return {};
        key.Key = KeyCode::Return;
        key.FallbackSubmit = true;
        return key;
    case SDLK_BACKSPACE:
        key.Key = KeyCode::Backspace;
        return key;
    case SDLK_DELETE:
        key.Key = KeyCode::Delete;
        return key;
    case SDLK_HOME:
        key.Key = KeyCode::Home;
        return key;
    case SDLK_END:
        key.Key = KeyCode::End;
        return key;
    default:
        return {}; // printable keys arrive as text input
    }
}

InputAction InputMapper::MapWindow(const SDL_WindowEvent& e) const
{
    switch (e.event) {
    // A move to another display can change the pixel density while the size stays the same, so
    // both ask for a re-read.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return ResizeAction{};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return FocusAction{true};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return FocusAction{false};
    case SDL_WINDOWEVENT_EXPOSED:
        return ExposeAction{};
    case SDL_WINDOWEVENT_CLOSE:
        return QuitAction{};
    default:
        return {};
    }
}

std::vector<int> InputMapper::ActiveTouchPointers() const
{
    // A copy, so the caller can still walk the ids after ForgetTouches has emptied the table.
    std::vector<int> ids;
    ids.reserve(_fingers.size());
    for (const Finger& f : _fingers)
        ids.push_back(f.PointerId);
    return ids;
}

int InputMapper::AcquireTouchPointer(SDL_FingerID finger)
{
    // The lowest free id, so a second touch after the first lifted reuses pointer 1.
    int id = kFirstTouchPointerId;
    // With ids 1 and 3 held, 1 is refused and the loop stops at 2. MapTouch calls this only for a
    // finger that has no entry yet.
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.PointerId == id; }))
        ++id;
    _fingers.push_back({finger, id});
    return id;
}

int InputMapper::FindTouchPointer(SDL_FingerID finger) const
{
    const auto it =
        std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.Id == finger; });
    return it == _fingers.end() ? -1 : it->PointerId;
}

void InputMapper::ReleaseTouchPointer(SDL_FingerID finger)
{
    // Does nothing for a finger that is not in the table.
    std::erase_if(_fingers, [&](const Finger& f) { return f.Id == finger; });
}

} // namespace Platform::Desktop
