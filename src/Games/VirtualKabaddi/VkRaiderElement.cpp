/*
 * Draws the raider as a single silhouette in the element's resolved text colour. Paint hands its
 * content box and colour to Draw, which keeps no state and needs no element.
 */
#include "Games/VirtualKabaddi/VkRaiderElement.h"

#include "GameKit/VirtualSports/SportArt.h"
#include "Games/VirtualKabaddi/VkFigurePen.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>

namespace Casino::Games::VirtualKabaddi {

using Platform::Ui::Vec2;

void VkRaiderElement::Paint(Platform::Ui::Painter2D& painter) const
{
    Draw(painter, ContentRect(), Resolved().Color());
}

void VkRaiderElement::Draw(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box,
                           const Platform::Ui::Color& colour)
{
    const float h = box.Height;
    if (!(box.Width > 0) || !(h > 0) || !std::isfinite(box.Width) || !std::isfinite(h)) return;
    if (!VirtualSports::SportArt::Shows(colour)) return;
    // The box's height alone scales the figure; its width only centres it. The front hand is aimed
    // 2.1 * 0.17h = 0.357h right of centre, so a narrow box doesn't squeeze the pose. The front
    // foot rests on the bottom edge, the rear one 0.1h above.
    const float a = box.X + box.Width / 2;
    const float b = 0.17f * h;
    const float y1 = box.Y + h;
    const float c = y1 - 0.66f * h;
    const float y0 = y1 - 0.4f * h;
    painter.BeginPath();
    VkFigurePen pen(painter);
    pen.Polygon({{a - 0.4f * b, c},
                 {a + 1.2f * b, c + 0.06f * h},
                 {a + 0.7f * b, y0},
                 {a - 0.8f * b, y0 - 0.04f * h}});
    pen.Limb({a + 0.2f * b, y0}, {a + 1.5f * b, y1}, 0.055f * h);
    pen.Limb({a - 0.5f * b, y0}, {a - 1.6f * b, y1 - 0.1f * h}, 0.055f * h);
    pen.Limb({a + 0.6f * b, c + 0.05f * h}, {a + 2.1f * b, c - 0.04f * h}, 0.045f * h);
    pen.Head({a + 0.9f * b, c - 0.75f * 0.145f * h}, 0.145f * h);
    painter.SetFillColor(colour);
    painter.Fill();
}

} // namespace Casino::Games::VirtualKabaddi
