/*
 * Draws a chest from coordinates in a unit box and makes labels that carry it as their painted
 * mark.
 */
#include "Games/CrazyTime/CashHuntArt.h"

#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"

namespace Casino::Games::CrazyTime {

using Wheels::WheelMarkArt;

void CashHuntArt::DrawChest(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size)
{
    WheelMarkArt::StrokeRect(painter, map, 0.12f, 0.36f, 0.88f, 0.88f);
    WheelMarkArt::FillRect(painter, map, 0.06f, 0.22f, 0.94f, 0.36f);
    WheelMarkArt::FillRect(painter, map, 0.43f, 0.30f, 0.57f, 0.52f);
    // The centre goes through the map but the radius is a plain length, so it is scaled by size
    // here: 0.075 of a 40 unit box is 3.
    WheelMarkArt::FillCircle(painter, map(0.5f, 0.64f), 0.075f * size);
    WheelMarkArt::FillTriangle(painter, map, {0.455f, 0.68f}, {0.545f, 0.68f}, {0.5f, 0.8f});
}

std::shared_ptr<Platform::Ui::Label> CashHuntArt::NewLabel(std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Platform::Ui::Label>();
    for (const std::string_view each : classes)
        if (!each.empty()) label->AddClass(each);
    // The label lies over its target, so taps must pass through to what is beneath.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    WheelMarkArt::Paint(label.get(), kChestMark, &DrawChest);
    return label;
}

} // namespace Casino::Games::CrazyTime
