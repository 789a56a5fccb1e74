#pragma once

#include "Feel/Depth/SkeletonGroup.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Casino::Client::Feel {

enum class SkeletonShape : int32_t
{
    Text = 0,
    Label = 1,
    Heading = 2,
    Title = 3,
    Display = 4,
    Figure = 5,
    Pill = 6,
    Chip = 7,
    Tile = 8,
    Avatar = 9,
    Action = 10
};

// Builds pulsing loading placeholders in a container; every builder starts its group.
class Skeleton
{
public:
    Skeleton() = delete;

    static constexpr std::string_view PieceClass = "skeleton";
    static constexpr std::string_view ShortTextClass = "skeleton--text-short";
    static constexpr std::string_view RowBlockClass = "skeleton-block--row";
    static constexpr std::string_view GridBlockClass = "skeleton-block--grid";

    // count text lines, the last one short when there are several.
    static std::shared_ptr<SkeletonGroup> Lines(Platform::Ui::Element* into, int count = 3);
    // count list rows: avatar, label over short text, figure.
    static std::shared_ptr<SkeletonGroup> Rows(Platform::Ui::Element* into, int count = 4);
    static std::shared_ptr<SkeletonGroup> Grid(Platform::Ui::Element* into, int count = 6);
    static std::shared_ptr<SkeletonGroup> Of(Platform::Ui::Element* into,
                                             std::span<const SkeletonShape> shapes);

    // A "skeleton-block" (plus modifier) appended to into when given.
    static std::shared_ptr<Platform::Ui::Element> Block(Platform::Ui::Element* into,
                                                        std::string_view modifier = {});
    static std::shared_ptr<Platform::Ui::Element> Piece(SkeletonShape shape);
    [[nodiscard]] static std::string_view ClassFor(SkeletonShape shape);
};

} // namespace Casino::Client::Feel
