#pragma once

#include "GameArt/Wheels/WheelMarkPath.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::NeonTime {

// The market stall drawn on each stall of the bazaar's pick grid: an awning with three scallops
// over two posts and a counter, in the colours the mark art gives its marks.
class BazaarStallArt
{
public:
    static constexpr int kMarkId = 1;

    static void DrawStall(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size);
    // Binds the stall to the element's drawing.
    static void Paint(Platform::Ui::Element* element);
    // An empty label with each non-empty class, ignoring input, painted with the stall.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(const std::vector<std::string>& classes);
};

} // namespace Casino::Games::NeonTime
