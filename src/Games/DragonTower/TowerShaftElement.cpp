#include "Games/DragonTower/TowerShaftElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "Games/DragonTower/DragonTowerArt.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>

namespace Casino::Games::DragonTower {

using Platform::Ui::Color;
using Platform::Ui::Rect;
using TowerArt::Faded;
using TowerArt::FillRect;
using TowerArt::Visible;

namespace {

constexpr float kLeftEdgeShadeFade = 0.7f;
constexpr float kRightEdgeShadeFade = 0.3f; // lighter: the light falls from the right
constexpr float kCourseShadowFade = 0.55f;

} // namespace

TowerShaftElement::TowerShaftElement()
{
    AddClass(ClassName);
    _courses.reserve(CourseRoom);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void TowerShaftElement::SetCourses(std::span<const float> ys)
{
    _courses.assign(ys.begin(), ys.end());
    MarkDirtyRepaint();
}

void TowerShaftElement::ResetCourses()
{
    if (_courses.empty()) return;
    _courses.clear();
    MarkDirtyRepaint();
}

void TowerShaftElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // 1. An empty box or no backdrop: nothing.
    const Rect box = ContentRect();
    if (!TowerArt::IsDrawableBox(box)) return;
    const auto style = Resolved();
    const Color top = style.BackgroundTintColor();
    const Color bottom = style.Color();
    if (!Visible(top) && !Visible(bottom)) return;

    // 2. Backdrop.
    Client::Feel::DepthMesh::LinearRamp(context, true, box, top, bottom);

    // 3. The walls' inner edges and the span under the merlons.
    const Color stone = style.BorderTopColor();
    const Color mortar = style.BorderRightColor();
    const Color shadow = style.BorderBottomColor();
    const float e = TowerArt::Size(style.BorderTopRightRadius());
    const float m = TowerArt::Size(style.BorderTopLeftRadius());
    const float r = TowerArt::Size(style.BorderBottomRightRadius());
    const float a = box.X + e;
    const float b = box.Right() - e;
    const float y0 = box.Y + m;
    const float y1 = box.Bottom();
    auto& painter = context.Painter();

    // 4. Walls, shaded on their inner edges.
    if (e > 0 && Visible(stone)) {
        FillRect(painter, box.X, y0, a, y1, stone);
        FillRect(painter, b, y0, box.Right(), y1, stone);
        if (Visible(shadow)) {
            const float s = std::max(r, EdgeRatio * e);
            FillRect(painter, a - s, y0, a, y1, Faded(shadow, kLeftEdgeShadeFade));
            FillRect(painter, b, y0, b + s, y1, Faded(shadow, kRightEdgeShadeFade));
        }
    }

    // 5. Merlons, centred in seven equal cells along the top.
    if (m > 0 && Visible(stone)) {
        const float cell = box.Width / static_cast<float>(Merlons);
        const float width = MerlonDuty * cell;
        for (int i = 0; i < Merlons; ++i) {
            const float left = box.X + cell * static_cast<float>(i) + (cell - width) / 2;
            FillRect(painter, left, box.Y, left + width, y0, stone);
        }
    }

    // 6. Courses between the walls: mortar below each seam, a shadow above it. A seam on the
    // box's edge or outside it, or not a number, is not drawn.
    if (r > 0 && !_courses.empty() && a < b) {
        for (const float yc : _courses) {
            if (!(yc > box.Y) || !(yc < y1)) continue;
            FillRect(painter, a, yc, b, yc + 2 * r, mortar);
            FillRect(painter, a, yc - r, b, yc, Faded(shadow, kCourseShadowFade));
        }
    }
}

} // namespace Casino::Games::DragonTower
