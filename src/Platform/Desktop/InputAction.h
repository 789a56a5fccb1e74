#pragma once

#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string>
#include <variant>

namespace Platform::Desktop {

// What one window event asks of the UI and the device, as data: the mapping from window events
// is a pure function and the dispatch to the UiSystem is a separate step.
enum class PointerPhase : uint8_t
{
    Down,
    Move,
    Up,
    Cancel
};

struct PointerAction
{
    PointerPhase Phase = PointerPhase::Move;
    Ui::Vec2 Position; // logical screen pixels
    int PointerId = 0;
    int Button = 0;
    Ui::PointerKind Kind = Ui::PointerKind::Mouse;
    friend bool operator==(const PointerAction&, const PointerAction&) = default;
};

struct WheelAction
{
    Ui::Vec2 Position;
    Ui::Vec2 Delta; // pixels, positive down and right
    friend bool operator==(const WheelAction&, const WheelAction&) = default;
};

// A key for the focused element. When nothing handles it (propagation not stopped, default not
// prevented) the fallback runs: arrows and Tab navigate, Return submits; except that a focused
// text field keeps Left, Right and Return for its caret and its own submit.
struct KeyAction
{
    Ui::KeyCode Key = Ui::KeyCode::None;
    bool Shift = false;
    bool Control = false;
    bool Alt = false;
    Ui::NavigationDirection FallbackNavigation = Ui::NavigationDirection::None;
    bool FallbackSubmit = false;
    friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

struct TextAction
{
    std::string Text; // UTF-8
    friend bool operator==(const TextAction&, const TextAction&) = default;
};

// The device's back key (Escape on the desktop, the phone's back key).
struct BackAction
{
    friend bool operator==(const BackAction&, const BackAction&) = default;
};

// The window's size or pixel density changed: re-read both.
struct ResizeAction
{
    friend bool operator==(const ResizeAction&, const ResizeAction&) = default;
};

struct FocusAction
{
    bool Focused = true;
    friend bool operator==(const FocusAction&, const FocusAction&) = default;
};

// The window needs its last frame shown again (exposed after being covered).
struct ExposeAction
{
    friend bool operator==(const ExposeAction&, const ExposeAction&) = default;
};

struct QuitAction
{
    friend bool operator==(const QuitAction&, const QuitAction&) = default;
};

using InputAction = std::variant<std::monostate, PointerAction, WheelAction, KeyAction, TextAction,
                                 BackAction, ResizeAction, FocusAction, ExposeAction, QuitAction>;

} // namespace Platform::Desktop
