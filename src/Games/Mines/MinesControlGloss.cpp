#include "Games/Mines/MinesControlGloss.h"

#include "Games/Mines/MinesArt.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Mines {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;

MinesControlGloss::MinesControlGloss() : _ink(MinesArt::AddInk(*this, InkClass))
{
    AddClass(BaseClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<MinesControlGloss> MinesControlGloss::In(Platform::Ui::Element* host,
                                                         std::string_view variantClass)
{
    if (host == nullptr) return nullptr;
    // Looked for where it is inserted, so that a host whose content lies in an inner container
    // still finds the gloss it was given (for buttons and plain elements that is the host).
    Platform::Ui::Element* container = host->ContentContainer();
    if (auto* existing = container->ChildOfExactType<MinesControlGloss>()) {
        if (!variantClass.empty() && !existing->HasClass(variantClass)) existing->AddClass(variantClass);
        return std::static_pointer_cast<MinesControlGloss>(existing->Self());
    }
    auto gloss = std::make_shared<MinesControlGloss>();
    if (!variantClass.empty()) gloss->AddClass(variantClass);
    container->Insert(0, gloss);
    return gloss;
}

void MinesControlGloss::Refresh()
{
    MarkDirtyRepaint();
}

void MinesControlGloss::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // 1. A box without a real size paints nothing.
    const Rect whole = LocalBound();
    const float width = whole.Width, height = whole.Height;
    if (!std::isfinite(width) || !std::isfinite(height) || !(width > 0) || !(height > 0)) return;
    // 2. Butt caps and round joins.
    const auto style = Resolved();
    const auto ink = _ink->Resolved();
    const float radius = MinesArt::Size(style.BorderTopLeftRadius());
    Painter2D& painter = context.Painter();
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);

    // 3. The highlight falling from the top.
    const Color gloss = style.Color();
    if (!MinesArt::IsEmpty(gloss)) {
        const Color foot = style.BackgroundTintColor();
        MinesArt::BandGradient(painter, whole, radius, Rect{0, 0, width, GlossDrop * height}, gloss,
                               MinesArt::IsEmpty(foot) ? MinesArt::Fade(gloss, 0) : foot, Bands);
    }
    // 4. The shade rising from the bottom.
    const Color shade = style.BorderLeftColor();
    const float shadeHeight = MinesArt::Size(ink.BorderRightWidth());
    if (!MinesArt::IsEmpty(shade) && shadeHeight > 0) {
        const float top = std::max(height - shadeHeight, 0.0f);
        MinesArt::BandGradient(painter, whole, radius, Rect{0, top, width, height - top},
                               MinesArt::Fade(shade, 0), shade, Bands);
    }
    // 5. The highlight line along the top edge, between the corners.
    const Color line = style.BorderTopColor();
    const float lineWidth = MinesArt::Size(ink.BorderBottomWidth());
    if (!MinesArt::IsEmpty(line) && lineWidth > 0 && radius < width - radius) {
        painter.BeginPath();
        painter.MoveTo({radius, lineWidth / 2});
        painter.LineTo({width - radius, lineWidth / 2});
        painter.SetLineWidth(lineWidth);
        painter.SetStrokeColor(line);
        painter.Stroke();
    }
}

} // namespace Casino::Games::Mines
