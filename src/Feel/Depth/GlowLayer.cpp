/*
 * Paints an elliptical bloom centred on the host and reaching past its sides by a styled distance.
 * The hue and reach setters only swap classes and mark a repaint; Paint takes the ink and the
 * pixel reach from the resolved style when it draws.
 */
#include "Feel/Depth/GlowLayer.h"

#include "Feel/Depth/DepthMesh.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Feel {

namespace {

constexpr float kMinReach = 1.0f;

template <std::size_t N>
void ApplyOne(Platform::Ui::Element& e, const std::array<std::string_view, N>& set, int value)
{
    for (const std::string_view c : set)
        e.RemoveClass(c);
    // The whole set is removed first, so one class of it remains; value 5 in a set of three picks
    // the last.
    e.AddClass(set[static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(N) - 1))]);
    e.MarkDirtyRepaint();
}

} // namespace

GlowLayer::GlowLayer(GlowHue hue, GlowReach reach)
{
    AddClass(BaseClass);
    // Both fields start at -1, so enumerator 0 still gets past the setters' equality tests.
    SetHue(hue);
    SetReach(reach);
}

std::shared_ptr<GlowLayer> GlowLayer::For(Platform::Ui::Element* host, GlowHue hue, GlowReach reach)
{
    auto layer = std::make_shared<GlowLayer>(hue, reach);
    layer->Attach(host);
    return layer;
}

void GlowLayer::SetHue(GlowHue hue)
{
    if (hue == _hue) return;
    _hue = hue;
    ApplyOne(*this, Hues, static_cast<int>(hue));
}

void GlowLayer::SetReach(GlowReach reach)
{
    if (reach == _reach) return;
    _reach = reach;
    ApplyOne(*this, Reaches, static_cast<int>(reach));
}

float GlowLayer::ReachPx() const
{
    const float r = Resolved().BorderTopLeftRadius();
    return std::isfinite(r) ? std::max(r, 0.0f) : 0.0f;
}

void GlowLayer::Paint(Platform::Ui::MeshGenerationContext& context, const Platform::Ui::Rect& hostRect)
{
    Platform::Ui::Color ink;
    if (!Ink(ink)) return;
    float a = ReachPx();
    // Half the shorter side stands in for a missing reach: a 200 by 40 host gives 20, so radii 120
    // and 40.
    if (!(a > 0)) a = std::max(std::min(hostRect.Width, hostRect.Height) / 2, kMinReach);
    DepthMesh::Bloom(context, hostRect.Center(), hostRect.Width / 2 + a, hostRect.Height / 2 + a, ink);
}

} // namespace Casino::Client::Feel
