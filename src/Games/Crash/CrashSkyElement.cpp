/*
 * Draws a vertical gradient sky with a horizon glow, taking its colours from the element's
 * resolved style. The constructor wires Paint in as the painting callback, and Paint keeps no
 * state between runs, so a style change is enough to alter the look. The sky goes down first, and
 * the glow layers are laid over it.
 */
#include "Games/Crash/CrashSkyElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "Games/Crash/CrashArt.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

namespace Casino::Games::Crash {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Rect;

namespace {
constexpr bool kVertical = true;
}

CrashSkyElement::CrashSkyElement()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void CrashSkyElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    // Written as a negated comparison so that a NaN size is turned away along with zero and
    // negative ones.
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const auto style = Resolved();
    const Color zenith = style.Color();
    const Color ground = style.BackgroundTintColor();
    // 1. No sky colour at all: no sky.
    if (!CrashArt::Visible(zenith) && !CrashArt::Visible(ground)) return;
    // 2. The whole height.
    DepthMesh::LinearRamp(context, box, zenith, ground, kVertical);
    // 3. The horizon glow: a wide faint layer, then a close bright one.
    const Color horizon = style.BorderBottomColor();
    if (!CrashArt::Visible(horizon)) return;
    // The same hue at zero alpha, so the glow fades out without drifting towards another colour.
    const Color clear = horizon.WithAlpha(0);
    // In a box 200 high, wideTop is 24 and closeTop is 110, so the layers cover the lowest 176 and
    // 90.
    const float wideTop = box.Height * (1.0f - GlowReachWide);
    const float closeTop = box.Height * (1.0f - GlowReach);
    DepthMesh::LinearRamp(context, Rect{box.X, box.Y + wideTop, box.Width, box.Height - wideTop}, clear,
                          CrashArt::Faded(horizon, GlowWideAlpha), kVertical);
    DepthMesh::LinearRamp(context, Rect{box.X, box.Y + closeTop, box.Width, box.Height - closeTop}, clear,
                          horizon, kVertical);
}

} // namespace Casino::Games::Crash
