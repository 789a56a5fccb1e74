#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

// The dice tables' painted pieces: the pips of a die face and the cabinet round the table. Every
// ink and width is the element's resolved style; the tables' sheets theme them by class.
namespace Casino::Games::Table {

// The pips of one die face, painted in the element's text colour: nine slots on a 3 × 3 grid of
// the content box, each face lighting its own. A face outside 1 to 6 (a reply without dice)
// paints nothing. The die's body, rounding and colours are its style sheet's, not this.
class DieFaceElement final : public Platform::Ui::Element
{
public:
    static constexpr std::array<Platform::Ui::Vec2, 9> Slots{
        Platform::Ui::Vec2{0.26f, 0.26f}, Platform::Ui::Vec2{0.5f, 0.26f}, Platform::Ui::Vec2{0.74f, 0.26f},
        Platform::Ui::Vec2{0.26f, 0.5f},  Platform::Ui::Vec2{0.5f, 0.5f},  Platform::Ui::Vec2{0.74f, 0.5f},
        Platform::Ui::Vec2{0.26f, 0.74f}, Platform::Ui::Vec2{0.5f, 0.74f}, Platform::Ui::Vec2{0.74f, 0.74f}};
    // The slots each face lights, face 1 first; -1 ends a face's list.
    static constexpr std::array<std::array<int32_t, 6>, 6> FacePips{{
        {4, -1, -1, -1, -1, -1},
        {0, 8, -1, -1, -1, -1},
        {0, 4, 8, -1, -1, -1},
        {0, 2, 6, 8, -1, -1},
        {0, 2, 4, 6, 8, -1},
        {0, 2, 3, 5, 6, 8},
    }};
    // Of the content box's shorter side.
    static constexpr float PipRadius = 0.085f;

    DieFaceElement();
    [[nodiscard]] std::string_view TypeName() const override { return "DieFaceElement"; }

    void Show(int32_t face);
    [[nodiscard]] int32_t Face() const { return _face; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context) const;

    int32_t _face = 1;
};

// The cabinet frame drawn round a dice table: three fading shadow rings just inside a frame
// band, a highlight line along the top and a lower line along the bottom, and an inner rim. Its
// inks and widths come from its own resolved style: text colour = frame, background tint =
// highlight line, border colours top / right / bottom = lower line / shadow / inner rim, corner
// radii top-right / bottom-right / top-left = frame width W / rim width / corner radius.
class DiceCabinetElement final : public Platform::Ui::Element
{
public:
    static constexpr std::array<float, 3> ShadowAlpha{0.55f, 0.28f, 0.12f};
    // The frame's lines are never thinner than this share of the frame width.
    static constexpr float MinLineShare = 0.2f;
    // How far in from the outer edge the highlight and lower lines run, in frame widths.
    static constexpr float LineDepth = 0.3f;
    static constexpr int RoundedSegments = 8;

    explicit DiceCabinetElement(std::string_view className);
    [[nodiscard]] std::string_view TypeName() const override { return "DiceCabinetElement"; }

    // A new cabinet with the table's class inserted into host at index (clamped to its
    // children); none without a host.
    static std::shared_ptr<DiceCabinetElement> In(Platform::Ui::Element* host, std::size_t index,
                                                  std::string_view className);
    // The rectangle moved in by d on every side, never below 0 wide or high.
    [[nodiscard]] static Platform::Ui::Rect Inset(const Platform::Ui::Rect& box, float d);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context) const;
};

} // namespace Casino::Games::Table
