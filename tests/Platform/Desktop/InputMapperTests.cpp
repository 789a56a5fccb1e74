/*
 * Checks how InputMapper turns SDL events into the InputAction variant, with hand-built events and
 * no window. The helpers fill in the SDL fields each kind of event needs, and an empty action as
 * the expected value means the event is dropped. The mapper keeps state between events: the
 * logical size, the fingers that are down and whether shift is held. Tests of a single event
 * therefore take a fresh mapper for each row, while the shift and touch tests feed one mapper a
 * sequence whose order matters.
 */
#include "Platform/Desktop/InputMapper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace Platform::Desktop {
namespace {

using Ui::KeyCode;
using Ui::NavigationDirection;
using Ui::PointerKind;

// The logical size that normalised finger positions are multiplied by; mouse positions pass
// through unchanged.
constexpr Ui::Vec2 kScreen{390, 844};

// The which field tells a real mouse from one SDL makes up out of touch, which carries
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. The touch id plays
// the part that which plays for the mouse: SDL_MOUSE_TOUCHID marks touch made up from mouse
// events.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Makes a key press; a test that needs a release overwrites the type afterwards. A repeat other
// than 0 marks a key that is being held down.
SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// Fills both the precise and the whole-notch amounts, as SDL does, so the two agree for the whole
// numbers used here. A positive y is a turn away from the user, and a positive x is a turn to the
// right.
SDL_Event Wheel(float x, float y, int mouseX, int mouseY, Uint32 direction = SDL_MOUSEWHEEL_NORMAL)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    e.wheel.x = static_cast<Sint32>(x);
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = direction;
    e.wheel.mouseX = mouseX;
    e.wheel.mouseY = mouseY;
    return e;
}

SDL_Event Window(Uint8 event)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event Text(const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies one byte less than the buffer holds; strncpy pads shorter text with zeros, so what
    // the mapper reads is terminated.
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    return e;
}

// The expected key action; Control and Alt stay at their defaults, as the one test that presses
// them reads the fields directly.
KeyAction KeyOf(KeyCode code, NavigationDirection fallback = NavigationDirection::None, bool submit = false,
                bool shift = false)
{
    KeyAction k;
    k.Key = code;
    k.FallbackNavigation = fallback;
    k.FallbackSubmit = submit;
    k.Shift = shift;
    return k;
}

// One event and the action it must map to on a mapper that has seen nothing before it.
struct MapCase
{
    const char* Reason;
    SDL_Event Event;
    InputAction Expected;
};

