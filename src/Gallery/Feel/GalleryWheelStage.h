#pragma once

#include "GameArt/Wheels/WheelElement.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// How the gallery's wheel sections mount a wheel on a square stage, as a wheel screen does: the
// wheel filling the stage, a hub disc over its centre and the pointer blade at 12 o'clock.
namespace WheelStage {

// A bare wheel filling the stage, with the chrome of that class ("" for none).
std::shared_ptr<Games::Wheels::WheelElement> MountWheel(Platform::Ui::Element& stage,
                                                        std::string_view chromeClass);
// A hub disc of that share of the stage's side, centred; variant is an extra hub class or "".
void MountHub(Platform::Ui::Element& stage, float diameterPercent, std::string_view variant);
// The pointer blade, centred on the stage's top edge and rising a little above it.
void MountPointer(Platform::Ui::Element& stage);
// Puts a label in the wheel's label layer, centred on segment `segment` of `count` at that share
// of the radius and reading outward, so it turns with the wheel.
void PlaceOnRim(Games::Wheels::WheelElement& wheel, const std::shared_ptr<Platform::Ui::Element>& label,
                int segment, int count, float radiusRatio);

} // namespace WheelStage
} // namespace Casino::Gallery
