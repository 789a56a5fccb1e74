/*
 * Paints a sheen fading down from a control's top edge and a glow fading up from its bottom edge,
 * following the control's rounded corners. In attaches one gloss to a host and remembers the host
 * weakly; Paint then takes the colours from the gloss's own style and the corner radii from the
 * host's. DressMesh supplies the edges and the strips between them.
 */
#include "Games/Wheels/ControlGloss.h"

#include "Games/Wheels/DressMesh.h"
#include "Games/Wheels/WheelChrome.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Wheels {

using Platform::Ui::Color;

namespace {

constexpr float kHalf = 0.5f;
constexpr float kTransparent = 0.0f;

// A radius that is not finite counts as 0, not as the largest allowed.
float Limited(float radius, float most)
{
    return std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, most);
}

} // namespace

ControlGloss::ControlGloss()
{
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

ControlGloss* ControlGloss::In(Platform::Ui::Element* host, std::string_view className)
{
    if (!host) return nullptr;
    Platform::Ui::Element* container = host->ContentContainer();
    // A repeated call returns the gloss already there and ignores className.
    if (auto* existing = container->ChildOfExactType<ControlGloss>()) return existing;
    auto gloss = std::make_shared<ControlGloss>();
    // The host will own the gloss as its child, so a strong pointer back would keep both alive.
    gloss->_host = host->weak_from_this();
    if (!className.empty()) gloss->AddClass(className);
    ControlGloss* raw = gloss.get();
    host->Insert(0, std::move(gloss));
    return raw;
}

void ControlGloss::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect layout = Layout();
    const float w = layout.Width, h = layout.Height;
    // Written as negated tests so that a NaN size is turned away too.
    if (!(w > 0) || !(h > 0)) return;
    const auto style = Resolved();
    const Color sheen = style.Color();
    const Color glow = style.BackgroundTintColor();
    if (!WheelChrome::IsVisible(sheen) && !WheelChrome::IsVisible(glow)) return;

    const auto host = _host.lock();
    const auto shape = host ? host->Resolved() : style;
    // Half the shorter side: on a 200 by 40 control, a radius of 999 becomes 20.
    const float most = std::min(w, h) * kHalf;
    const float top = Limited(std::max(shape.BorderTopLeftRadius(), shape.BorderTopRightRadius()), most);
    const float bottom =
        Limited(std::max(shape.BorderBottomLeftRadius(), shape.BorderBottomRightRadius()), most);

    if (WheelChrome::IsVisible(sheen)) {
        const auto edge = DressMesh::TopEdge(w, top, CornerArcs);
        // The fade runs at least as deep as the corner, even where SheenDepth gives less.
        const auto lower = DressMesh::AtDepth(edge, std::max(top, SheenDepth * h));
        DressMesh::OpenStrip(context, edge, sheen, lower, DressMesh::Fade(sheen, kTransparent));
    }
    if (WheelChrome::IsVisible(glow)) {
        const auto edge = DressMesh::BottomEdge(w, h, bottom, CornerArcs);
        const auto upper = DressMesh::AtDepth(edge, -std::max(bottom, GlowHeight * h));
        // The upper line comes first here, as with the sheen, so both strips wind the same way.
        DressMesh::OpenStrip(context, upper, DressMesh::Fade(glow, kTransparent), edge, glow);
    }
}

} // namespace Casino::Games::Wheels
