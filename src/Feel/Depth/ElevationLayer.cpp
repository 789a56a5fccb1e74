/*
 * Draws a host's drop shadow as two pieces in one ink: a feathered rim around a copy of the host's
 * box moved down by the drop, and a solid strip for the part of that copy showing below the host.
 * SetLevel only swaps a class and asks for a repaint. Reach and Drop read the resolved style at
 * each call, so no size is cached here.
 */
#include "Feel/Depth/ElevationLayer.h"

#include "Feel/Depth/DepthMesh.h"
#include "Feel/Depth/MeshClip.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Feel {

namespace {

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 3;
constexpr float kMinReach = 1.0f;

// NaN and infinity become 0; std::max(v, 0) alone would hand a NaN back.
float NotBelowZero(float v)
{
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

} // namespace

ElevationLayer::ElevationLayer(Elevation level)
{
    AddClass(BaseClass);
    SetLevel(level);
}

std::shared_ptr<ElevationLayer> ElevationLayer::For(Platform::Ui::Element* host, Elevation level)
{
    auto layer = std::make_shared<ElevationLayer>(level);
    layer->Attach(host);
    return layer;
}

void ElevationLayer::SetLevel(Elevation level)
{
    // _level starts at 0, which no enumerator uses, so the constructor's call gets past this test
    // even for Card.
    if (level == _level) return;
    _level = level;
    for (const std::string_view c : Levels)
        RemoveClass(c);
    // Modal (3) gives index 2; an out-of-range 7 is held to 3 and gives 2 as well.
    const int index = std::clamp(static_cast<int>(level), kLowestLevel, kHighestLevel) - kLowestLevel;
    AddClass(Levels[static_cast<std::size_t>(index)]);
    MarkDirtyRepaint();
}

float ElevationLayer::Reach() const
{
    return NotBelowZero(Resolved().BorderTopLeftRadius());
}

float ElevationLayer::Drop() const
{
    return NotBelowZero(Resolved().BorderBottomLeftRadius());
}

float ElevationLayer::Bleed() const
{
    return Reach() + Drop();
}

void ElevationLayer::Paint(Platform::Ui::MeshGenerationContext& context, const Platform::Ui::Rect& hostRect)
{
    Platform::Ui::Color ink;
    if (!Ink(ink)) return;
    const float radius = HostRadius();
    float reach = Reach();
    if (!(reach > 0)) reach = std::max(radius, kMinReach);
    const float drop = Drop();
    Platform::Ui::Rect core = hostRect;
    core.Y += drop;
    DepthMesh::FeatheredRounded(context, core, radius, reach, ink, false);
    if (!(drop > 0)) return;
    // The dropped core shows below the host (and under its lower corners): shade it too, or an
    // unshadowed band would sit between the host and its rim.
    Platform::Ui::DrawList aside;
    Platform::Ui::MeshGenerationContext scratch(context.VisualElement(), aside);
    DepthMesh::FillRounded(scratch, core, radius, ink);
    // The strip starts where the host's lower corners begin to curve: bottom 100, radius 12 and
    // drop 6 give y 88 to 106.
    const float top = hostRect.Bottom() - radius;
    const std::array<Platform::Ui::Vec2, 4> below{Platform::Ui::Vec2{core.X, top},
                                                  {core.Right(), top},
                                                  {core.Right(), core.Bottom()},
                                                  {core.X, core.Bottom()}};
    MeshClip::Into(context, aside, below);
}

} // namespace Casino::Client::Feel
