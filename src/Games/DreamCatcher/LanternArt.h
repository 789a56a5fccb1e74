#pragma once

#include "GameArt/Wheels/WheelMarkPath.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::DreamCatcher {

// The glyphs of the Dream Catcher table; the number is the mark id a label is bound under.
enum class DcMark : uint8_t
{
    None = 0,
    Lantern = 1,
    Chain = 2,
};

// The lantern of the stage and the chain of the chain meter, drawn as wheel marks in the
// element's resolved text colour (the wheel kit fits the square, line width and caps).
class LanternArt
{
public:
    LanternArt() = delete;

    // Binds the mark's drawing to the element; None unbinds it. Nothing for a null element.
    static void Paint(Platform::Ui::Element* element, DcMark mark);
    // A new label with every non-empty class, ignoring the pointer, painted with the mark.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(DcMark mark, std::initializer_list<std::string_view> classes);
    // Draws the mark through the unit-box mapping in a square of side `size`; None draws nothing.
    static void Draw(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size,
                     DcMark mark);

private:
    static void DrawLantern(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size);
    static void DrawChain(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map);
};

} // namespace Casino::Games::DreamCatcher
