#pragma once

#include "GameArt/Wheels/WheelMarkPath.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Label;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::CrazyTime {

// The chest drawn on every cash-hunt target, in the label's text colour.
class CashHuntArt
{
public:
    // The mark id the chest is bound under.
    static constexpr int kChestMark = 1;

    // A chest: body, lid, clasp and keyhole, in the unit box of side size.
    static void DrawChest(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size);
    // A label with each non-empty class that ignores the pointer and shows the chest.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(std::initializer_list<std::string_view> classes);
};

} // namespace Casino::Games::CrazyTime
