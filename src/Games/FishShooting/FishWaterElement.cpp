/*
 * Paints the water by handing the renderer four coloured corners and letting it blend between
 * them. The constructor wires Draw as the paint callback; Draw reads the box and the resolved
 * style afresh on each run, so the element keeps no copy of either.
 */
#include "Games/FishShooting/FishWaterElement.h"

#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <array>
#include <cmath>

namespace Casino::Games::FishShooting {

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2; the numbers follow the corner
// order in Draw: bottom left, top left, top right, bottom right.
constexpr std::array<uint16_t, 6> kQuad{0, 1, 2, 2, 3, 0};

// The colour as the mesh carries it: each channel on the 8-bit grid.
Platform::Ui::Color Quantised(const Platform::Ui::Color& c)
{
    const auto channel = [](float v) {
        // Infinity becomes 0 here, not 1 as the clamp alone would make it.
        const float clamped = std::isfinite(v) ? std::fmin(std::fmax(v, 0.0f), 1.0f) : 0.0f;
        return std::round(clamped * 255.0f) / 255.0f;
    };
    return {channel(c.R), channel(c.G), channel(c.B), channel(c.A)};
}

} // namespace

FishWaterElement::FishWaterElement()
{
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Draw(context); });
}

void FishWaterElement::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect r = ContentRect();
    // Written as a negated test so that a NaN size also returns early.
    if (!(r.Width > 0 && r.Height > 0 && std::isfinite(r.Width) && std::isfinite(r.Height))) return;
    const Platform::Ui::Color deep = Resolved().Color();
    const Platform::Ui::Color surface = Resolved().BackgroundTintColor();
    if (!(deep.A > 0) && !(surface.A > 0)) return;
    const Platform::Ui::Color bottom = Quantised(deep);
    const Platform::Ui::Color top = Quantised(surface);
    auto mesh = context.Allocate(4, kQuad.size());
    // Without four vertices to write to, the indexed writes below would run out of bounds.
    if (mesh.Vertices.size() != 4) return;
    const float bottomY = r.Y + r.Height;
    mesh.Vertices[0] = {{r.X, bottomY}, bottom};
    mesh.Vertices[1] = {{r.X, r.Y}, top};
    mesh.Vertices[2] = {{r.X + r.Width, r.Y}, top};
    mesh.Vertices[3] = {{r.X + r.Width, bottomY}, bottom};
    std::copy(kQuad.begin(), kQuad.end(), mesh.Indices.begin());
}

} // namespace Casino::Games::FishShooting
