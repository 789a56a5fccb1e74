#pragma once

#include "GameArt/Wheels/WheelMarkPath.h"
#include "Games/CarRoulette/CarWheel.h"

#include <memory>
#include <span>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::CarRoulette {

// The car classes as single-colour glyphs in side view (the front to the left), and a question
// mark for anything else, painted through the wheel mark painter in the element's text colour:
// a filled body, the class's details over it, then two stroked wheels.
class CarSymbolArt
{
public:
    static constexpr float kWheelY = 0.78f;
    static constexpr float kWheelRadius = 0.115f;
    static constexpr float kFrontX = 0.24f;
    static constexpr float kRearX = 0.76f;

    // Index + 1 for a class index 0 to 7, else Unknown.
    [[nodiscard]] static CarMark MarkOf(int classIndex);
    // None unbinds the element's glyph; any other mark binds its painter (the same mark again only
    // repaints). Nothing without an element.
    static void Paint(Platform::Ui::Element* element, CarMark mark);
    // A label with each non-empty class, ignoring pointer input, the mark painted into it.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(CarMark mark, std::span<const std::string_view> classes);
    static void Clear(Platform::Ui::Element* element);
    // One glyph; an id other than 1 to 8 draws the question mark.
    static void Draw(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size,
                     CarMark mark);
    static void Wheels(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size,
                       float frontX, float rearX, float radius = kWheelRadius);
};

} // namespace Casino::Games::CarRoulette