TEST(InputMapper, MapsSingleEventsTable)
{
    // Expected scrolls are written in steps, so the table holds if the step size changes. The
    // vertical sign turns over on the way: a notch up, y = 1, gives -step, and a flipped wheel
    // gives +step. The horizontal sign is kept, so x = 2 gives 2 * step.
    const float step = InputMapper::kWheelStepPx;
    const std::vector<MapCase> cases = {
        {"left button down is pointer 0, mouse", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
         PointerAction{PointerPhase::Down, {10, 20}, 0, 0, PointerKind::Mouse}},
        {"left button up", MouseButton(SDL_MOUSEBUTTONUP, 11, 21),
         PointerAction{PointerPhase::Up, {11, 21}, 0, 0, PointerKind::Mouse}},
        {"the right button is not a pointer", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), {}},
        {"mouse events made up from touch are dropped (the finger events carry them)",
         MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         {}},
        {"motion hovers pointer 0", MouseMotion(5, 6),
         PointerAction{PointerPhase::Move, {5, 6}, 0, 0, PointerKind::Mouse}},
        {"touch-made motion is dropped", MouseMotion(5, 6, SDL_TOUCH_MOUSEID), {}},
        {"a wheel notch up scrolls up by one step", Wheel(0, 1, 100, 200),
         WheelAction{{100, 200}, {0, -step}}},
        {"a flipped wheel turns the other way", Wheel(0, 1, 100, 200, SDL_MOUSEWHEEL_FLIPPED),
         WheelAction{{100, 200}, {0, step}}},
        {"horizontal wheel right is positive", Wheel(2, 0, 1, 2), WheelAction{{1, 2}, {2 * step, 0}}},
        {"escape is the back key", Key(SDLK_ESCAPE), BackAction{}},
        {"the phone's back key is the back key", Key(SDLK_AC_BACK), BackAction{}},
        {"a held back key does not repeat", Key(SDLK_ESCAPE, KMOD_NONE, 1), {}},
        {"tab moves to the next element", Key(SDLK_TAB), KeyOf(KeyCode::Tab, NavigationDirection::Next)},
        {"shift-tab moves back", Key(SDLK_TAB, KMOD_LSHIFT),
         KeyOf(KeyCode::Tab, NavigationDirection::Previous, false, true)},
        {"up arrow", Key(SDLK_UP), KeyOf(KeyCode::Up, NavigationDirection::Up)},
        {"down arrow", Key(SDLK_DOWN), KeyOf(KeyCode::Down, NavigationDirection::Down)},
        {"left arrow edits first, navigates when unhandled", Key(SDLK_LEFT),
         KeyOf(KeyCode::Left, NavigationDirection::Left)},
        {"right arrow", Key(SDLK_RIGHT), KeyOf(KeyCode::Right, NavigationDirection::Right)},
        {"return submits when unhandled", Key(SDLK_RETURN),
         KeyOf(KeyCode::Return, NavigationDirection::None, true)},
        {"keypad enter is return", Key(SDLK_KP_ENTER),
         KeyOf(KeyCode::Return, NavigationDirection::None, true)},
        {"backspace", Key(SDLK_BACKSPACE), KeyOf(KeyCode::Backspace)},
        {"delete", Key(SDLK_DELETE), KeyOf(KeyCode::Delete)},
        {"home", Key(SDLK_HOME), KeyOf(KeyCode::Home)},
        {"end", Key(SDLK_END), KeyOf(KeyCode::End)},
        {"a held backspace repeats", Key(SDLK_BACKSPACE, KMOD_NONE, 1), KeyOf(KeyCode::Backspace)},
        {"printable keys come as text, not keys", Key(SDLK_a), {}},
        {"text input carries UTF-8 as typed", Text("\xE2\x82\xB9"), TextAction{"\xE2\x82\xB9"}},
        {"empty text is nothing", Text(""), {}},
        {"resize", Window(SDL_WINDOWEVENT_SIZE_CHANGED), ResizeAction{}},
        {"moving to another display can change the density", Window(SDL_WINDOWEVENT_DISPLAY_CHANGED),
         ResizeAction{}},
        {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), FocusAction{false}},
        {"exposed needs the frame shown again", Window(SDL_WINDOWEVENT_EXPOSED), ExposeAction{}},
        {"closing the window quits", Window(SDL_WINDOWEVENT_CLOSE), QuitAction{}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.Reason);
        // A new mapper for each row, so that no shift key or finger carries over from the row
        // before.
        InputMapper mapper;
        mapper.SetLogicalSize(kScreen);
        // The message is built only on failure, so a passing row maps its event once.
        EXPECT_TRUE(mapper.Map(c.Event) == c.Expected) << "got variant index " << mapper.Map(c.Event).index();
    }
}

TEST(InputMapper, ModifiersTravelWithKeys)
{
    InputMapper mapper;
    // One left and one right modifier, to show that either side of the keyboard sets the flag.
    const auto action = mapper.Map(Key(SDLK_HOME, KMOD_LCTRL | KMOD_RALT));
    const auto* key = std::get_if<KeyAction>(&action);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->Control);
    EXPECT_TRUE(key->Alt);
    EXPECT_FALSE(key->Shift);
}

// An SDL wheel event has no modifier field, so the mapper has to remember shift from the key
// events before it. That makes the order of the steps part of the test.
TEST(InputMapper, AWheelHeldWithShiftScrollsSideways)
{
    const float step = InputMapper::kWheelStepPx;
    SDL_Event shiftUp = Key(SDLK_LSHIFT);
    // Key() builds a press, so the type is changed to make the release; its modifier is already
    // KMOD_NONE, as shift is no longer held.
    shiftUp.type = SDL_KEYUP;
    struct Step
    {
        const char* Reason;
        SDL_Event Event;
        InputAction Expected;
    };
    // Shift moves the vertical amount to the horizontal axis and keeps its sign: y = -1 gives {0,
    // step} without shift and {step, 0} with it. A wheel that already turns sideways is left as it
    // is.
    const std::vector<Step> steps = {
        {"shift goes down (its own event carries the modifier)", Key(SDLK_LSHIFT, KMOD_LSHIFT), {}},
        {"a notch towards the player scrolls right", Wheel(0, -1, 5, 6), WheelAction{{5, 6}, {step, 0}}},
        {"a notch away scrolls left", Wheel(0, 1, 5, 6), WheelAction{{5, 6}, {-step, 0}}},
        {"a sideways wheel stays sideways", Wheel(2, 0, 5, 6), WheelAction{{5, 6}, {2 * step, 0}}},
        {"shift comes up", shiftUp, {}},
        {"the plain wheel scrolls down again", Wheel(0, -1, 5, 6), WheelAction{{5, 6}, {0, step}}},
    };
    InputMapper mapper;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Reason);
        EXPECT_TRUE(mapper.Map(s.Event) == s.Expected);
    }
}

