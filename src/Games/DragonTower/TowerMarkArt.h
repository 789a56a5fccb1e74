#pragma once

#include "Games/DragonTower/TowerMark.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::DragonTower {

// The mark inside a tile: an egg, a small dragon, or the scale pattern under the glyph.
// Palette: text = ink (the body of each mark), background-tint = detail (the egg's markings, the
// dragon's mouth and eye; the ink at half its alpha when the tint is transparent). The stroke
// width is max(0.07 x the box's smaller side, 1). Repaints on a style resolution, on a new mark
// and once its size moved by a whole unit.
class TowerMarkArt final : public Platform::Ui::Element
{
public:
    static constexpr float StrokeRatio = 0.07f;

    explicit TowerMarkArt(TowerMark mark = TowerMark::None);

    [[nodiscard]] std::string_view TypeName() const override { return "TowerMarkArt"; }

    // The mark to paint; setting the current one asks for nothing.
    void SetMark(TowerMark mark);
    [[nodiscard]] TowerMark Mark() const { return _mark; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    TowerMark _mark;
    Platform::Ui::Vec2 _lastSize{0, 0};
};

} // namespace Casino::Games::DragonTower
