#pragma once

#include "GameArt/Wheels/WheelMarkPath.h"
#include "Games/AnimalRoulette/AnimalWheel.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::AnimalRoulette {

// The twelve animals, and a question-mark sign for anything else, as single-colour glyphs in the
// label's text colour (the group mark classes colour them). Binding, squaring and the pen are the
// shared wheel-mark art's. Main thread.
class AnimalSymbolArt
{
public:
    // The index's mark; Unknown outside the table.
    [[nodiscard]] static AnimalMark MarkOf(int32_t animalIndex) noexcept;
    // None clears; nothing for a missing element.
    static void Paint(Platform::Ui::Element* element, AnimalMark mark);
    static void Clear(Platform::Ui::Element* element);
    // A label that ignores the pointer, with each non-empty class, painted with mark.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(AnimalMark mark, std::initializer_list<std::string_view> classes);
    static void Draw(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size,
                     AnimalMark mark);
    // One antler of the deer: dir -1 for the left one, +1 for the right.
    static void Antler(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float x, float y,
                       float dir);
};

} // namespace Casino::Games::AnimalRoulette