struct TouchStep
{
    const char* Reason;
    SDL_Event Event;
    InputAction Expected;
};

TEST(InputMapper, TouchFingersBecomePointersScaledToTheScreen)
{
    // One mapper for all the steps, because the pointer ids depend on which fingers are still
    // down.
    InputMapper mapper;
    mapper.SetLogicalSize(kScreen);
    // Touch ids start at 1, as 0 is the mouse. Fingers 77 and 88 take 1 and 2; when 77 lifts, 1 is
    // free and finger 99 gets it, though 88 still holds 2. Positions are fraction times size: 0.5
    // * 390 = 195 and 0.25 * 844 = 211.
    const std::vector<TouchStep> steps = {
        {"first finger is pointer 1 at normalised x logical size", Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
         PointerAction{PointerPhase::Down, {195, 211}, 1, 0, PointerKind::Touch}},
        {"second finger is pointer 2", Finger(SDL_FINGERDOWN, 88, 0.0f, 1.0f),
         PointerAction{PointerPhase::Down, {0, 844}, 2, 0, PointerKind::Touch}},
        {"first finger moves", Finger(SDL_FINGERMOTION, 77, 1.0f, 0.5f),
         PointerAction{PointerPhase::Move, {390, 422}, 1, 0, PointerKind::Touch}},
        {"first finger lifts", Finger(SDL_FINGERUP, 77, 1.0f, 0.5f),
         PointerAction{PointerPhase::Up, {390, 422}, 1, 0, PointerKind::Touch}},
        {"a new finger takes the lowest free id again", Finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f),
         PointerAction{PointerPhase::Down, {39, 84.4f}, 1, 0, PointerKind::Touch}},
        {"motion of a finger never seen down is dropped", Finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f), {}},
        {"lifting a finger never seen down is dropped", Finger(SDL_FINGERUP, 5, 0.1f, 0.1f), {}},
        {"touch made up from the mouse is dropped (the mouse events carry it)",
         Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
         {}},
    };
    for (const TouchStep& s : steps) {
        SCOPED_TRACE(s.Reason);
        const InputAction got = mapper.Map(s.Event);
        const auto* p = std::get_if<PointerAction>(&got);
        const auto* want = std::get_if<PointerAction>(&s.Expected);
        // Either both are pointer actions or neither is; the dropped steps have nothing more to
        // compare and go on to the next.
        ASSERT_EQ(p != nullptr, want != nullptr);
        if (!p) continue;
        EXPECT_EQ(p->Phase, want->Phase);
        EXPECT_EQ(p->PointerId, want->PointerId);
        EXPECT_EQ(p->Kind, want->Kind);
        // A tolerance is needed because 0.1f has no exact binary value, so 0.1f * 844 may differ
        // slightly from 84.4f.
        EXPECT_NEAR(p->Position.X, want->Position.X, 0.01f);
        EXPECT_NEAR(p->Position.Y, want->Position.Y, 0.01f);
    }
    // Listed in the order the fingers went down, not by id: 88 has held 2 since the second step,
    // and 99 took 1 later.
    EXPECT_EQ(mapper.ActiveTouchPointers(), (std::vector<int>{2, 1}));
}

TEST(InputMapper, TouchFollowsAResize)
{
    InputMapper mapper;
    mapper.SetLogicalSize({100, 200});
    (void)mapper.Map(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    // The finger is still down when the size changes. Its next event is scaled by the new size,
    // 0.5 * 400 = 200 and 0.5 * 800 = 400, where the old one would give {50, 100}.
    mapper.SetLogicalSize({400, 800});
    const InputAction got = mapper.Map(Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
    const auto* p = std::get_if<PointerAction>(&got);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Position, (Ui::Vec2{200, 400}));
}

} // namespace
} // namespace Platform::Desktop
