#pragma once

#include "GameArt/Wheels/WheelMarkPath.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::RouletteVolt {

// The lightning bolt of a struck pocket, drawn as a wheel mark in the element's text colour.
class VoltStrikeArt
{
public:
    // The mark id the bolt is bound under.
    static constexpr int kBoltMark = 1;

    // One closed bolt path through the unit box, filled non-zero; no stroke.
    static void DrawBolt(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size);
    // Binds the bolt to the element (a label's text is cleared and it is sized to its font).
    static void Paint(Platform::Ui::Element* element);
    static void Clear(Platform::Ui::Element* element);
    // An empty label with every non-empty class given, ignoring the pointer, painted with the bolt.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(std::initializer_list<std::string_view> classes);
};

} // namespace Casino::Games::RouletteVolt
