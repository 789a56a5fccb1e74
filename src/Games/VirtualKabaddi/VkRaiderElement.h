#pragma once

#include "GameKit/VirtualSports/SportArtElement.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::VirtualKabaddi {

// The raider the mat moves over its surface: one figure leaning and reaching toward +x (for
// either side), filled in the element's resolved text colour and sized by its content box. The
// style sheet sizes and anchors the box on the point the mat places it at.
class VkRaiderElement final : public VirtualSports::SportArtElement
{
public:
    VkRaiderElement() = default;

    [[nodiscard]] std::string_view TypeName() const override { return "VkRaiderElement"; }

    // The figure in a content box: nothing for an empty box or a colour that does not show.
    static void Draw(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box,
                     const Platform::Ui::Color& colour);

private:
    void Paint(Platform::Ui::Painter2D& painter) const override;
};

} // namespace Casino::Games::VirtualKabaddi
