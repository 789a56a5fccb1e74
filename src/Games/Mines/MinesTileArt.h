#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::Mines {

enum class MinesFace : uint8_t
{
    Hidden = 0,
    Gem = 1,
    Mine = 2
};

// The painted face of one board tile: the closed material with its bevel and stud, a gem of one
// of four cuts, or the mine. Its whole palette is its own resolved style:
//   text colour             ink   stud outline, gem body, mine body, spikes and fuse
//   background-image tint   cut   lower bevel line, gem facets, the shade under the mine
//   border-top colour       lit   upper bevel line, ring dot, star stud, glint, highlight, spark
//   border-right colour     glow  the closed face's top band; an open face's halo
//   border-left colour      low   the closed face's bottom band
//   border-bottom width     stroke width (0 paints nothing at all)
//   top-left corner radius  the tile's corner radius
// The bands cover the whole element; bevel, stud and motif sit in the content box. It takes no
// pointer input and has no animation: the cell's classes restyle it and it repaints.
class MinesTileArt final : public Platform::Ui::Element
{
public:
    static constexpr float MotifScale = 0.56f;
    static constexpr float BevelInset = 0.14f;
    static constexpr int Variants = 4;
    static constexpr float FaceLitDrop = 0.46f;
    static constexpr float FaceLowRise = 0.34f;
    static constexpr int FaceBands = 8;
    static constexpr float HaloReach = 0.95f;
    static constexpr float HaloCore = 0.85f;
    static constexpr int HaloRings = 5;

    MinesTileArt();

    [[nodiscard]] std::string_view TypeName() const override { return "MinesTileArt"; }

    [[nodiscard]] MinesFace Face() const { return _face; }
    // Repaints only when the face changes.
    void SetFace(MinesFace face);
    // The motif variant, kept as the value's non-negative remainder by Variants (-1 is 3, 6 is
    // 2); repaints only when that changes.
    void SetVariant(int value);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    MinesFace _face = MinesFace::Hidden;
    int _variant = 0;
};

} // namespace Casino::Games::Mines
