/*
 * Assembles placeholder elements from style classes and hands the pulsing ones to a SkeletonGroup.
 * Each group builder creates an outer block, fills it through AddPiece, then starts the group and
 * returns it. The caller must keep that group: destroying it stops the pulse but leaves the pieces
 * in the tree, and its Done is what removes them.
 */
#include "Feel/Depth/Skeleton.h"

#include <array>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Element;

// Indexed by the numeric value of SkeletonShape, so both lists must keep the same order and
// length.
constexpr std::array<std::string_view, 11> kPieceClasses{
    "skeleton--text",    "skeleton--label",  "skeleton--heading", "skeleton--title",
    "skeleton--display", "skeleton--figure", "skeleton--pill",    "skeleton--chip",
    "skeleton--tile",    "skeleton--avatar", "skeleton--action"};

// Adds the piece to the tree and to the group; a piece that was only added would neither pulse nor
// be removed on its own by Done.
std::shared_ptr<Element> AddPiece(Element& into, SkeletonGroup& group, SkeletonShape shape)
{
    auto piece = Skeleton::Piece(shape);
    into.Add(piece);
    group.Track(piece);
    return piece;
}

} // namespace

std::string_view Skeleton::ClassFor(SkeletonShape shape)
{
    const auto index = static_cast<int>(shape);
    // An enum with a fixed underlying type can hold any int32_t, so values such as -1 or 11 fall
    // back to the text class.
    if (index < 0 || index >= static_cast<int>(kPieceClasses.size())) return kPieceClasses.front();
    return kPieceClasses[static_cast<std::size_t>(index)];
}

std::shared_ptr<Element> Skeleton::Piece(SkeletonShape shape)
{
    auto piece = std::make_shared<Element>();
    piece->AddClass(PieceClass);
    piece->AddClass(ClassFor(shape));
    // Placeholders take no pointer input.
    piece->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return piece;
}

// With a null into the block is returned unattached, and the caller has to place it.
std::shared_ptr<Element> Skeleton::Block(Element* into, std::string_view modifier)
{
    auto block = std::make_shared<Element>();
    block->AddClass(SkeletonGroup::BlockClass);
    if (!modifier.empty()) block->AddClass(modifier);
    block->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    if (into) into->Add(block);
    return block;
}

std::shared_ptr<SkeletonGroup> Skeleton::Lines(Element* into, int count)
{
    auto block = Block(into);
    auto group = std::make_shared<SkeletonGroup>(block);
    for (int i = 0; i < count; ++i) {
        auto piece = AddPiece(*block, *group, SkeletonShape::Text);
        // A count of 3 shortens the third line; a single line keeps its full width.
        if (count > 1 && i == count - 1) piece->AddClass(ShortTextClass);
    }
    // Must follow the pieces, since Start does nothing for an empty group, as with a count of 0.
    group->Start();
    return group;
}

std::shared_ptr<SkeletonGroup> Skeleton::Rows(Element* into, int count)
{
    auto block = Block(into);
    auto group = std::make_shared<SkeletonGroup>(block);
    for (int i = 0; i < count; ++i) {
        // Rows and columns are layout only and untracked; they leave the tree with the outer
        // block. Four rows track 16 pieces.
        auto row = Block(block.get(), RowBlockClass);
        AddPiece(*row, *group, SkeletonShape::Avatar);
        auto column = Block(row.get());
        AddPiece(*column, *group, SkeletonShape::Label);
        AddPiece(*column, *group, SkeletonShape::Text)->AddClass(ShortTextClass);
        AddPiece(*row, *group, SkeletonShape::Figure);
    }
    group->Start();
    return group;
}

std::shared_ptr<SkeletonGroup> Skeleton::Grid(Element* into, int count)
{
    auto block = Block(into, GridBlockClass);
    auto group = std::make_shared<SkeletonGroup>(block);
    for (int i = 0; i < count; ++i)
        AddPiece(*block, *group, SkeletonShape::Tile);
    group->Start();
    return group;
}

std::shared_ptr<SkeletonGroup> Skeleton::Of(Element* into, std::span<const SkeletonShape> shapes)
{
    auto block = Block(into);
    auto group = std::make_shared<SkeletonGroup>(block);
    for (const SkeletonShape shape : shapes)
        AddPiece(*block, *group, shape);
    group->Start();
    return group;
}

} // namespace Casino::Client::Feel
