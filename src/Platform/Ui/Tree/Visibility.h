#pragma once

namespace Platform::Ui {

class Element;

// Whether any of the element can show on its own panel as last laid out: attached, laid out,
// it and every ancestor displayed, visible and not fully transparent, and its bound (a point for
// an element of no size, whose children may still show) meeting the panel and every ancestor
// that clips (overflow: hidden, as scroll views do). What other panels draw over it is
// UiSystem::IsOnScreen's. For work that only shows (a pulse, a shimmer) and may pause while nobody can see
// it.
[[nodiscard]] bool IsShownInPanel(const Element& element);

// Whether the element paints its whole bound opaquely: displayed, visible, fully opaque with
// an opaque background, square corners and no rotation. Its bound then hides what lies beneath.
[[nodiscard]] bool PaintsOpaqueBound(const Element& element);

} // namespace Platform::Ui
