/*
 * Sizes a target to the largest square its frame can hold, at binding and after later geometry
 * changes of the frame. The callback holds weak pointers, so binding prolongs neither element's
 * life.
 */
#include "GameKit/Rounds/SquareFit.h"

#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Casino::Games::Rounds {

namespace {

// A target this close to the side is square already; refitting would only loop on layout.
constexpr float kTolerancePx = 0.5F;

} // namespace

void SquareFit::Bind(Platform::Ui::Element* frame, Platform::Ui::Element* target)
{
    if (frame == nullptr || target == nullptr) return;
    // Both elements must already be owned by a shared_ptr; otherwise these pointers are empty and
    // only the direct Fit below has an effect.
    std::weak_ptr<Platform::Ui::Element> weakFrame = frame->weak_from_this();
    std::weak_ptr<Platform::Ui::Element> weakTarget = target->weak_from_this();
    frame->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [weakFrame, weakTarget](Platform::Ui::GeometryChangedEvent&) {
            const auto liveFrame = weakFrame.lock();
            const auto liveTarget = weakTarget.lock();
            if (liveFrame && liveTarget) Fit(liveFrame.get(), liveTarget.get());
        });
    Fit(frame, target);
}

void SquareFit::Fit(Platform::Ui::Element* frame, Platform::Ui::Element* target)
{
    if (frame == nullptr || target == nullptr) return;
    const auto resolved = frame->Resolved();
    const float width = resolved.Width();
    const float height = resolved.Height();
    // NaN has to be caught before std::min, since comparisons with it are false and it would slip
    // past the side check too.
    if (std::isnan(width) || std::isnan(height)) return;
    const float side = std::min(width, height);
    if (side <= 0) return;
    const float current = target->Resolved().Width();
    // In a frame of 300 by 200 the side is 200: a target 199.7 wide is left alone, one 199 wide is
    // resized.
    if (!std::isnan(current) && std::fabs(current - side) < kTolerancePx) return;
    target->Style().SetWidth(Platform::Ui::Length::Px(side));
    target->Style().SetHeight(Platform::Ui::Length::Px(side));
}

} // namespace Casino::Games::Rounds
