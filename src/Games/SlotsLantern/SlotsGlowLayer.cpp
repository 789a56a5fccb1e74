/*
 * Shows one part of its owner's art in a child element, keeping what is drawn apart from how
 * strongly it shows. The paint callback records the part against the parent and replays it here,
 * while Show changes nothing but the opacity.
 */
#include "Games/SlotsLantern/SlotsGlowLayer.h"

#include "Games/SlotsLantern/SlotsLitPieces.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::SlotsLantern {

SlotsGlowLayer::SlotsGlowLayer(Draw draw) : _draw(std::move(draw))
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::PaintedElement::FillParent(Style());
    Style().SetOpacity(0.0f);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) {
        // Looked up at each paint, as there is no parent yet during construction.
        Element* owner = Parent();
        if (owner == nullptr) return;
        SlotsReplay(context, Drawing(*owner), {Layout().X, Layout().Y});
    });
}

void SlotsGlowLayer::Show(float level)
{
    // Finiteness is tested first because clamp would let a NaN through.
    const float shown = std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
    if (shown == _level) return;
    _level = shown;
    Style().SetOpacity(shown);
}

Platform::Ui::DrawList SlotsGlowLayer::Drawing(Platform::Ui::Element& owner) const
{
    Platform::Ui::DrawList drawing;
    if (!_draw) return drawing;
    Platform::Ui::MeshGenerationContext context(owner, drawing);
    _draw(context.Painter());
    return drawing;
}

} // namespace Casino::Games::SlotsLantern
