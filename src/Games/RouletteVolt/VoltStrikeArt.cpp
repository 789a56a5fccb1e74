/*
 * Traces one lightning bolt polygon through a caller's map and fills it, and hands that drawing to
 * the shared wheel-mark code, which binds it to an element or takes it off again. NewLabel goes
 * through Paint, so ready-made labels and existing elements carry the same mark id and shape.
 */
#include "Games/RouletteVolt/VoltStrikeArt.h"

#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"

namespace Casino::Games::RouletteVolt {

namespace {

// Corners in outline order, from one tip along a side to the other tip and back; swapping two
// would make the edges cross.
constexpr Platform::Ui::Vec2 kBolt[] = {{0.62f, 0.02f}, {0.20f, 0.52f}, {0.45f, 0.52f},
                                        {0.34f, 0.98f}, {0.82f, 0.42f}, {0.55f, 0.42f}};

} // namespace

void VoltStrikeArt::DrawBolt(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size)
{
    (void)size;
    painter.BeginPath();
    painter.MoveTo(map(kBolt[0]));
    for (std::size_t i = 1; i < std::size(kBolt); ++i)
        painter.LineTo(map(kBolt[i]));
    painter.ClosePath();
    painter.Fill(Platform::Ui::FillRule::NonZero);
}

void VoltStrikeArt::Paint(Platform::Ui::Element* element)
{
    Wheels::WheelMarkArt::Paint(element, kBoltMark, &DrawBolt);
}

void VoltStrikeArt::Clear(Platform::Ui::Element* element)
{
    Wheels::WheelMarkArt::Clear(element);
}

std::shared_ptr<Platform::Ui::Label> VoltStrikeArt::NewLabel(std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Platform::Ui::Label>();
    for (const std::string_view each : classes)
        if (!each.empty()) label->AddClass(each);
    // Otherwise the bolt could take the pointer from the control it lies over.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Paint(label.get());
    return label;
}

} // namespace Casino::Games::RouletteVolt
