#pragma once

#include "GameArt/Wheels/WheelMarkPath.h"
#include "Games/SlotsBatch/SlotsBatchMark.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::SlotsBatch {

// The themed machines' symbols, the frequency board's group and total rows and a crossed square
// for an unknown key, as single-colour glyphs: a bound element paints its mark instead of text, in
// its own text colour, in a square of its font size, so the screen's classes give each symbol its
// colour. Binding, fitting and the pen are the shared wheel-mark art's; a binding dies with its
// element. Main thread.
class SlotsBatchSymbolArt
{
public:
    SlotsBatchSymbolArt() = delete;

    // None unbinds; another mark binds (the same mark again only repaints). Nothing without an
    // element.
    static void Paint(Platform::Ui::Element* element, SlotsBatchMark mark);
    // Unbinds and hands the element's width and height back to the style sheet.
    static void Clear(Platform::Ui::Element* element);
    // The mark an element is bound to; None when it is not bound.
    [[nodiscard]] static SlotsBatchMark BoundMark(const Platform::Ui::Element& element);
    // A label with each non-empty class, ignoring pointer input, painted with mark.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(SlotsBatchMark mark, std::span<const std::string_view> classes);
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(SlotsBatchMark mark, std::initializer_list<std::string_view> classes);
    // One glyph in the square of side size that map places, with the pen (colour, line width,
    // round caps and joins) already set; None and values outside the marks draw nothing.
    static void Draw(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size,
                     SlotsBatchMark mark);
};

} // namespace Casino::Games::SlotsBatch
