#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <span>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::DragonTower {

// The tower behind the rows: a backdrop gradient, two side walls with inner shading, seven
// merlons along the top and a mortar course under every row.
// Palette: background-tint = backdrop top, text = backdrop bottom, border-top = stone (walls and
// merlons), border-right = mortar, border-bottom = shadow; top-right radius = wall width E,
// top-left radius = merlon height M, bottom-right radius = course half-height R. Repaints on
// every size change, style resolution and new set of courses.
class TowerShaftElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view ClassName = "dragontower-screen__shaft";
    static constexpr int Merlons = 7;
    static constexpr float MerlonDuty = 0.58f; // of a merlon's seventh of the width
    static constexpr float EdgeRatio = 0.22f;  // least inner shading, of the wall width
    // The screen's towers hold up to 16 rows; more only grows the list.
    static constexpr std::size_t CourseRoom = 16;

    TowerShaftElement();

    [[nodiscard]] std::string_view TypeName() const override { return "TowerShaftElement"; }

    // The y of each row's seam in the shaft's local coordinates, copied; an empty span (none)
    // leaves no courses. Always repaints.
    void SetCourses(std::span<const float> ys);
    // Drops the courses; without any it asks for nothing.
    void ResetCourses();
    [[nodiscard]] std::span<const float> Courses() const { return _courses; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    std::vector<float> _courses;
};

} // namespace Casino::Games::DragonTower
