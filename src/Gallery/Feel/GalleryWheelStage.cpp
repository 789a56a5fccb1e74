/*
 * Provides the mounting steps shared by the gallery's wheels. Sizes and positions are mostly
 * percentages of the stage, so wheel, hub and labels scale together. Callers mount the wheel first
 * and keep the returned pointer for bands and marks, then add the hub and the pointer, which makes
 * these later children of the stage. Rim labels go into the wheel's own label layer instead.
 */
#include "Gallery/Feel/GalleryWheelStage.h"

#include "GameArt/Wheels/HubMachineElement.h"
#include "GameArt/Wheels/PointerBladeElement.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Gallery::WheelStage {
using namespace Casino::Games::Wheels;

namespace {

using Platform::Ui::Element;
using Platform::Ui::Length;

constexpr float kFullPercent = 100.0f;
constexpr float kHalfPercent = 50.0f;
constexpr float kPointerRiseStagePx = -12.0f;
constexpr float kQuarterTurn = 90.0f;
constexpr float kHalfSegment = 0.5f;

// Uses one size for both axes, so the result is round only on a square stage.
void FillAbsolutely(Element& element, float leftPercent, float topPercent, float sizePercent)
{
    element.Style().SetPosition(Platform::Ui::Position::Absolute);
    element.Style().SetLeft(Length::Percent(leftPercent));
    element.Style().SetTop(Length::Percent(topPercent));
    element.Style().SetWidth(Length::Percent(sizePercent));
    element.Style().SetHeight(Length::Percent(sizePercent));
}

} // namespace

std::shared_ptr<WheelElement> MountWheel(Element& stage, std::string_view chromeClass)
{
    auto wheel = std::make_shared<WheelElement>();
    wheel->AddClass("wheel");
    wheel->AddClass("wheel--bare");
    FillAbsolutely(*wheel, 0, 0, kFullPercent);
    wheel->UseChrome(chromeClass);
    stage.Add(wheel);
    return wheel;
}

void MountHub(Element& stage, float diameterPercent, std::string_view variant)
{
    auto disc = std::make_shared<Element>();
    disc->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // Centres the disc: a 40% hub leaves (100 - 40) / 2 = 30% on each side.
    const float inset = (kFullPercent - diameterPercent) / 2;
    FillAbsolutely(*disc, inset, inset, diameterPercent);
    stage.Add(disc);
    // The variant is optional; an empty one leaves the hub with its base class alone.
    if (auto* hub = HubMachineElement::In(disc.get(), "wheel__hub"); hub && !variant.empty())
        hub->AddClass(variant);
}

void MountPointer(Element& stage)
{
    auto blade = std::make_shared<PointerBladeElement>();
    blade->AddClass("wheel__pointer-blade");
    blade->Style().SetPosition(Platform::Ui::Position::Absolute);
    blade->Style().SetLeft(Length::Percent(kHalfPercent));
    blade->Style().SetTop(Length::Px(kPointerRiseStagePx));
    // Left places the blade's left edge on the centre line; the shift back by half its own width
    // centres it, whatever that width is.
    blade->Style().SetTranslate(Length::Percent(-kHalfPercent), std::nullopt);
    stage.Add(blade);
}

void PlaceOnRim(WheelElement& wheel, const std::shared_ptr<Element>& label, int segment, int count,
                float radiusRatio)
{
    // Aims at the middle of the segment, not its leading edge: segment 0 of 12 lies 30 * 0.5 = 15
    // degrees past twelve o'clock.
    const float angle = 360.0f / static_cast<float>(count) * (static_cast<float>(segment) + kHalfSegment) +
                        WheelElement::TwelveOClock;
    // Percent coordinates around (50, 50); a ratio of 0.7 puts the label 35% from the centre.
    const Platform::Ui::Vec2 at =
        WheelElement::Polar({kHalfPercent, kHalfPercent}, kHalfPercent * radiusRatio, angle);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    label->Style().SetLeft(Length::Percent(at.X));
    label->Style().SetTop(Length::Percent(at.Y));
    // Left and Top set the corner of the label, so it is moved back by half its size to centre it
    // on the point.
    label->Style().SetTranslate(Length::Percent(-kHalfPercent), Length::Percent(-kHalfPercent));
    // A radial angle of -90 degrees, straight up, becomes 0, so a label at the top stands upright
    // and the others keep their tops facing outward.
    label->Style().SetRotate(angle + kQuarterTurn);
    wheel.LabelLayer().Add(label);
}

} // namespace Casino::Gallery::WheelStage
