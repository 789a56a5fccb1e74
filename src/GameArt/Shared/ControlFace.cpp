/*
 * Finds or makes the gradient fill child that paints a control's face, leaving alone elements that
 * show text, so repeated calls on a host reuse its fill.
 */
#include "GameArt/Shared/ControlFace.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Dress/TextElements.h"

namespace Casino::Games::Shared {

using Client::Feel::GradientFill;

std::shared_ptr<GradientFill> ControlFace::Ramp(Platform::Ui::Element* host, std::string_view rampClass)
{
    if (host == nullptr || rampClass.empty()) return nullptr;
    const std::string* text = Client::Feel::TextElements::TextOf(*host);
    if (text != nullptr && !text->empty()) return nullptr;
    if (auto* existing = host->ChildOfExactType<GradientFill>()) {
        if (!existing->HasClass(rampClass)) existing->AddClass(rampClass);
        // The exact-type lookup has already settled the type, so the static cast from Self needs
        // no check.
        return std::static_pointer_cast<GradientFill>(existing->Self());
    }
    auto fill =
        GradientFill::In(host, Client::Feel::GradientRamp::Surface, Client::Feel::GradientShape::Vertical);
    if (!fill) return nullptr;
    fill->AddClass(rampClass);
    host->AddClass(kDepthClass);
    return fill;
}

} // namespace Casino::Games::Shared
