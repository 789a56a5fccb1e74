/*
 * Paints a bezel as linear colour ramps, back to front: body, lip lights, glow frame, light bands.
 * The constructor registers Paint as the element's mesh callback, and each call works everything
 * out again from the content box, the element's resolved style and the parent's padding, keeping
 * nothing between calls. Border colours and corner radii serve here as paint colours and sizes, so
 * a stylesheet edit to them changes the drawing.
 */
#include "Games/Crash/CrashCabinetElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "Games/Crash/CrashArt.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>

namespace Casino::Games::Crash {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Rect;

namespace {

constexpr bool kVertical = true;
constexpr bool kHorizontal = false;

// A side's inset: the parent's padding there when it has some, else the fallback.
float Inset(float padding, float fallback)
{
    return CrashArt::Size(padding) > 0 ? padding : fallback;
}

} // namespace

CrashCabinetElement::CrashCabinetElement()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void CrashCabinetElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    // Written as negated comparisons so that a NaN size also ends the paint.
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const auto style = Resolved();
    const Color top = style.Color();
    const Color bottom = style.BackgroundTintColor();
    // 1. No body colour at all: no bezel.
    if (!CrashArt::Visible(top) && !CrashArt::Visible(bottom)) return;
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;

    // 2. The body.
    DepthMesh::LinearRamp(context, box, top, bottom, kVertical);

    // 3. Lip lights, fading inwards from the edge.
    const float lip = CrashArt::Size(style.BorderTopRightRadius());
    if (lip > 0) {
        // A lip size of 4 gives a ramp 12 high.
        const float lipHeight = LipFalloff * lip;
        const Color topLip = style.BorderTopColor();
        const Color bottomLip = style.BorderBottomColor();
        // The ramp ends in the same colour at alpha 0, so only the opacity changes along it, not
        // the hue.
        if (CrashArt::Visible(topLip))
            DepthMesh::LinearRamp(context, Rect{x, y, w, lipHeight}, topLip, topLip.WithAlpha(0), kVertical);
        if (CrashArt::Visible(bottomLip))
            DepthMesh::LinearRamp(context, Rect{x, y + h - lipHeight, w, lipHeight}, bottomLip.WithAlpha(0),
                                  bottomLip, kVertical);
    }

    // 4. The inner plot area.
    const float fallback = CrashArt::Size(style.BorderTopLeftRadius());
    float left = fallback, right = fallback, above = fallback, below = fallback;
    if (const Platform::Ui::Element* parent = Parent()) {
        const auto frame = parent->Resolved();
        left = Inset(frame.PaddingLeft(), fallback);
        right = Inset(frame.PaddingRight(), fallback);
        above = Inset(frame.PaddingTop(), fallback);
        below = Inset(frame.PaddingBottom(), fallback);
    }
    // With w 100, left 60 and right 50 the difference is -10, held at 0; the return below then
    // leaves just the body and lips drawn.
    const float innerW = std::max(w - left - right, 0.0f);
    const float innerH = std::max(h - above - below, 0.0f);
    if (!(innerW > 0) || !(innerH > 0)) return;
    const float ix = x + left, iy = y + above;

    // 5. The glow frame, bright at the inner edge and gone outwards.
    const Color glow = style.BorderRightColor();
    const float g = CrashArt::Size(style.BorderBottomLeftRadius());
    if (CrashArt::Visible(glow) && g > 0) {
        const Color clear = glow.WithAlpha(0);
        // The top and bottom strips take in the corners and the side strips span only innerH, so
        // no corner is blended twice. With ix 20, innerW 100 and g 6, the top strip runs from 14
        // to 126.
        DepthMesh::LinearRamp(context, Rect{ix - g, iy - g, innerW + 2 * g, g}, clear, glow, kVertical);
        DepthMesh::LinearRamp(context, Rect{ix - g, iy + innerH, innerW + 2 * g, g}, glow, clear, kVertical);
        DepthMesh::LinearRamp(context, Rect{ix - g, iy, g, innerH}, clear, glow, kHorizontal);
        DepthMesh::LinearRamp(context, Rect{ix + innerW, iy, g, innerH}, glow, clear, kHorizontal);
    }

    // 6. The light bands: a bright header, a dim foot, and sides falling from one to the other.
    const Color light = style.BorderLeftColor();
    const float t = CrashArt::Size(style.BorderBottomRightRadius());
    if (CrashArt::Visible(light) && t > 0) {
        const Color foot = CrashArt::Faded(light, FootLight);
        // Equal end colours make a flat band. The sides start at light and end at foot, so they
        // meet both bands without a step. Painted after the glow, these cover its innermost t
        // pixels.
        DepthMesh::LinearRamp(context, Rect{ix - t, iy - t, innerW + 2 * t, t}, light, light, kVertical);
        DepthMesh::LinearRamp(context, Rect{ix - t, iy + innerH, innerW + 2 * t, t}, foot, foot, kVertical);
        DepthMesh::LinearRamp(context, Rect{ix - t, iy, t, innerH}, light, foot, kVertical);
        DepthMesh::LinearRamp(context, Rect{ix + innerW, iy, t, innerH}, light, foot, kVertical);
    }
}

} // namespace Casino::Games::Crash
