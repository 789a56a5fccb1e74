#pragma once

#include "Games/JhandiMunda/JhandiMundaBoard.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
class Painter2D;
struct Vec2;
} // namespace Platform::Ui

namespace Casino::Games::JhandiMunda {

// The six symbols drawn as vector paths into any element, in its text colour, filling a square
// of its font size centred in its box. A label bound to a symbol loses its text and is sized to
// that square (and kept so as its font size changes); the geometry is fixed here, the colour
// comes from the style sheet; the binding itself is the dress kit's GlyphBinding. UI thread only.
class JhandiMundaSymbolArt
{
public:
    JhandiMundaSymbolArt() = delete;

    // Lines are the square's side over this.
    static constexpr float kLineDivisor = 12.0f;

    [[nodiscard]] static JmMark MarkOf(std::string_view symbol) noexcept { return JmBoard::MarkOf(symbol); }
    // Paints the key's drawing; a key off the board clears the element.
    static void Write(Platform::Ui::Element* element, std::string_view symbol);
    // Binds the element to the mark (None clears it); the same mark again only repaints.
    static void Paint(Platform::Ui::Element* element, JmMark mark);
    // Unbinds a bound element: painter and fit handler go, its size returns to the sheet's.
    static void Clear(Platform::Ui::Element* element);
    // Sizes a bound element to a square of its resolved font size (when positive and finite).
    static void Fit(Platform::Ui::Element* element);
    // A new empty label with the non-empty classes, ignoring the pointer, painted with the mark.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(JmMark mark, std::initializer_list<std::string_view> classes);
    // The mark an element is bound to; None when unbound.
    [[nodiscard]] static JmMark BoundMark(const Platform::Ui::Element& element);

    // Draws the mark into the square of `side` whose top-left corner is `corner`, in the
    // painter's current colours and line width.
    static void Draw(Platform::Ui::Painter2D& painter, JmMark mark, Platform::Ui::Vec2 corner, float side);
};

} // namespace Casino::Games::JhandiMunda
