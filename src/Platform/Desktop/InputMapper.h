#pragma once

#include "Platform/Desktop/InputAction.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <vector>

namespace Platform::Desktop {

// Turns SDL events into input actions. Pure but for the little state the mapping needs: which
// touch finger holds which pointer id, the last mouse position, whether shift is held (the
// last key event's modifiers say so), and the logical screen size that normalised touch
// coordinates scale to. Needs no window, so tests feed it made-up events.
class InputMapper
{
public:
    static constexpr int kMousePointerId = 0;
    static constexpr int kFirstTouchPointerId = 1;
    // One wheel notch scrolls this many logical pixels.
    static constexpr float kWheelStepPx = 48.0f;

    void SetLogicalSize(Ui::Vec2 size) { _logicalSize = size; }
    [[nodiscard]] Ui::Vec2 LogicalSize() const { return _logicalSize; }

    [[nodiscard]] InputAction Map(const SDL_Event& event);

    // Pointer ids of fingers currently down (cancelled when the window loses focus).
    [[nodiscard]] std::vector<int> ActiveTouchPointers() const;
    void ForgetTouches() { _fingers.clear(); }

private:
    [[nodiscard]] InputAction MapMouseButton(const SDL_MouseButtonEvent& e, bool down);
    [[nodiscard]] InputAction MapTouch(const SDL_TouchFingerEvent& e, PointerPhase phase);
    [[nodiscard]] InputAction MapKey(const SDL_KeyboardEvent& e) const;
    [[nodiscard]] InputAction MapWindow(const SDL_WindowEvent& e) const;
    [[nodiscard]] InputAction MapWheel(const SDL_MouseWheelEvent& e) const;
    [[nodiscard]] int AcquireTouchPointer(SDL_FingerID finger);
    [[nodiscard]] int FindTouchPointer(SDL_FingerID finger) const; // -1 when unknown
    void ReleaseTouchPointer(SDL_FingerID finger);

    struct Finger
    {
        SDL_FingerID Id;
        int PointerId;
    };
    std::vector<Finger> _fingers;
    Ui::Vec2 _logicalSize;
    Ui::Vec2 _mouse;
    bool _shiftHeld = false;
};

} // namespace Platform::Desktop
