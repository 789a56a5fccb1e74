#pragma once

#include "GameArt/Wheels/WheelMarkPath.h"
#include "Games/SlotsLantern/SlotsMark.h"

#include <memory>
#include <span>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::SlotsLantern {

// The lantern symbols as single-colour vector glyphs in any element: reel faces, the scatter's
// diya, the rules panel. Bound through the wheel mark painter, so a binding lives exactly as long
// as its element; drawn in a square of the element's font size (the smaller side of its content
// box when that is not usable), centred, in its text colour, so the style sheet colours each
// symbol. A label is also fitted to a square of its font size.
class SlotsSymbolArt
{
public:
    SlotsSymbolArt() = delete;

    // Binds the mark; the same mark again only repaints, another replaces the drawing, None unbinds.
    // Nothing without an element.
    static void Paint(Platform::Ui::Element* element, SlotsMark mark);
    // Unbinds a bound element: its drawing goes and its width and height return to the sheet's.
    static void Clear(Platform::Ui::Element* element);
    // A label with each non-empty class, ignoring pointer input, with the mark painted into it.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(SlotsMark mark, std::span<const std::string_view> classes);
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label> NewLabel(SlotsMark mark, std::string_view cls);
    // One glyph in the unit box of map (size pixels a side); None and unknown values draw nothing.
    static void Draw(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size,
                     SlotsMark mark);
};

} // namespace Casino::Games::SlotsLantern
