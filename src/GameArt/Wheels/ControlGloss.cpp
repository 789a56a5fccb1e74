/*
 * Lays two fading bands over a host element, one from the top edge and one from the bottom, and
 * leaves the mesh work to GlossPainter. In creates or finds the gloss and ties it to its host,
 * whose corner radii Paint reads on each run.
 */
#include "GameArt/Wheels/ControlGloss.h"

#include "Feel/Dress/GlossPainter.h"
#include "Platform/Ui/Tree/PaintedElement.h"

namespace Casino::Games::Wheels {

using Client::Feel::GlossPainter;

namespace {

constexpr bool kFades = true;
// Only a colour with no alpha at all switches its band off, as for the rest of the wheel art.
constexpr float kInvisibleAlpha = 0.0f;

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
    if (auto* existing = container->ChildOfExactType<ControlGloss>()) return existing;
    auto gloss = std::make_shared<ControlGloss>();
    // Held weakly because the host owns the gloss as a child; a strong reference back would keep
    // both alive.
    gloss->_host = host->weak_from_this();
    if (!className.empty()) gloss->AddClass(className);
    // Taken before the move below empties the shared pointer. The host's ownership keeps the
    // returned pointer valid.
    ControlGloss* raw = gloss.get();
    host->Insert(0, std::move(gloss));
    return raw;
}

void ControlGloss::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect layout = Layout();
    const float w = layout.Width, h = layout.Height;
    if (!(w > 0) || !(h > 0)) return;
    const auto style = Resolved();
    const auto host = _host.lock();
    // At a height of 100 the sheen covers the top 52 and the glow the bottom 30, so they do not
    // meet.
    const Client::Feel::GlossBand bands[] = {
        {Client::Feel::GlossEdge::Top, SheenDepth * h, style.Color(), kFades},
        {Client::Feel::GlossEdge::Bottom, GlowHeight * h, style.BackgroundTintColor(), kFades},
    };
    GlossPainter::Paint(context,
                        {Platform::Ui::Rect{0, 0, w, h},
                         GlossPainter::RadiiOf(host ? host->Resolved() : style),
                         Client::Feel::GlossCorners::HangFromEdge, kInvisibleAlpha, CornerArcs},
                        bands);
}

} // namespace Casino::Games::Wheels
