/*
 * Draws the lantern and chain glyphs as vector shapes laid out in a unit square with y running
 * downward. Paint hands the wheel mark kit a callback that captures the mark, and when it runs,
 * Draw picks the routine for that mark. Coordinates pass through the map the callback receives,
 * while the ring's radius has to be scaled by the square's side separately. NewLabel makes a label
 * and paints it in one go.
 */
#include "Games/DreamCatcher/LanternArt.h"

#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <array>

namespace Casino::Games::DreamCatcher {

using Platform::Ui::Vec2;
using Wheels::WheelMarkArt;

namespace {

// The chain: two links side by side, overlapping in the middle.
constexpr float kLinkLeftX = 0.31f, kLinkRightX = 0.69f, kLinkY = 0.5f;
// The left link spans x 0.06 to 0.56 and the right one 0.44 to 0.94, so they share the strip from
// 0.44 to 0.56.
constexpr float kLinkRadiusX = 0.25f, kLinkRadiusY = 0.21f;

// The lantern from the top down: ring, hook, cap, body, base and flame, in unit coordinates.
constexpr Vec2 kRingCentre{0.5f, 0.09f};
// StrokeCircle gets no map, so DrawLantern multiplies this by size: a side of 100 gives 6 pixels.
// The ring then ends at y 0.15, where the hook starts.
constexpr float kRingRadius = 0.06f; // of the side, in pixels
constexpr Vec2 kHookTop{0.5f, 0.15f}, kHookBottom{0.5f, 0.2f};
constexpr float kCapLeft = 0.3f, kCapTop = 0.2f, kCapRight = 0.7f, kCapBottom = 0.28f;
// Six corners, clockwise from the top left, widest at y 0.62. ClosePath adds the last edge.
constexpr std::array<Vec2, 6> kBody{
    {{0.28f, 0.32f}, {0.72f, 0.32f}, {0.8f, 0.62f}, {0.72f, 0.86f}, {0.28f, 0.86f}, {0.2f, 0.62f}}};
constexpr float kBaseLeft = 0.32f, kBaseTop = 0.86f, kBaseRight = 0.68f, kBaseBottom = 0.94f;
constexpr Vec2 kFlameTip{0.5f, 0.42f};
constexpr Vec2 kFlameRightC1{0.64f, 0.56f}, kFlameRightC2{0.62f, 0.74f}, kFlameFoot{0.5f, 0.76f};
constexpr Vec2 kFlameLeftC1{0.38f, 0.74f}, kFlameLeftC2{0.36f, 0.56f};

} // namespace

void LanternArt::Paint(Platform::Ui::Element* element, DcMark mark)
{
    if (element == nullptr) return;
    if (mark == DcMark::None) {
        WheelMarkArt::Clear(element);
        return;
    }
    WheelMarkArt::Paint(element, static_cast<int>(mark),
                        [mark](Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map,
                               float size) { Draw(painter, map, size, mark); });
}

std::shared_ptr<Platform::Ui::Label> LanternArt::NewLabel(DcMark mark,
                                                          std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Platform::Ui::Label>();
    for (const std::string_view each : classes)
        if (!each.empty()) label->AddClass(each);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Paint(label.get(), mark);
    return label;
}

void LanternArt::Draw(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size,
                      DcMark mark)
{
    switch (mark) {
    case DcMark::Lantern:
        DrawLantern(painter, map, size);
        return;
    case DcMark::Chain:
        DrawChain(painter, map);
        return;
    // Paint clears None before it binds anything, but Draw can be called directly.
    case DcMark::None:
        return;
    }
}

void LanternArt::DrawChain(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map)
{
    WheelMarkArt::StrokeEllipse(painter, map, kLinkLeftX, kLinkY, kLinkRadiusX, kLinkRadiusY);
    WheelMarkArt::StrokeEllipse(painter, map, kLinkRightX, kLinkY, kLinkRadiusX, kLinkRadiusY);
}

void LanternArt::DrawLantern(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size)
{
    WheelMarkArt::StrokeCircle(painter, map(kRingCentre), kRingRadius * size);
    WheelMarkArt::StrokeLine(painter, map(kHookTop), map(kHookBottom));
    WheelMarkArt::FillRect(painter, map, kCapLeft, kCapTop, kCapRight, kCapBottom);

    painter.BeginPath();
    painter.MoveTo(map(kBody[0]));
    for (std::size_t i = 1; i < kBody.size(); ++i)
        painter.LineTo(map(kBody[i]));
    painter.ClosePath();
    painter.Stroke();

    WheelMarkArt::FillRect(painter, map, kBaseLeft, kBaseTop, kBaseRight, kBaseBottom);

    painter.BeginPath();
    painter.MoveTo(map(kFlameTip));
    painter.BezierCurveTo(map(kFlameRightC1), map(kFlameRightC2), map(kFlameFoot));
    // The left side runs back up from the foot to the tip, so the outline already meets itself
    // before the fill.
    painter.BezierCurveTo(map(kFlameLeftC1), map(kFlameLeftC2), map(kFlameTip));
    painter.ClosePath();
    painter.Fill(Platform::Ui::FillRule::NonZero);
}

} // namespace Casino::Games::DreamCatcher
